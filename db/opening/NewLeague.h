#pragma once
// A new league: its league file and, when the archive it names is not there yet, its player
// archive, each with the rows every such file must hold before it can be opened.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;
struct cFantasquadra;
struct cLega;

// Creates the league file `fileLega` and, when it does not exist yet, the archive
// `fileArchivio` in DATA (bare file names), with their default rows. An existing league file
// is replaced only when `sostituisciEsistente` says the user confirmed it, and only once the
// new file is complete. False, after the error box, when anything failed; DATA is then as it
// was.
bool CreaNuovaLega(LeagueDb &db, const QString &fileLega, const QString &fileArchivio, const cLega &lega,
                   const QList<cFantasquadra> &squadre, bool sostituisciEsistente = false);

} // namespace qvr
