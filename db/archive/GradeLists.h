#pragma once
// The grades seen by player, by Serie A team and by home or away match: read-only lists
// over the archive's stored queries, for grade entry, the statistics and the player card.
//
// Lists come back with element 0 empty and the entries at 1 to n. The three team lists
// report a failure through GestisciErroreDB and return false (the lists hold what was read
// so far); the others let a DaoError reach the caller.
#include <QList>
#include <QMap>

#include <optional>

namespace qvr {

class LeagueDb;
struct cGiocatoreA;
struct cPunteggio;
struct AppartenenzaSquadra;

// Slot g (1 to the limit, by default the last matchday) holds the player's grade record of
// matchday g with its 25 values; a matchday without one is nullopt. Slot 0 is nullopt.
void ListaPunteggiGiocatore(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                            std::optional<int> giornataLimite = std::nullopt);
// The Serie A teams the player belonged to, by first matchday.
void ListaSquadreDiAGiocatore(LeagueDb &db, qint32 idGiocatore, QList<AppartenenzaSquadra> &squadre);

// The matchdays on which the player's Serie A team of that matchday played at home and away,
// ascending.
void ListaGiornateCasaFuori(LeagueDb &db, qint32 idGiocatore, QList<qint16> &giornateCasa,
                            QList<qint16> &giornateFuori);
// The same, from `da` to `a` both included.
void ListaGiornateCasaFuoriIntervallo(LeagueDb &db, qint32 idGiocatore, QList<qint16> &giornateCasa,
                                      QList<qint16> &giornateFuori, qint16 da, qint16 a);
// The same, and entry g of `posizioneGiornata` (sized by the caller, indexed by matchday)
// set to i for the i-th home matchday and to -i for the i-th away one; others untouched.
void ListaGiornateCasaFuoriGiocatore(LeagueDb &db, qint32 idGiocatore, QList<qint16> &giornateCasa,
                                     QList<qint16> &giornateFuori, QList<qint16> &posizioneGiornata);

// The team's players on the matchday by role, then name: their grade records (25 values and
// keys) and role codes.
bool ListaPunteggiSquadraDiA(LeagueDb &db, QList<cPunteggio> &punteggi, QList<qint16> &ruoli, qint32 idSquadra,
                             qint16 giornata);
// The same, for every matchday of the season in one read, for the team averages: entry g
// holds the records and role codes of the team's players on matchday g that hold a grade
// (some source above 0; the others count in no average), element 0 of each list empty as
// above; matchdays without such a record have no entry. A failure is reported and gives false.
struct PunteggiSquadraGiornata
{
    QList<cPunteggio> punteggi;
    QList<qint16> ruoli;
};
bool ListaPunteggiSquadraStagione(LeagueDb &db, QMap<qint16, PunteggiSquadraGiornata> &perGiornata,
                                  qint32 idSquadra);
// The same players with ID, Ruolo and Nome, and their grade records with ID.
bool ListaGiocatoriConPunteggi(LeagueDb &db, QList<cGiocatoreA> &giocatori, QList<cPunteggio> &punteggi,
                               qint32 idSquadra, qint16 giornata);
// Only those fielded (position other than -1) in a line-up of the open league on that
// Serie A matchday, each once.
bool ListaGiocatoriNecessariConPunteggi(LeagueDb &db, QList<cGiocatoreA> &giocatori, QList<cPunteggio> &punteggi,
                                        qint32 idSquadra, qint16 giornata);

} // namespace qvr
