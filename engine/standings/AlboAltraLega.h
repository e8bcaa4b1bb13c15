#pragma once
// The roll-of-honour placings kept in another league file, read through a handle the caller
// opened (and closes), for the import of the roll of honour.
#include <QList>

namespace qvr {

struct cAlboPosizione;

namespace dao {
class Database;
}

// The placings of a roll-of-honour competition of that file, and 0. 3078 when the file has
// no table AlboPosizione; after another failure the engine's error number, with no placing.
qint32 CaricaAlboPosizioniDaDatabase(dao::Database &db, qint32 idAlboCompetizione, QList<cAlboPosizione> &posizioni);

} // namespace qvr
