#pragma once
// The typical eleven of a fantasy team: the formation it fielded most often and, role by
// role, the players it fielded most (a start weighs 3, a place on the bench 1), with the
// reserves behind them.
#include "db/statistics/TopFlopLists.h"

#include <QList>

#include <functional>

namespace qvr {

struct RigaRosa;
struct PosizioneFormazione;
struct cModulo;

struct PostoTipico
{
    int ruolo = 0;           // 1 P, 2 D, 3 C, 4 A
    qint32 idGiocatore = -1; // -1 for a place the roster cannot fill
};

struct FormazioneTipica
{
    ConteggiRuoli modulo{1, 4, 4, 2};   // P, D, C, A
    ConteggiRuoli riserve{1, 4, 4, 4};  // the reserve counts, zeros replaced by their defaults
    QList<PostoTipico> titolari;        // eleven places in role order: element n - 1 is place n
    QList<PostoTipico> panchina;        // the reserves in role order, only players found
    QList<RigaRosa> rosa;               // the roster sorted role by role (element 0 empty)
    QList<qint16> pesi;                 // the weight of each roster entry, same positions
};

// `rosa` as CaricaRosa gives it; `formazioni` one line-up per match of the team, in the
// order of the team's matches (each as CaricaPosizioniFormazioniSquadra gives it, empty for
// a match without one); `moduli` the league's formations by defenders, midfielders,
// forwards. `avanzamento`, when set, hears the number of matches weighed after each. An
// empty roster gives the default formation and no players.
FormazioneTipica CalcolaFormazioneTipica(const QList<RigaRosa> &rosa,
                                         const QList<QList<PosizioneFormazione>> &formazioni,
                                         const QList<cModulo> &moduli, ConteggiRuoli riserve,
                                         const std::function<void(int)> &avanzamento = {});

// The progress bar after match i of n: from 50 to 80 inside a refresh that shows its bar
// already, else from 0 to 100; halves round to even.
int AvanzamentoTipica(int i, int n, bool barraGiaVisibile);

} // namespace qvr
