#pragma once
// The rows of the team window's three roster grids (current roster, released players,
// injured list): the texts of the ten data columns, the role letter and colour, the non-EU
// italics, and the columns each grid hides.
#include <QList>
#include <QString>

#include <array>

namespace qvr {

struct RigaRosa;

enum class GrigliaRosa { Rosa, Ceduti, Infortunati };

// Column 4 of a grid for a contract code: the released and injured grids show a
// replacement (-1) as the number, the injured grid a loan (-2) as the number too.
QString TestoContrattoGriglia(GrigliaRosa griglia, qint16 annoDiContratto);

struct RigaGrigliaRosa
{
    QString intestazione;          // the role letter, empty outside 1 to 4
    std::array<QString, 10> celle; // columns 1 to 10 (element 0 is column 1)
    qint32 colore = -1;            // the role's colour as 0xRRGGBB (ColoreRuolo); -1 the default
    bool corsivo = false;
};

// `maxExtracomunitari` -1 means no limit: then no row is in italics.
RigaGrigliaRosa RigaGriglia(GrigliaRosa griglia, const RigaRosa &voce, qint16 maxExtracomunitari);
// One row per entry of a loader's list (element 0 is skipped), in its order.
QList<RigaGrigliaRosa> RigheGriglia(GrigliaRosa griglia, const QList<RigaRosa> &voci, qint16 maxExtracomunitari);

// The data columns (1 to 10) the grid hides: those that never show a value and those the
// league's economy style leaves out.
QList<int> ColonneNascoste(GrigliaRosa griglia, bool stileGazzetta);

} // namespace qvr
