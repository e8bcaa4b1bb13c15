/*
 * Reads, writes, lists and deletes the roll entries and placings through two routes. Single-row
 * routines hand suTabellaRecord a lambda that works on the table's recordset, and its result
 * becomes theirs. Lists and bulk deletes send SQL straight to a database handle instead.
 * Competitions and teams share one set of templates, so the public functions for them mostly just
 * choose a table name, a procedure name and, for lists, a query. Placings have routines of their
 * own because four fields together make their key.
 */
#include "db/honours/RollOfHonour.h"

#include "db/core/LeagueDb.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// These names serve the record-layer routines only. The SQL texts further down spell the tables
// out again, so a renamed table has to be changed in both places.
const QString kCompetizioni = QStringLiteral("AlboCompetizione");
const QString kFantasquadre = QStringLiteral("AlboFantasquadra");
const QString kTabellaPosizioni = QStringLiteral("AlboPosizione");

// Keeps a Null column from reaching toInt. The fallback is 0 unless the caller gives another: a
// Null season becomes 1 in ListaAlboPosizioni, which passes 1.
qint32 interoOppure(const dao::Variant &v, qint32 seNull = 0) { return v.isNull() ? seNull : v.toInt(); }
// Takes qint64 so that both the qint32 ids and the qint16 years fit without narrowing.
// QString::number ignores the locale, so no group separator can get into a statement: 2004 stays
// "2004".
QString sql(qint64 n) { return QString::number(n); }

// The two roll entry tables have one shape; their routines are written once for both.
template <class Voce>
bool leggiVoce(LeagueDb &db, const QString &tabella, const QString &procedura, Voce &voce)
{
    // When the key finds no row the lambda returns early and the record keeps what the caller put
    // in it. The result does not tell this case from a row that was read.
    return suTabellaRecord(db, tabella, procedura, [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(voce.ID))}))
            return;
        voce.ID = rs["ID"].Value().toInt();
        voce.IDAttuale = interoOppure(rs["IDAttuale"].Value());
        voce.IniziataNel = qint16(interoOppure(rs["IniziataNel"].Value()));
        voce.Nome = rs["Nome"].Value().toString();
    });
}

// Shared by add and update, so both store the same fields in the same form. It must run between
// AddNew or Edit and Update. The ID is left out: an update cannot move a row to another key, and
// an add takes the number the table gives.
template <class Voce>
void scriviVoce(dao::Recordset &rs, const Voce &voce)
{
    rs["IDAttuale"].SetValue(int(voce.IDAttuale));
    rs["IniziataNel"].SetValue(int(voce.IniziataNel));
    // Only the stored text is trimmed. The caller's record keeps its spaces, so it can differ from
    // the row until it is read again.
    rs["Nome"].SetValue(voce.Nome.trimmed());
}

template <class Voce>
bool aggiornaVoce(LeagueDb &db, const QString &tabella, const QString &procedura, const Voce &voce)
{
    return suTabellaRecord(db, tabella, procedura, [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {dao::Variant(int(voce.ID))}))
            return;
        // Edit works on the current row, so the key search has to succeed first. Without the early
        // return above, the changes would go to whatever row happened to be current.
        rs.Edit();
        scriviVoce(rs, voce);
        rs.Update();
    });
}

template <class Voce>
bool eliminaVoce(LeagueDb &db, const QString &tabella, const QString &procedura, const Voce &voce)
{
    // Asks for the entry's own row only. EliminaAlboCompetizioneConPosizioni is the routine that
    // also removes the placings that refer to it.
    return suTabellaRecord(db, tabella, procedura,
                           [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(int(voce.ID))}); });
}

template <class Voce>
bool aggiungiVoce(LeagueDb &db, const QString &tabella, const QString &procedura, Voce &voce)
{
    qint32 nuovo = 0;
    const bool ok = suTabellaRecord(db, tabella, procedura, [&](dao::Recordset &rs) {
        rs.AddNew();
        // The number is read while the new row is still being built. In DAO, Update does not make
        // the added row current, so reading ID afterwards could give another row's number.
        nuovo = rs["ID"].Value().toInt();
        scriviVoce(rs, voce);
        rs.Update();
    });
    // A refused row leaves no number of a row that does not exist in the record.
    if (ok)
        voce.ID = nuovo;
    return ok;
}

