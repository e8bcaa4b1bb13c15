#pragma once
// What the print routines read of the windows that call them, as plain values, so the
// routines run without a window: a display label is its text and text colour, a picture is
// its encoded image bytes, and a grid of a window is a small read-only table of texts and
// colours. The adapters at the end copy them from the windows' grids.
#include "platform/grid/Grid.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::output {

// A label of a window as the printout copies it.
struct CellaVisualizzata
{
    QString testo;
    grid::Colour colore = grid::colour::Black;
};

// One cell of a window's grid.
struct CellaSorgente
{
    QString testo;
    grid::Colour colore = grid::colour::Black; // text colour
    grid::Colour sfondo = grid::colour::White; // background colour
};

// A window's grid, read only: rows and columns count from 1; a cell beyond the rows or
// beyond a row's cells reads as an empty black-on-white cell.
class TabellaSorgente
{
public:
    // Appends a row whose cells start at column 1.
    void aggiungiRiga(QList<CellaSorgente> celle) { m_righe.append(std::move(celle)); }
    int righe() const { return int(m_righe.size()); }
    const CellaSorgente &cella(int colonna, int riga) const;
    QString testo(int colonna, int riga) const { return cella(colonna, riga).testo; }

    // The data cells of a grid: the text it shows, the text and background colours.
    static TabellaSorgente daGriglia(const grid::Grid &griglia);

private:
    QList<QList<CellaSorgente>> m_righe;
};

// One row of the line-up a line-up window shows for a team: rows 1 to 11 the starters,
// then the bench in bench order.
struct RigaFormazioneStampa
{
    QString codice;                   // the player's code, as shown
    QString nome;                     // name followed by the Serie A team, as shown
    QString idGiocatore;              // GiocatoreA.ID as text; empty for an empty place
    grid::Colour coloreRuolo = grid::colour::Black;
    QByteArray maglia;                // the shirt picture of the place
};

// One row of the team's roster as the line-up window lists it.
struct RigaRosaStampa
{
    QString codice;
    QString nome;                     // name followed by the Serie A team
    bool inFormazione = false;        // already a starter or on the bench (shown in silver)
};

// --- adapters from the line-up window's grids

// The line-up grid (column 1 the code, 2 name and team, 4 the identifier; the role colour
// as the background of the name cell for the starters and of the code cell for the bench),
// with the starters' pictures (element i - 1 for starter i) and the bench strip (row 1,
// column k the picture of bench place k).
QList<RigaFormazioneStampa> formazioneDaGriglie(const grid::Grid &grdForm, const QList<QByteArray> &maglieTitolari,
                                                const grid::Grid &grdPanc);
// The roster grid: a name in silver is a player already in the line-up.
QList<RigaRosaStampa> rosaDaGriglia(const grid::Grid &grdRosa);
// The penalty-takers grid: row k's column 2, the k-th taker's identifier, as element k - 1.
QStringList rigoristiDaGriglia(const grid::Grid &grdRig);

} // namespace qvr::output
