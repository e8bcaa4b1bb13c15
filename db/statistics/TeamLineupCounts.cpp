#include "db/statistics/TeamLineupCounts.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Reads the rows a statement gives (IDGioc, then Pos) into the tally.
void contaPresenze(LeagueDb &db, const QString &sql, qint32 idSquadra, ConteggioTitolariEdEntrati &conteggio)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(QString(), sql);
    q.SetParameter(QStringLiteral("Squadra"), idSquadra);
    q.ReadRows([&conteggio](const dao::Row &r) { conteggio.riga(r[0].toInt(), r[1].toInt()); });
}

TitolariEdEntrati comeConteggi(const std::map<qint32, int> &partenze, int entrati)
{
    TitolariEdEntrati conteggi;
    for (const auto &[id, n] : partenze)
        conteggi.titolari << qint16(n);
    conteggi.entrati = qint16(entrati);
    return conteggi;
}

} // namespace THIS_FILE
} // namespace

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
    return THIS_FILE::comeConteggi(partenze, entrati);
}

void ConteggioTitolariEdEntrati::riga(qint32 idGiocatore, int pos)
{
    // As ContaTitolariEdEntrati tells the two apart.
    if (pos == 0)
        ++m_partenze[idGiocatore];
    else
        ++m_entrati;
}

TitolariEdEntrati ConteggioTitolariEdEntrati::conteggi(LeagueDb &db, qint32 idSquadra)
{
    // The rows of other leagues by the league's index: a file has few of them, if any, and the
    // team's index would walk all of the team's rows again.
    ConteggioTitolariEdEntrati tutti = *this;
    THIS_FILE::contaPresenze(db,
                  QStringLiteral("PARAMETERS [Squadra] Long; SELECT Formazione.IDGioc, Formazione.Pos FROM Formazione WHERE "
                                 "Formazione.IDSquadra+0=[Squadra] AND (Formazione.IDLega>0 OR Formazione.IDLega<0) AND "
                                 "Formazione.Pos>0 AND Formazione.Entrato=True;"),
                  idSquadra, tutti);
    return THIS_FILE::comeConteggi(tutti.m_partenze, tutti.m_entrati);
}

} // namespace qvr
