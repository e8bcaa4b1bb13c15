#pragma once
// The command line of the main program: the five switches and the league it names.
//
// A switch is found by a case-insensitive search for its text anywhere in the whole line, as
// the quick loader and the desktop shortcuts have always relied on: there are no word
// boundaries, so a path that contains a switch's text also sets it.
#include <QString>
#include <QStringList>

namespace qvr {

struct InfoLega;

struct RigaDiComando
{
    // The program's arguments (without the program itself) joined by blanks.
    static RigaDiComando daArgomenti(const QStringList &argomenti);

    QString testo;

    bool contiene(const QString &opzione) const;
    bool nodocfolder() const;
    bool forceint() const;
    bool trabmethod() const;
    bool ie7beta() const;

    // The league file the line names, as a bare file name, or empty when it names none.
    // The switches are removed wherever they stand, then the part after the last "\" or "/"
    // is kept, trimmed, without one trailing double quote. A name that could lead outside
    // DATA ("..", ".") names no league.
    QString nomeFileLega() const;
    // "data\" followed by that name; empty when the line names no league.
    QString fileLega() const;
};

// The entry of the main toolbar's league combo whose league (the league list's entry at the
// list position the combo entry carries) has the file `fileLegaCorrente`, both trimmed and
// compared ignoring case: the last entry that matches; 0 when none does or the combo is
// empty.
qint16 TrovaIndiceLegaCorrente(const QList<int> &posizioniCombo, const QList<InfoLega> &elencoLeghe,
                               const QString &fileLegaCorrente);

} // namespace qvr
