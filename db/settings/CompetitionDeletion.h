#pragma once
#include <QtGlobal>

namespace qvr {

class LeagueDb;

// Deletes a competition with what hangs on it: its groups with their pairing templates,
// matches (and so their line-ups), entries, passes into and out of them and standing
// criteria; its rows in the eight band tables, its allowed formations and its division links;
// then the competition itself. Left in the file: the bands the band tables pointed to, the
// placings and pass entries of its groups, the match sheets of its matches and the groups of
// groups its groups belonged to.
//
// All of it is one transaction level of its own: the first statement that fails rolls back
// what the deletion had done and its error (a DaoError) reaches the caller. An identifier
// that names no competition deletes nothing and raises nothing.
void EliminaCompetizione(LeagueDb &db, qint32 idCompetizione);

} // namespace qvr
