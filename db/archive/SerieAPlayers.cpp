/*
 * Keeps the players and their appearances, and finds players by name or code. The free functions
 * open their table for one call: record procedures go through suTabellaDi on the record handle,
 * while lookups read from the open archive. A lookup by index yields only an ID, and the full
 * record is then read by that ID. TabelleGiocatori does the same work on four tables held open,
 * sharing the row helpers with the free functions, and remembers the row of its last successful
 * search so that an update straight after it needs no second seek. Updates and reads that find no
 * row change nothing and don't count as failures.
 */
#include "db/archive/SerieAPlayers.h"

#include "db/archive/PlayerRow.h"
#include "db/archive/PlayerTables.h"

#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kGiocatoreA = QStringLiteral("GiocatoreA");
const QString kGiocaIn = QStringLiteral("GiocaIn");

// Sets the columns of a row already put in edit or add mode by the caller; it neither starts nor
// stores the change. The ID is left out because the table gives the key: AggiungiGiocatoreA reads
// it from the new row, and an update keeps the one it has.
void scriviGiocatore(dao::Recordset &rs, const cGiocatoreA &g)
{
    rs[QStringLiteral("CodiceDudud")].SetValue(int(g.CodiceDudud));
    rs[QStringLiteral("Ruolo")].SetValue(int(g.Ruolo));
    rs[QStringLiteral("CostoDudud")].SetValue(int(g.CostoDudud));
    rs[QStringLiteral("Extracom")].SetValue(g.Extracom);
    // The reader turns Null back into an empty text, so a blank name makes the round trip
    // unchanged.
    rs[QStringLiteral("Nome")].SetValue(campi::testoONull(g.Nome));
    rs[QStringLiteral("Foto")].SetValue(campi::testoONull(g.Foto));
    rs[QStringLiteral("MarkTesserato")].SetValue(g.MarkTesserato);
    rs[QStringLiteral("LuogoDiNascita")].SetValue(campi::testoONull(g.LuogoDiNascita));
    rs[QStringLiteral("DataDiNascita")].SetValue(dao::Variant(g.DataDiNascita));
    rs[QStringLiteral("Altezza")].SetValue(int(g.Altezza));
    rs[QStringLiteral("Peso")].SetValue(int(g.Peso));
}

} // namespace THIS_FILE
} // namespace

// Copies the current row into the record and moves nothing, so the recordset must stand on a row.
// LeggiGiocatoreA calls it after a primary key seek, TabelleGiocatori::cerca after a seek on the
// name or code index. The ID is read as well.
void leggiRigaGiocatore(dao::Recordset &rs, cGiocatoreA &g)
{
    campi::leggi(rs, QStringLiteral("ID"), g.ID);
    campi::leggi(rs, QStringLiteral("CodiceDudud"), g.CodiceDudud);
    campi::leggi(rs, QStringLiteral("Ruolo"), g.Ruolo);
    campi::leggi(rs, QStringLiteral("CostoDudud"), g.CostoDudud);
    campi::leggi(rs, QStringLiteral("Extracom"), g.Extracom);
    campi::leggiConNull(rs, QStringLiteral("Nome"), g.Nome, QString());
    campi::leggiConNull(rs, QStringLiteral("Foto"), g.Foto, QString());
    campi::leggi(rs, QStringLiteral("MarkTesserato"), g.MarkTesserato);
    // The date has no substitute for Null: the conversion is skipped and the value the record had
    // before the read remains. What the caller passes in therefore matters when one record serves
    // several players.
    const dao::Variant nascita = rs[QStringLiteral("DataDiNascita")].Value();
    if (!nascita.isNull())
        g.DataDiNascita = campi::converti<QDateTime>(nascita, QStringLiteral("DataDiNascita"));
    campi::leggiConNull(rs, QStringLiteral("LuogoDiNascita"), g.LuogoDiNascita, QString());
    // Null and 0 become the same here. Since scriviGiocatore writes plain numbers, reading a
    // player with a Null height and updating him stores 0.
    campi::leggiConNull(rs, QStringLiteral("Altezza"), g.Altezza, qint16(0));
    campi::leggiConNull(rs, QStringLiteral("Peso"), g.Peso, qint16(0));
}

