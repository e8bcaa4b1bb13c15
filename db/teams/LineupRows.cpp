/*
 * Finds, changes, deletes and adds single line-up rows. Four of the procedures pass
 * suTabellaRecord a lambda that works on the table's recordset, and bring the outcome back in a
 * local flag that turns true only after the work is done. The fifth opens and closes the table
 * itself, so that errors travel up to its caller. The update and both ways of adding share one
 * field writer.
 */
#include "db/teams/LineupRows.h"

#include "db/records/cFormazione.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/RecordValues.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabellaFormazioni = QStringLiteral("Formazione");

// The values carry no column names: their order alone ties them to the parts of the key.
QList<dao::Variant> chiaveFormazione(const cFormazione &r)
{
    return {r.IDGIoc, r.IDIncontro, r.IDSquadra, r.IDLega};
}

// Needs a record opened by Edit or AddNew, and nothing is stored until the caller's Update.
// conLega is true only for a new row.
void scriviFormazione(dao::Recordset &rs, const cFormazione &r, bool conLega)
{
    rs["IDGIoc"].SetValue(r.IDGIoc);
    rs["IDIncontro"].SetValue(r.IDIncontro);
    rs["IDSquadra"].SetValue(r.IDSquadra);
    rs["pos"].SetValue(int(r.pos));
    rs["Rig"].SetValue(int(r.Rig));
    rs["Entrato"].SetValue(r.Entrato);
    rs["EntratoRiserva"].SetValue(r.EntratoRiserva);
    rs["Manuale"].SetValue(r.Manuale);
    if (conLega)
        rs["IDLega"].SetValue(r.IDLega);
}

} // namespace THIS_FILE
} // namespace

bool LeggiFormazione(LeagueDb &db, cFormazione &riga)
{
    bool letta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFormazioni, QStringLiteral("LeggiFormazione"), [&](dao::Recordset &rs) {
        // The caller fills the key fields of riga first; on a miss the other fields stay as he
        // left them.
        if (!cercaChiave(rs, THIS_FILE::chiaveFormazione(riga)))
            return;
        riga.IDGIoc = interoRichiesto(rs["IDGIoc"]);
        riga.IDIncontro = interoRichiesto(rs["IDIncontro"]);
        riga.IDSquadra = interoRichiesto(rs["IDSquadra"]);
        riga.pos = qint16(interoRichiesto(rs["pos"]));
        riga.Rig = quint8(interoRichiesto(rs["Rig"]));
        riga.Entrato = booleanoRichiesto(rs["Entrato"]);
        riga.EntratoRiserva = booleanoRichiesto(rs["EntratoRiserva"]);
        riga.Manuale = rs["Manuale"].Value().toInt();
        riga.IDLega = rs["IDLega"].Value().toInt();
        letta = true;
    });
    return letta;
}

bool AggiornaFormazione(LeagueDb &db, const cFormazione &riga)
{
    bool scritta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFormazioni, QStringLiteral("AggiornaFormazione"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveFormazione(riga)))
            return;
        rs.Edit();
        THIS_FILE::scriviFormazione(rs, riga, false);
        rs.Update();
        scritta = true;
    });
    return scritta;
}

bool EliminaFormazione(LeagueDb &db, const cFormazione &riga)
{
    bool fatto = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFormazioni, QStringLiteral("EliminaFormazione"), [&](dao::Recordset &rs) {
        const bool trovato = cercaChiave(rs, THIS_FILE::chiaveFormazione(riga));
        eliminaPerChiave(rs, THIS_FILE::chiaveFormazione(riga));
        // Set after the deletion, so an error there leaves false; trovato was taken before it,
        // while the row could still be found.
        fatto = trovato;
    });
    return fatto;
}

bool AggiungiFormazione(LeagueDb &db, const cFormazione &riga)
{
    bool aggiunta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFormazioni, QStringLiteral("AggiungiFormazione"), [&](dao::Recordset &rs) {
        rs.AddNew();
        THIS_FILE::scriviFormazione(rs, riga, true);
        rs.Update();
        aggiunta = true;
    });
    return aggiunta;
}

void AggiungiFormazioneSenzaGestione(LeagueDb &db, const cFormazione &riga)
{
    dao::Recordset rs = db.leagueRecordHandle().OpenRecordset(THIS_FILE::kTabellaFormazioni, dao::dbOpenTable);
    try {
        rs.AddNew();
        THIS_FILE::scriviFormazione(rs, riga, true);
        rs.Update();
    } catch (const dao::DaoError &) {
        // Closing inside onErrorResumeNext keeps a second failure from replacing the one rethrown
        // below.
        dao::onErrorResumeNext([&] { rs.Close(); });
        throw;
    }
    rs.Close();
}

} // namespace qvr
