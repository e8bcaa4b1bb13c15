#pragma once
// The import of a Serie A calendar database (the downloaded "calendarioa", "calendariob",
// "calendarioc" or any such file): its table Calendario lists the matches by matchday, each
// team given by its position in the archive's Serie A teams sorted by name. The matches are
// added to the open archive's real matches, the missing matchdays created.
//
// The file is opened read-only on a connection of its own and checked whole before anything
// is asked or written: a file that is no database of ours, lacks the table or a column, has
// no row, a Null, a matchday outside 1 to 255, a position outside the team list, or a team
// twice in one matchday (counting the matches the archive keeps) is refused with the one
// message and nothing is deleted or written. No transaction of its own: the writes belong to
// the caller's level.
#include <QString>

namespace qvr {

class BarraPercentuale;
class LeagueDb;

QString MessaggioCalendarioNonValido();

// `percorso`: a full path, or a bare file name in the current folder (the download window).
// True when every row was imported.
bool ImportaCalendarioA(LeagueDb &db, const QString &percorso, BarraPercentuale &barra);

} // namespace qvr