namespace {
namespace THIS_FILE {

void scriviGiocaIn(dao::Recordset &rs, const cGiocaIn &g)
{
    rs[QStringLiteral("IDGiocatore")].SetValue(int(g.IDGiocatore));
    rs[QStringLiteral("IDSquadra")].SetValue(int(g.IDSquadra));
    rs[QStringLiteral("Giornata")].SetValue(int(g.Giornata));
    rs[QStringLiteral("IDPunteggio")].SetValue(int(g.IDPunteggio));
}

// Seeks an index of GiocatoreA: the ID of the first row with the key.
std::optional<qint32> cercaID(dao::Recordset &rs, const dao::Variant &chiave)
{
    // The recordset needs its index chosen beforehand, as the key is compared with that index
    // alone.
    rs.Seek(QStringLiteral("="), {chiave});
    // After a failed seek there is no current row, so NoMatch is tested before the ID is touched.
    // An empty optional keeps "not found" apart from every possible ID.
    return rs.NoMatch() ? std::nullopt : std::optional<qint32>(rs[QStringLiteral("ID")].Value().toInt());
}

// Seeks an index of GiocatoreA on the open archive and reads the player found in full.
bool cercaGiocatore(LeagueDb &db, const QString &indice, const dao::Variant &chiave, cGiocatoreA &giocatore)
{
    // Seek works only on a table-type recordset with a current index, hence dbOpenTable here and
    // SetIndex before the search.
    dao::Recordset rs = db.archiveHandle().OpenRecordset(kGiocatoreA, dao::dbOpenTable);
    rs.SetIndex(indice);
    const std::optional<qint32> id = cercaID(rs, chiave);
    // The ID has been copied out by now, so the table can be closed before LeggiGiocatoreA opens
    // it again through the record handle.
    rs.Close();
    if (!id)
        return false;
    // Only a hit touches the record; after a miss it still holds the name or code searched for. On
    // a hit the whole record is overwritten, including the field that served as key. True means
    // that the index had the key.
    giocatore.ID = *id;
    LeggiGiocatoreA(db, giocatore);
    return true;
}

// Writes the player on the row the recordset stands on.
void scriviSullaRiga(dao::Recordset &rs, const cGiocatoreA &giocatore)
{
    // DAO takes new field values only between Edit and Update, and drops them if the recordset
    // moves or closes before Update.
    rs.Edit();
    scriviGiocatore(rs, giocatore);
    rs.Update();
}

// Finds the row by ID first; with no such row nothing is written and nothing is reported, so the
// calling procedure still returns true.
void aggiornaGiocatore(dao::Recordset &rs, const cGiocatoreA &giocatore)
{
    if (cercaChiave(rs, {int(giocatore.ID)}))
        scriviSullaRiga(rs, giocatore);
}

// The caller fills IDGiocatore and Giornata, which together are the key; team and grade record are
// what the read brings back. When the player has no appearance on that matchday the record stays
// as passed.
void leggiGiocaIn(dao::Recordset &rs, cGiocaIn &giocaIn)
{
    if (!cercaChiave(rs, {int(giocaIn.IDGiocatore), int(giocaIn.Giornata)}))
        return;
    campi::leggi(rs, QStringLiteral("IDGiocatore"), giocaIn.IDGiocatore);
    campi::leggi(rs, QStringLiteral("IDSquadra"), giocaIn.IDSquadra);
    campi::leggi(rs, QStringLiteral("Giornata"), giocaIn.Giornata);
    campi::leggi(rs, QStringLiteral("IDPunteggio"), giocaIn.IDPunteggio);
}

// Changes the team and the grade record of an existing appearance. The two key fields are
// rewritten with the very values that found the row, so this can't move an appearance to another
// matchday.
void aggiornaGiocaIn(dao::Recordset &rs, const cGiocaIn &giocaIn)
{
    if (!cercaChiave(rs, {int(giocaIn.IDGiocatore), int(giocaIn.Giornata)}))
        return;
    rs.Edit();
    scriviGiocaIn(rs, giocaIn);
    rs.Update();
}

} // namespace THIS_FILE
} // namespace

// ---------------------------------------------------------------- record procedures

bool LeggiGiocatoreA(LeagueDb &db, cGiocatoreA &giocatore)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("LeggiGiocatoreA"),
                       [&](dao::Recordset &rs) {
                           if (cercaChiave(rs, {int(giocatore.ID)}))
                               leggiRigaGiocatore(rs, giocatore);
                       });
}

bool AggiornaGiocatoreA(LeagueDb &db, cGiocatoreA &giocatore)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("AggiornaGiocatoreA"),
                       [&](dao::Recordset &rs) { THIS_FILE::aggiornaGiocatore(rs, giocatore); });
}

// Only the ID of the record is used; the other fields may be unset.
bool EliminaGiocatoreA(LeagueDb &db, const cGiocatoreA &giocatore)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("EliminaGiocatoreA"),
                       [&](dao::Recordset &rs) { eliminaPerChiave(rs, {int(giocatore.ID)}); });
}