template <class Voce>
void listaVoci(dao::Database &database, const QString &istruzione, bool togliSpazi, QList<Voce> &lista)
{
    // Cleared before the query is opened, so a query that fails leaves an empty list rather than
    // the previous rows.
    lista.clear();
    dao::Recordset rs = database.OpenRecordset(istruzione, dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        Voce voce;
        voce.ID = rs["ID"].Value().toInt();
        voce.IDAttuale = interoOppure(rs["IDAttuale"].Value());
        voce.IniziataNel = qint16(interoOppure(rs["IniziataNel"].Value()));
        voce.Nome = rs["Nome"].Value().toString();
        // Trimming comes after the engine has sorted. A name stored with leading spaces keeps the
        // place those spaces gave it, though the caller sees it without them.
        if (togliSpazi)
            voce.Nome = voce.Nome.trimmed();
        lista.append(voce);
    }
    rs.Close();
}

// The values carry no field names, so their order is what ties them to the key: competition, team,
// year, season. Reading and deleting both use this list and so always look for the same row.
QList<dao::Variant> chiavePosizione(const cAlboPosizione &p)
{
    return {dao::Variant(int(p.IDCompetizione)), dao::Variant(int(p.IDFantasquadra)), dao::Variant(int(p.Anno)),
            dao::Variant(int(p.Stagione))};
}

} // namespace THIS_FILE
} // namespace

bool LeggiAlboCompetizione(LeagueDb &db, cAlboCompetizione &albo)
{
    return THIS_FILE::leggiVoce(db, THIS_FILE::kCompetizioni, QStringLiteral("LeggiAlboCompetizione"), albo);
}

bool AggiornaAlboCompetizione(LeagueDb &db, const cAlboCompetizione &albo)
{
    return THIS_FILE::aggiornaVoce(db, THIS_FILE::kCompetizioni, QStringLiteral("AggiornaAlboCompetizione"), albo);
}

bool EliminaAlboCompetizione(LeagueDb &db, const cAlboCompetizione &albo)
{
    return THIS_FILE::eliminaVoce(db, THIS_FILE::kCompetizioni, QStringLiteral("EliminaAlboCompetizione"), albo);
}

bool AggiungiAlboCompetizione(LeagueDb &db, cAlboCompetizione &albo)
{
    return THIS_FILE::aggiungiVoce(db, THIS_FILE::kCompetizioni, QStringLiteral("AggiungiAlboCompetizione"), albo);
}

bool LeggiAlboFantasquadra(LeagueDb &db, cAlboFantasquadra &albo)
{
    return THIS_FILE::leggiVoce(db, THIS_FILE::kFantasquadre, QStringLiteral("LeggiAlboFantasquadra"), albo);
}

bool AggiornaAlboFantasquadra(LeagueDb &db, const cAlboFantasquadra &albo)
{
    return THIS_FILE::aggiornaVoce(db, THIS_FILE::kFantasquadre, QStringLiteral("AggiornaAlboFantasquadra"), albo);
}

bool AggiungiAlboFantasquadra(LeagueDb &db, cAlboFantasquadra &albo)
{
    return THIS_FILE::aggiungiVoce(db, THIS_FILE::kFantasquadre, QStringLiteral("AggiungiAlboFantasquadra"), albo);
}

bool LeggiAlboPosizione(LeagueDb &db, cAlboPosizione &posizione)
{
    return suTabellaRecord(db, THIS_FILE::kTabellaPosizioni, QStringLiteral("LeggiAlboPosizione"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiavePosizione(posizione)))
            return;
        posizione.IDCompetizione = rs["IDCompetizione"].Value().toInt();
        posizione.IDFantasquadra = rs["IDFantasquadra"].Value().toInt();
        posizione.Anno = qint16(rs["Anno"].Value().toInt());
        posizione.Stagione = qint16(rs["Stagione"].Value().toInt());
        // A Null position reads as 0 here, while ListaAlboPosizioni turns the same Null into 1.
        posizione.Posizione = qint16(THIS_FILE::interoOppure(rs["Posizione"].Value()));
        posizione.Punti = rs["Punti"].Value().toDouble();
        posizione.Note = rs["Note"].Value().toString();
        posizione.Presidente = rs["Presidente"].Value().toString();
    });
}

bool EliminaAlboPosizione(LeagueDb &db, const cAlboPosizione &posizione)
{
    return suTabellaRecord(db, THIS_FILE::kTabellaPosizioni, QStringLiteral("EliminaAlboPosizione"),
                           [&](dao::Recordset &rs) { eliminaPerChiave(rs, THIS_FILE::chiavePosizione(posizione)); });
}

