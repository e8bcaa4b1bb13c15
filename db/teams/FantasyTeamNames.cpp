/*
 * Collects the names through a temporary, unnamed query whose rows a lambda puts into a hash; an
 * empty table gives an empty hash.
 */
#include "db/teams/FantasyTeamNames.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/RowReader.h"

namespace qvr {

QHash<qint32, QString> NomiFantasquadre(LeagueDb &db)
{
    QHash<qint32, QString> nomi;
    db.leagueHandle()
        .CreateQueryDef(QString(), QStringLiteral("SELECT Fantasquadra.ID, Fantasquadra.Nome FROM Fantasquadra;"))
        .ReadRows([&nomi](const dao::Row &riga) { nomi.insert(riga[0].toInt(), riga[1].toString()); });
    return nomi;
}

} // namespace qvr
