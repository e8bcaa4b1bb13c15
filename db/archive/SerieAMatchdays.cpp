/*
 * Reads and writes the Serie A matchdays (GiornataDiA), their matches (IncontraInA) and the
 * flat-six marks (Tutti6) of the archive. The record procedures work on one row sought by its key,
 * through suTabellaDi and the record handle; lists, counts and bulk deletes are SQL on the plain
 * archive handle. Saving a matchday's results ties the two together: the goals are checked, the
 * old matches deleted, the new ones added, and then the matchday row is added or updated. Lists
 * passed in for saving hold their matches from element 1.
 */
#include "db/archive/SerieAMatchdays.h"

#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kGiornataDiA = QStringLiteral("GiornataDiA");
const QString kIncontraInA = QStringLiteral("IncontraInA");
const QString kTutti6 = QStringLiteral("Tutti6");

void scriviGiornata(dao::Recordset &rs, const cGiornataDiA &g)
{
    // Writes all eight columns, so before an update the record must hold the whole row, not just
    // the changed field. The caller does the AddNew or Edit before and the Update after.
    rs[QStringLiteral("Giornata")].SetValue(int(g.Giornata));
    rs[QStringLiteral("Giocata")].SetValue(g.Giocata);
    rs[QStringLiteral("UltimoUpdateA")].SetValue(dao::Variant(g.UltimoUpdateA));
    rs[QStringLiteral("UltimoUpdateB")].SetValue(dao::Variant(g.UltimoUpdateB));
    rs[QStringLiteral("UltimoUpdateC")].SetValue(dao::Variant(g.UltimoUpdateC));
    rs[QStringLiteral("RealeA")].SetValue(int(g.RealeA));
    rs[QStringLiteral("RealeB")].SetValue(int(g.RealeB));
    rs[QStringLiteral("RealeC")].SetValue(int(g.RealeC));
}

void scriviIncontro(dao::Recordset &rs, const cIncontraInA &i)
{
    // The first three columns are the key by which AggiornaIncontraInA seeks the row, so on an
    // update they are written back unchanged and only the goals can differ.
    rs[QStringLiteral("IDCasa")].SetValue(int(i.IDCasa));
    rs[QStringLiteral("IDFuori")].SetValue(int(i.IDFuori));
    rs[QStringLiteral("Giornata")].SetValue(int(i.Giornata));
    rs[QStringLiteral("GolCasa")].SetValue(int(i.GolCasa));
    rs[QStringLiteral("GolFuori")].SetValue(int(i.GolFuori));
}

// A Null update time leaves the field as it was.
void leggiDataSeNonNull(dao::Recordset &rs, const QString &colonna, QDateTime &campo)
{
    // The Null test comes before the conversion, so a matchday not yet updated is no conversion
    // error.
    const dao::Variant v = rs[colonna].Value();
    if (!v.isNull())
        campo = campi::converti<QDateTime>(v, colonna);
}

// A Null real matchday leaves the field as it was; a stored 0 stands for the matchday itself.
void leggiReale(dao::Recordset &rs, const QString &colonna, quint8 &campo, quint8 giornata)
{
    const dao::Variant v = rs[colonna].Value();
    if (v.isNull())
        return;
    // On matchday 12 a stored 0 gives 12, while a stored 10 gives 10.
    const quint8 reale = campi::converti<quint8>(v, colonna);
    campo = reale == 0 ? giornata : reale;
}

QString colonnaReale(const QString &serie)
{
    // The result is pasted into SQL as a column name, so it must be one of these fixed names and
    // never the caller's text. Whatever is not exactly "A" or "B", a lower case letter or an empty
    // string included, ends up at RealeC.
    if (serie == QLatin1String("A"))
        return QStringLiteral("RealeA");
    if (serie == QLatin1String("B"))
        return QStringLiteral("RealeB");
    return QStringLiteral("RealeC");
}

