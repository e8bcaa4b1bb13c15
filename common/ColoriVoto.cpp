/*
 * Colours grid cells by grade. A grade and its role are turned into a colour pair, the pair into
 * two packed colour values, and these are set on the grid's current cell. The block routines
 * instead select a rectangle, act on it and leave block mode again. The selection is state of the
 * grid itself, so it must be set before the colours or the action.
 */
#include "common/ColoriVoto.h"

#include "common/settings/Opzioni.h"
#include "platform/grid/Grid.h"

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint32 rgb(int r, int g, int b)
{
    // Red is in the low byte: (0, 128, 128) gives 0x808000, and (128, 0, 0) gives 128.
    return qint32(r | (g << 8) | (b << 16));
}

void colora(grid::Grid &griglia, qint32 colonna, qint32 riga, CoppiaColori coppia)
{
    const ColoriCella c = ColoriDellaCoppia(coppia);
    griglia.setCol(colonna);
    griglia.setRow(riga);
    griglia.setForeColor(grid::Colour(c.testo));
    griglia.setBackColor(grid::Colour(c.sfondo));
}

// Leaves block mode on; the caller must switch it off when done, or later settings would still
// address the block.
void blocco(grid::Grid &griglia, qint32 colonna, qint32 riga, qint32 colonna2, qint32 riga2)
{
    griglia.setCol(colonna);
    griglia.setRow(riga);
    griglia.setCol2(colonna2);
    griglia.setRow2(riga2);
    griglia.setBlockMode(true);
}

} // namespace THIS_FILE
} // namespace

ColoriCella ColoriDellaCoppia(CoppiaColori coppia)
{
    constexpr qint32 bianco = THIS_FILE::rgb(255, 255, 255);
    switch (coppia) {
    case CoppiaColori::Verde:
        return {THIS_FILE::rgb(0, 128, 0), bianco};
    case CoppiaColori::Azzurro:
        return {THIS_FILE::rgb(0, 128, 128), bianco};
    case CoppiaColori::Rosso:
        return {THIS_FILE::rgb(128, 0, 0), bianco};
    case CoppiaColori::Oliva:
        return {THIS_FILE::rgb(128, 128, 0), bianco};
    case CoppiaColori::Normale:
        // Shares the return below with values outside the enumeration.
        break;
    }
    return {bianco, THIS_FILE::rgb(0, 0, 0)};
}

CoppiaColori ScegliCoppiaVoto(const Opzioni &opzioni, int ruolo, double valore)
{
    const int i = ruolo - 1;
    if (i < 0 || i > 3)
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    // Order matters, since the first match wins. With thresholds 7, 6.5 and 5, a 6.5 is teal, 5.5
    // plain and exactly 5 red. A NaN fails all three tests and ends up red.
    if (valore >= opzioni.VerdeSeMaggioreDi[i])
        return CoppiaColori::Verde;
    if (valore >= opzioni.AzzurroSeMaggioreDi[i])
        return CoppiaColori::Azzurro;
    if (valore > opzioni.RossoSeMinoreDi[i])
        return CoppiaColori::Normale;
    return CoppiaColori::Rosso;
}

void ColoraCellaRosso(grid::Grid &g, qint32 c, qint32 r) { THIS_FILE::colora(g, c, r, CoppiaColori::Rosso); }
void ColoraCellaOliva(grid::Grid &g, qint32 c, qint32 r) { THIS_FILE::colora(g, c, r, CoppiaColori::Oliva); }

void ColoraCellaVoto(grid::Grid &griglia, qint32 colonna, qint32 riga, qint16 ruolo, double valore,
                     const Opzioni &opzioni)
{
    // The pair is chosen before colora runs, so a bad role throws with the grid's current cell
    // unchanged.
    THIS_FILE::colora(griglia, colonna, riga, ScegliCoppiaVoto(opzioni, ruolo, valore));
}

void ColoraBloccoNormale(grid::Grid &griglia, qint32 colonna, qint32 riga, qint32 colonna2, qint32 riga2)
{
    THIS_FILE::blocco(griglia, colonna, riga, colonna2, riga2);
    griglia.setForeColor(grid::colour::Black);
    griglia.setBackColor(grid::colour::White);
    griglia.setBlockMode(false);
}

void ApplicaAzioneBlocco(grid::Grid &griglia, qint32 colonna, qint32 riga, qint32 colonna2, qint32 riga2)
{
    THIS_FILE::blocco(griglia, colonna, riga, colonna2, riga2);
    // Must run while block mode is still on, to cover the whole rectangle.
    griglia.setAction(grid::ActionClearText);
    griglia.setBlockMode(false);
}

} // namespace qvr