bool AggiungiGiocatoreA(LeagueDb &db, cGiocatoreA &giocatore)
{
    // Held apart from the record, because the key is known before it is certain that the row will
    // be stored.
    qint32 nuovoID = 0;
    const bool ok = suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("AggiungiGiocatoreA"),
                                [&](dao::Recordset &rs) {
                                    rs.AddNew();
                                    // The key must be read between AddNew and Update: in DAO the
                                    // recordset doesn't stand on the new row after Update, so the
                                    // ID read there would belong to another row or to none.
                                    nuovoID = rs[QStringLiteral("ID")].Value().toInt();
                                    THIS_FILE::scriviGiocatore(rs, giocatore);
                                    rs.Update();
                                });
    // The record carries the new key only once the row is stored: no appearance may be
    // written against a player who is not there.
    if (ok)
        giocatore.ID = nuovoID;
    return ok;
}

bool LeggiGiocaIn(LeagueDb &db, cGiocaIn &giocaIn)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocaIn, QStringLiteral("LeggiGiocaIn"),
                       [&](dao::Recordset &rs) { THIS_FILE::leggiGiocaIn(rs, giocaIn); });
}

bool AggiornaGiocaIn(LeagueDb &db, const cGiocaIn &giocaIn)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocaIn, QStringLiteral("AggiornaGiocaIn"),
                       [&](dao::Recordset &rs) { THIS_FILE::aggiornaGiocaIn(rs, giocaIn); });
}

bool AggiungiGiocaIn(LeagueDb &db, const cGiocaIn &giocaIn)
{
    // Both key fields come from the caller, so unlike a new player no generated key has to be
    // carried back.
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiocaIn, QStringLiteral("AggiungiGiocaIn"),
                       [&](dao::Recordset &rs) {
                           rs.AddNew();
                           THIS_FILE::scriviGiocaIn(rs, giocaIn);
                           rs.Update();
                       });
}

// ---------------------------------------------------------------- lookups

bool CercaGiocatorePerNome(LeagueDb &db, cGiocatoreA &giocatore)
{
    // The trimmed text is only the search key. After a hit the record's name is the stored one,
    // spaces and case included.
    return THIS_FILE::cercaGiocatore(db, QStringLiteral("Nome"), dao::Variant(giocatore.Nome.trimmed()), giocatore);
}

bool CercaGiocatorePerCodice(LeagueDb &db, cGiocatoreA &giocatore)
{
    return THIS_FILE::cercaGiocatore(db, QStringLiteral("CodiceDudud"), dao::Variant(int(giocatore.CodiceDudud)), giocatore);
}

qint32 CercaIDGiocatorePerNome(LeagueDb &db, const QString &nome)
{
    // The name travels as a query parameter, so an apostrophe in it can't end the SQL text early.
    dao::Recordset rs = archivio::leggiConTesto(
        db.archiveHandle(), QStringLiteral("SELECT ID FROM GiocatoreA WHERE GiocatoreA.Nome=[NomeCercato];"),
        QStringLiteral("NomeCercato"), nome);
    // With no match the recordset starts at its end and has no row to read, so the test comes
    // before the field access.
    const qint32 id = rs.Eof() ? 0 : rs[0].Value().toInt();
    rs.Close();
    return id;
}

qint32 GetSquadraDiAGiocatore(LeagueDb &db, qint32 idGiocatore, qint32 giornata)
{
    // Player and matchday pick at most one row, being the key of GiocaIn. Both are numbers turned
    // to text, so they can be joined into the SQL without quoting.
    return archivio::primoValore(db.archiveHandle(), QStringLiteral("SELECT IDSquadra FROM GiocaIn WHERE IDGiocatore=")
                                                         + archivio::n(idGiocatore) + QStringLiteral(" AND Giornata=")
                                                         + archivio::n(giornata) + QStringLiteral(";"))
        .toInt();
}

void ListaGiocatoriRuoli(LeagueDb &db, QList<GiocatoreRuolo> &giocatori)
{
    archivio::svuota(giocatori);
    // Streamed in the table's own order: the imports list every player before their lines.
    db.archiveHandle().ReadStoredRows(THIS_FILE::kGiocatoreA, {QStringLiteral("Ruolo"), QStringLiteral("ID"), QStringLiteral("Nome")},
                                      [&giocatori](const dao::Row &riga) {
                                          // The positions follow the column list given to
                                          // ReadStoredRows: 0 is Ruolo, 1 is ID, 2 is Nome. A
                                          // change to that list has to be made here too.
                                          giocatori.append({qint16(riga[0].toInt()), riga[1].toInt(), riga[2].toString()});
                                      });
}

