#include "db/archive/StatisticsTables.h"

#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {

// The length of the sortable copy of the owner teams.
constexpr int kLunghezzaFantasquadreTxt = 254;

template <class T>
void scrivi(dao::Recordset &rs, const char *colonna, const T &valore)
{
    rs[colonna].SetValue(campi::comeVariant(valore));
}

} // namespace

bool AggiungiStatistiche(LeagueDb &db, const cStatistiche &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("Statistiche"), QStringLiteral("AggiungiStatistiche"),
                       [&](dao::Recordset &rs) {
                           rs.AddNew();
                           scrivi(rs, "ID", s.ID);
                           scrivi(rs, "CodiceDudud", s.CodiceDudud);
                           scrivi(rs, "Ruolo", s.Ruolo);
                           scrivi(rs, "CostoDudud", s.CostoDudud);
                           scrivi(rs, "Extracom", s.Extracom);
                           scrivi(rs, "Nome", s.Nome);
                           scrivi(rs, "Squadra", s.Squadra);
                           scrivi(rs, "MarkTesserato", s.MarkTesserato);
                           scrivi(rs, "MVC", s.MVC);
                           scrivi(rs, "MVF", s.MVF);
                           scrivi(rs, "MVT", s.MVT);
                           scrivi(rs, "DevStMV", s.DevStMV);
                           scrivi(rs, "RendimMV", s.RendimMV);
                           scrivi(rs, "DeltaMV", s.DeltaMV);
                           scrivi(rs, "FMC", s.FMC);
                           scrivi(rs, "FMF", s.FMF);
                           scrivi(rs, "FMT", s.FMT);
                           scrivi(rs, "DevStFM", s.DevStFM);
                           scrivi(rs, "RendimFM", s.RendimFM);
                           scrivi(rs, "DeltaFM", s.DeltaFM);
                           scrivi(rs, "Presenze", s.Presenze);
                           scrivi(rs, "Affidabilita", s.Affidabilita);
                           scrivi(rs, "GolFatti", s.GolFatti);
                           scrivi(rs, "GolFattiSuRigore", s.GolFattiSuRigore);
                           scrivi(rs, "GolSubiti", s.GolSubiti);
                           scrivi(rs, "GolSubitiSuRigore", s.GolSubitiSuRigore);
                           scrivi(rs, "Assist", s.Assist);
                           scrivi(rs, "Autogol", s.Autogol);
                           scrivi(rs, "RigSba", s.RigSba);
                           scrivi(rs, "RigPar", s.RigPar);
                           scrivi(rs, "Amm", s.Amm);
                           scrivi(rs, "Esp", s.Esp);
                           scrivi(rs, "MVAnd", s.AndamentoMV);
                           scrivi(rs, "FMAnd", s.AndamentoFM);
                           scrivi(rs, "Fantasquadre", s.Fantasquadre);
                           scrivi(rs, "FantasquadreTxt", s.Fantasquadre.left(kLunghezzaFantasquadreTxt));
                           rs.Update();
                       });
}

bool AggiungiStatisticheTopFlop(LeagueDb &db, const cStatisticheTopFlop &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlop"),
                       QStringLiteral("AggiungiStatisticheTopFlop"), [&](dao::Recordset &rs) {
                           rs.AddNew();
                           scrivi(rs, "ID", s.ID);
                           scrivi(rs, "CodiceDudud", s.CodiceDudud);
                           scrivi(rs, "Ruolo", s.Ruolo);
                           scrivi(rs, "Nome", s.Nome);
                           scrivi(rs, "Squadra", s.Squadra);
                           scrivi(rs, "MarkTesserato", s.MarkTesserato);
                           scrivi(rs, "MVT", s.MVT);
                           scrivi(rs, "FMT", s.FMT);
                           scrivi(rs, "Presenze", s.Presenze);
                           scrivi(rs, "Affidabilita", s.Affidabilita);
                           scrivi(rs, "Fantasquadre", s.Fantasquadre);
                           rs.Update();
                       });
}