// The matches of a matchday whose two teams exist, by home team name.
QString sqlIncontriConSquadre(const QString &colonne, qint16 giornata)
{
    // The team table is joined twice: SquadraDiA is the home team, SquadraDiA_1 the away team. The
    // columns passed in must use these two names. The inner joins drop a match if either of its
    // teams has no row.
    return QStringLiteral("SELECT ") + colonne
        + QStringLiteral(" FROM SquadraDiA AS SquadraDiA_1 INNER JOIN (SquadraDiA INNER JOIN IncontraInA ON "
                         "SquadraDiA.ID = IncontraInA.IDCasa) ON SquadraDiA_1.ID = IncontraInA.IDFuori "
                         "WHERE (((IncontraInA.giornata) =")
        + archivio::n(giornata) + QStringLiteral(")) ORDER BY SquadraDiA.Nome;");
}

// Whether the matchday is played; a matchday without a row is not.
bool giornataGiocata(LeagueDb &db, qint16 giornata)
{
    // The result of the read is not looked at: when there is no row the record keeps its initial
    // Giocata, and that is the answer.
    cGiornataDiA g;
    g.Giornata = quint8(giornata);
    LeggiGiornataDiA(db, g);
    return g.Giocata;
}

// The first match of the matchday with the team on the given side, if any.
bool primoIncontro(LeagueDb &db, const QString &lato, qint32 idSquadra, qint16 giornata, cIncontraInA &incontro)
{
    // The side is a column name, IDCasa or IDFuori, put into the SQL as it is. There is no ORDER
    // BY, so the first match is the first one the engine returns.
    dao::Recordset rs = archivio::leggi(db.archiveHandle(),
                                        QStringLiteral("SELECT * FROM IncontraInA WHERE Giornata=") + archivio::n(giornata)
                                            + QStringLiteral(" AND ") + lato + QStringLiteral("=") + archivio::n(idSquadra)
                                            + QStringLiteral(";"));
    const bool trovato = !rs.Eof();
    // Without a match the caller's record is left untouched. Giornata is not filled in either way,
    // so a caller who wants it sets it himself.
    if (trovato) {
        incontro.IDCasa = rs[QStringLiteral("IDCasa")].Value().toInt();
        incontro.IDFuori = rs[QStringLiteral("IDFuori")].Value().toInt();
        incontro.GolCasa = quint8(rs[QStringLiteral("GolCasa")].Value().toInt());
        incontro.GolFuori = quint8(rs[QStringLiteral("GolFuori")].Value().toInt());
    }
    rs.Close();
    return trovato;
}

} // namespace THIS_FILE
} // namespace

// ---------------------------------------------------------------- record procedures

bool LeggiGiornataDiA(LeagueDb &db, cGiornataDiA &giornata)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiornataDiA, QStringLiteral("LeggiGiornataDiA"),
                       [&](dao::Recordset &rs) {
                           // When the matchday has no row the lambda just ends and the record
                           // stays as the caller made it. A caller who must tell the two cases
                           // apart checks the key first, as SalvaRisultatiGiornataDiA does.
                           if (!cercaChiave(rs, {int(giornata.Giornata)}))
                               return;
                           campi::leggi(rs, QStringLiteral("Giornata"), giornata.Giornata);
                           campi::leggi(rs, QStringLiteral("Giocata"), giornata.Giocata);
                           THIS_FILE::leggiDataSeNonNull(rs, QStringLiteral("UltimoUpdateA"), giornata.UltimoUpdateA);
                           THIS_FILE::leggiDataSeNonNull(rs, QStringLiteral("UltimoUpdateB"), giornata.UltimoUpdateB);
                           THIS_FILE::leggiDataSeNonNull(rs, QStringLiteral("UltimoUpdateC"), giornata.UltimoUpdateC);
                           // The matchday's own number goes along as the value a stored 0 stands
                           // for, which is why Giornata is read before these three.
                           THIS_FILE::leggiReale(rs, QStringLiteral("RealeA"), giornata.RealeA, giornata.Giornata);
                           THIS_FILE::leggiReale(rs, QStringLiteral("RealeB"), giornata.RealeB, giornata.Giornata);
                           THIS_FILE::leggiReale(rs, QStringLiteral("RealeC"), giornata.RealeC, giornata.Giornata);
                       });
}

bool AggiornaGiornataDiA(LeagueDb &db, const cGiornataDiA &giornata)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiornataDiA, QStringLiteral("AggiornaGiornataDiA"),
                       [&](dao::Recordset &rs) {
                           // A matchday without a row is not added here: nothing is written, and
                           // Edit is not reached without a current row.
                           if (!cercaChiave(rs, {int(giornata.Giornata)}))
                               return;
                           rs.Edit();
                           THIS_FILE::scriviGiornata(rs, giornata);
                           rs.Update();
                       });
}