void ListaCodiciDuplicati(LeagueDb &db, QList<CodiceDuplicato> &codici)
{
    archivio::svuota(codici);
    // The inner query picks the codes held by more than one row, the outer one lists every player
    // with such a code. Codes 5, 5, 8, 9, 9, 9 give five rows: 5, 5, 9, 9, 9. Count skips Null, so
    // players without a code aren't listed, whereas a shared code 0 is listed like any other.
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(),
        QStringLiteral("SELECT GiocatoreA.CodiceDudud, GiocatoreA.Nome From GiocatoreA WHERE GiocatoreA.CodiceDudud IN "
                       "(SELECT GiocatoreA.CodiceDudud From GiocatoreA GROUP BY GiocatoreA.CodiceDudud Having "
                       "(((Count(GiocatoreA.CodiceDudud)) > 1))) ORDER BY GiocatoreA.CodiceDudud;"));
    for (; !rs.Eof(); rs.MoveNext())
        codici.append({rs[0].Value().toInt(), rs[1].Value().toString()});
    rs.Close();
}

// ---------------------------------------------------------------- the tables kept open

TabelleGiocatori::TabelleGiocatori(LeagueDb &db)
    : m_perCodice(db, db.archiveHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("CodiceDudud"))
    , m_perNome(db, db.archiveHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("Nome"))
    , m_giocatori(db, db.archiveRecordHandle(), THIS_FILE::kGiocatoreA, QStringLiteral("PrimaryKey"))
    , m_giocaIn(db, db.archiveRecordHandle(), THIS_FILE::kGiocaIn, QStringLiteral("PrimaryKey"))
{
}

// Common path of the two searches: seek on the given index, then read the player from the same
// row. On success the table and the ID are kept for AggiornaGiocatoreA; the result is true as soon
// as the key is found.
bool TabelleGiocatori::cerca(TabellaAperta &indice, const dao::Variant &chiave, cGiocatoreA &giocatore)
{
    // Forgets the previous hit before the table moves. Otherwise a failed search could leave a
    // remembered row that the recordset no longer stands on.
    m_sulTrovato = nullptr;
    const std::optional<qint32> id = indice.cerca([&](dao::Recordset &rs) { return THIS_FILE::cercaID(rs, chiave); });
    if (!id)
        return false;
    giocatore.ID = *id;
    // The seek stands on the player's row: read there, as LeggiGiocatoreA reads it.
    if (indice.su(QStringLiteral("LeggiGiocatoreA"), [&](dao::Recordset &rs) { leggiRigaGiocatore(rs, giocatore); })) {
        // Remembered only when the read succeeded, so after a failed read the update seeks the row
        // by its primary key.
        m_sulTrovato = &indice;
        m_idTrovato = *id;
    }
    return true;
}

bool TabelleGiocatori::CercaGiocatorePerCodice(cGiocatoreA &giocatore)
{
    return cerca(m_perCodice, dao::Variant(int(giocatore.CodiceDudud)), giocatore);
}

bool TabelleGiocatori::CercaGiocatorePerNome(cGiocatoreA &giocatore)
{
    return cerca(m_perNome, dao::Variant(giocatore.Nome.trimmed()), giocatore);
}

// Writes in place when the record is the player just found, otherwise seeks him by ID. After
// finding player 7, an update of 7 uses the current row, while an update of 9 goes through
// m_giocatori.
bool TabelleGiocatori::AggiornaGiocatoreA(cGiocatoreA &giocatore)
{
    // The remembered row serves one update at most: the exchange clears it whichever branch
    // follows, so a second update of the same player goes by primary key.
    TabellaAperta *sulTrovato = std::exchange(m_sulTrovato, nullptr);
    if (sulTrovato && m_idTrovato == giocatore.ID)
        return sulTrovato->su(QStringLiteral("AggiornaGiocatoreA"),
                              [&](dao::Recordset &rs) { THIS_FILE::scriviSullaRiga(rs, giocatore); });
    return m_giocatori.su(QStringLiteral("AggiornaGiocatoreA"),
                          [&](dao::Recordset &rs) { THIS_FILE::aggiornaGiocatore(rs, giocatore); });
}

bool TabelleGiocatori::LeggiGiocaIn(cGiocaIn &giocaIn)
{
    return m_giocaIn.su(QStringLiteral("LeggiGiocaIn"), [&](dao::Recordset &rs) { THIS_FILE::leggiGiocaIn(rs, giocaIn); });
}

// Works on the GiocaIn table alone, so it doesn't disturb the row remembered for the player:
// search, appearance update and player update can follow one another.
bool TabelleGiocatori::AggiornaGiocaIn(const cGiocaIn &giocaIn)
{
    return m_giocaIn.su(QStringLiteral("AggiornaGiocaIn"), [&](dao::Recordset &rs) { THIS_FILE::aggiornaGiocaIn(rs, giocaIn); });
}

} // namespace qvr