bool AggiungiAlboPosizione(LeagueDb &db, const cAlboPosizione &posizione)
{
    return suTabellaRecord(db, THIS_FILE::kTabellaPosizioni, QStringLiteral("AggiungiAlboPosizione"), [&](dao::Recordset &rs) {
        // No number is read back, unlike aggiungiVoce: the caller supplies the whole key, and the
        // record is const.
        rs.AddNew();
        rs["IDCompetizione"].SetValue(int(posizione.IDCompetizione));
        rs["IDFantasquadra"].SetValue(int(posizione.IDFantasquadra));
        rs["Anno"].SetValue(int(posizione.Anno));
        rs["Stagione"].SetValue(int(posizione.Stagione));
        rs["Posizione"].SetValue(int(posizione.Posizione));
        rs["Punti"].SetValue(posizione.Punti);
        rs["Note"].SetValue(posizione.Note.trimmed());
        rs["Presidente"].SetValue(posizione.Presidente.trimmed());
        rs.Update();
    });
}

void ListaAlboCompetizioni(LeagueDb &db, QList<cAlboCompetizione> &lista)
{
    THIS_FILE::listaVoci(db.leagueHandle(), QStringLiteral("SELECT * FROM AlboCompetizione ORDER BY Nome;"), true, lista);
}

void ListaAlboFantasquadre(LeagueDb &db, QList<cAlboFantasquadra> &lista)
{
    THIS_FILE::listaVoci(db.leagueHandle(), QStringLiteral("SELECT * FROM AlboFantasquadra ORDER BY Nome;"), true, lista);
}

void ListaAlboCompetizioniTutte(dao::Database &altra, QList<cAlboCompetizione> &lista)
{
    // Without an ORDER BY the rows come in whatever order the engine gives, while the team list of
    // the other file is sorted by name.
    THIS_FILE::listaVoci(altra, QStringLiteral("SELECT * FROM AlboCompetizione;"), false, lista);
}

void ListaAlboFantasquadreTutte(dao::Database &altra, QList<cAlboFantasquadra> &lista)
{
    THIS_FILE::listaVoci(altra, QStringLiteral("SELECT * FROM AlboFantasquadra ORDER BY Nome;"), false, lista);
}

void ListaAlboPosizioni(LeagueDb &db, QList<cAlboPosizione> &lista)
{
    lista.clear();
    // The filter looks at the ids alone: 0 is dropped, and so is Null, since a comparison with
    // Null is not true in SQL. A placing with competition id 7 is listed even if no roll entry 7
    // exists; ListaAlboCompleto would leave it out.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT * FROM AlboPosizione WHERE (IDCompetizione<>0 AND IDFantasquadra<>0) "
                       "ORDER BY Anno,Stagione,IDCompetizione,Posizione ;"),
        dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        cAlboPosizione p;
        p.IDCompetizione = rs["IDCompetizione"].Value().toInt();
        p.IDFantasquadra = rs["IDFantasquadra"].Value().toInt();
        p.Anno = qint16(rs["Anno"].Value().toInt());
        p.Punti = rs["Punti"].Value().toDouble();
        // The fallback to 1 is applied after sorting, so a row whose season is Null is placed by
        // its Null and not among the rows of season 1.
        p.Stagione = qint16(THIS_FILE::interoOppure(rs["Stagione"].Value(), 1));
        p.Posizione = qint16(THIS_FILE::interoOppure(rs["Posizione"].Value(), 1));
        p.Note = rs["Note"].Value().toString();
        p.Presidente = rs["Presidente"].Value().toString();
        lista.append(p);
    }
    rs.Close();
}

