/*
 * Writes and reads the statistics rows of the archive, copying each record field by field to or
 * from the column of its table. All procedures reach the tables through db.archiveRecordHandle().
 * All but one hand suTabellaDi the table name, their own name and a lambda that works on the
 * recordset; a reader's lambda that finds no row simply returns, leaving the caller's record
 * alone. SalvaStatisticheInfo is the exception: it has to delete and insert as one unit, so it
 * runs its own transaction and its own error handling.
 */
#include "db/archive/StatisticsTables.h"

#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The length of the sortable copy of the owner teams.
constexpr int kLunghezzaFantasquadreTxt = 254;

// Writes one value into the named column of the row being built, so it belongs between AddNew and
// Update. Being a template, it takes numbers, strings and dates alike and leaves the conversion to
// campi::comeVariant.
template <class T>
void scriviCampoStatistica(dao::Recordset &rs, const char *colonna, const T &valore)
{
    rs[colonna].SetValue(campi::comeVariant(valore));
}

} // namespace THIS_FILE
} // namespace

// Adds one row from the record, which is const: nothing comes back to the caller, so the ID must
// already be chosen. The column names are plain strings that are only checked when the code runs,
// so a renamed column has to be changed here by hand.
bool AggiungiStatistiche(LeagueDb &db, const cStatistiche &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("Statistiche"), QStringLiteral("AggiungiStatistiche"),
                       [&](dao::Recordset &rs) {
                           // AddNew opens an empty row in the recordset's buffer, and the
                           // assignments below fill that buffer, not the table.
                           rs.AddNew();
                           THIS_FILE::scriviCampoStatistica(rs, "ID", s.ID);
                           THIS_FILE::scriviCampoStatistica(rs, "CodiceDudud", s.CodiceDudud);
                           THIS_FILE::scriviCampoStatistica(rs, "Ruolo", s.Ruolo);
                           THIS_FILE::scriviCampoStatistica(rs, "CostoDudud", s.CostoDudud);
                           THIS_FILE::scriviCampoStatistica(rs, "Extracom", s.Extracom);
                           THIS_FILE::scriviCampoStatistica(rs, "Nome", s.Nome);
                           THIS_FILE::scriviCampoStatistica(rs, "Squadra", s.Squadra);
                           THIS_FILE::scriviCampoStatistica(rs, "MarkTesserato", s.MarkTesserato);
                           THIS_FILE::scriviCampoStatistica(rs, "MVC", s.MVC);
                           THIS_FILE::scriviCampoStatistica(rs, "MVF", s.MVF);
                           THIS_FILE::scriviCampoStatistica(rs, "MVT", s.MVT);
                           THIS_FILE::scriviCampoStatistica(rs, "DevStMV", s.DevStMV);
                           THIS_FILE::scriviCampoStatistica(rs, "RendimMV", s.RendimMV);
                           THIS_FILE::scriviCampoStatistica(rs, "DeltaMV", s.DeltaMV);
                           THIS_FILE::scriviCampoStatistica(rs, "FMC", s.FMC);
                           THIS_FILE::scriviCampoStatistica(rs, "FMF", s.FMF);
                           THIS_FILE::scriviCampoStatistica(rs, "FMT", s.FMT);
                           THIS_FILE::scriviCampoStatistica(rs, "DevStFM", s.DevStFM);
                           THIS_FILE::scriviCampoStatistica(rs, "RendimFM", s.RendimFM);
                           THIS_FILE::scriviCampoStatistica(rs, "DeltaFM", s.DeltaFM);
                           THIS_FILE::scriviCampoStatistica(rs, "Presenze", s.Presenze);
                           THIS_FILE::scriviCampoStatistica(rs, "Affidabilita", s.Affidabilita);
                           THIS_FILE::scriviCampoStatistica(rs, "GolFatti", s.GolFatti);
                           THIS_FILE::scriviCampoStatistica(rs, "GolFattiSuRigore", s.GolFattiSuRigore);
                           THIS_FILE::scriviCampoStatistica(rs, "GolSubiti", s.GolSubiti);
                           THIS_FILE::scriviCampoStatistica(rs, "GolSubitiSuRigore", s.GolSubitiSuRigore);
                           THIS_FILE::scriviCampoStatistica(rs, "Assist", s.Assist);
                           THIS_FILE::scriviCampoStatistica(rs, "Autogol", s.Autogol);
                           THIS_FILE::scriviCampoStatistica(rs, "RigSba", s.RigSba);
                           THIS_FILE::scriviCampoStatistica(rs, "RigPar", s.RigPar);
                           THIS_FILE::scriviCampoStatistica(rs, "Amm", s.Amm);
                           THIS_FILE::scriviCampoStatistica(rs, "Esp", s.Esp);
                           // From here the column and field names part ways: MVAnd takes
                           // AndamentoMV, and FMAnd on the next line takes AndamentoFM.
                           THIS_FILE::scriviCampoStatistica(rs, "MVAnd", s.AndamentoMV);
                           THIS_FILE::scriviCampoStatistica(rs, "FMAnd", s.AndamentoFM);
                           THIS_FILE::scriviCampoStatistica(rs, "Fantasquadre", s.Fantasquadre);
                           // The same text goes in twice: whole in Fantasquadre and cut in
                           // FantasquadreTxt. With 300 characters the copy keeps the first 254 and
                           // drops 46; with 254 or fewer, left() returns the text unchanged and
                           // both columns agree.
                           THIS_FILE::scriviCampoStatistica(rs, "FantasquadreTxt", s.Fantasquadre.left(THIS_FILE::kLunghezzaFantasquadreTxt));
                           // Update is what stores the row. An error thrown before it leaves the
                           // table without a half-filled row, because the buffer is dropped with
                           // the recordset.
                           rs.Update();
                       });
}

