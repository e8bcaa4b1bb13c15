#pragma once
// The full statistics of the player archive (table Statistiche and its header
// StatisticheInfo): one row per player of a real Serie A team on the reference matchday,
// with his averages at home, away and overall, deviations, trends, yield per credit,
// reliability, presences, event totals, the delta from his Serie A team's averages, his
// rostered mark and owners in the open league.
//
// The generation runs in one transaction level of its own, from the emptying of the earlier
// rows to the new header: a stop (Esc) or a failure rolls it back, so the earlier rows and
// their header stay together as they were.
#include "engine/grades/PlayerFigures.h"

#include <QDateTime>

#include <functional>

namespace qvr {

class BarraAvanzamento;
struct cStatistiche;

// The figures of one player's row from his grade records (indexed by matchday) over the
// matchdays `da` to `a`: every figure field from MVC to Esp, the two trends; not the deltas
// nor the yields. `giocata[m]` tells whether matchday m is played (missing: not played).
// The row's Ruolo is read.
void CalcolaRigaStatistiche(const ContestoVoti &contesto, const ListaStagione &punteggi, cStatistiche &riga,
                            qint16 da, qint16 a, const QList<bool> &giocata, const QList<qint16> &casa,
                            const QList<qint16> &fuori);

class GenerazioneStatistiche
{
public:
    // The league and the context outlive this object.
    GenerazioneStatistiche(LeagueDb &db, const ContestoVoti &contesto);

    // Regenerates the statistics over matchdays `da` to `a` (with `intervallo`; otherwise 1
    // to the archive's last), with the team deltas when `delta`. Returns the Data of the
    // header that stands afterwards: this generation's, or after a stop the earlier one (the
    // zero date when there was none). A failure of the engine rolls the level back and
    // reaches the caller.
    QDateTime CalcolaStatisticheTop(BarraAvanzamento &barra, bool delta, bool intervallo, qint16 da, qint16 a);

    // Makes a running generation stop at its next test (before each Serie A team); a
    // generation lowers the flag when it starts.
    void InterrompiCalcolo() { m_interrompi = true; }

    // Lets the window's pending events through (Esc among them) at each stop test; unset in
    // tests and benchmarks.
    std::function<void()> lasciaPassareEventi;

private:
    bool fermato();

    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    bool m_interrompi = false;
};

} // namespace qvr
