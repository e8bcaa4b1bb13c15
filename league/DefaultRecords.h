#pragma once
// The starting values of a new competition and of a new league, for the competition wizard
// and the two settings windows.
#include <QDate>

namespace qvr {

class LeagueDb;
struct cCompetizione;
struct cLega;

// Stores a new competition in the open league file with its whole default rule set, the bands
// of the eight band tables, the allowed formations and a link to every division of the league,
// and puts the record into `competizione` (whatever it held is dropped; its ID is the new
// row's). The four rule flags say which official rules are in force (2002/2003, 2003/2004,
// 2004/2005, 2005/2006 or later) and are passed cumulatively; `ModuliTreDifensori` picks the
// formation set with three defenders (the Grand Prix's).
//
// The returned record differs from the stored row in two flags: RegolaDelta3Drevani and
// RegolaDelta3Dirette are both True in the record exactly when Regole2005 and RegolaDelta3 are,
// both False otherwise; the row keeps Drevani False and Dirette = not Regole2003. A caller
// that wants the record's values stores it again.
//
// Runs inside the caller's transaction, nested in a level of its own. False when a write
// failed (the error report was shown) or a formation of the set is missing from table Modulo
// (a message says which): then nothing of it stays, the caller's level is as it was, and the
// caller commits nothing of its command.
bool CreaCompetizioneDefault(LeagueDb &db, cCompetizione &competizione, bool ModuliTreDifensori, bool Regole2002,
                             bool Regole2003, bool Regole2004, bool Regole2005);

// Puts the settings of a new league into `lega` (whatever it held is dropped): the columns'
// defaults, as a new record holds them, but where a new league has values of its own. Reads
// and writes no file.
// `oggi` is the date the archive year and the market deadline are taken from: the archive
// year is the current one from July, the year before until June.
void CreaLegaDefault(cLega &lega, const QDate &oggi = QDate::currentDate());

} // namespace qvr