bool AggiungiGiornataDiA(LeagueDb &db, const cGiornataDiA &giornata)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kGiornataDiA, QStringLiteral("AggiungiGiornataDiA"),
                       [&](dao::Recordset &rs) {
                           rs.AddNew();
                           THIS_FILE::scriviGiornata(rs, giornata);
                           rs.Update();
                       });
}

bool AggiornaIncontraInA(LeagueDb &db, const cIncontraInA &incontro)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kIncontraInA, QStringLiteral("AggiornaIncontraInA"),
                       [&](dao::Recordset &rs) {
                           // The key order is home team, away team, matchday. The same two teams
                           // with the sides swapped are another match, so both legs of a season
                           // can be stored.
                           if (!cercaChiave(rs, {int(incontro.IDCasa), int(incontro.IDFuori), int(incontro.Giornata)}))
                               return;
                           rs.Edit();
                           THIS_FILE::scriviIncontro(rs, incontro);
                           rs.Update();
                       });
}

bool AggiungiIncontraInA(LeagueDb &db, const cIncontraInA &incontro)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kIncontraInA, QStringLiteral("AggiungiIncontraInA"),
                       [&](dao::Recordset &rs) {
                           // A plain add that doesn't look for an existing match: the callers
                           // below either empty the matchday first or check the key.
                           rs.AddNew();
                           THIS_FILE::scriviIncontro(rs, incontro);
                           rs.Update();
                       });
}

bool EliminaTutti6(LeagueDb &db, const cTutti6 &tutti6)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kTutti6, QStringLiteral("EliminaTutti6"),
                       [&](dao::Recordset &rs) {
                           // The three values form the whole key, in the same order EsisteTutti6
                           // passes them. A mark belongs to one Quotidiano, so those of the same
                           // team and matchday under another one stay.
                           eliminaPerChiave(rs, {int(tutti6.IDSquadra), int(tutti6.Giornata), int(tutti6.Quotidiano)});
                       });
}

bool AggiungiTutti6(LeagueDb &db, const cTutti6 &tutti6)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kTutti6, QStringLiteral("AggiungiTutti6"),
                       [&](dao::Recordset &rs) {
                           // The row has no data beyond its key: its presence is the mark, so
                           // there is nothing to update, only to add or delete.
                           rs.AddNew();
                           rs[QStringLiteral("IDSquadra")].SetValue(int(tutti6.IDSquadra));
                           rs[QStringLiteral("Giornata")].SetValue(int(tutti6.Giornata));
                           rs[QStringLiteral("Quotidiano")].SetValue(int(tutti6.Quotidiano));
                           rs.Update();
                       });
}

// ---------------------------------------------------------------- matchdays

int UltimaGiornataDiA(LeagueDb &db)
{
    // The highest matchday in the table, played or not; UltimaGiornataGiocata is the one that
    // looks at the flag.
    return archivio::primoValore(db.archiveHandle(),
                                 QStringLiteral("SELECT Max(GiornataDiA.Giornata) AS MaxDiGiornata FROM GiornataDiA;"))
        .toInt();
}

qint16 UltimaGiornataGiocata(LeagueDb &db)
{
    // Grouping by the flag and keeping the True group leaves one row at most, and no row when
    // nothing is played. It is the highest number, not a count: with matchdays 1, 2 and 5 played
    // it gives 5, where ContaGiornateGiocate gives 3.
    return qint16(archivio::primoValore(db.archiveHandle(),
                                        QStringLiteral("SELECT Max(GiornataDiA.Giornata) AS MaxGiornata From GiornataDiA "
                                                       "GROUP BY GiornataDiA.Giocata HAVING (((GiornataDiA.Giocata)=True));"))
                      .toInt());
}

qint16 ContaGiornateGiocate(LeagueDb &db)
{
    // Count(*) gives a row even when nothing matches, so no played matchday comes back as 0.
    return qint16(archivio::primoValore(db.archiveHandle(),
                                        QStringLiteral("SELECT Count(*) AS Giocate From GiornataDiA WHERE Giocata=true;"))
                      .toInt());
}