void ListaAlboCompleto(LeagueDb &db, QList<AlboRigaCompleta> &lista, bool perNomeFantasquadra)
{
    lista.clear();
    // The inner joins drop a placing whose roll competition or team is gone. The left joins keep
    // one whose entry points to no present competition or team, with that name Null. Four tables
    // have a Nome column, so the aliases are what the loop below reads by; changing one means
    // changing both.
    QString istruzione = QStringLiteral(
        "SELECT AlboPosizione.IDCompetizione, AlboPosizione.IDFantasquadra, AlboCompetizione.Nome AS NomeComp, "
        "AlboCompetizione.IDAttuale AS IDCompAttuale, AlboFantasquadra.Nome AS NomeFantasq, "
        "AlboFantasquadra.IDAttuale AS IDFantasqAttuale, Competizione.Nome AS NomeCompAttuale, "
        "Fantasquadra.Nome AS NomeFantasqAttuale, AlboPosizione.Anno, AlboPosizione.Stagione, "
        "AlboPosizione.Posizione, AlboPosizione.Presidente, AlboPosizione.Punti, AlboPosizione.Note"
        " FROM (((AlboPosizione INNER JOIN AlboCompetizione ON AlboPosizione.IDCompetizione = AlboCompetizione.ID) "
        "INNER JOIN AlboFantasquadra ON AlboPosizione.IDFantasquadra = AlboFantasquadra.ID) "
        "LEFT JOIN Competizione ON AlboCompetizione.IDAttuale = Competizione.ID) "
        "LEFT JOIN Fantasquadra ON AlboFantasquadra.IDAttuale = Fantasquadra.ID");
    // The base text has no semicolon, so that the sort can still be added. Rows of the same team
    // have no fixed order among themselves.
    istruzione += perNomeFantasquadra ? QStringLiteral(" ORDER BY AlboFantasquadra.Nome;") : QStringLiteral(";");
    dao::Recordset rs = db.leagueHandle().OpenRecordset(istruzione, dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        AlboRigaCompleta r;
        r.IDCompetizione = rs["IDCompetizione"].Value().toInt();
        r.IDFantasquadra = rs["IDFantasquadra"].Value().toInt();
        r.NomeComp = rs["NomeComp"].Value().toString().trimmed();
        r.NomeFantasq = rs["NomeFantasq"].Value().toString().trimmed();
        r.IDCompAttuale = THIS_FILE::interoOppure(rs["IDCompAttuale"].Value());
        r.NomeCompAttuale = rs["NomeCompAttuale"].Value().toString().trimmed();
        r.IDFantasqAttuale = THIS_FILE::interoOppure(rs["IDFantasqAttuale"].Value());
        r.NomeFantasqAttuale = rs["NomeFantasqAttuale"].Value().toString().trimmed();
        r.Anno = qint16(rs["Anno"].Value().toInt());
        r.Stagione = qint16(rs["Stagione"].Value().toInt());
        r.Posizione = qint16(rs["Posizione"].Value().toInt());
        r.Presidente = rs["Presidente"].Value().toString().trimmed();
        r.Note = rs["Note"].Value().toString().trimmed();
        r.Punti = rs["Punti"].Value().toDouble();
        lista.append(r);
    }
    rs.Close();
}

void ListaAnniAlbo(LeagueDb &db, QList<qint16> &lista)
{
    lista.clear();
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT DISTINCT Anno FROM AlboPosizione Order by Anno;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        lista.append(qint16(rs["Anno"].Value().toInt()));
    rs.Close();
}

void ListaStagioniAlbo(LeagueDb &db, QList<AlboAnnoStagione> &lista)
{
    lista.clear();
    // Season sorts before year, so the pairs run season 1 of 2001, season 1 of 2002, then season 2
    // of 2001.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT DISTINCT AlboPosizione.Stagione, AlboPosizione.Anno From AlboPosizione "
                       "ORDER BY AlboPosizione.Stagione, AlboPosizione.Anno;"),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        lista.append({qint16(rs["Anno"].Value().toInt()), qint16(rs["Stagione"].Value().toInt())});
    rs.Close();
}

void EliminaAlboCompetizioneConPosizioni(LeagueDb &db, qint32 idAlboCompetizione)
{
    // The entry goes first and its placings second, as two separate statements. If the first one
    // throws, the second is not run and the placings stay.
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM AlboCompetizione WHERE ID=") + THIS_FILE::sql(idAlboCompetizione) +
                              QStringLiteral(";"));
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM AlboPosizione WHERE IDCompetizione=") +
                              THIS_FILE::sql(idAlboCompetizione) + QStringLiteral(";"));
}

void EliminaAlboFantasquadraConPosizioni(LeagueDb &db, qint32 idAlboFantasquadra)
{
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM AlboFantasquadra WHERE ID=") + THIS_FILE::sql(idAlboFantasquadra) +
                              QStringLiteral(";"));
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM AlboPosizione WHERE IDFantasquadra=") +
                              THIS_FILE::sql(idAlboFantasquadra) + QStringLiteral(";"));
}

void EliminaAlboPosizioniAnno(LeagueDb &db, qint32 idAlboCompetizione, qint16 anno)
{
    // For year 2004 and competition 3 the condition reads Anno=2004 AND IDCompetizione=3, so the
    // placings of every team go. The roll competition itself stays, even when these were its last
    // placings.
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM AlboPosizione WHERE Anno=") + THIS_FILE::sql(anno) +
                              QStringLiteral(" AND IDCompetizione=") + THIS_FILE::sql(idAlboCompetizione) + QStringLiteral(";"));
}

} // namespace qvr
