#pragma once
// A player's figures over a season (or any list of grade records): averages of grade and
// fantasy points at home, away and overall, deviations, extremes, presences, reliability,
// event totals and trends; the team averages of one matchday; a season's history record.
//
// A season list holds at index m the player's grade record of Serie A matchday m (index 0
// unused); an empty slot counts as a matchday without grade and without events. The home and
// away lists hold matchday numbers. Nothing here reads storage except the wrappers that take
// the open league, which read what the program's callers would (role, home and away matchdays,
// played matchdays) and then compute the same way.
#include "engine/grades/GradeContext.h"

#include <QList>

#include <optional>

namespace qvr {

class LeagueDb;
struct cPunteggio;
struct cStorico;

using ListaStagione = QList<std::optional<cPunteggio>>;

// The 26 figures of a player, in the order the player card and the grades register show
// them. Nothing is rounded.
struct FigureRegistro
{
    double MVC = 0;
    double MVF = 0;
    double MVT = 0;
    double DevStMV = 0;
    double MinMV = 1000;
    double MaxMV = 0;
    double FMC = 0;
    double FMF = 0;
    double FMT = 0;
    double DevStFM = 0;
    double MinFM = 1000;
    double MaxFM = 0;
    qint16 Presenze = 0;
    qint16 Affidabilita = 0;
    qint16 GolFatti = 0;
    qint16 GolFattiSuRigore = 0;
    qint16 GolSubiti = 0;
    qint16 GolSubitiSuRigore = 0;
    qint16 Assist = 0;
    qint16 Autogol = 0;
    qint16 RigSba = 0;
    qint16 RigPar = 0;
    qint16 Amm = 0;
    qint16 Esp = 0;
    double AndamentoMV = 0;
    double AndamentoFM = 0;
};

// Reliability of n counted matchdays against p played: 100 when p < n, otherwise the
// integer part of n*100/p, at most 100; 0 when n is 0.
qint16 Affidabilita(int contate, int giocate);

// Season figures under the default competition (selection 0) or one source (1 to 3); any
// other selection leaves every figure at its start value. `giocate` is the number of played
// matchdays.
FigureRegistro CalcolaStatisticheGiocatore(const ContestoVoti &contesto, const ListaStagione &stagione,
                                           qint16 selezione, qint16 ruolo, const QList<qint16> &casa,
                                           const QList<qint16> &fuori, qint16 giocate);

// Average grade and fantasy points over the records whose combined grade counts (records
// and roles side by side); both 0 when none counts.
void CalcolaMedieGiocatore(const ContestoVoti &contesto, const QList<cPunteggio> &punteggi,
                           const QList<qint16> &ruoli, double &mediaVoto, double &mediaFantapunti);

// Fills the averages and counts of a season history record (the caller fills its keys).
// The averages are not rounded; equalising and winning goals stay 0.
void CalcolaStoricoGiocatore(const ContestoVoti &contesto, qint16 ruolo, const ListaStagione &stagione,
                             cStorico &storico);

} // namespace qvr