qint16 ContaGiornateGiocateIntervallo(LeagueDb &db, qint16 da, qint16 a)
{
    // Both ends are included: with matchdays 1, 2 and 5 played, the range 2 to 5 counts 2. A range
    // whose start is after its end counts 0.
    return qint16(archivio::primoValore(db.archiveHandle(),
                                        QStringLiteral("SELECT Count(*) AS Giocate From GiornataDiA WHERE Giocata=true "
                                                       "AND Giornata>=")
                                            + archivio::n(da) + QStringLiteral(" AND Giornata<=") + archivio::n(a) + QStringLiteral(";"))
                      .toInt());
}

int GiornataDaReale(LeagueDb &db, qint16 reale, const QString &serie)
{
    // The inverse of the RealeA, RealeB and RealeC columns: from a real matchday of the given
    // series to the archive's own number. If several rows match, the one the engine returns first
    // is taken, as no order is asked for.
    return archivio::primoValore(db.archiveHandle(), QStringLiteral("SELECT Giornata FROM GiornataDiA WHERE ")
                                                         + THIS_FILE::colonnaReale(serie) + QStringLiteral("=") + archivio::n(reale)
                                                         + QStringLiteral(";"))
        .toInt();
}

int PrimaGiornataReale(LeagueDb &db, const QString &serie)
{
    const dao::Variant minimo = archivio::primoValore(
        db.archiveHandle(), QStringLiteral("SELECT Min(") + THIS_FILE::colonnaReale(serie) + QStringLiteral(") as MinG FROM GiornataDiA;"));
    // Min is Null when the table is empty or the column is Null in all rows; counting then starts
    // from 1.
    return minimo.isNull() ? 1 : minimo.toInt();
}

// ---------------------------------------------------------------- a matchday's matches

void ListaRisultatiGiornataDiA(LeagueDb &db, QStringList &incontri, QStringList &risultati, qint16 giornata)
{
    archivio::svuota(incontri);
    archivio::svuota(risultati);
    // The flag is read once for the whole matchday, and it decides whether the stored goals may be
    // shown: a match not yet played has goal columns too, and they would look like a real result.
    const bool giocata = THIS_FILE::giornataGiocata(db, giornata);
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(),
        THIS_FILE::sqlIncontriConSquadre(QStringLiteral("SquadraDiA.Nome AS Casa, SquadraDiA_1.Nome AS Fuori, IncontraInA.GolCasa "
                                             "AS GolCasa, IncontraInA.GolFuori AS GolFuori"),
                              giornata));
    for (; !rs.Eof(); rs.MoveNext()) {
        // One element goes to each list per match, so the same index means the same match in both.
        // A played match gives a text such as "2 - 1", an unplayed one an empty string.
        incontri.append(rs[QStringLiteral("Casa")].Value().toString().trimmed() + QStringLiteral(" - ")
                        + rs[QStringLiteral("Fuori")].Value().toString().trimmed());
        risultati.append(giocata ? archivio::n(rs[QStringLiteral("GolCasa")].Value().toInt()) + QStringLiteral(" - ")
                                       + archivio::n(rs[QStringLiteral("GolFuori")].Value().toInt())
                                 : QString());
    }
    rs.Close();
}

void ListaRisultatiSerieA(LeagueDb &db, QList<QPair<qint32, qint32>> &squadre, QList<QPair<QString, QString>> &nomi,
                          QList<QPair<QString, QString>> &gol, qint16 giornata)
{
    archivio::svuota(squadre);
    archivio::svuota(nomi);
    archivio::svuota(gol);
    // As in ListaRisultatiGiornataDiA, goals are given only for a played matchday.
    const bool giocata = THIS_FILE::giornataGiocata(db, giornata);
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(),
        THIS_FILE::sqlIncontriConSquadre(QStringLiteral("SquadraDiA.ID as IDCasa, SquadraDiA_1.ID as IDFuori, SquadraDiA.Nome AS "
                                             "Casa, SquadraDiA_1.Nome AS Fuori, IncontraInA.GolCasa AS GolCasa, "
                                             "IncontraInA.GolFuori AS GolFuori"),
                              giornata));
    for (; !rs.Eof(); rs.MoveNext()) {
        squadre.append({rs[QStringLiteral("IDCasa")].Value().toInt(), rs[QStringLiteral("IDFuori")].Value().toInt()});
        nomi.append({rs[QStringLiteral("Casa")].Value().toString().trimmed(),
                     rs[QStringLiteral("Fuori")].Value().toString().trimmed()});
        // The empty pair is appended too: skipping it would shift the goals against the teams and
        // names at the same index.
        if (giocata)
            gol.append({archivio::n(rs[QStringLiteral("GolCasa")].Value().toInt()), archivio::n(rs[QStringLiteral("GolFuori")].Value().toInt())});
        else
            gol.append({QString(), QString()});
    }
    rs.Close();
}

