#pragma once
// The figures the grades register and the player card show beside the grades: a player's 26
// figures under a source selection code, the averages of one register column or one team's
// line-up, and the summary of two paired series.
#include "db/records/SerieARecords.h"
#include "engine/grades/PlayerFigures.h"

namespace qvr {

struct RigaFormazioneConPunteggio;

// The 14 figures of two paired series A and B: average at home, away and overall, deviation,
// trend, lowest and highest value, first of A then of B.
struct RiepilogoSerie
{
    double MediaCasaA = 0;
    double MediaFuoriA = 0;
    double MediaA = 0;
    double DevStA = 0;
    double AndamentoA = 0;
    double MinA = 10000;
    double MaxA = 0;
    double MediaCasaB = 0;
    double MediaFuoriB = 0;
    double MediaB = 0;
    double DevStB = 0;
    double AndamentoB = 0;
    double MinB = 10000;
    double MaxB = 0;
};

// The 26 figures under a selection code (1, 2, 3, 12, 13, 23 or 123): grades by
// CalcolaVotoPerFonti, points by CalcolaFantapuntiFonti, events by the code.
FigureRegistro CalcolaStatisticheRegistro(const ContestoVoti &contesto, const ListaStagione &stagione,
                                          qint16 codice, qint16 ruolo, const QList<qint16> &casa,
                                          const QList<qint16> &fuori, qint16 giocate);
// The same, reading what the caller does not pass (role, played matchdays) and the home and
// away matchdays from the open league.
FigureRegistro CalcolaStatisticheRegistro(LeagueDb &db, const ContestoVoti &contesto, qint32 idGiocatore,
                                          const ListaStagione &stagione, qint16 codice,
                                          std::optional<qint16> ruolo = std::nullopt,
                                          std::optional<qint16> giocate = std::nullopt);

// Average grade and fantasy points (three decimals) of one column of the register's table:
// `tabella[riga][colonna]` holds a record (or none), `ruoli` the role of each cell.
void CalcolaMedieColonna(const ContestoVoti &contesto, const QList<ListaStagione> &tabella, qsizetype colonna,
                         const QList<QList<qint16>> &ruoli, double &mediaVoto, double &mediaFantapunti);
// The same over the rows of one team's line-up (starters and bench alike).
void CalcolaMedieSquadra(const ContestoVoti &contesto, const QList<RigaFormazioneConPunteggio> &righe,
                         double &mediaVoto, double &mediaFantapunti);
// One graded row of a line-up as its record and role, for callers that hold the records
// apart from the rows.
struct PunteggioInFormazione
{
    cPunteggio punteggio;
    qint16 ruolo = 0;
};
void CalcolaMedieSquadraDaPunteggi(const ContestoVoti &contesto, const QList<PunteggioInFormazione> &righe,
                                   double &mediaVoto, double &mediaFantapunti);

// The summary of two series (home, away, all for A, then for B): an A entry of exactly 0 is
// skipped with its B partner. Averages, deviations and trends to three decimals; the
// "Squadra" twin rounds the extremes too.
RiepilogoSerie CalcolaRiepilogoVoti(const ContestoVoti &contesto, const QList<double> &casaA,
                                    const QList<double> &fuoriA, const QList<double> &tutteA,
                                    const QList<double> &casaB, const QList<double> &fuoriB,
                                    const QList<double> &tutteB);
RiepilogoSerie CalcolaRiepilogoVotiSquadra(const ContestoVoti &contesto, const QList<double> &casaA,
                                           const QList<double> &fuoriA, const QList<double> &tutteA,
                                           const QList<double> &casaB, const QList<double> &fuoriB,
                                           const QList<double> &tutteB);

} // namespace qvr
