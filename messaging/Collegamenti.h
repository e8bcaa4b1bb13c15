#pragma once
// The league shortcuts: entries that start the program and open the league open now, with the
// program's icon, written into the places the user ticks (desktop, documents, autostart, the
// applications menu and a sub-folder of it named after the program). The dialog offers only
// the places this desktop has, each once: it has no Favorites, and the Start menu and its
// Programs are both the applications menu.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

class cShellLink;

struct LuogoCollegamento
{
    const char *etichetta; // the tick box's caption
    qint32 cartella;       // special-folder number
    bool sottocartella;    // inside the program's own sub-folder
};
// The seven places, in the order of the tick boxes Check1(0) to Check1(6).
const QList<LuogoCollegamento> &LuoghiCollegamento();
// The indices of the places this desktop has, leaving out a place whose folder is that of a
// place before it.
QList<int> LuoghiDisponibili(const cShellLink &shell);

struct DatiCollegamento
{
    QString nomeLega;          // the league's name
    QString fileLega;          // the open league's file (any folder part is ignored)
    QString cartellaDati;      // the data folder
    QString cartellaProgramma; // the folder of the running program
};

struct EsitoCollegamenti
{
    QStringList scritti; // link files written
    QStringList saltati; // captions of the places skipped
};

// Writes one entry per ticked place (indices of LuoghiCollegamento()).
EsitoCollegamenti CreaCollegamentiLega(const cShellLink &shell, const DatiCollegamento &dati,
                                       const QList<int> &luoghi);
// The one message that tells what was written and what skipped.
QString MessaggioCollegamenti(const EsitoCollegamenti &esito);

} // namespace qvr
