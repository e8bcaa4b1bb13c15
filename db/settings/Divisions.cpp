/*
 * Adds, reads and updates rows of Divisione, and adds the DivComp rows that link a competition to
 * a division. Each routine hands suTabellaRecord the table, its own name and a body that works on
 * the opened recordset. Existing divisions are found by ID through cercaChiave.
 */
#include "db/settings/Divisions.h"

#include "db/settings/RecordLayer.h"
#include "db/settings/CampiRecord.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kDivisione = QStringLiteral("Divisione");

} // namespace THIS_FILE
} // namespace

void AggiungiDivisione(LeagueDb &db, cDivisione &divisione)
{
    suTabellaRecord(db, THIS_FILE::kDivisione, QStringLiteral("AggiungiDivisione"), [&](dao::Recordset &rs) {
        rs.AddNew();
        // Taken before Update, while the new row is being edited, so the caller's record can then
        // be used to link the division.
        divisione.ID = rs["ID"].Value().toInt();
        rs["Nome"].SetValue(campi::testoONull(divisione.Nome));
        rs.Update();
    });
}

void LeggiDivisione(LeagueDb &db, cDivisione &divisione)
{
    suTabellaRecord(db, THIS_FILE::kDivisione, QStringLiteral("LeggiDivisione"), [&](dao::Recordset &rs) {
        // With no matching row the record keeps the name it came in with.
        if (!cercaChiave(rs, {dao::Variant(int(divisione.ID))}))
            return;
        divisione.ID = rs["ID"].Value().toInt();
        divisione.Nome = rs["Nome"].Value().toString();
    });
}

void AggiornaDivisione(LeagueDb &db, const cDivisione &divisione)
{
    suTabellaRecord(db, THIS_FILE::kDivisione, QStringLiteral("AggiornaDivisione"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(divisione.ID))}))
            return;
        rs.Edit();
        rs["Nome"].SetValue(campi::testoONull(divisione.Nome));
        rs.Update();
    });
}

void AggiungiDivComp(LeagueDb &db, const cDivComp &divComp)
{
    // The link is passed as const and nothing is read back from the new row.
    suTabellaRecord(db, QStringLiteral("DivComp"), QStringLiteral("AggiungiDivComp"), [&](dao::Recordset &rs) {
        rs.AddNew();
        rs["IDCompetizione"].SetValue(int(divComp.IDCompetizione));
        rs["IDDivisione"].SetValue(int(divComp.IDDIvisione));
        rs.Update();
    });
}

} // namespace qvr
