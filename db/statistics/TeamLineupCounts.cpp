#include "db/statistics/TeamLineupCounts.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

#include <map>

namespace qvr {

TitolariEdEntrati ContaTitolariEdEntrati(LeagueDb &db, qint32 idSquadra)
{
    // One pass over the team's rows that count for either figure, tallied here: grouping them
    // in the engine costs more than the reading. The substitutions, like ContaEntrati's, take
    // the rows of every league.
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [Squadra] Long; SELECT Formazione.IDGioc, Formazione.Pos FROM Formazione "
                                  "WHERE Formazione.IDSquadra=[Squadra] AND ((Formazione.Pos=0 AND Formazione.IDLega=0) "
                                  "OR (Formazione.Pos>0 AND Formazione.Entrato=True));"));
    q.SetParameter(QStringLiteral("Squadra"), idSquadra);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    // By player, in the order ContaTitolariGiocatori gives them.
    std::map<qint32, int> partenze;
    int entrati = 0;
    const dao::Field giocatore = rs[0];
    const dao::Field posizione = rs[1];
    for (; !rs.Eof(); rs.MoveNext()) {
        if (posizione.Value().toInt() == 0)
            ++partenze[giocatore.Value().toInt()];
        else
            ++entrati;
    }
    rs.Close();
    TitolariEdEntrati conteggi;
    for (const auto &[id, n] : partenze)
        conteggi.titolari << qint16(n);
    conteggi.entrati = qint16(entrati);
    return conteggi;
}

} // namespace qvr
