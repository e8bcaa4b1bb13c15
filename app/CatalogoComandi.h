#pragma once
// The built-in layout of the main window's commands, kept as data: every tool with its kind,
// texts and category, the entries of every menu and of every toolbar. The window builds its
// menus and toolbars from it; the layout the user rearranges is saved apart (qvr.lay).
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

enum class TipoStrumento {
    Pulsante = 0,
    PulsanteATendina = 2, // a command with an arrow that opens a popup menu
    Combo = 4,
    Testo = 5,
    Menu = 7,
    Separatore = 8,
};

struct Strumento
{
    QString id;
    TipoStrumento tipo = TipoStrumento::Pulsante;
    QString didascalia;   // "&" marks the accelerator, "&&" shows one "&"
    QString categoria;
    QString descrizione;
    QString suggerimento;
    int larghezza = 0;    // combo boxes and the text box, in pixels
    QString testoIniziale; // the text box only
};

// The placement of a tool in a menu or toolbar, with a caption of its own.
struct VoceCatalogo
{
    QString id; // "separator" for a dividing line
    QString didascalia;
    bool separatore() const { return id == QLatin1String("separator"); }
};

struct ContenitoreCatalogo
{
    QString nome; // a menu's tool id, or a toolbar's name
    QList<VoceCatalogo> voci;
};

// Every tool of the built-in layout, grouped by category, in the layout's order.
const QList<Strumento> &CatalogoStrumenti();
// The tool with the id, letter case ignored; nullptr when there is none.
const Strumento *TrovaStrumento(const QString &id);
// The menu bar "Menu": the top-level menus in order.
const QList<VoceCatalogo> &BarraDeiMenu();
// The menus that have entries in the built-in layout, each with its entries in order.
const QList<ContenitoreCatalogo> &MenuCatalogo();
// The eight toolbars besides the menu bar.
const QList<ContenitoreCatalogo> &BarreCatalogo();

// The command sets that follow the open league's state.
// Enabled while a league is open, besides the ten shared with the competition set.
const QStringList &ComandiSoloLega();
// Enabled while the open league has a competition; the first ten are also league commands.
const QStringList &ComandiCompetizione();
// The two next-matchday commands, set by the per-matchday commands.
const QStringList &ComandiProssimaGiornata();
// The three per-matchday menus, and the prefixes of their run-time tools.
const QStringList &MenuGiornate();
const QStringList &PrefissiGiornate();

// The Italian texts of the toolbar's own dialogs and menus, by their number (0 to 61);
// number 59 keeps the component's own text and is empty here. Which of them Qt's menus show:
// app/gui/LocalizzaToolbar.h.
const QStringList &TestiToolbar();

} // namespace qvr