void ListaIncontriGiornataDiA(LeagueDb &db, QList<qint32> &idCasa, QList<qint32> &idFuori, QList<qint16> &golCasa,
                              QList<qint16> &golFuori, qint16 giornata)
{
    archivio::svuota(idCasa);
    archivio::svuota(idFuori);
    archivio::svuota(golCasa);
    archivio::svuota(golFuori);
    // Here the goals come as stored, whatever the played flag says; a caller who shows them has to
    // look at the flag himself. The four lists grow together, one element per match.
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(), THIS_FILE::sqlIncontriConSquadre(QStringLiteral("SquadraDiA.ID AS IDCasa, SquadraDiA_1.ID AS IDFuori, "
                                                                 "IncontraInA.GolCasa, IncontraInA.GolFuori, "
                                                                 "IncontraInA.Giornata"),
                                                  giornata));
    for (; !rs.Eof(); rs.MoveNext()) {
        idCasa.append(rs[QStringLiteral("IDCasa")].Value().toInt());
        idFuori.append(rs[QStringLiteral("IDFuori")].Value().toInt());
        golCasa.append(qint16(rs[QStringLiteral("GolCasa")].Value().toInt()));
        golFuori.append(qint16(rs[QStringLiteral("GolFuori")].Value().toInt()));
    }
    rs.Close();
}

void CaricaIncontriGiornataDiA(LeagueDb &db, QList<cIncontraInA> &incontri, qint16 giornata)
{
    archivio::svuota(incontri);
    // No join with the teams, unlike ListaIncontriGiornataDiA: matches whose teams have no row are
    // included, and the order is the engine's.
    dao::Recordset rs = archivio::leggi(db.archiveHandle(), QStringLiteral("SELECT * FROM IncontraInA WHERE Giornata=")
                                                                + archivio::n(giornata) + QStringLiteral(";"));
    for (; !rs.Eof(); rs.MoveNext()) {
        cIncontraInA i;
        i.IDCasa = rs[QStringLiteral("IDCasa")].Value().toInt();
        i.IDFuori = rs[QStringLiteral("IDFuori")].Value().toInt();
        i.Giornata = quint8(rs[QStringLiteral("Giornata")].Value().toInt());
        i.GolCasa = quint8(rs[QStringLiteral("GolCasa")].Value().toInt());
        i.GolFuori = quint8(rs[QStringLiteral("GolFuori")].Value().toInt());
        incontri.append(i);
    }
    rs.Close();
}

bool CaricaIncontroSerieASquadra(LeagueDb &db, qint32 idSquadra, qint16 giornata, cIncontraInA &incontro)
{
    // Filled apart and copied at the end, so the caller's record is replaced even when no match is
    // found, and no old value of his survives.
    cIncontraInA trovato;
    trovato.Giornata = quint8(giornata);
    bool inCasa = false;
    // The home side is tried first, and the away side only when that finds nothing. The result
    // true means at home; false means away or no match at all, which the caller tells apart by
    // whether IDFuori holds his team.
    if (THIS_FILE::primoIncontro(db, QStringLiteral("IDCasa"), idSquadra, giornata, trovato)) {
        inCasa = true;
        trovato.IDCasa = idSquadra;
    } else if (THIS_FILE::primoIncontro(db, QStringLiteral("IDFuori"), idSquadra, giornata, trovato)) {
        trovato.IDFuori = idSquadra;
    }
    incontro = trovato;
    return inCasa;
}

