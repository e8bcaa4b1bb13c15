#pragma once
// Maintenance of the player archive: the clean-up of unused grade records, the repair of
// missing appearances, the removal of what hangs on a deleted player, the checks of a
// player's or team's use in the leagues of the archive, and the repair of the standard
// archive. None handles its errors: a DaoError reaches the caller.
#include <QString>
#include <QtGlobal>

namespace qvr {

class BarraAvanzamento;
class LeagueDb;
struct cGiocatoreA;

namespace dao {
class Database;
}

// Deletes the grade records that no appearance points to; the bar runs over the records.
void EliminaPunteggiOrfani(LeagueDb &db, BarraAvanzamento &barra);
// Gives every player who has fewer appearances than the archive has matchdays one on each
// matchday 1 to the last, with the Serie A team and grade record of one of his rows. False
// when an add failed (reported); the repair stops there.
bool RiparaGiocaIn(LeagueDb &db);
// Deletes the player's registrations in the open league, his appearances and the open
// league's own line-up rows that name him.
void EliminaGiocatore(LeagueDb &db, qint32 idGiocatore);

// True when a league file of DATA that uses the open league's archive registers the player
// (sold players too). A league file that cannot be read is passed over.
bool GiocatoreTesseratoInLeghe(LeagueDb &db, const cGiocatoreA &giocatore);
// True when such a league file registers a player who belonged to the Serie A team on some
// matchday.
bool SquadraDiAUsataInLeghe(LeagueDb &db, qint32 idSquadra);
// The same question for one league file of DATA (a bare file name).
bool SquadraDiAUsataInLega(LeagueDb &db, const QString &fileLega, qint32 idSquadra);

// Opens an archive file on a connection of its own, leaving the open league's handles as
// they are. The caller closes it.
dao::Database ApriArchivioPercorso(LeagueDb &db, const QString &percorso);
// Points every appearance of every unplayed matchday of the standard archive
// ("ArchivioA2000Standard.qva" in DATA) to the blank grade record, added when missing. Does
// nothing when the file is missing. The open league's handles are left as they were.
void RiparaArchivio(LeagueDb &db, BarraAvanzamento &barra);

} // namespace qvr
