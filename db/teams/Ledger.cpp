/*
 * Stores and queries ledger entries in two ways. The single-row operations open the table through
 * suTabellaRecord and find the row by IDSquadra and Progressivo; the rest run SQL on the league
 * handle, by team or by IDTesserato. GetMovimentoTesserato joins the two: its query finds a key,
 * and the single-row read loads the entry. Progressivo is stored as the caller gives it, so
 * nothing here numbers a new entry.
 */
#include "db/teams/Ledger.h"

#include "db/records/cEntryInBilancio.h"
#include "db/records/cTesserato.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/RecordValues.h"

#include <QDateTime>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabellaBilancio = QStringLiteral("EntryInBilancio");

// A Null date becomes the one a default-constructed entry holds, so an undated row reads like a
// fresh record.
QDateTime dataVoceOZero(const dao::Variant &v)
{
    return v.isNull() ? cEntryInBilancio{}.DataTransazione : v.toDateTime();
}

// Every field in the table's order; the date is the one given.
void scriviVoceBilancio(dao::Recordset &rs, const cEntryInBilancio &voce, const QDateTime &data)
{
    rs["IDSquadra"].SetValue(voce.IDSquadra);
    rs["Progressivo"].SetValue(voce.Progressivo);
    rs["Descrizione"].SetValue(campi::testoONull(voce.Descrizione));
    rs["Crediti"].SetValue(voce.Crediti);
    rs["IDTesserato"].SetValue(voce.IDTesserato);
    rs["DataTransazione"].SetValue(dao::Variant(data));
    rs["UltimaGiornata"].SetValue(int(voce.UltimaGiornata));
}

} // namespace THIS_FILE
} // namespace

bool LeggiEntryInBilancio(LeagueDb &db, cEntryInBilancio &voce)
{
    // Set as the last step inside the callback, so an early return leaves it false.
    bool letta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaBilancio, QStringLiteral("LeggiEntryInBilancio"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {voce.IDSquadra, voce.Progressivo}))
            return;
        voce.IDSquadra = interoRichiesto(rs["IDSquadra"]);
        voce.Progressivo = interoRichiesto(rs["Progressivo"]);
        voce.Descrizione = rs["Descrizione"].Value().toString();
        voce.Crediti = interoRichiesto(rs["Crediti"]);
        voce.IDTesserato = interoRichiesto(rs["IDTesserato"]);
        voce.DataTransazione = THIS_FILE::dataVoceOZero(rs["DataTransazione"].Value());
        voce.UltimaGiornata = qint16(rs["UltimaGiornata"].Value().toInt());
        letta = true;
    });
    return letta;
}

bool AggiornaEntryInBilancio(LeagueDb &db, const cEntryInBilancio &voce)
{
    bool scritta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaBilancio, QStringLiteral("AggiornaEntryInBilancio"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {voce.IDSquadra, voce.Progressivo}))
            return;
        // The row found is the current one, and the key fields written back equal those just
        // searched for, so the entry keeps its key.
        rs.Edit();
        THIS_FILE::scriviVoceBilancio(rs, voce, voce.DataTransazione);
        rs.Update();
        scritta = true;
    });
    return scritta;
}

bool EliminaEntryInBilancio(LeagueDb &db, const cEntryInBilancio &voce)
{
    bool fatto = false;
    suTabellaRecord(db, THIS_FILE::kTabellaBilancio, QStringLiteral("EliminaEntryInBilancio"), [&](dao::Recordset &rs) {
        // Remembered apart because the delete is called either way; the result is set only after
        // it has returned.
        const bool trovato = cercaChiave(rs, {voce.IDSquadra, voce.Progressivo});
        eliminaPerChiave(rs, {voce.IDSquadra, voce.Progressivo});
        fatto = trovato;
    });
    return fatto;
}