bool LeggiStatisticheTopFlop(LeagueDb &db, cStatisticheTopFlop &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlop"),
                       QStringLiteral("LeggiStatisticheTopFlop"), [&](dao::Recordset &rs) {
                           if (!cercaChiave(rs, {int(s.ID)}))
                               return;
                           campi::leggi(rs, QStringLiteral("ID"), s.ID);
                           campi::leggi(rs, QStringLiteral("CodiceDudud"), s.CodiceDudud);
                           campi::leggi(rs, QStringLiteral("Ruolo"), s.Ruolo);
                           campi::leggi(rs, QStringLiteral("Nome"), s.Nome);
                           campi::leggi(rs, QStringLiteral("Squadra"), s.Squadra);
                           campi::leggi(rs, QStringLiteral("MarkTesserato"), s.MarkTesserato);
                           campi::leggi(rs, QStringLiteral("MVT"), s.MVT);
                           campi::leggi(rs, QStringLiteral("FMT"), s.FMT);
                           campi::leggi(rs, QStringLiteral("Presenze"), s.Presenze);
                           campi::leggi(rs, QStringLiteral("Affidabilita"), s.Affidabilita);
                           campi::leggiConNull(rs, QStringLiteral("Fantasquadre"), s.Fantasquadre, QString());
                       });
}

bool AggiungiStatisticheTopFlopInfo(LeagueDb &db, const cStatisticheTopFlopInfo &info)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlopInfo"),
                       QStringLiteral("AggiungiStatisticheTopFlopInfo"), [&](dao::Recordset &rs) {
                           rs.AddNew();
                           scrivi(rs, "Lega", info.Lega);
                           scrivi(rs, "Data", info.Data);
                           scrivi(rs, "GiornataDa", info.GiornataDa);
                           scrivi(rs, "GiornataA", info.GiornataA);
                           rs.Update();
                       });
}

bool LeggiStatisticheTopFlopInfo(LeagueDb &db, cStatisticheTopFlopInfo &info)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlopInfo"),
                       QStringLiteral("LeggiStatisticheTopFlopInfo"), [&](dao::Recordset &rs) {
                           if (rs.Eof())
                               return;
                           campi::leggi(rs, QStringLiteral("Lega"), info.Lega);
                           campi::leggi(rs, QStringLiteral("Data"), info.Data);
                           campi::leggi(rs, QStringLiteral("GiornataDa"), info.GiornataDa);
                           campi::leggi(rs, QStringLiteral("GiornataA"), info.GiornataA);
                       });
}

bool SalvaStatisticheInfo(LeagueDb &db, const cStatisticheInfo &info)
{
    // The delete and the add are one step: a header that cannot be written never leaves the
    // table empty.
    dao::Database &archivio = db.archiveRecordHandle();
    dao::Recordset rs;
    bool iniziata = false;
    try {
        archivio.BeginTrans();
        iniziata = true;
        archivio.Execute(QStringLiteral("DELETE FROM StatisticheInfo;"));
        rs = archivio.OpenRecordset(QStringLiteral("StatisticheInfo"), dao::dbOpenTable);
        rs.AddNew();
        scrivi(rs, "Lega", info.Lega);
        scrivi(rs, "Data", info.Data);
        scrivi(rs, "GiornataDa", info.GiornataDa);
        scrivi(rs, "GiornataA", info.GiornataA);
        scrivi(rs, "Delta", info.Delta);
        scrivi(rs, "Divisioni", info.Divisioni.trimmed());
        rs.Update();
        rs.Close();
        archivio.CommitTrans();
        return true;
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        if (iniziata)
            dao::onErrorResumeNext([&] { archivio.Rollback(); });
        db.GestisciErroreDB(e, QStringLiteral("SalvaStatisticheInfo"));
        return false;
    }
}

bool LeggiStatisticheInfo(LeagueDb &db, cStatisticheInfo &info)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheInfo"),
                       QStringLiteral("LeggiStatisticheInfo"), [&](dao::Recordset &rs) {
                           if (rs.Eof())
                               return;
                           campi::leggiConNull(rs, QStringLiteral("Lega"), info.Lega, QString());
                           campi::leggiConNull(rs, QStringLiteral("Data"), info.Data, dataZeroArchivio());
                           campi::leggi(rs, QStringLiteral("GiornataDa"), info.GiornataDa);
                           campi::leggi(rs, QStringLiteral("GiornataA"), info.GiornataA);
                           campi::leggi(rs, QStringLiteral("Delta"), info.Delta);
                           campi::leggiConNull(rs, QStringLiteral("Divisioni"), info.Divisioni, QString());
                       });
}

} // namespace qvr
