/*
 * Rewrites and questions the rows of Formazione, where one line-up is the set of rows sharing
 * league, match and team. Reset and alignment both read the team's roster and build new rows from
 * one blank template; reset replaces the whole line-up, while alignment touches only the
 * differences and may answer that a reset is needed, which is left to the caller. The three flag
 * clearers go through one shared UPDATE. The remaining functions only read, with SQL that counts,
 * filters or joins in the engine. State lives in the database alone, so results depend on what
 * earlier calls wrote.
 */
#include "db/teams/LineupMaintenance.h"

#include "db/core/LeagueDb.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/LineupRows.h"
#include "db/teams/OtherLeagueFile.h"
#include "db/teams/Rosters.h"

#include <QSet>

namespace qvr {

namespace {
namespace THIS_FILE {

// Players start at element 1, so a size of 1 or less means no players; the loops below rely on
// this.
QList<RigaRosa> rosaDellaSquadra(LeagueDb &db, qint32 idSquadra, qint32 idLega)
{
    QList<RigaRosa> rosa;
    if (idLega == 0)
        CaricaRosa(db, idSquadra, rosa);
    else
        LeggiRosaInterlega(db, idSquadra, idLega, rosa);
    return rosa;
}

// Fills what is common to a line-up's new rows. The caller sets IDGIoc before each use, so one
// object serves a whole loop.
cFormazione rigaVuota(qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    cFormazione r;
    r.IDIncontro = idIncontro;
    r.IDSquadra = idSquadra;
    r.IDLega = idLega;
    r.pos = -1;
    return r;
}

// All three columns are needed: a team ID alone could also match a team of another league, since
// IDs are told apart by IDLega.
QString condizioneFormazione(qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    return QStringLiteral("IDLega=%1 AND IDIncontro=%2 AND IDSquadra=%3").arg(idLega).arg(idIncontro).arg(idSquadra);
}

// The column name goes into the SQL text as it is, so pass only a literal column name of
// Formazione. Every row of the line-up is updated, whatever its position.
void azzeraColonna(LeagueDb &db, const char *colonna, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    db.leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET %1=0 WHERE %2;")
                                  .arg(QLatin1String(colonna), condizioneFormazione(idIncontro, idSquadra, idLega)));
}

} // namespace THIS_FILE
} // namespace

// The old rows go first, so the additions cannot meet them. The deletion is not undone here if a
// later step fails: a caller that needs all or nothing must hold a transaction around the call.
void AzzeraFormazione(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    db.leagueHandle().Execute(
        QStringLiteral("DELETE FROM Formazione WHERE %1;").arg(THIS_FILE::condizioneFormazione(idIncontro, idSquadra, idLega)));
    const QList<RigaRosa> rosa = THIS_FILE::rosaDellaSquadra(db, idSquadra, idLega);
    cFormazione riga = THIS_FILE::rigaVuota(idIncontro, idSquadra, idLega);
    for (int i = 1; i < rosa.size(); ++i) {
        riga.IDGIoc = rosa[i].IDGiocatore;
        AggiungiFormazione(db, riga);
    }
}

// Compares the roster with `caricata`, not with the table, so the list must be freshly loaded.
// With roster players 1, 2, 3 and loaded players 2, 3, 4, the row of 4 is deleted and one for 1 is
// added; 2 and 3 keep their positions and flags.
EsitoAllineamento AllineaFormazioneRosa(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                                        const QList<RigaFormazione> &caricata, bool intercettaErrori)
{
    const auto allinea = [&] {
        const QList<RigaRosa> rosa = THIS_FILE::rosaDellaSquadra(db, idSquadra, idLega);
        // An empty roster (or another league's file not found) says nothing about who left:
        // the line-up is kept as it is.
        if (rosa.size() <= 1)
            return;
        QSet<qint32> inRosa, inFormazione;
        for (int i = 1; i < rosa.size(); ++i)
            inRosa.insert(rosa[i].IDGiocatore);
        for (int i = 1; i < caricata.size(); ++i)
            inFormazione.insert(caricata[i].IDGiocatore);
        cFormazione riga = THIS_FILE::rigaVuota(idIncontro, idSquadra, idLega);
        for (int i = 1; i < caricata.size(); ++i) {
            if (inRosa.contains(caricata[i].IDGiocatore))
                continue;
            riga.IDGIoc = caricata[i].IDGiocatore;
            EliminaFormazione(db, riga);
        }
        for (int i = 1; i < rosa.size(); ++i) {
            if (inFormazione.contains(rosa[i].IDGiocatore))
                continue;
            // If the table already holds this player's row though `caricata` lacked it, the
            // insertion breaks the key; that error must arrive as a DaoError for the catch below
            // to recognise it.
            riga.IDGIoc = rosa[i].IDGiocatore;
            AggiungiFormazioneSenzaGestione(db, riga);
        }
    };
    if (!intercettaErrori) {
        allinea();
        return EsitoAllineamento::Allineata;
    }
    try {
        allinea();
    } catch (const dao::DaoError &e) {
        // Tested before the reporting, so a duplicate key is neither reported nor undone here:
        // rows deleted so far stay deleted until the caller's reset rebuilds the line-up.
        if (e.number() == dao::jet::kDuplicateKey)
            return EsitoAllineamento::DaAzzerare;
        // Half an alignment must not look like a done one: the report undoes the level's work.
        db.GestisciErroreDB(e, QStringLiteral("AllineaFormazioneRosa"));
        return EsitoAllineamento::Fallita;
    }
    return EsitoAllineamento::Allineata;
}