bool AggiungiEntryInBilancio(LeagueDb &db, const cEntryInBilancio &voce)
{
    bool aggiunta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaBilancio, QStringLiteral("AggiungiEntryInBilancio"), [&](dao::Recordset &rs) {
        rs.AddNew();
        // The caller's entry keeps its own date, so the stored time is known only by reading the
        // row back.
        THIS_FILE::scriviVoceBilancio(rs, voce, QDateTime::currentDateTime());
        rs.Update();
        aggiunta = true;
    });
    return aggiunta;
}

void ListaMovimentiBilancio(LeagueDb &db, qint32 idSquadra, QList<cEntryInBilancio> &voci)
{
    // Reset before the query opens, so a failure there does not leave entries of a team listed
    // earlier.
    voci = {cEntryInBilancio{}};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT * FROM EntryInBilancio WHERE IDSquadra=%1 ORDER BY Progressivo;").arg(idSquadra),
        dao::dbOpenForwardOnly);
    // Filled apart, so a failed read leaves the caller the empty list, never a short one.
    QList<cEntryInBilancio> lette{cEntryInBilancio{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        cEntryInBilancio v;
        v.Crediti = interoRichiesto(rs["Crediti"]);
        v.IDSquadra = interoRichiesto(rs["IDSquadra"]);
        v.Progressivo = interoRichiesto(rs["Progressivo"]);
        v.Descrizione = rs["Descrizione"].Value().toString();
        v.DataTransazione = THIS_FILE::dataVoceOZero(rs["DataTransazione"].Value());
        v.UltimaGiornata = qint16(rs["UltimaGiornata"].Value().toInt());
        // The index is a position, not the Progressivo: entries 3 and 7 land at elements 1 and 2.
        lette << v;
    }
    rs.Close();
    voci = std::move(lette);
}

qint32 UltimoProgressivoBilancio(LeagueDb &db, qint32 idSquadra)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Max(EntryInBilancio.Progressivo) AS Max From EntryInBilancio GROUP BY "
                       "EntryInBilancio.IDSquadra HAVING (((EntryInBilancio.IDSquadra)=%1));")
            .arg(idSquadra),
        dao::dbOpenForwardOnly);
    // Because of GROUP BY, a team without entries yields no row rather than a Null maximum, hence
    // the Eof test. Entries 1, 2 and 5 give 5, not their count.
    const qint32 ultimo = rs.Eof() ? 0 : rs["Max"].Value().toInt();
    rs.Close();
    return ultimo;
}

void EliminaMovimentiTesserato(LeagueDb &db, const cTesserato &tesserato)
{
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM EntryInBilancio WHERE IDTesserato=%1;").arg(tesserato.ID));
}

bool GetMovimentoTesserato(LeagueDb &db, qint32 idTesserato, cEntryInBilancio &voce)
{
    // Without ORDER BY, which of several entries comes first is up to the engine.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDSquadra, Progressivo FROM EntryInBilancio WHERE IDTesserato=%1;").arg(idTesserato),
        dao::dbOpenForwardOnly);
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    // Filled as a copy because LeggiEntryInBilancio overwrites its argument field by field; `voce`
    // is assigned only after that read succeeds.
    cEntryInBilancio trovata = voce;
    trovata.IDSquadra = rs["IDSquadra"].Value().toInt();
    trovata.Progressivo = rs["Progressivo"].Value().toInt();
    rs.Close();
    if (!LeggiEntryInBilancio(db, trovata))
        return false;
    voce = trovata;
    return true;
}

void AggiornaCreditiMovimento(LeagueDb &db, const cTesserato &tesserato)
{
    // A CostoAcq of 25 stores -25, so the purchase lowers the team's sum. Only Crediti changes;
    // the entry keeps its date.
    db.leagueHandle().Execute(QStringLiteral("UPDATE EntryInBilancio SET Crediti=%1 WHERE IDTesserato=%2;")
                                  .arg(-qint64(tesserato.CostoAcq))
                                  .arg(tesserato.ID));
}

} // namespace qvr