qint32 GetAvversarioSerieA(LeagueDb &db, qint32 idSquadra, qint16 giornata)
{
    cIncontraInA incontro;
    // The sign carries the side: against team 7 the result is 7 when idSquadra plays at home and
    // -7 when it plays away. 0 means no match, so callers need the absolute value before using the
    // result as a team ID.
    if (THIS_FILE::primoIncontro(db, QStringLiteral("IDCasa"), idSquadra, giornata, incontro))
        return incontro.IDFuori;
    if (THIS_FILE::primoIncontro(db, QStringLiteral("IDFuori"), idSquadra, giornata, incontro))
        return -incontro.IDCasa;
    return 0;
}

int GolSubitiSquadraDiA(LeagueDb &db, qint32 idSquadra, qint16 giornata)
{
    // Adds up the goals conceded in the grade records of those who appeared for the team on that
    // matchday. The team is the one stored with the appearance, so a player who has since moved
    // still counts for his old team. The inner joins leave out an appearance whose player or grade
    // record is missing.
    return archivio::primoValore(
               db.archiveHandle(),
               QStringLiteral("SELECT Sum(Punteggio.GolSubiti) AS SommaDiGolSubiti FROM Punteggio INNER JOIN (GiocatoreA "
                              "INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) ON Punteggio.ID = "
                              "GiocaIn.IDPunteggio GROUP BY GiocaIn.IDSquadra, GiocaIn.Giornata HAVING "
                              "(((GiocaIn.IDSquadra)=")
                   + archivio::n(idSquadra) + QStringLiteral(") AND ((GiocaIn.Giornata)=") + archivio::n(giornata) + QStringLiteral(")); "))
        .toInt();
}

// ---------------------------------------------------------------- saving and deleting

