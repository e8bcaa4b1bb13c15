#pragma once
// The short figures the best-eleven suggestion and the line-up window show for each roster
// player: averages of grade and fantasy points at home, away and overall, reliability, the
// two trends, and the opponent of his Serie A team at the matchday whose line-up is made.
// Grades and points under the default competition (source 0).
#include "engine/grades/PlayerFigures.h"

#include <QString>

namespace qvr {

struct FigureStagione
{
    double MVC = 0;
    double MVF = 0;
    double MVT = 0;
    double FMC = 0;
    double FMF = 0;
    double FMT = 0;
    qint16 Affidabilita = 0;
    double AndamentoMV = 0;
    double AndamentoFM = 0;
    // The opponent's name, in capitals when the player's team plays at home and in lower
    // case away; "?" when no match is found.
    QString Avversario = QStringLiteral("?");
    qint16 InCasa = 0;   // -1 at home
};

// The figures over entries `da` to `a` of the grade list (the whole list with the season
// bounds), `casa` and `fuori` the home and away matchdays looked at, `giocate` the played
// matchdays among them. The opponent is left as "?".
FigureStagione CalcolaFigureStagione(const ContestoVoti &contesto, const ListaStagione &punteggi, qint16 ruolo,
                                     const QList<qint16> &casa, const QList<qint16> &fuori, qint16 giocate,
                                     qsizetype da, qsizetype a);

// Over the whole season (the list from 1 to its end), and over a range of matchdays (the
// list as ListaPunteggiGiocatoreIntervallo2 gives it, indexed by matchday); both read the
// role, the home and away matchdays, the played matchdays and the opponent at `giornata`
// from the open league.
FigureStagione CalcolaMedieStagione(LeagueDb &db, const ContestoVoti &contesto, qint32 idGiocatore,
                                    const ListaStagione &punteggi, qint16 giornata);
FigureStagione CalcolaMedieIntervallo(LeagueDb &db, const ContestoVoti &contesto, qint32 idGiocatore,
                                      const ListaStagione &punteggi, qint16 giornata, qint16 primaGiornata,
                                      qint16 ultimaGiornata);

} // namespace qvr