// Works as AggiungiStatistiche does on a smaller set of columns. There is no FantasquadreTxt here,
// so Fantasquadre goes in whole only.
bool AggiungiStatisticheTopFlop(LeagueDb &db, const cStatisticheTopFlop &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlop"),
                       QStringLiteral("AggiungiStatisticheTopFlop"), [&](dao::Recordset &rs) {
                           rs.AddNew();
                           THIS_FILE::scriviCampoStatistica(rs, "ID", s.ID);
                           THIS_FILE::scriviCampoStatistica(rs, "CodiceDudud", s.CodiceDudud);
                           THIS_FILE::scriviCampoStatistica(rs, "Ruolo", s.Ruolo);
                           THIS_FILE::scriviCampoStatistica(rs, "Nome", s.Nome);
                           THIS_FILE::scriviCampoStatistica(rs, "Squadra", s.Squadra);
                           THIS_FILE::scriviCampoStatistica(rs, "MarkTesserato", s.MarkTesserato);
                           THIS_FILE::scriviCampoStatistica(rs, "MVT", s.MVT);
                           THIS_FILE::scriviCampoStatistica(rs, "FMT", s.FMT);
                           THIS_FILE::scriviCampoStatistica(rs, "Presenze", s.Presenze);
                           THIS_FILE::scriviCampoStatistica(rs, "Affidabilita", s.Affidabilita);
                           THIS_FILE::scriviCampoStatistica(rs, "Fantasquadre", s.Fantasquadre);
                           rs.Update();
                       });
}

// The record is both question and answer: the caller sets s.ID, and the other fields are filled
// from the row found under it.
bool LeggiStatisticheTopFlop(LeagueDb &db, cStatisticheTopFlop &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlop"),
                       QStringLiteral("LeggiStatisticheTopFlop"), [&](dao::Recordset &rs) {
                           // A missing key leaves only the lambda, and the bare return passes
                           // nothing on to suTabellaDi. The result therefore does not tell a found
                           // row from a missing one; a caller that needs to know must look at the
                           // fields it preset.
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

// Only adds a row; rows already in the table stay. LeggiStatisticheTopFlopInfo reads just the row
// its recordset opens on, so the header is replaced only if the table is emptied first.
bool AggiungiStatisticheTopFlopInfo(LeagueDb &db, const cStatisticheTopFlopInfo &info)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlopInfo"),
                       QStringLiteral("AggiungiStatisticheTopFlopInfo"), [&](dao::Recordset &rs) {
                           rs.AddNew();
                           THIS_FILE::scriviCampoStatistica(rs, "Lega", info.Lega);
                           THIS_FILE::scriviCampoStatistica(rs, "Data", info.Data);
                           THIS_FILE::scriviCampoStatistica(rs, "GiornataDa", info.GiornataDa);
                           THIS_FILE::scriviCampoStatistica(rs, "GiornataA", info.GiornataA);
                           rs.Update();
                       });
}

