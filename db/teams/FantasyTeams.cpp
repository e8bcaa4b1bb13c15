/*
 * Moves fantasy teams between cFantasquadra records and rows of the table. All reading passes
 * through one template that asks a lookup function for each column, so a recordset row and a plain
 * list of values get the same conversions; update and add share one writing function. The
 * single-row procedures run their work as a lambda inside suTabellaRecord and learn the outcome
 * from a local flag, which the lambda sets as its last step. The search by name only finds the ID,
 * then leaves the reading to LeggiFantasquadra.
 */
#include "db/teams/FantasyTeams.h"

#include "db/records/cFantasquadra.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/RecordValues.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabellaFantasquadre = QStringLiteral("Fantasquadra");

// Fills the columns of a row that is already open for change: the caller must have called Edit or
// AddNew before, and must call Update after, or nothing is saved. ID is left out because it is the
// key.
void scriviFantasquadra(dao::Recordset &rs, const cFantasquadra &s)
{
    rs["NumeroSquadra"].SetValue(int(s.NumeroSquadra));
    rs["Nome"].SetValue(campi::testoONull(s.Nome));
    rs["Presidente"].SetValue(campi::testoONull(s.Presidente));
    rs["Telef1"].SetValue(campi::testoONull(s.Telef1));
    rs["Telef2"].SetValue(campi::testoONull(s.Telef2));
    rs["Telef3"].SetValue(campi::testoONull(s.Telef3));
    rs["Email"].SetValue(campi::testoONull(s.Email));
    rs["Codice"].SetValue(campi::testoONull(s.Codice));
    rs["Password"].SetValue(campi::testoONull(s.Password));
    rs["OperazioniP"].SetValue(int(s.OperazioniP));
    rs["OperazioniDCA"].SetValue(int(s.OperazioniDCA));
    rs["CreditiBonus"].SetValue(s.CreditiBonus);
    rs["PresGioc"].SetValue(s.PresGioc);
    rs["CMTerminato"].SetValue(s.CMTerminato);
    rs["TipoMaglia"].SetValue(s.TipoMaglia);
    rs["TipoPantaloncino"].SetValue(s.TipoPantaloncino);
    rs["TipoCalzettone"].SetValue(s.TipoCalzettone);
    rs["ColoreMaglia1"].SetValue(s.ColoreMaglia1);
    rs["ColoreMaglia2"].SetValue(s.ColoreMaglia2);
    rs["ColoreMaglia3"].SetValue(s.ColoreMaglia3);
    rs["ColorePantaloncino1"].SetValue(s.ColorePantaloncino1);
    rs["ColorePantaloncino2"].SetValue(s.ColorePantaloncino2);
    rs["ColoreCalzettone1"].SetValue(s.ColoreCalzettone1);
    rs["ColoreCalzettone2"].SetValue(s.ColoreCalzettone2);
    rs["IDDIvisione"].SetValue(s.IDDIvisione);
}

} // namespace THIS_FILE
} // namespace

namespace {
namespace THIS_FILE {

// The columns a team is read from, in the order of its fields.
const QStringList kColonne = {
    QStringLiteral("ID"),
    QStringLiteral("NumeroSquadra"),
    QStringLiteral("Nome"),
    QStringLiteral("Presidente"),
    QStringLiteral("Telef1"),
    QStringLiteral("Telef2"),
    QStringLiteral("Telef3"),
    QStringLiteral("Email"),
    QStringLiteral("Codice"),
    QStringLiteral("Password"),
    QStringLiteral("OperazioniP"),
    QStringLiteral("OperazioniDCA"),
    QStringLiteral("CreditiBonus"),
    QStringLiteral("PresGioc"),
    QStringLiteral("CMTerminato"),
    QStringLiteral("TipoMaglia"),
    QStringLiteral("TipoPantaloncino"),
    QStringLiteral("TipoCalzettone"),
    QStringLiteral("ColoreMaglia1"),
    QStringLiteral("ColoreMaglia2"),
    QStringLiteral("ColoreMaglia3"),
    QStringLiteral("ColorePantaloncino1"),
    QStringLiteral("ColorePantaloncino2"),
    QStringLiteral("ColoreCalzettone1"),
    QStringLiteral("ColoreCalzettone2"),
    QStringLiteral("IDDIvisione"),
};

// The record from `valore(column)`, a recordset's row or the values a file gave as it is.
template <class Valore>
void leggiFantasquadra(const Valore &valore, cFantasquadra &s, bool contatoriEDivisione)
{
    // Numbers read through this lambda refuse a Null. The texts below skip that check on purpose,
    // since a blank text is stored as Null and has to be readable again.
    const auto intero = [&](const char *colonna) { return nonNullo(valore(colonna)).toInt(); };
    s.ID = intero("ID");
    s.NumeroSquadra = qint16(intero("NumeroSquadra"));
    s.Nome = valore("Nome").toString();
    s.Presidente = valore("Presidente").toString();
    s.Telef1 = valore("Telef1").toString();
    s.Telef2 = valore("Telef2").toString();
    s.Telef3 = valore("Telef3").toString();
    s.Email = valore("Email").toString();
    s.Codice = valore("Codice").toString();
    s.Password = valore("Password").toString();
    // When the flag is false the lookup is not even called for these columns, so a row that lacks
    // them can still be read and the record keeps what it had. Unlike the other numbers, they are
    // read without the Null check.
    if (contatoriEDivisione) {
        s.OperazioniP = quint8(valore("OperazioniP").toInt());
        s.OperazioniDCA = quint8(valore("OperazioniDCA").toInt());
    }
    s.CreditiBonus = intero("CreditiBonus");
    s.PresGioc = nonNullo(valore("PresGioc")).toBool();
    s.CMTerminato = nonNullo(valore("CMTerminato")).toBool();
    s.TipoMaglia = intero("TipoMaglia");
    s.TipoPantaloncino = intero("TipoPantaloncino");
    s.TipoCalzettone = intero("TipoCalzettone");
    s.ColoreMaglia1 = intero("ColoreMaglia1");
    s.ColoreMaglia2 = intero("ColoreMaglia2");
    s.ColoreMaglia3 = intero("ColoreMaglia3");
    s.ColorePantaloncino1 = intero("ColorePantaloncino1");
    s.ColorePantaloncino2 = intero("ColorePantaloncino2");
    s.ColoreCalzettone1 = intero("ColoreCalzettone1");
    s.ColoreCalzettone2 = intero("ColoreCalzettone2");
    if (contatoriEDivisione)
        s.IDDIvisione = valore("IDDIvisione").toInt();
}

} // namespace THIS_FILE
} // namespace

