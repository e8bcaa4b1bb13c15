#pragma once
// The player archive's header (the one row of Archivio), its grade-series labels
// (SerieQuotidiani) and the addition of a Serie A team, through the archive record layer's
// handle of the open league.
//
// Each reports a database failure through GestisciErroreDB and returns normally; the caller
// learns of it only from the record. The header's number and flag columns arrived with
// archive versions 5 and 6: they are read and written with their failures passed over, so
// the header of an older archive reads and writes without a report.
namespace qvr {

class LeagueDb;
struct cArchivioA;
struct cSerieQuotidiani;

namespace dao {
class Database;
}

// Fills the record from the header row: names and NomeSpeciale (Null gives ""), Versione;
// a Null or missing NumeroQuot leaves the field as it was, a Null or missing Importa gives
// False.
void LeggiArchivio(LeagueDb &db, cArchivioA &archivio);
// Writes every field of the record into the header row; blank names are stored as Null,
// missing number and flag columns are skipped.
void AggiornaArchivio(LeagueDb &db, const cArchivioA &archivio);
// Adds a labels row; blank labels are stored as Null, a missing Q4 column is skipped.
void AggiungiSerieQuotidiani(LeagueDb &db, const cSerieQuotidiani &serie);

// The work of the three procedures above on a given archive database, raising a failure
// (DaoError) instead of reporting it: for the upgrade steps, which undo a whole step when
// one of its writes fails.
void LeggiArchivioDa(dao::Database &archivio, cArchivioA &record);
void ScriviArchivio(dao::Database &archivio, const cArchivioA &record);
void ScriviSerieQuotidiani(dao::Database &archivio, const cSerieQuotidiani &serie);

} // namespace qvr
