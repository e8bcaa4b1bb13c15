#pragma once
// The pass over a player's season list shared by the player card's figures and the grades
// register's: the grade and points of each record come from the caller's rules, the events
// from a source selection code. Internal to engine/grades.
#include "engine/grades/PlayerFigures.h"

#include <functional>

namespace qvr {

struct RegolePassaggio
{
    // The grade of a record, and its fantasy points given that grade.
    std::function<double(const cPunteggio &)> voto;
    std::function<double(const cPunteggio &, double)> punti;
    // The code the goals, penalty goals and own goals are counted by (ConteggiPerCodice);
    // -1: none of the three is counted.
    int codiceEventi = -1;
};

FigureRegistro PassaStagione(const ListaStagione &stagione, const QList<qint16> &casa, const QList<qint16> &fuori,
                             int giocate, const RegolePassaggio &regole);

// The record of matchday m, or nullptr when the list holds none there.
inline const cPunteggio *punteggioDi(const ListaStagione &stagione, qsizetype m)
{
    return m >= 0 && m < stagione.size() && stagione[m] ? &*stagione[m] : nullptr;
}

} // namespace qvr
