#pragma once
// The calendar side of the player archive: its matchdays (GiornataDiA), the real Serie A
// matches with their results (IncontraInA) and the "Tutti 6" marks (Tutti6).
//
// Record procedures work through the archive record layer's handle of the open league. A
// failure goes to GestisciErroreDB (which undoes the innermost transaction level) and the
// procedure returns false; true means no failure, whether or not a row had the key (a read
// of a missing row leaves the record as it was).
//
// The queries and jobs work through the open archive and have no error handler: a DaoError
// reaches the caller. Lists come back with element 0 empty and the rows at 1 to n, so the
// row count is size() - 1.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;
struct cGiornataDiA;
struct cIncontraInA;
struct cTutti6;

// ---------------------------------------------------------------- record procedures

// Fills the record from the matchday's row. Null update times and Null real matchdays leave
// the fields as they were; a stored real matchday 0 reads as the matchday's own number.
bool LeggiGiornataDiA(LeagueDb &db, cGiornataDiA &giornata);
bool AggiornaGiornataDiA(LeagueDb &db, const cGiornataDiA &giornata);
bool AggiungiGiornataDiA(LeagueDb &db, const cGiornataDiA &giornata);
// Rewrites the goals of the match with the record's key.
bool AggiornaIncontraInA(LeagueDb &db, const cIncontraInA &incontro);
bool AggiungiIncontraInA(LeagueDb &db, const cIncontraInA &incontro);
bool EliminaTutti6(LeagueDb &db, const cTutti6 &tutti6);
bool AggiungiTutti6(LeagueDb &db, const cTutti6 &tutti6);

// ---------------------------------------------------------------- matchdays

// The highest matchday number; 0 when there is none.
int UltimaGiornataDiA(LeagueDb &db);
// The highest played matchday; 0 when none is played.
qint16 UltimaGiornataGiocata(LeagueDb &db);
qint16 ContaGiornateGiocate(LeagueDb &db);
// Played matchdays from `da` to `a`, both included.
qint16 ContaGiornateGiocateIntervallo(LeagueDb &db, qint16 da, qint16 a);

// The archive matchday whose stored real matchday of the series equals `reale`; 0 when none.
// "A" picks RealeA, "B" RealeB, any other text RealeC (case counts).
int GiornataDaReale(LeagueDb &db, qint16 reale, const QString &serie);
// The lowest stored real matchday of the series; 1 when no matchday holds one.
int PrimaGiornataReale(LeagueDb &db, const QString &serie);

// ---------------------------------------------------------------- a matchday's matches

// Per match whose two teams exist, by home team name: "Casa - Fuori" and, when the matchday
// is played, "2 - 1" (otherwise "").
void ListaRisultatiGiornataDiA(LeagueDb &db, QStringList &incontri, QStringList &risultati, qint16 giornata);
// The same matches as pairs (home first): team ids, trimmed team names, goals as texts
// (two empty texts when the matchday is not played).
void ListaRisultatiSerieA(LeagueDb &db, QList<QPair<qint32, qint32>> &squadre,
                          QList<QPair<QString, QString>> &nomi, QList<QPair<QString, QString>> &gol,
                          qint16 giornata);
// The same matches as four parallel lists, goals whether or not the matchday is played.
void ListaIncontriGiornataDiA(LeagueDb &db, QList<qint32> &idCasa, QList<qint32> &idFuori,
                              QList<qint16> &golCasa, QList<qint16> &golFuori, qint16 giornata);
// Every match of the matchday, its teams existing or not, in storage order.
void CaricaIncontriGiornataDiA(LeagueDb &db, QList<cIncontraInA> &incontri, qint16 giornata);

// The team's match on the matchday: true when it plays at home. Away, the record holds the
// match and the result is false; with no match the record holds only the matchday (ids and
// goals 0) and the result is false.
bool CaricaIncontroSerieASquadra(LeagueDb &db, qint32 idSquadra, qint16 giornata, cIncontraInA &incontro);
// The opponent's id, negated when the team plays away; 0 when it has no match.
qint32 GetAvversarioSerieA(LeagueDb &db, qint32 idSquadra, qint16 giornata);
// The goals conceded by the team's players on the matchday (their grade records); 0 when
// the team has no appearance.
int GolSubitiSquadraDiA(LeagueDb &db, qint32 idSquadra, qint16 giornata);

// ---------------------------------------------------------------- saving and deleting

// Replaces the matchday's matches by the four lists (rows 1 to n). With `scriviGiornata`
// the matchday's row also gets `giocata` as its played flag (added when it is missing).
// False when an add failed (reported); the matches after it are not added. A goal number
// outside 0-255 is refused with a message naming its match, before anything is deleted.
bool SalvaRisultatiGiornataDiA(LeagueDb &db, const QList<qint32> &idCasa, const QList<qint32> &idFuori,
                               const QList<qint16> &golCasa, const QList<qint16> &golFuori, qint16 giornata,
                               bool scriviGiornata = false, bool giocata = false);
// Adds the match unless the same teams and matchday are stored (then its goals stay).
// False when the add failed (reported).
bool AggiungiIncontroSerieASeAssente(LeagueDb &db, const cIncontraInA &incontro);
void EliminaRisultatiGiornataDiA(LeagueDb &db, qint16 giornata);
void EliminaRisultatiSerieA(LeagueDb &db);
// Deletes the matchday with its matches, its appearances and its "Tutti 6" marks. The grade
// records stay (they are shared; the archive clean-up removes those left unused).
void EliminaGiornataDiA(LeagueDb &db, qint16 giornata);

// ---------------------------------------------------------------- "Tutti 6"

// True when grade source `quotidiano` gave the team a flat 6 on the matchday (an index seek).
bool EsisteTutti6(LeagueDb &db, qint32 idSquadra, qint16 giornata, qint16 quotidiano);

} // namespace qvr