namespace {
namespace THIS_FILE {

QString nomeSquadraDiA(LeagueDb &db, qint32 id)
{
    const dao::Variant nome = archivio::primoValore(
        db.archiveHandle(), QStringLiteral("SELECT Nome FROM SquadraDiA WHERE ID=") + archivio::n(id) + QStringLiteral(";"));
    // The number stands in when there is no name, so that the message of golValidi can still point
    // to the match.
    return nome.isNull() ? QString::number(id) : nome.toString();
}

// The goal columns hold a byte: a number outside it would be stored as another number.
bool golValidi(LeagueDb &db, const QList<qint32> &idCasa, const QList<qint32> &idFuori, const QList<qint16> &golCasa,
               const QList<qint16> &golFuori, qint16 giornata)
{
    // Element 0 is unused, so the check starts at 1, and the length of idCasa decides how many
    // matches there are. value() gives 0 past the end of a shorter list, which passes as a valid
    // number of goals.
    for (qsizetype i = 1; i < idCasa.size(); ++i) {
        // The save narrows the goals to quint8, where 256 would become 0 and -1 would become 255.
        const auto fuoriScala = [](qint16 gol) { return gol < 0 || gol > 255; };
        if (fuoriScala(golCasa.value(i)) || fuoriScala(golFuori.value(i))) {
            db.ui().exclamation(QStringLiteral("I gol della partita %1 - %2 della giornata %3 (%4 - %5) devono essere "
                                               "numeri da 0 a 255: i risultati della giornata non sono stati salvati.")
                                    .arg(nomeSquadraDiA(db, idCasa.value(i)), nomeSquadraDiA(db, idFuori.value(i)))
                                    .arg(giornata)
                                    .arg(golCasa.value(i))
                                    .arg(golFuori.value(i)));
            // The first bad match ends the check, so the user gets one message and not one for
            // each match.
            return false;
        }
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

bool SalvaRisultatiGiornataDiA(LeagueDb &db, const QList<qint32> &idCasa, const QList<qint32> &idFuori,
                               const QList<qint16> &golCasa, const QList<qint16> &golFuori, qint16 giornata,
                               bool scriviGiornata, bool giocata)
{
    // The check must stay ahead of the delete: when it refuses, the results already stored are
    // still there.
    if (!THIS_FILE::golValidi(db, idCasa, idFuori, golCasa, golFuori, giornata))
        return false;
    // The new matches replace the whole matchday. Emptying it first also removes matches no longer
    // in the lists, and keeps the adds below from meeting their own earlier keys.
    EliminaRisultatiGiornataDiA(db, giornata);
    cIncontraInA incontro;
    incontro.Giornata = quint8(giornata);
    for (qsizetype i = 1; i < idCasa.size(); ++i) {
        incontro.IDCasa = idCasa.value(i);
        incontro.IDFuori = idFuori.value(i);
        incontro.GolCasa = quint8(golCasa.value(i));
        incontro.GolFuori = quint8(golFuori.value(i));
        // A failed add ends the save here, before the matchday row is touched, so the played flag
        // is not changed.
        if (!AggiungiIncontraInA(db, incontro))
            return false;
    }
    // Without scriviGiornata only the matches are saved and the value of giocata is not used.
    if (!scriviGiornata)
        return true;
    cGiornataDiA riga;
    riga.Giornata = quint8(giornata);
    // Existence is asked for separately because neither the read nor the update reports a missing
    // row: going straight to AggiornaGiornataDiA would write nothing.
    const bool esiste = archivio::esisteChiave(db.archiveHandle(), THIS_FILE::kGiornataDiA, {int(giornata)});
    if (!esiste) {
        riga.Giocata = giocata;
        return AggiungiGiornataDiA(db, riga);
    }
    // The row is read whole because the update writes all its columns: a record with only the
    // number and the flag would overwrite the update times and real matchdays. A real matchday
    // stored as 0 comes back as the matchday's number, so on matchday 12 it is saved as 12.
    if (!LeggiGiornataDiA(db, riga))
        return false;
    // Set after the read, which would otherwise put the stored flag back.
    riga.Giocata = giocata;
    return AggiornaGiornataDiA(db, riga);
}

bool AggiungiIncontroSerieASeAssente(LeagueDb &db, const cIncontraInA &incontro)
{
    // A match already there counts as success and keeps its stored goals, even if those passed in
    // differ.
    const bool presente = archivio::esisteChiave(db.archiveHandle(), THIS_FILE::kIncontraInA,
                                                 {int(incontro.IDCasa), int(incontro.IDFuori), int(incontro.Giornata)});
    return presente || AggiungiIncontraInA(db, incontro);
}

void EliminaRisultatiGiornataDiA(LeagueDb &db, qint16 giornata)
{
    // Deletes by matchday number alone, so matches whose teams have no row go too, though the
    // joined lists never show them. The GiornataDiA row and its played flag stay.
    db.archiveHandle().Execute(QStringLiteral("DELETE FROM IncontraInA WHERE ((IncontraInA.Giornata)=") + archivio::n(giornata)
                               + QStringLiteral(");"));
}

void EliminaRisultatiSerieA(LeagueDb &db)
{
    // Only the matches go: the matchday rows, appearances and flat-six marks are left in place.
    db.archiveHandle().Execute(QStringLiteral("DELETE FROM IncontraInA;"));
}

void EliminaGiornataDiA(LeagueDb &db, qint16 giornata)
{
    // The variable has the same name as the namespace archivio. The calls to archivio::n still
    // compile, because a name before :: is looked up only among namespaces and types.
    dao::Database &archivio = db.archiveHandle();
    archivio.Execute(QStringLiteral("DELETE FROM GiornataDiA WHERE ((GiornataDiA.Giornata)=") + archivio::n(giornata)
                     + QStringLiteral(");"));
    EliminaRisultatiGiornataDiA(db, giornata);
    // The appearances go, but the Punteggio records they name stay: equal grades share one record,
    // so another matchday may still use it.
    archivio.Execute(QStringLiteral("DELETE FROM GiocaIn WHERE ((GiocaIn.Giornata)=") + archivio::n(giornata) + QStringLiteral(");"));
    // A later matchday of the same number must not inherit this one's flat-six marks.
    archivio.Execute(QStringLiteral("DELETE FROM Tutti6 WHERE ((Tutti6.Giornata)=") + archivio::n(giornata) + QStringLiteral(");"));
}

// ---------------------------------------------------------------- "Tutti 6"

bool EsisteTutti6(LeagueDb &db, qint32 idSquadra, qint16 giornata, qint16 quotidiano)
{
    // Asks for the whole key, in the order of EliminaTutti6, and reads no row.
    return archivio::esisteChiave(db.archiveHandle(), THIS_FILE::kTutti6, {int(idSquadra), int(giornata), int(quotidiano)});
}

} // namespace qvr
