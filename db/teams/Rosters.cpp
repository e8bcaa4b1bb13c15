/*
 * Reads and writes the registrations of players with teams, and turns their codes into grid text.
 * The single-row functions hand suTabellaRecord a lambda that finds the row by ID and sets a
 * success flag as its last step, so the flag stays false if anything before it fails. The loaders
 * share CaricaRosaDaQuery, which fills a list from a stored query of whichever league file it is
 * given. The remaining queries run their own SQL on the open league.
 */
#include "db/teams/Rosters.h"

#include "db/records/cTesserato.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/RecordValues.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Used by the four single-row functions; the SQL texts further down spell the table name
// themselves, so a rename has to touch both.
const QString kTabellaRose = QStringLiteral("Tesserato");

// Shared by update and add. The ID is deliberately absent: an existing row keeps its key, and a
// new one gets it from the engine.
void scriviTesserato(dao::Recordset &rs, const cTesserato &t)
{
    rs["IDGiocatore"].SetValue(t.IDGiocatore);
    rs["IDSquadra"].SetValue(t.IDSquadra);
    rs["Ruolo"].SetValue(int(t.Ruolo));
    rs["AnnoDiContratto"].SetValue(int(t.AnnoDiContratto));
    rs["Venduto"].SetValue(t.Venduto);
    rs["InizioInfortunio"].SetValue(int(t.InizioInfortunio));
    rs["CostoAcq"].SetValue(t.CostoAcq);
    rs["CostoCess"].SetValue(t.CostoCess);
    rs["IDSostituito"].SetValue(t.IDSostituito);
}

} // namespace THIS_FILE
} // namespace

// Only the record's ID is used as input. Fields are overwritten one by one, so if a Null column
// stops the read halfway, the result is false and the record holds a mix of old and new values.
bool LeggiTesserato(LeagueDb &db, cTesserato &tesserato)
{
    bool letto = false;
    suTabellaRecord(db, THIS_FILE::kTabellaRose, QStringLiteral("LeggiTesserato"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {tesserato.ID}))
            return;
        tesserato.ID = interoRichiesto(rs["ID"]);
        tesserato.IDGiocatore = interoRichiesto(rs["IDGiocatore"]);
        tesserato.IDSquadra = interoRichiesto(rs["IDSquadra"]);
        tesserato.Ruolo = quint8(interoRichiesto(rs["Ruolo"]));
        tesserato.AnnoDiContratto = qint16(interoRichiesto(rs["AnnoDiContratto"]));
        tesserato.Venduto = booleanoRichiesto(rs["Venduto"]);
        tesserato.InizioInfortunio = qint16(interoRichiesto(rs["InizioInfortunio"]));
        tesserato.CostoAcq = interoRichiesto(rs["CostoAcq"]);
        tesserato.CostoCess = interoRichiesto(rs["CostoCess"]);
        tesserato.IDSostituito = interoRichiesto(rs["IDSostituito"]);
        letto = true;
    });
    return letto;
}

// Writes all nine fields from the record, not just changed ones, so the record should be loaded in
// full with LeggiTesserato before a field is altered.
bool AggiornaTesserato(LeagueDb &db, const cTesserato &tesserato)
{
    bool scritto = false;
    suTabellaRecord(db, THIS_FILE::kTabellaRose, QStringLiteral("AggiornaTesserato"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {tesserato.ID}))
            return;
        // Edit has to come before the first field is set, and nothing is stored until Update.
        rs.Edit();
        THIS_FILE::scriviTesserato(rs, tesserato);
        rs.Update();
        scritto = true;
    });
    return scritto;
}

bool EliminaTesserato(LeagueDb &db, const cTesserato &tesserato)
{
    bool fatto = false;
    suTabellaRecord(db, THIS_FILE::kTabellaRose, QStringLiteral("EliminaTesserato"), [&](dao::Recordset &rs) {
        // Looked up before the deletion, since afterwards the row can no longer tell whether it
        // was there.
        const bool trovato = cercaChiave(rs, {tesserato.ID});
        eliminaPerChiave(rs, {tesserato.ID});
        // Set after the deletion returns, so an engine error there leaves the result false.
        fatto = trovato;
    });
    return fatto;
}

bool AggiungiTesserato(LeagueDb &db, cTesserato &tesserato)
{
    bool aggiunto = false;
    qint32 nuovoID = 0;
    suTabellaRecord(db, THIS_FILE::kTabellaRose, QStringLiteral("AggiungiTesserato"), [&](dao::Recordset &rs) {
        rs.AddNew();
        // The engine assigns the counter at AddNew. It is read now because after Update the new
        // row is not the current one.
        nuovoID = rs["ID"].Value().toInt();
        THIS_FILE::scriviTesserato(rs, tesserato);
        rs.Update();
        aggiunto = true;
    });
    // The ID was held aside until the row was saved, so a failed Update leaves the caller's record
    // without the number of a row that does not exist.
    if (aggiunto)
        tesserato.ID = nuovoID;
    return aggiunto;
}

