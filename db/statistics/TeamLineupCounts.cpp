#include "db/statistics/TeamLineupCounts.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

namespace qvr {

TitolariEdEntrati ContaTitolariEdEntrati(LeagueDb &db, qint32 idSquadra)
{
    // One pass over the team's rows gives both counts; the substitutions, like ContaEntrati's,
    // take the rows of every league.
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(),
        QStringLiteral("PARAMETERS [Squadra] Long; SELECT Formazione.IDGioc, "
                       "Sum(IIf(Formazione.Pos=0 AND Formazione.IDLega=0, 1, 0)) AS Partenze, "
                       "Sum(IIf(Formazione.Pos>0 AND Formazione.Entrato=True, 1, 0)) AS Entrate "
                       "FROM Formazione WHERE Formazione.IDSquadra=[Squadra] GROUP BY Formazione.IDGioc;"));
    q.SetParameter(QStringLiteral("Squadra"), idSquadra);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    TitolariEdEntrati conteggi;
    int entrati = 0;
    const dao::Field partenze = rs[1];
    const dao::Field entrate = rs[2];
    for (; !rs.Eof(); rs.MoveNext()) {
        if (const int n = partenze.Value().toInt(); n > 0)
            conteggi.titolari << qint16(n);
        entrati += entrate.Value().toInt();
    }
    rs.Close();
    conteggi.entrati = qint16(entrati);
    return conteggi;
}

} // namespace qvr
