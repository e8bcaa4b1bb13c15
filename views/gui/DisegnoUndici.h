#pragma once
// What the windows that show an eleven share (the Top & Flop window, the team window's
// line-up tab): the grids of the starters and the reserves, and the shirts on the pitch.
#include "views/topflop/UndiciTopFlop.h"

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

namespace qvr {

struct MagliaPosizione;

namespace grid {
class Grid;
class GridView;
} // namespace grid

// Six columns: "R", "Nome (Squadra)", "Media", "Tess", then the owners as stored and the
// player's ID, both hidden; no rows yet, read-only.
void PreparaGrigliaUndici(grid::GridView *griglia);
// One row per entry, each cell static text in the role's colour: the letter and the value
// centred, the owners in italics, the name in bold where `nomeGrassetto`. The names of ordinary
// length show whole, the owners take what the names and the figures leave, a longer name ending
// in "…" with its tip.
void ScriviRigheUndici(grid::GridView *griglia, const QList<RigaUndici> &righe, bool nomeGrassetto);

// The shirt of a place without a player: the plain shape (the catalogue's second) in light
// grey; a null picture when the catalogue has no second shape.
QPixmap MagliaVuota(const QList<QPair<qint32, QString>> &forme, const QString &cartellaProgramma);
// The shirt `maglia` asks for, drawn from the shapes catalogue `forme` (ID, template); a null
// picture when its shape is not in the catalogue or cannot be drawn.
QPixmap DisegnaMaglia(const MagliaPosizione &maglia, const QList<QPair<qint32, QString>> &forme,
                      const QString &cartellaProgramma);

} // namespace qvr
