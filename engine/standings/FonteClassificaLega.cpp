#include "engine/standings/FonteClassificaLega.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/PassEntries.h"
#include "db/records/CompetitionRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/LettoriAltraLega.h"
#include "platform/dao/Dao.h"

#include <algorithm>

namespace qvr {

FonteClassificaLega::FonteClassificaLega(LeagueDb &db)
    : m_db(db)
{
}

void FonteClassificaLega::nuovoCalcolo(qint32 idGirone)
{
    m_ultimoGirone = idGirone;
    m_gironeRigori.reset();
    m_rigori.clear();
    m_puntiPerVittoria.clear();
    m_nuovaMediaInglese.clear();
    m_iscritte.clear();
    m_passaggiNelGirone.clear();
    m_idLega.reset();
}

// The group's matches through the standings' own reader of a league file, on the open
// league's handle: one statement, the columns read by position.
QList<cIncontro> FonteClassificaLega::ListaIncontriGirone(qint32 idGirone)
{
    nuovoCalcolo(idGirone);
    ListaIncontriGironeDaDatabase(m_db.leagueHandle(), idGirone, m_incontri, true);
    return m_incontri;
}

QList<cIncontro> FonteClassificaLega::ListaIncontriGironeIntervallo(qint32 idGirone, qint16 prima, qint16 ultima)
{
    QList<cIncontro> out;
    for (const cIncontro &m : ListaIncontriGirone(idGirone))
        if (m.GiornataDiA >= prima && m.GiornataDiA <= ultima)
            out.append(m);
    return out;
}

// The teams of the group's matches, from the matches this computation has just read (the
// distinct pairs of either side, team 0 left out, in the order the file's query gives them:
// by team, then league).
bool FonteClassificaLega::ListaSquadreIncontriGirone(qint32 idGirone, QList<SquadraLega> &out)
{
    if (idGirone != m_ultimoGirone)
        ListaIncontriGirone(idGirone);
    out.clear();
    auto aggiungi = [&out](qint32 id, qint32 lega) {
        if (id != 0 && !SquadraInLista(id, lega, out))
            out.append({id, lega});
    };
    for (const cIncontro &m : std::as_const(m_incontri)) {
        aggiungi(m.IDCasa, m.IDLegaCasa);
        aggiungi(m.IDFuori, m.IDLegaFuori);
    }
    std::sort(out.begin(), out.end(), [](const SquadraLega &a, const SquadraLega &b) {
        return a.ID != b.ID ? a.ID < b.ID : a.IDLega < b.IDLega;
    });
    return true;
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
    if (!m_iscritte.contains(idGirone)) {
        QList<cIscritta> out;
        qvr::ListaIscritteGirone(m_db, idGirone, out);
        m_iscritte.insert(idGirone, out);
    }
    return m_iscritte.value(idGirone);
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

// The two rules the criteria count with, read together once per computation. A competition
// the file does not hold fails as reading one of its rules does.
void FonteClassificaLega::leggiRegole(qint32 idCompetizione)
{
    if (m_puntiPerVittoria.contains(idCompetizione))
        return;
    dao::Recordset rs = m_db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT PuntiPerVittoria, NuovaMediaInglese FROM Competizione WHERE ID = ")
            + QString::number(idCompetizione) + u';',
        dao::dbOpenSnapshot);
    const qint16 punti = qint16(rs[0].Value().toInt());
    const bool nuova = rs[1].Value().toBool(); // Null counts as false
    rs.Close();
    m_puntiPerVittoria.insert(idCompetizione, punti);
    m_nuovaMediaInglese.insert(idCompetizione, nuova);
}

qint16 FonteClassificaLega::PuntiPerVittoria(qint32 idCompetizione)
{
    leggiRegole(idCompetizione);
    return m_puntiPerVittoria.value(idCompetizione);
}

bool FonteClassificaLega::NuovaMediaInglese(qint32 idCompetizione)
{
    leggiRegole(idCompetizione);
    return m_nuovaMediaInglese.value(idCompetizione);
}

// A group no team entered through a pass gives every team 0 without asking team by team.
double FonteClassificaLega::BonusMalusPassaggio(qint32 idGirone, SquadraLega squadra)
{
    if (!m_passaggiNelGirone.contains(idGirone)) {
        dao::QueryDef q = m_db.leagueHandle().CreateQueryDef(
            QString(), QStringLiteral("PARAMETERS [IDGirone] Long; SELECT Count(*) AS N FROM IscrittaPassaggio WHERE "
                                      "IDGirone = [IDGirone];"));
        q.SetParameter(QStringLiteral("[IDGirone]"), idGirone);
        dao::Recordset rs = q.OpenRecordset(dao::dbOpenSnapshot);
        m_passaggiNelGirone.insert(idGirone, !rs.Eof() && rs[0].Value().toLongLong() > 0);
        rs.Close();
    }
    if (!m_passaggiNelGirone.value(idGirone))
        return 0;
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
    if (m_rigori.isEmpty()) // most groups: asked for every side of every match
        return {};
    return m_rigori.value({idIncontro, squadra.ID, squadra.IDLega});
}

qint32 FonteClassificaLega::IDLegaSorteggio()
{
    if (!m_idLega)
        m_idLega = qint32(GetParametroLega(m_db, ParametroLega::IDLega).toInt());
    return *m_idLega;
}

bool FonteClassificaLega::Approssima()
{
    return m_db.ApprossimaLega;
}

} // namespace qvr
