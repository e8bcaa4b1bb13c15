/*
 * Reads and writes the single header row of a player archive and adds rows of grade-series labels.
 * The work is done by three functions that take a dao::Database and let a DaoError out; three thin
 * wrappers take the LeagueDb, pass its archive record handle and hand a DaoError to
 * GestisciErroreDB. Columns that an older archive may lack are handled one at a time inside
 * onErrorResumeNext, so that one missing column does not stop the others.
 */
#include "db/archive/ArchiveHeader.h"

#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/settings/CampiRecord.h"

namespace qvr {

// The record is filled in place, field by field, so a failure halfway leaves the earlier fields
// already changed.
void LeggiArchivioDa(dao::Database &archivio, cArchivioA &record)
{
    dao::Recordset rs = archivio.OpenRecordset(QStringLiteral("Archivio"), dao::dbOpenTable);
    rs.MoveFirst();
    record.NomeQuot1 = rs["NomeQuot1"].Value().toString();
    record.NomeQuot2 = rs["NomeQuot2"].Value().toString();
    record.NomeQuot3 = rs["NomeQuot3"].Value().toString();
    const dao::Variant versione = rs["Versione"].Value();
    // The version is required: a Null is raised as a conversion error here instead of passing as
    // version 0.
    if (versione.isNull())
        throw dao::jetError(dao::jet::kConversionError, QStringLiteral("Versione"));
    record.Versione = versione.toDouble();
    record.NomeSpeciale = rs["NomeSpeciale"].Value().toString();

    // The field is assigned only after a value that is not Null has been read, so a caller's
    // default survives.
    const auto numero = [&](const char *campo, quint8 &valore) {
        dao::onErrorResumeNext([&] {
            const dao::Variant v = rs[campo].Value();
            if (!v.isNull())
                valore = quint8(v.toInt());
        });
    };
    numero("NumeroQuot1", record.NumeroQuot1);
    numero("NumeroQuot2", record.NumeroQuot2);
    numero("NumeroQuot3", record.NumeroQuot3);
    // Set to false before the read, unlike the numbers above: a column that cannot be read must
    // not leave the caller's old flag standing.
    const auto flag = [&](const char *campo, bool &valore) {
        valore = false;
        dao::onErrorResumeNext([&] { valore = rs[campo].Value().toBool(); });
    };
    flag("ImportaA", record.ImportaA);
    flag("ImportaB", record.ImportaB);
    flag("ImportaC", record.ImportaC);
    rs.Close();
}

void LeggiArchivio(LeagueDb &db, cArchivioA &archivio)
{
    try {
        LeggiArchivioDa(db.archiveRecordHandle(), archivio);
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("LeggiArchivio"));
    }
}

// Edits the existing first row and adds none. Nothing is stored until Update, so an error raised
// by one of the required columns leaves the row as it was.
void ScriviArchivio(dao::Database &archivio, const cArchivioA &record)
{
    dao::Recordset rs = archivio.OpenRecordset(QStringLiteral("Archivio"), dao::dbOpenTable);
    rs.MoveFirst();
    rs.Edit();
    rs["NomeQuot1"].SetValue(campi::testoONull(record.NomeQuot1));
    rs["NomeQuot2"].SetValue(campi::testoONull(record.NomeQuot2));
    rs["NomeQuot3"].SetValue(campi::testoONull(record.NomeQuot3));
    rs["Versione"].SetValue(record.Versione);
    rs["NomeSpeciale"].SetValue(campi::testoONull(record.NomeSpeciale));
    // Each optional column has its own guard: if NumeroQuot3 is missing, ImportaA is still
    // written.
    const auto facoltativo = [&](const char *campo, const dao::Variant &valore) {
        dao::onErrorResumeNext([&] { rs[campo].SetValue(valore); });
    };
    facoltativo("NumeroQuot1", int(record.NumeroQuot1));
    facoltativo("NumeroQuot2", int(record.NumeroQuot2));
    facoltativo("NumeroQuot3", int(record.NumeroQuot3));
    facoltativo("ImportaA", record.ImportaA);
    facoltativo("ImportaB", record.ImportaB);
    facoltativo("ImportaC", record.ImportaC);
    rs.Update();
    rs.Close();
}

void AggiornaArchivio(LeagueDb &db, const cArchivioA &archivio)
{
    try {
        ScriviArchivio(db.archiveRecordHandle(), archivio);
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiornaArchivio"));
    }
}

// Appends a row at each call, without looking for an equal one.
void ScriviSerieQuotidiani(dao::Database &archivio, const cSerieQuotidiani &serie)
{
    dao::Recordset rs = archivio.OpenRecordset(QStringLiteral("SerieQuotidiani"), dao::dbOpenTable);
    rs.AddNew();
    rs["Q1"].SetValue(campi::testoONull(serie.q1));
    rs["Q2"].SetValue(campi::testoONull(serie.q2));
    rs["Q3"].SetValue(campi::testoONull(serie.q3));
    dao::onErrorResumeNext([&] { rs["Q4"].SetValue(campi::testoONull(serie.Q4)); });
    rs.Update();
    rs.Close();
}

void AggiungiSerieQuotidiani(LeagueDb &db, const cSerieQuotidiani &serie)
{
    try {
        ScriviSerieQuotidiani(db.archiveRecordHandle(), serie);
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiungiSerieQuotidiani"));
    }
}

} // namespace qvr