// Clears the caller's list first and swaps in the rows only when all are read, so an error leaves
// the placeholder alone. The query must take a parameter named IDSquadra and return the columns
// read below.
void CaricaRosaDaQuery(dao::Database &lega, const QString &query, qint32 idSquadra, QList<RigaRosa> &rosa)
{
    rosa = {RigaRosa{}};
    dao::QueryDef q = lega.QueryDefs()[query];
    q.SetParameter(QStringLiteral("IDSquadra"), idSquadra);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    QList<RigaRosa> righe{RigaRosa{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        RigaRosa r;
        // Qualified names, because the query joins tables that each have an ID: this one is the
        // registration's, the next the player's in the archive.
        r.ID = interoRichiesto(rs["Tesserato.ID"]);
        r.IDGiocatore = interoRichiesto(rs["GiocatoreA.iD"]);
        r.CodiceDudud = interoRichiesto(rs["CodiceDudud"]);
        r.CostoDudud = qint16(interoRichiesto(rs["CostoDudud"]));
        r.Extracom = booleanoRichiesto(rs["Extracom"]);
        r.Ruolo = quint8(interoRichiesto(rs["Ruolo"]));
        r.NomeGiocatore = nonNullo(rs["NomeGiocatore"].Value()).toString();
        r.NomeSquadra = nonNullo(rs["NomeSquadra"].Value()).toString();
        r.AnnoDiContratto = qint16(interoRichiesto(rs["AnnoDiContratto"]));
        r.CostoAcq = interoRichiesto(rs["CostoAcq"]);
        r.CostoCess = interoRichiesto(rs["CostoCess"]);
        r.InizioInfortunio = qint16(interoRichiesto(rs["InizioInfortunio"]));
        r.IDSostituito = interoRichiesto(rs["IDSostituito"]);
        righe << r;
    }
    rs.Close();
    q.Close();
    rosa = std::move(righe);
}

void CaricaRosa(LeagueDb &db, qint32 idSquadra, QList<RigaRosa> &rosa)
{
    CaricaRosaDaQuery(db.leagueHandle(), QStringLiteral("Rosa"), idSquadra, rosa);
}

void CaricaRosaInfortunati(LeagueDb &db, qint32 idSquadra, QList<RigaRosa> &rosa)
{
    CaricaRosaDaQuery(db.leagueHandle(), QStringLiteral("RosaInfortunati"), idSquadra, rosa);
}

void CaricaRosaVenduti(LeagueDb &db, qint32 idSquadra, QList<RigaRosa> &rosa)
{
    CaricaRosaDaQuery(db.leagueHandle(), QStringLiteral("RosaVenduti"), idSquadra, rosa);
}

bool CercaTesserato(LeagueDb &db, qint32 idSquadra, qint32 idGiocatore)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT * FROM Tesserato WHERE IDSquadra=%1 AND IDGiocatore=%2 AND Venduto=false;")
            .arg(idSquadra)
            .arg(idGiocatore),
        dao::dbOpenForwardOnly);
    const bool trovato = !rs.Eof();
    rs.Close();
    return trovato;
}

// Rows go straight into the caller's list, unlike in CaricaRosaDaQuery, so an engine error midway
// leaves the players read so far.
void ListaTesseratiPrimavera(LeagueDb &db, qint32 idSquadra, QList<qint32> &giocatori)
{
    giocatori = {0};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDGiocatore FROM Tesserato WHERE IDSquadra=%1 AND AnnoDiContratto>100;").arg(idSquadra),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        giocatori << rs[0].Value().toInt();
    rs.Close();
}

// The two special codes are tested first, so they never reach the youth comparison. That
// comparison is strict: kContrattoPrimavera plus 2 gives "2P", while kContrattoPrimavera itself is
// printed as a plain number.
QString TestoContratto(qint16 annoDiContratto)
{
    if (annoDiContratto == kContrattoSostituto)
        return QStringLiteral("Inf");
    if (annoDiContratto == kContrattoPrestito)
        return QStringLiteral("Pres");
    if (annoDiContratto > kContrattoPrimavera)
        return QString::number(annoDiContratto - kContrattoPrimavera) + u'P';
    return QString::number(annoDiContratto);
}

QString LetteraRuolo(int ruolo)
{
    static const QString lettere[] = {QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"),
                                      QStringLiteral("A")};
    // Codes start at 1 and the array at 0, so 1 gives "P" and 4 gives "A". The range test also
    // keeps the index inside the array.
    return ruolo >= 1 && ruolo <= 4 ? lettere[ruolo - 1] : QString();
}

} // namespace qvr
