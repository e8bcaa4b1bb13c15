#include "db/teams/SubstituteFlags.h"

#include "db/core/LeagueDb.h"

namespace qvr {

RegistroEntratiRiserva::RegistroEntratiRiserva(LeagueDb &db)
    : m_db(db)
{
}

void RegistroEntratiRiserva::Registra(qint32 idIncontro, qint32 idSquadra, qint32 idLega, const QList<qint32> &entrati)
{
    if (m_azzera.isNothing()) {
        dao::Database &lega = m_db.leagueHandle();
        m_azzera = lega.CreateQueryDef(
            QString(), QStringLiteral("PARAMETERS pIncontro Long, pSquadra Long, pLega Long; UPDATE Formazione SET "
                                      "EntratoRiserva=False WHERE IDLega=[pLega] AND IDIncontro=[pIncontro] AND "
                                      "IDSquadra=[pSquadra];"));
        m_segna = lega.CreateQueryDef(
            QString(), QStringLiteral("PARAMETERS pGioc Long, pIncontro Long, pSquadra Long, pLega Long; UPDATE "
                                      "Formazione SET EntratoRiserva=True WHERE IDGioc=[pGioc] AND IDIncontro=[pIncontro] "
                                      "AND IDSquadra=[pSquadra] AND IDLega=[pLega];"));
    }
    for (dao::QueryDef *q : {&m_azzera, &m_segna}) {
        q->SetParameter(QStringLiteral("pIncontro"), idIncontro);
        q->SetParameter(QStringLiteral("pSquadra"), idSquadra);
        q->SetParameter(QStringLiteral("pLega"), idLega);
    }
    m_azzera.Execute();
    for (qint32 idGiocatore : entrati) {
        m_segna.SetParameter(QStringLiteral("pGioc"), idGiocatore);
        m_segna.Execute();
    }
}

} // namespace qvr