bool LeggiStatisticheTopFlopInfo(LeagueDb &db, cStatisticheTopFlopInfo &info)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheTopFlopInfo"),
                       QStringLiteral("LeggiStatisticheTopFlopInfo"), [&](dao::Recordset &rs) {
                           // A recordset that has just been opened is at Eof only when it has no
                           // rows. Without this test the reads below would have no current record.
                           if (rs.Eof())
                               return;
                           campi::leggi(rs, QStringLiteral("Lega"), info.Lega);
                           campi::leggi(rs, QStringLiteral("Data"), info.Data);
                           campi::leggi(rs, QStringLiteral("GiornataDa"), info.GiornataDa);
                           campi::leggi(rs, QStringLiteral("GiornataA"), info.GiornataA);
                       });
}

// Takes three steps inside one transaction: delete the old header, insert the new one, commit. Any
// DaoError on the way leads to the handler, which undoes the work before it reports.
bool SalvaStatisticheInfo(LeagueDb &db, const cStatisticheInfo &info)
{
    // The delete and the add are one step: a header that cannot be written never leaves the
    // table empty.
    dao::Database &archivio = db.archiveRecordHandle();
    // Declared outside the try so that the handler can still close it.
    dao::Recordset rs;
    // Becomes true only once BeginTrans has returned. If BeginTrans itself throws, the handler
    // must not call Rollback, as there is no transaction of this procedure to undo.
    bool iniziata = false;
    try {
        archivio.BeginTrans();
        iniziata = true;
        // Empties the whole table, so after the commit it holds exactly the one row added below,
        // however many were there before.
        archivio.Execute(QStringLiteral("DELETE FROM StatisticheInfo;"));
        rs = archivio.OpenRecordset(QStringLiteral("StatisticheInfo"), dao::dbOpenTable);
        rs.AddNew();
        THIS_FILE::scriviCampoStatistica(rs, "Lega", info.Lega);
        THIS_FILE::scriviCampoStatistica(rs, "Data", info.Data);
        THIS_FILE::scriviCampoStatistica(rs, "GiornataDa", info.GiornataDa);
        THIS_FILE::scriviCampoStatistica(rs, "GiornataA", info.GiornataA);
        THIS_FILE::scriviCampoStatistica(rs, "Delta", info.Delta);
        // Only the stored text is trimmed; the caller's record is const and keeps its spaces, so a
        // later read can differ from it at the ends.
        THIS_FILE::scriviCampoStatistica(rs, "Divisioni", info.Divisioni.trimmed());
        rs.Update();
        // The recordset is closed before the commit, so no cursor on the table outlives the
        // transaction.
        rs.Close();
        archivio.CommitTrans();
        return true;
    } catch (const dao::DaoError &e) {
        // The error may have come before the recordset was opened, for instance from the DELETE,
        // and then Close can fail too. Each clean-up step is wrapped on its own, so that its
        // failure neither skips the next step nor replaces the error in e.
        dao::onErrorResumeNext([&] { rs.Close(); });
        if (iniziata)
            dao::onErrorResumeNext([&] { archivio.Rollback(); });
        // Reported last, when the rollback has already been tried, so the transaction is not held
        // open while the error is handled.
        db.GestisciErroreDB(e, QStringLiteral("SalvaStatisticheInfo"));
        return false;
    }
}

// Reads the row that SalvaStatisticheInfo leaves. Lega, Data and Divisioni come with a substitute
// for Null; the three numbers are read without one.
bool LeggiStatisticheInfo(LeagueDb &db, cStatisticheInfo &info)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("StatisticheInfo"),
                       QStringLiteral("LeggiStatisticheInfo"), [&](dao::Recordset &rs) {
                           // With no header stored, info keeps what the caller put in it, so
                           // defaults set beforehand survive.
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
