#pragma once
// The grade records of the player archive (Punteggio): one row stands for every appearance
// whose 25 values are identical, and a stored record is never changed. A change of grades
// finds or adds the record holding the new values and re-points the appearance to it.
//
// A record whose values can be packed (common/GradeKey.h) carries its packing in Finder1
// and Finder2 and is found by one seek on the index FinderKey. One that cannot be packed
// carries the reserved keys below, which no packing gives, so a seek never lands on it; it
// is found by comparing its values.
#include <QtGlobal>

#include <optional>

namespace qvr {

class LeagueDb;
struct cPunteggio;

namespace dao {
class Database;
}

// The keys of a record whose values cannot be packed (packed keys are never negative).
inline constexpr qint32 kFinderNonCalcolabile = -1;

// True when the 25 values of the two records are equal (ID and keys not compared).
bool stessiValori(const cPunteggio &a, const cPunteggio &b);
// The blank grade record (no source filled in: every value 0 or False) and the no-grade
// record (every source filled in, none gave a grade: Voto -1, Def True, the rest 0).
cPunteggio punteggioVuoto();
cPunteggio punteggioSenzaVoto();

// Record procedures on the archive record layer's handle; a failure goes to
// GestisciErroreDB and gives false. The add sets the record's ID only once the row is
// stored, and stores the keys as the record carries them.
bool LeggiPunteggio(LeagueDb &db, cPunteggio &punteggio);
bool AggiungiPunteggio(LeagueDb &db, cPunteggio &punteggio);

// The ID of a stored record with the record's values, added when there is none (then the
// record's ID and keys are set too; when one is found the record is left as it was).
// nullopt when a failure was reported on the way: nothing usable was found or added.
// Engine errors of its own steps reach the caller as DaoError.
std::optional<qint32> TrovaOAggiungiPunteggio(LeagueDb &db, cPunteggio &punteggio);
// The ID of the first stored record with the same values by comparing them; -1 when none;
// nullopt after a failure (reported).
std::optional<qint32> CercaIDPunteggioPerValori(LeagueDb &db, const cPunteggio &punteggio);

// The same on another archive database that the caller opened and owns. The add reports
// nothing and gives false when the row could not be stored; the find-or-add then answers
// nullopt. Failures of the search are reported through `db`.
std::optional<qint32> TrovaOAggiungiPunteggioInDatabase(LeagueDb &db, dao::Database &archivio, cPunteggio &punteggio);
std::optional<qint32> CercaIDPunteggioPerValoriInDatabase(LeagueDb &db, dao::Database &archivio,
                                                           const cPunteggio &punteggio);
bool AggiungiPunteggioInDatabase(dao::Database &archivio, cPunteggio &punteggio);

// Adds the matchday when it is missing, with every player in the Serie A team he belonged
// to on the matchday before, each on the blank grade record. False when a failure was
// reported (the appearances after it are not added). Engine errors of its own steps reach
// the caller as DaoError.
bool InizializzaGiornataDiA(LeagueDb &db, qint16 giornata);

} // namespace qvr
