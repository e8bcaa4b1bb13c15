#pragma once
// The Top & Flop table of the player archive (StatisticheTopFlop and its header): one short
// row per player of every Serie A team on the reference matchday, the special teams
// included, with his average grade and fantasy points, presences and reliability over one
// matchday, a range or the whole season, his rostered mark and his owners in the open
// league. One transaction level of its own from the clearing on; it cannot be stopped.
#include "engine/grades/PlayerFigures.h"

#include <QDateTime>

namespace qvr {

class BarraAvanzamento;
struct cStatisticheTopFlop;

// MVT, FMT, Presenze and Affidabilita of one row over matchdays `da` to `a`, by the same
// rules as the full statistics; the row's Ruolo is read.
void CalcolaRigaTopFlop(const ContestoVoti &contesto, const ListaStagione &punteggi, cStatisticheTopFlop &riga,
                        qint16 da, qint16 a, const QList<bool> &giocata);

// Regenerates the table over matchdays `da` to `a` (with `intervallo`; otherwise 1 to the
// archive's last) and returns the new header's Data. A range whose first matchday is after
// its last is refused before anything is cleared: nullopt, and the table stays as it was.
// A row that cannot be written ends the generation with its level rolled back (nullopt); a
// failure of the engine rolls it back and reaches the caller.
std::optional<QDateTime> CalcolaTopFlop(LeagueDb &db, const ContestoVoti &contesto, BarraAvanzamento &barra,
                                        bool intervallo, qint16 da, qint16 a);

} // namespace qvr
