#pragma once
// The eight kinds of view window and what the window manager knows of each: its form, the
// text of its entry in the window list, the text that starts a new window, the field a
// refresh writes, its window menu and the ids of that menu's entries.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

enum class CampoAggiornamento { Nessuno, txtStart, txtReStart, txtID };

struct DescrizioneTipoVista
{
    QString codice;        // "CALENDARIO"
    QString form;          // "frmCalendario"
    QString testoElenco;   // entry text in the window list
    QString testoAvvio;    // first-load text; empty: a random number
    CampoAggiornamento aggiornamento = CampoAggiornamento::Nessuno;
    bool haLoadMagliette = false;
    QString menu;          // window menu tool
    QString accessoRapido; // quick-access tool
    QString prefissoVoce;  // window entry id = prefix + window number
    QString idNuovaFinestra;
    QString didascaliaSalvataggio; // progress caption before the number while saving
    QString didascaliaCaricamento; // ... while restoring
};

// In the order of the window list's table: calendar, statistics query, standings, player
// card, grades register, Serie A, Top & Flop, team.
const QList<DescrizioneTipoVista> &TipiVista();
// The kind of a code compared trimmed and upper-cased; nullptr for any other text.
const DescrizioneTipoVista *TipoVistaDaCodice(const QString &codice);
// The kind a menu entry or tool id names: the id trimmed, cut to each code's length and
// upper-cased, compared with the codes in the dispatcher's order ("CALENDARIO",
// "CLASSIFICA", "GIOCATORE", "SERIEA", "REGVOTI", "SQUADRA", "TFLOP", "TOP").
const DescrizioneTipoVista *TipoVistaDaIdVoce(const QString &id);

// The lowest non-negative number that no entry of the window list carries.
qint32 TrovaNumeroFinestraLibero(const QList<qint32> &numeriInElenco);

// The order in which the refresh visits the kinds, and the menus are emptied and filled.
QStringList OrdineAggiornamento();
QStringList OrdineSvuotamentoMenu();
QStringList OrdineRiempimentoMenu();

} // namespace qvr
