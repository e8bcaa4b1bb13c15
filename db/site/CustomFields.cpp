#include "db/site/CustomFields.h"

#include "db/core/LeagueDb.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kCampo = QStringLiteral("Campo");
const QString kCampoValore = QStringLiteral("CampoValore");


void scriviCampo(dao::Recordset &rs, const cCampo &c)
{
    rs["Tipo"].SetValue(int(c.Tipo));
    rs["Nome"].SetValue(campi::testoONull(c.Nome.trimmed()));
    rs["Pubblica"].SetValue(c.Pubblica);
    rs["Ordine"].SetValue(int(c.Ordine));
}

void scriviValore(dao::Recordset &rs, const cCampoValore &v)
{
    rs["IDSquadra"].SetValue(int(v.IDSquadra));
    rs["IDCampo"].SetValue(int(v.IDCampo));
    rs["IDDocumento"].SetValue(int(v.IDDocumento));
    rs["Valore"].SetValue(v.Valore);
}

QList<qint32> identificativi(LeagueDb &db, const QString &istruzione)
{
    QList<qint32> ids;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(istruzione, dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        ids.append(rs[0].Value().toInt());
    rs.Close();
    return ids;
}

} // namespace THIS_FILE
} // namespace

bool LeggiCampo(LeagueDb &db, cCampo &campo)
{
    return suTabellaRecord(db, THIS_FILE::kCampo, QStringLiteral("LeggiCampo"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(campo.ID))}))
            return;
        campo.Tipo = qint16(rs["Tipo"].Value().toInt());
        campo.Nome = rs["Nome"].Value().toString();
        campo.Pubblica = rs["Pubblica"].Value().toBool();
        campo.Ordine = qint16(rs["Ordine"].Value().toInt());
    });
}

bool AggiornaCampo(LeagueDb &db, const cCampo &campo)
{
    return suTabellaRecord(db, THIS_FILE::kCampo, QStringLiteral("AggiornaCampo"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(campo.ID))}))
            return;
        rs.Edit();
        THIS_FILE::scriviCampo(rs, campo);
        rs.Update();
    });
}

bool EliminaCampo(LeagueDb &db, const cCampo &campo)
{
    return suTabellaRecord(db, THIS_FILE::kCampo, QStringLiteral("EliminaCampo"),
                           [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(int(campo.ID))}); });
}

bool AggiungiCampo(LeagueDb &db, cCampo &campo)
{
    qint32 nuovo = 0;
    const bool ok = suTabellaRecord(db, THIS_FILE::kCampo, QStringLiteral("AggiungiCampo"), [&](dao::Recordset &rs) {
        rs.AddNew();
        nuovo = rs["ID"].Value().toInt();
        THIS_FILE::scriviCampo(rs, campo);
        rs.Update();
    });
    if (ok)
        campo.ID = nuovo;
    return ok;
}

bool LeggiCampoValore(LeagueDb &db, cCampoValore &valore)
{
    return suTabellaRecord(db, THIS_FILE::kCampoValore, QStringLiteral("LeggiCampoValore"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(valore.ID))}))
            return;
        valore.IDCampo = rs["IDCampo"].Value().toInt();
        valore.IDSquadra = rs["IDSquadra"].Value().toInt();
        valore.IDDocumento = rs["IDDocumento"].Value().toInt();
        valore.Valore = rs["Valore"].Value().toString();
    });
}

bool AggiornaCampoValore(LeagueDb &db, const cCampoValore &valore)
{
    return suTabellaRecord(db, THIS_FILE::kCampoValore, QStringLiteral("AggiornaCampoValore"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(valore.ID))}))
            return;
        rs.Edit();
        THIS_FILE::scriviValore(rs, valore);
        rs.Update();
    });
}

bool AggiungiCampoValore(LeagueDb &db, cCampoValore &valore)
{
    qint32 nuovo = 0;
    const bool ok = suTabellaRecord(db, THIS_FILE::kCampoValore, QStringLiteral("AggiungiCampoValore"), [&](dao::Recordset &rs) {
        rs.AddNew();
        nuovo = rs["ID"].Value().toInt();
        THIS_FILE::scriviValore(rs, valore);
        rs.Update();
    });
    if (ok)
        valore.ID = nuovo;
    return ok;
}

void EliminaValoriCampo(LeagueDb &db, qint32 idCampo)
{
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM CampoValore WHERE IDCampo=") + QString::number(idCampo) +
                              QStringLiteral(";"));
}

void ListaCampi(LeagueDb &db, QList<cCampo> &campi)
{
    campi.clear();
    for (const qint32 id : THIS_FILE::identificativi(db, QStringLiteral("SELECT ID From Campo ORDER BY Ordine;"))) {
        cCampo c;
        c.ID = id;
        LeggiCampo(db, c);
        campi.append(c);
    }
}

void CercaValoreCampo(LeagueDb &db, qint32 idSquadra, QList<cCampoValore> &valori)
{
    valori.clear();
    QList<cCampo> campi;
    ListaCampi(db, campi);
    for (const cCampo &c : campi) {
        const QList<qint32> ids = THIS_FILE::identificativi(
            db, QStringLiteral("SELECT ID FROM CampoValore Where CampoValore.IDCampo = ") + QString::number(c.ID) +
                    QStringLiteral(" AND CampoValore.IDSquadra = ") + QString::number(idSquadra) +
                    QStringLiteral(";"));
        cCampoValore v;
        if (!ids.isEmpty()) {
            v.ID = ids.first();
            LeggiCampoValore(db, v);
        }
        valori.append(v);
    }
}

void ListaCampiValori(LeagueDb &db, QList<cCampo> &campi, QList<cCampoValore> &valori)
{
    campi.clear();
    valori.clear();
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Campo.ID AS IDDelCampo, CampoValore.ID AS IDDelValore FROM CampoValore INNER JOIN "
                       "Campo ON CampoValore.IDCampo = Campo.ID ORDER BY CampoValore.IDSquadra, Campo.Ordine;"),
        dao::dbOpenForwardOnly);
    QList<QPair<qint32, qint32>> coppie;
    for (; !rs.Eof(); rs.MoveNext())
        coppie.append({rs["IDDelCampo"].Value().toInt(), rs["IDDelValore"].Value().toInt()});
    rs.Close();
    for (const auto &[idCampo, idValore] : coppie) {
        cCampo c;
        c.ID = idCampo;
        LeggiCampo(db, c);
        cCampoValore v;
        v.ID = idValore;
        LeggiCampoValore(db, v);
        campi.append(c);
        valori.append(v);
    }
}

} // namespace qvr