void AzzeraEntrato(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    THIS_FILE::azzeraColonna(db, "Entrato", idIncontro, idSquadra, idLega);
}

void AzzeraEntratoRiserva(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    THIS_FILE::azzeraColonna(db, "EntratoRiserva", idIncontro, idSquadra, idLega);
}

void AzzeraManuale(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    THIS_FILE::azzeraColonna(db, "Manuale", idIncontro, idSquadra, idLega);
}

// Line-up rows are matched by player and team, so the registration is read first to turn its ID
// into that pair.
bool EsisteFormazioneGiocatore(LeagueDb &db, qint32 idTesserato)
{
    cTesserato tesserato;
    tesserato.ID = idTesserato;
    // A registration that cannot be read is no evidence of absence: the caller is told yes,
    // so a player is never released from under a line-up.
    if (!LeggiTesserato(db, tesserato))
        return true;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDGioc FROM Formazione WHERE IDGioc=%1 AND IDSquadra=%2;")
            .arg(tesserato.IDGiocatore)
            .arg(tesserato.IDSquadra),
        dao::dbOpenForwardOnly);
    const bool esiste = !rs.Eof();
    rs.Close();
    return esiste;
}

qint32 UltimoIncontroGiocato(LeagueDb &db, qint32 idSquadra)
{
    const QString t = QString::number(idSquadra);
    // Home and away matches are separate halves because each side has its own league column to
    // check. The final ORDER BY sorts the joined result, so the first row is the latest: with home
    // matchdays 5 and 9 and away matchday 12, the match of 12 is returned.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID, GiornataDiA FROM Incontro WHERE Giocato=True AND IDTipo<>2 AND IDCasa=%1 AND "
                       "IDLegaCasa=0 UNION SELECT ID, GiornataDiA FROM Incontro WHERE Giocato=True AND IDTipo<>2 AND "
                       "IDFuori=%1 AND IDLegaFuori=0 ORDER BY GiornataDiA DESC;")
            .arg(t),
        dao::dbOpenForwardOnly);
    const qint32 id = rs.Eof() ? -1 : rs[0].Value().toInt();
    rs.Close();
    return id;
}

// Counts carry no player ID and come in no set order; a player who never started has no entry. Two
// players with 3 and 1 starts give 0, 3, 1 or 0, 1, 3.
void ContaTitolariGiocatori(LeagueDb &db, qint32 idSquadra, QList<qint16> &conteggi)
{
    conteggi = {0};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDGioc, Count(*) AS N FROM Formazione WHERE IDSquadra=%1 AND Pos=0 AND IDLega=0 GROUP "
                       "BY IDGioc;")
            .arg(idSquadra),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        conteggi << qint16(rs[1].Value().toInt());
    rs.Close();
}

qint16 ContaEntrati(LeagueDb &db, qint32 idSquadra)
{
    // Pos>0 leaves out starters (0) and players not fielded (-1), even if their flag is set.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Count(*) FROM Formazione WHERE IDSquadra=%1 AND Pos>0 AND Entrato=True;").arg(idSquadra),
        dao::dbOpenForwardOnly);
    const qint16 n = rs.Eof() ? 0 : qint16(rs[0].Value().toInt());
    rs.Close();
    return n;
}

void StoricoFormazioniGiocatore(LeagueDb &db, QList<RigaFormazioneConPunteggio> &storico, qint32 idGiocatore,
                                qint32 idSquadra)
{
    storico = {RigaFormazioneConPunteggio{}};
    // The joins are all inner, so a match appears only if the player has a grade record for its
    // matchday and a registration with the team. No order is requested, so callers must not read
    // the rows as a chronology.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Formazione.Entrato, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3 FROM (((Formazione "
                       "INNER JOIN Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN Tesserato ON "
                       "(Tesserato.IDGiocatore = Formazione.IDGioc AND Tesserato.IDSquadra = Formazione.IDSquadra)) "
                       "INNER JOIN GiocaIn ON (GiocaIn.IDGiocatore = Formazione.IDGioc AND GiocaIn.Giornata = "
                       "Incontro.GiornataDiA)) INNER JOIN Punteggio ON Punteggio.ID = GiocaIn.IDPunteggio WHERE "
                       "Formazione.IDSquadra=%1 AND Formazione.IDGioc=%2 AND Incontro.Giocato=True;")
            .arg(idSquadra)
            .arg(idGiocatore),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Fields not assigned below keep their defaults, the match and player IDs included.
        RigaFormazioneConPunteggio r;
        r.Entrato = rs[0].Value().toBool();
        r.Voto1 = rs[1].Value().toDouble();
        r.Voto2 = rs[2].Value().toDouble();
        r.Voto3 = rs[3].Value().toDouble();
        storico << r;
    }
    rs.Close();
}

} // namespace qvr