void LeggiFantasquadraDaRiga(const dao::Recordset &rs, cFantasquadra &s, bool contatoriEDivisione)
{
    THIS_FILE::leggiFantasquadra([&](const char *colonna) { return rs[colonna].Value(); }, s, contatoriEDivisione);
}

const QStringList &ColonneFantasquadra()
{
    return THIS_FILE::kColonne;
}

// Each column name is turned into its position in kColonne: "Nome" is third there, so it takes
// valori[2]. The list must therefore follow that order exactly; a list that is too short yields
// default-constructed values for the columns at its end.
void LeggiFantasquadraDaValori(const QList<dao::Variant> &valori, cFantasquadra &s, bool contatoriEDivisione)
{
    THIS_FILE::leggiFantasquadra(
        [&](const char *colonna) { return valori.value(THIS_FILE::kColonne.indexOf(QLatin1String(colonna))); }, s,
        contatoriEDivisione);
}

// The record's ID is the search key on entry. An error halfway through the row gives false, but
// the fields read before it have already changed in the record.
bool LeggiFantasquadra(LeagueDb &db, cFantasquadra &squadra)
{
    bool letta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFantasquadre, QStringLiteral("LeggiFantasquadra"), [&](dao::Recordset &rs) {
        // This return leaves only the lambda; the flag stays false and becomes the result of the
        // procedure.
        if (!cercaChiave(rs, {squadra.ID}))
            return;
        LeggiFantasquadraDaRiga(rs, squadra, true);
        letta = true;
    });
    return letta;
}

bool AggiornaFantasquadra(LeagueDb &db, const cFantasquadra &squadra)
{
    bool scritta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFantasquadre, QStringLiteral("AggiornaFantasquadra"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {squadra.ID}))
            return;
        // Edit has to precede the assignments and Update has to follow them. The flag comes after
        // Update, so a row the engine refuses is not reported as written.
        rs.Edit();
        THIS_FILE::scriviFantasquadra(rs, squadra);
        rs.Update();
        scritta = true;
    });
    return scritta;
}

bool AggiungiFantasquadra(LeagueDb &db, cFantasquadra &squadra)
{
    bool aggiunta = false;
    qint32 nuovoID = 0;
    suTabellaRecord(db, THIS_FILE::kTabellaFantasquadre, QStringLiteral("AggiungiFantasquadra"), [&](dao::Recordset &rs) {
        rs.AddNew();
        // The engine assigns the automatic ID at AddNew, so it can be read here. After Update the
        // recordset is no longer positioned on the new row, and the same expression would give
        // another row's ID.
        nuovoID = rs["ID"].Value().toInt();
        THIS_FILE::scriviFantasquadra(rs, squadra);
        rs.Update();
        aggiunta = true;
    });
    // A row that was not saved leaves no ID behind.
    if (aggiunta)
        squadra.ID = nuovoID;
    return aggiunta;
}

qint32 PrimoNumeroSquadraLibero(LeagueDb &db)
{
    // One query for all numbers in use; the first gap from 1 is the answer.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT NumeroSquadra FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
    // Works only on ascending numbers. With 1, 2, 4 the candidate goes from 1 to 2 to 3, and 4
    // ends the loop with 3 as the answer; with 1, 2, 3 the rows run out and it is 4. Numbers below
    // the candidate, such as 0 or a repeated one, are passed over. An empty table gives 1.
    qint32 candidato = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 numero = rs[0].Value().toInt();
        if (numero == candidato)
            ++candidato;
        else if (numero > candidato)
            break;
    }
    rs.Close();
    return candidato;
}

bool CercaFantasquadraPerNome(LeagueDb &db, cFantasquadra &squadra)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS pNome Text; SELECT ID FROM Fantasquadra WHERE Nome=[pNome];"));
    q.SetParameter(QStringLiteral("pNome"), squadra.Nome.trimmed());
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    // Tested before the field is read, because an empty result has no current row. The ID is
    // copied out before the recordset closes.
    const bool trovata = !rs.Eof();
    const qint32 id = trovata ? rs[0].Value().toInt() : 0;
    rs.Close();
    q.Close();
    if (!trovata)
        return false;
    // The row is read into a copy, so a failure partway through leaves the caller's record
    // untouched. A row that has disappeared since the query also ends in false.
    cFantasquadra letta = squadra;
    letta.ID = id;
    if (!LeggiFantasquadra(db, letta))
        return false;
    squadra = letta;
    return true;
}

} // namespace qvr
