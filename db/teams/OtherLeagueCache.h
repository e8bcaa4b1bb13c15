#pragma once
// The open league file's copies of other league files: single-row procedures on
// CacheNomelega and CacheFantasquadra through the league record layer's handle, and the
// search for another league's file by its identifier.
//
// The single-row procedures report a database failure through GestisciErroreDB and answer
// false, so that their callers stop instead of going on with a record left half read or a
// row not written; true otherwise. A key that matches no row changes nothing, reports
// nothing and answers true.
#include <QString>

namespace qvr {

class LeagueDb;
struct cCacheFantasquadra;
struct cCacheNomelega;
struct cFantasquadra;

namespace dao {
class Database;
}

// CacheNomelega by IDLega. Reading leaves the record as it was when there is no row; Null
// texts read as "". Writing stores the three fields unchanged.
bool AggiungiCacheNomeLega(LeagueDb &db, const cCacheNomelega &record);
bool LeggiCacheNomeLega(LeagueDb &db, cCacheNomelega &record);
bool AggiornaCacheNomeLega(LeagueDb &db, const cCacheNomelega &record);
bool EliminaCacheNomeLega(LeagueDb &db, const cCacheNomelega &record);

// CacheFantasquadra by IDLega and IDSquadra; a blank Nome, Presidente or Email is stored
// as Null and read back as "".
bool AggiungiCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record);
bool LeggiCacheFantasquadra(LeagueDb &db, cCacheFantasquadra &record);
bool AggiornaCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record);
bool EliminaCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record);

// The bare name of the file in DATA of the league `record.IDLega`, or "" when there is none.
// The cached file name is used when that file is in DATA (only its name part counts, so a
// cached path never leads outside DATA) and carries the league's IDLega; otherwise the league
// files of version 6 or later are searched for the identifier, the first match in listing
// order wins, and the record's Filename and Nome and the cache row take the file found. A
// file that cannot be read is passed over. The current folder is not moved.
QString CercaFileLegaPerID(LeagueDb &db, cCacheNomelega &record);

// Fills the team record from the row of `altraLega`'s Fantasquadra with the record's ID;
// true when there is one (the record is left as it was otherwise). The caller opens and
// closes that database.
bool CaricaFantasquadraDaDatabase(LeagueDb &db, dao::Database &altraLega, cFantasquadra &squadra);
// The same from the league file `file` of DATA (a bare name; any folder part is dropped), read
// as it is (dao::ReadStoredRowWithKey): never converted, reindexed or checkpointed, as only
// its own league's opening may rewrite it. A file that cannot be read raises DaoError; a Null
// where the record needs a value goes to GestisciErroreDB, and gives false.
bool CaricaFantasquadraDaFile(LeagueDb &db, const QString &file, cFantasquadra &squadra);

} // namespace qvr
