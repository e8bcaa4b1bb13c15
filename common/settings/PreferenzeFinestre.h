#pragma once
// Preferences two windows keep in the options file between runs, each group with its own
// load and save, outside the load and save of the whole option set: five display settings
// of the main window's toolbar, and the list filters and sort order of the transfer-market
// window.
#include <QString>

#include <array>
#include <optional>

namespace qvr {

class ArchivioOpzioni;
struct Opzioni;

// The toolbar's display settings, with the toolbar's own defaults.
struct OpzioniToolbar
{
    qint32 TLBPersonalizedMenus = 1;
    bool TLBLargeIcons = false;
    bool TLBShowTooltips = true;
    bool TLBShowShortcutsInTooltips = true;
    qint32 TLBMenuAnimations = 1;
};

// The five keys, each with its default. nullopt (with the error's description) when a stored
// text does not convert: the main window then treats its saved layout as damaged.
std::optional<OpzioniToolbar> CaricaOpzioniToolbar(const ArchivioOpzioni &archivio,
                                                   QString *errore = nullptr);
void SalvaOpzioniToolbar(ArchivioOpzioni &archivio, const OpzioniToolbar &toolbar);

// `CMSquadra`, then `CMInLista`, then `CMOrdine` into the option set. False (with the
// error's description) when `CMSquadra` does not convert; it then keeps its value.
bool CaricaOpzioniCalciomercato(const ArchivioOpzioni &archivio, Opzioni &opzioni,
                                QString *errore = nullptr);
void SalvaOpzioniCalciomercato(ArchivioOpzioni &archivio, const Opzioni &opzioni);

// The role boxes of the market window from `CMInLista`, in the order P, D, C, A: a box is
// ticked when its upper-case letter occurs anywhere in the text; and the text back from them.
std::array<bool, 4> RuoliDaCMInLista(const QString &cmInLista);
QString CMInListaDaRuoli(const std::array<bool, 4> &ruoli);

// The order of `CMOrdine` as the window shows it: the sort keys' initials joined by "-"
// ("43201" gives "S-R-N-C-F"). Digits other than 0-4 are left out.
QString DescriviCMOrdine(const QString &cmOrdine);

} // namespace qvr
