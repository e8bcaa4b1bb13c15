#pragma once
// The initial score of a team that joins a Grand Prix competition after it started: when the
// line-ups of its first matchday are confirmed, its starters are copied into its Grand Prix
// matches of the matchdays it missed, those matches are computed from their own grades and
// stored as played, and the user is told the sum.
#include <QList>

#include <functional>

namespace qvr {

class LeagueDb;
struct ContestoVoti;
struct RigaFormazione;

// The total of a team's graded starters in one match under its competition's rules, without
// substitutions (team, match, league): the grade calculation core's CalcolaTotaleFormazione.
using TotaleFormazione = std::function<double(qint32 idSquadra, qint32 idIncontro, qint32 idLega)>;

// `righe`: the side's confirmed line-up as the loader gives it (element 0 unused). Does
// nothing unless the team enters on this matchday, it is the next to compute and no initial
// score was given before; true when it gave one. Runs inside the line-up window's transaction.
bool AssegnaPunteggioIniziale(LeagueDb &db, const TotaleFormazione &calcolaTotaleFormazione,
                              const QList<RigaFormazione> &righe, qint32 idSquadra, qint16 giornataDiA,
                              qint32 idIncontro);

// The same with the grade calculation core's line-up total under the league's settings.
bool AssegnaPunteggioIniziale(LeagueDb &db, const ContestoVoti &contesto, const QList<RigaFormazione> &righe,
                              qint32 idSquadra, qint16 giornataDiA, qint32 idIncontro);

} // namespace qvr
