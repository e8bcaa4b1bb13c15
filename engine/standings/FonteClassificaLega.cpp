#include "engine/standings/FonteClassificaLega.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/fixtures/PassEntries.h"
#include "db/records/CompetitionRecords.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/dao/Dao.h"

namespace qvr {

FonteClassificaLega::FonteClassificaLega(LeagueDb &db)
    : m_db(db)
{
}

QList<cIncontro> FonteClassificaLega::ListaIncontriGirone(qint32 idGirone)
{
    QList<cIncontro> out;
    qvr::ListaIncontriGirone(m_db, idGirone, out);
    m_ultimoGirone = idGirone;
    m_gironeRigori.reset(); // a new computation reads the sheets afresh
    return out;
}

QList<cIncontro> FonteClassificaLega::ListaIncontriGironeIntervallo(qint32 idGirone, qint16 prima, qint16 ultima)
{
    QList<cIncontro> out;
    qvr::ListaIncontriGironeIntervallo(m_db, idGirone, prima, ultima, out);
    m_ultimoGirone = idGirone;
    m_gironeRigori.reset();
    return out;
}

QList<SquadraLega> FonteClassificaLega::ListaSquadreIncontriGirone(qint32 idGirone)
{
    QList<SquadraLega> out;
    qvr::ListaSquadreIncontriGirone(m_db, idGirone, out);
    return out;
}

QList<cTipoClassifica> FonteClassificaLega::ListaClassificheGirone(qint32 idGirone)
{
    QList<cTipoClassifica> out;
    qvr::ListaClassificheGirone(m_db, idGirone, out);
    return out;
}

QList<cTipoClassifica> FonteClassificaLega::ListaClassificheGruppo(qint32 idGruppo)
{
    QList<cTipoClassifica> out;
    qvr::ListaClassificheGruppo(m_db, idGruppo, out);
    return out;
}

QList<cIscritta> FonteClassificaLega::ListaIscritteGirone(qint32 idGirone)
{
    QList<cIscritta> out;
    qvr::ListaIscritteGirone(m_db, idGirone, out);
    return out;
}

QList<cGirone> FonteClassificaLega::GironiDelGruppo(qint32, qint32 idGruppo)
{
    QList<cGirone> tutti, out;
    ListaGironi(m_db, tutti);
    for (const cGirone &g : tutti)
        if (g.IDGruppo == idGruppo)
            out.append(g);
    return out;
}

qint16 FonteClassificaLega::PuntiPerVittoria(qint32 idCompetizione)
{
    return qint16(GetParametroCompetizione(m_db, QString::number(idCompetizione), 9).toInt());
}

bool FonteClassificaLega::NuovaMediaInglese(qint32 idCompetizione)
{
    return GetParametroCompetizione(m_db, QString::number(idCompetizione), 10).toBool();
}

double FonteClassificaLega::BonusMalusPassaggio(qint32 idGirone, SquadraLega squadra)
{
    cIscrittaPassaggio e;
    e.IDGirone = idGirone;
    e.IDSquadra = squadra.ID;
    e.IDLega = squadra.IDLega;
    return GetBonusMalusPassaggio(m_db, e);
}

// One query per computation: the sheets of the group's matches that went to a shoot-out. A
// side without such a sheet had none.
void FonteClassificaLega::caricaRigori(qint32 idGirone)
{
    m_rigori.clear();
    m_gironeRigori = idGirone;
    dao::QueryDef q = m_db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [IDGirone] Long; SELECT Tabellino.IDIncontro, Tabellino.IDSquadra, "
                                  "Tabellino.IDLega, Tabellino.GolRigori FROM Tabellino INNER JOIN Incontro ON "
                                  "Tabellino.IDIncontro = Incontro.ID WHERE Incontro.IDGirone = [IDGirone] AND "
                                  "Tabellino.Rigori = True;"));
    q.SetParameter(QStringLiteral("[IDGirone]"), idGirone);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenSnapshot);
    while (!rs.Eof()) {
        const std::tuple<qint32, qint32, qint32> chiave{qint32(rs[0].Value().toLongLong()),
                                                        qint32(rs[1].Value().toLongLong()),
                                                        qint32(rs[2].Value().toLongLong())};
        m_rigori.insert(chiave, RigoriTabellino{true, qint16(rs[3].Value().toInt())});
        rs.MoveNext();
    }
    rs.Close();
}

RigoriTabellino FonteClassificaLega::LeggiRigori(qint32 idIncontro, SquadraLega squadra)
{
    if (m_gironeRigori != m_ultimoGirone)
        caricaRigori(m_ultimoGirone);
    return m_rigori.value({idIncontro, squadra.ID, squadra.IDLega});
}

qint32 FonteClassificaLega::IDLegaSorteggio()
{
    return qint32(GetParametroLega(m_db, 42).toInt());
}

bool FonteClassificaLega::Approssima()
{
    return m_db.ApprossimaLega;
}

} // namespace qvr
