#pragma once
// Grade-cell colours: five fixed colour pairs for one cell of a grid, or of an in-memory
// table that stands in for a grid, and the choice of a pair for a grade from the three
// thresholds per role the user sets in the options (green at or above the first, teal at or
// above the second, plain above the third, red at or below it).
//
// The routines run once per cell while a window fills a grid: they allocate nothing.
// A role outside 1 to 4, or a table cell outside its table, raises the index error
// (RuntimeError 9) before anything is coloured.
#include "common/RuntimeError.h"
#include <iterator>

#include <QtGlobal>

#include <array>

namespace qvr {

namespace grid {
class Grid;
}

struct Opzioni;

enum class CoppiaColori { Verde, Azzurro, Rosso, Oliva, Normale };

struct ColoriCella
{
    qint32 sfondo;
    qint32 testo;
};

// The background and text colour of a pair (Windows colour values, red in the low byte).
ColoriCella ColoriDellaCoppia(CoppiaColori coppia);

// The pair for `valore` by the grade thresholds of `ruolo` (1 P, 2 D, 3 C, 4 A).
CoppiaColori ScegliCoppiaVoto(const Opzioni &opzioni, int ruolo, double valore);

// Grid routines: the cell (colonna, riga) becomes current; text colour, then background.
void ColoraCellaRosso(grid::Grid &griglia, qint32 colonna, qint32 riga);
void ColoraCellaOliva(grid::Grid &griglia, qint32 colonna, qint32 riga);
void ColoraCellaVoto(grid::Grid &griglia, qint32 colonna, qint32 riga, qint16 ruolo, double valore,
                     const Opzioni &opzioni);
// Black text on white over the block; the texts stay.
void ColoraBloccoNormale(grid::Grid &griglia, qint32 colonna, qint32 riga, qint32 colonna2, qint32 riga2);
// Empties the texts of the block; the colours stay.
void ApplicaAzioneBlocco(grid::Grid &griglia, qint32 colonna, qint32 riga, qint32 colonna2, qint32 riga2);

// Table routines, for a table indexed by row, then column, whose cells have the members
// ColoreTesto and ColoreSfondo (the grades register's table mode). Column and row come in
// this order, as to the grid routines.
template <typename Tabella>
void ImpostaColore(Tabella &tabella, qint32 colonna, qint32 riga, CoppiaColori coppia)
{
    if (riga < 0 || qsizetype(riga) >= qsizetype(std::size(tabella)) || colonna < 0
        || qsizetype(colonna) >= qsizetype(std::size(tabella[riga])))
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    const ColoriCella c = ColoriDellaCoppia(coppia);
    auto &cella = tabella[riga][colonna];
    cella.ColoreTesto = c.testo;
    cella.ColoreSfondo = c.sfondo;
}
template <typename T> void ImpostaColoreVerde(T &t, qint32 c, qint32 r) { ImpostaColore(t, c, r, CoppiaColori::Verde); }

template <typename Tabella>
void ColoraVotoInTabella(Tabella &tabella, qint32 colonna, qint32 riga, qint16 ruolo, double valore,
                         const Opzioni &opzioni)
{
    ImpostaColore(tabella, colonna, riga, ScegliCoppiaVoto(opzioni, ruolo, valore));
}

} // namespace qvr
