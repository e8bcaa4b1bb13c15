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
void scriviCampoStatistica(dao::Recordset &rs, const char *colonna, const T &valore)
{
    rs[colonna].SetValue(campi::comeVariant(valore));
}

} // namespace

bool AggiungiStatistiche(LeagueDb &db, const cStatistiche &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("Statistiche"), QStringLiteral("AggiungiStatistiche"),
                       [&](dao::Recordset &rs) {
                           rs.AddNew();
                           scriviCampoStatistica(rs, "ID", s.ID);
                           scriviCampoStatistica(rs, "CodiceDudud", s.CodiceDudud);
                           scriviCampoStatistica(rs, "Ruolo", s.Ruolo);
                           scriviCampoStatistica(rs, "CostoDudud", s.CostoDudud);
                           scriviCampoStatistica(rs, "Extracom", s.Extracom);
                           scriviCampoStatistica(rs, "Nome", s.Nome);
                           scriviCampoStatistica(rs, "Squadra", s.Squadra);
                           scriviCampoStatistica(rs, "MarkTesserato", s.MarkTesserato);
                           scriviCampoStatistica(rs, "MVC", s.MVC);
                           scriviCampoStatistica(rs, "MVF", s.MVF);
                           scriviCampoStatistica(rs, "MVT", s.MVT);
                           scriviCampoStatistica(rs, "DevStMV", s.DevStMV);
                           scriviCampoStatistica(rs, "RendimMV", s.RendimMV);
                           scriviCampoStatistica(rs, "DeltaMV", s.DeltaMV);
                           scriviCampoStatistica(rs, "FMC", s.FMC);
                           scriviCampoStatistica(rs, "FMF", s.FMF);
                           scriviCampoStatistica(rs, "FMT", s.FMT);
                           scriviCampoStatistica(rs, "DevStFM", s.DevStFM);
                           scriviCampoStatistica(rs, "RendimFM", s.RendimFM);
                           scriviCampoStatistica(rs, "DeltaFM", s.DeltaFM);
                           scriviCampoStatistica(rs, "Presenze", s.Presenze);
                           scriviCampoStatistica(rs, "Affidabilita", s.Affidabilita);
                           scriviCampoStatistica(rs, "GolFatti", s.GolFatti);
                           scriviCampoStatistica(rs, "GolFattiSuRigore", s.GolFattiSuRigore);
                           scriviCampoStatistica(rs, "GolSubiti", s.GolSubiti);
                           scriviCampoStatistica(rs, "GolSubitiSuRigore", s.GolSubitiSuRigore);
                           scriviCampoStatistica(rs, "Assist", s.Assist);
                           scriviCampoStatistica(rs, "Autogol", s.Autogol);
                           scriviCampoStatistica(rs, "RigSba", s.RigSba);
                           scriviCampoStatistica(rs, "RigPar", s.RigPar);
                           scriviCampoStatistica(rs, "Amm", s.Amm);
                           scriviCampoStatistica(rs, "Esp", s.Esp);
                           scriviCampoStatistica(rs, "MVAnd", s.AndamentoMV);
                           scriviCampoStatistica(rs, "FMAnd", s.AndamentoFM);
                           scriviCampoStatistica(rs, "Fantasquadre", s.Fantasquadre);
                           scriviCampoStatistica(rs, "FantasquadreTxt", s.Fantasquadre.left(kLunghezzaFantasquadreTxt));
                           rs.Update();
                       });
}

bool AggiungiStatisticheTopFlop(LeagueDb &db, const cStatisticheTopFlop &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlop"),
                       QStringLiteral("AggiungiStatisticheTopFlop"), [&](dao::Recordset &rs) {
                           rs.AddNew();
                           scriviCampoStatistica(rs, "ID", s.ID);
                           scriviCampoStatistica(rs, "CodiceDudud", s.CodiceDudud);
                           scriviCampoStatistica(rs, "Ruolo", s.Ruolo);
                           scriviCampoStatistica(rs, "Nome", s.Nome);
                           scriviCampoStatistica(rs, "Squadra", s.Squadra);
                           scriviCampoStatistica(rs, "MarkTesserato", s.MarkTesserato);
                           scriviCampoStatistica(rs, "MVT", s.MVT);
                           scriviCampoStatistica(rs, "FMT", s.FMT);
                           scriviCampoStatistica(rs, "Presenze", s.Presenze);
                           scriviCampoStatistica(rs, "Affidabilita", s.Affidabilita);
                           scriviCampoStatistica(rs, "Fantasquadre", s.Fantasquadre);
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
                           scriviCampoStatistica(rs, "Lega", info.Lega);
                           scriviCampoStatistica(rs, "Data", info.Data);
                           scriviCampoStatistica(rs, "GiornataDa", info.GiornataDa);
                           scriviCampoStatistica(rs, "GiornataA", info.GiornataA);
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
        scriviCampoStatistica(rs, "Lega", info.Lega);
        scriviCampoStatistica(rs, "Data", info.Data);
        scriviCampoStatistica(rs, "GiornataDa", info.GiornataDa);
        scriviCampoStatistica(rs, "GiornataA", info.GiornataA);
        scriviCampoStatistica(rs, "Delta", info.Delta);
        scriviCampoStatistica(rs, "Divisioni", info.Divisioni.trimmed());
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
