#pragma once
// Sorting the entries of one role of a roster by a parallel list of scores, highest first,
// each score moving with its entry. Equal scores go by ascending player ID, so the order of
// a tie never depends on the names the roster was sorted by.
//
// Both lists are 1-based (element 0 unused), as CaricaRosa gives the roster.
#include <QList>

namespace qvr {

struct RigaRosa;

// Sorts the run of entries of role `ruolo` (1 to 4); the roster being grouped by role, the
// run holds exactly the role's entries. A role with no entry leaves both lists as they are.
void OrdinaRuolo(int ruolo, QList<RigaRosa> &rosa, QList<qint16> &punteggi);

// Sorts positions `primo` to `ultimo` (a quicksort around the middle position's key).
void OrdinaIntervallo(QList<RigaRosa> &rosa, QList<qint16> &punteggi, qsizetype primo, qsizetype ultimo);

} // namespace qvr
