#pragma once
// Where the players of an eleven stand on a drawn pitch: the sixteen formations with the
// place of each position as fractions of the pitch's width and height (the shirt's centre),
// the goalkeeper near the bottom edge, and the sizes of shirts and texts, which follow the
// chosen text size and not the pitch. Used by the Top & Flop window and the team window.
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qvr {

// The goalkeeper's place in every formation.
inline constexpr QPointF kPostoPortiere{0.5, 0.8565};

// The places of positions 2 to 11 (element 0 is position 2) for a formation key
// "D - C - A"; nullopt for a key outside the table.
std::optional<std::array<QPointF, 10>> PostiFormazione(const QString &chiave);
// The sixteen keys, in the table's order.
const std::array<QString, 16> &ChiaviFormazioni();

// The role of position 1 to 11 in a formation of `difensori` and `centrocampisti`:
// 1 P, 2 D, 3 C, 4 A.
int RuoloPosizione(int posizione, int difensori, int centrocampisti);

// The text sizes of a pitch for a chosen size s (0: the default): the name size, s or 8,
// and the value size, two less but at least 1.
struct DimensioniTesto
{
    int nome = 8;
    int valore = 6;
};
DimensioniTesto DimensioniDaScelta(int dimensione);

// A shirt's side at a name size: 32 pixels at 8 points, in proportion otherwise.
int LatoMaglia(int dimensioneNome);

// The texts' rectangles moved sideways, as little as they can, so that no two texts of
// different places cover each other: on a small pitch a long name, or a value with its club,
// reaches into a text of the next row. `posti[k]` is the place of `testi[k]`; a pair splits
// its overlap, and no text is pushed past the pitch's edges at 0 and `larghezza`.
std::vector<QRect> TestiSeparati(std::vector<QRect> testi, const std::vector<int> &posti, int larghezza);

// Whether a text still covers one of another place, or passes the pitch's edge at 0 or
// `larghezza`: TestiSeparati found no room for it.
bool TestiAncoraSovrapposti(const std::vector<QRect> &testi, const std::vector<int> &posti, int larghezza);

// The widest each text may be, centred on its place's `centri[k]`, when the texts as written
// do not fit: inside the pitch, and no further than halfway to the centre of any text of
// another place at its height. Texts so wide, centred, cover neither each other nor the edge.
std::vector<int> LarghezzeTesti(const std::vector<QRect> &testi, const std::vector<int> &centri,
                                const std::vector<int> &posti, int larghezza);

} // namespace qvr
