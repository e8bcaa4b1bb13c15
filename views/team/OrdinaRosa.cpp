/*
 * Sorts one role's stretch of a roster in place together with its scores. OrdinaRuolo finds the
 * first and last row of the role, and OrdinaIntervallo partitions that stretch around a pivot key
 * and calls itself on the two sides. Both lists are swapped in step, so a score keeps the index of
 * its entry.
 */
#include "views/team/OrdinaRosa.h"

#include "db/records/cTesserato.h"

#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

struct ChiaveRosa
{
    qint16 punteggio;
    qint32 id;
};

// True when `a` ranks before `b`.
bool Precede(ChiaveRosa a, ChiaveRosa b)
{
    if (a.punteggio != b.punteggio)
        return a.punteggio > b.punteggio;
    return a.id < b.id;
}

} // namespace THIS_FILE
} // namespace

void OrdinaIntervallo(QList<RigaRosa> &rosa, QList<qint16> &punteggi, qsizetype primo, qsizetype ultimo)
{
    auto chiave = [&](qsizetype k) { return THIS_FILE::ChiaveRosa{punteggi.at(k), rosa.at(k).IDGiocatore}; };
    qsizetype i = primo;
    qsizetype j = ultimo;
    // Held as a copy, because the swaps may move the pivot's own entry.
    const THIS_FILE::ChiaveRosa perno = chiave((primo + ultimo) / 2);
    while (i <= j) {
        while (THIS_FILE::Precede(chiave(i), perno))
            ++i;
        while (THIS_FILE::Precede(perno, chiave(j)))
            --j;
        if (i <= j) {
            std::swap(rosa[i], rosa[j]);
            std::swap(punteggi[i], punteggi[j]);
            // Stepping past equal keys too guarantees that the loop ends.
            ++i;
            --j;
        }
    }
    // Anything left between `j` and `i` equals the pivot and is already in place.
    if (primo < j)
        OrdinaIntervallo(rosa, punteggi, primo, j);
    if (i < ultimo)
        OrdinaIntervallo(rosa, punteggi, i, ultimo);
}

void OrdinaRuolo(int ruolo, QList<RigaRosa> &rosa, QList<qint16> &punteggi)
{
    qsizetype primo = 0;
    qsizetype ultimo = 0;
    for (qsizetype k = 1; k < rosa.size(); ++k) {
        if (rosa.at(k).Ruolo != ruolo)
            continue;
        // 0 can stand for "not found" because row 0 never holds an entry.
        if (primo == 0)
            primo = k;
        ultimo = k;
    }
    if (primo != 0)
        OrdinaIntervallo(rosa, punteggi, primo, ultimo);
}

} // namespace qvr
