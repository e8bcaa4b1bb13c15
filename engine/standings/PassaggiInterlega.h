#pragma once
// Qualification passes whose source lies in another league file: which fantasy team such a
// pass delivers into a group of the open league when it generates its fixtures.
//
// The source file is found by its league identifier (the open league's cache, then DATA),
// opened on a connection of its own and only read; the source group must have ended there;
// its standings are computed in that file and the team at the pass's position is cached in
// the open league (CacheFantasquadra), inside the caller's transaction. The passes into the
// source group are walked first, across files, so that every team they settle is cached too.
//
// One object serves one fixture-generation run: each file is opened once and kept open until
// the object goes, and the passes into each group of each file are walked once. A group met
// again while its own passes are being walked (a cycle of passes) yields no team. A source
// file that cannot be found is reported with a warning; a read error in it is reported
// without undoing the open league's work; both leave the pass unresolved.
#include "db/records/FixtureRecords.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

class PassaggiInterlega
{
public:
    explicit PassaggiInterlega(LeagueDb &db);
    ~PassaggiInterlega();
    PassaggiInterlega(const PassaggiInterlega &) = delete;
    PassaggiInterlega &operator=(const PassaggiInterlega &) = delete;

    // The team at position `xesimo` of group `idGirone` of league `idLega`'s file, computed
    // under the open league's competition `idCompetizione`; (-1, 0) when not resolved. The
    // league of the answer is the team's own (the source league for its own teams).
    SquadraLega PassaGironeInterlega(qint32 idCompetizione, qint32 idGirone, qint16 xesimo, qint32 idLega);
    // The `xesimo`-th of the ranking of the teams placed `posYesima` in the groups of group of
    // groups `idGruppo` of that file.
    SquadraLega PassaGruppoInterlega(qint32 idCompetizione, qint32 idGruppo, qint16 xesimo, qint16 posYesima,
                                     qint32 idLega);

    // The same on a file already open, whose league is `idLega`.
    SquadraLega PassaGironeDaDatabase(dao::Database &altra, qint32 idCompetizione, qint32 idGirone, qint16 xesimo,
                                      qint32 idLega);
    SquadraLega PassaGruppoDaDatabase(dao::Database &altra, qint32 idCompetizione, qint32 idGruppo, qint16 xesimo,
                                      qint16 posYesima, qint32 idLega);

    // What went wrong in this run, one line per problem (a file not found or unreadable, a
    // cycle of passes met).
    const QStringList &Segnalazioni() const { return m_segnalazioni; }

private:
    dao::Database *apriLega(qint32 idLega);
    SquadraLega inAltraLega(qint32 idLega, const std::function<SquadraLega(dao::Database &)> &lavoro);
    void percorriPassaggi(dao::Database &altra, qint32 idCompetizione, qint32 idGirone, qint32 idLega);
    SquadraLega memorizza(dao::Database &altra, SquadraLega squadra, qint32 idLega);
    void segnala(const QString &testo, bool avviso);

    LeagueDb &m_db;
    struct File;
    QMap<qint32, std::shared_ptr<File>> m_file;   // by league; nullptr: not found
    QSet<QPair<qint32, qint32>> m_gironiPercorsi; // (league, group) walked or being walked
    QSet<QPair<qint32, qint32>> m_gironiInCorso;  // being walked now
    QStringList m_segnalazioni;
};

} // namespace qvr
