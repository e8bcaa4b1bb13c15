/*
 * Supplies the drawing of an eleven with places, roles, sizes and text rectangles. A formation key
 * selects ten places as fractions of the pitch, and RuoloPosizione tells which role each position
 * has in the same numbering. The texts are then handled in pixels: TestiSeparati shifts them
 * sideways, TestiAncoraSovrapposti tells whether that was enough, and LarghezzeTesti gives the
 * widths to cut them to when it was not. These three take parallel vectors, where element k of
 * each belongs to the same text, and `posti` must be as long as `testi`.
 */
#include "views/topflop/FormazioniCampo.h"

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

struct Formazione
{
    QString chiave;
    std::array<QPointF, 10> posti; // positions 2 to 11
};

// The left and right places are deliberately not symmetric about the middle (0.199 and
// 0.788, 0.216 and 0.771), and the right-hand defender of 3-2-5 stands at 0.787: the
// shirts of the pitch picture were placed by eye on it.
const std::array<Formazione, 16> &tabella()
{
    // Each row runs from the defence to the attack, with y falling towards the top of the pitch.
    // The order matters, because RuoloPosizione derives the role from the position alone: in 4 - 3
    // - 3 the first four points are defenders, the next three midfielders, the last three
    // attackers.
    static const std::array<Formazione, 16> t{{
    {QStringLiteral("3 - 2 - 5"), {{{0.5, 0.736}, {0.199, 0.656}, {0.787, 0.656}, {0.314, 0.507}, {0.673, 0.507}, {0.265, 0.35}, {0.722, 0.35}, {0.232, 0.174}, {0.755, 0.174}, {0.5, 0.071}}}},
    {QStringLiteral("3 - 3 - 4"), {{{0.5, 0.736}, {0.199, 0.656}, {0.788, 0.656}, {0.5, 0.507}, {0.199, 0.381}, {0.788, 0.381}, {0.5, 0.255}, {0.199, 0.151}, {0.788, 0.151}, {0.5, 0.06}}}},
    {QStringLiteral("3 - 4 - 3"), {{{0.5, 0.736}, {0.199, 0.656}, {0.788, 0.656}, {0.297, 0.5}, {0.689, 0.5}, {0.199, 0.351}, {0.788, 0.351}, {0.5, 0.255}, {0.297, 0.105}, {0.689, 0.105}}}},
    {QStringLiteral("3 - 5 - 2"), {{{0.5, 0.736}, {0.199, 0.656}, {0.788, 0.656}, {0.5, 0.541}, {0.199, 0.461}, {0.788, 0.461}, {0.297, 0.3}, {0.689, 0.3}, {0.297, 0.105}, {0.689, 0.105}}}},
    {QStringLiteral("3 - 6 - 1"), {{{0.5, 0.736}, {0.199, 0.656}, {0.788, 0.656}, {0.5, 0.53}, {0.199, 0.449}, {0.788, 0.449}, {0.5, 0.339}, {0.183, 0.206}, {0.804, 0.206}, {0.5, 0.071}}}},
    {QStringLiteral("4 - 1 - 5"), {{{0.281, 0.736}, {0.706, 0.736}, {0.216, 0.541}, {0.771, 0.541}, {0.5, 0.461}, {0.199, 0.277}, {0.788, 0.277}, {0.5, 0.197}, {0.314, 0.071}, {0.673, 0.071}}}},
    {QStringLiteral("4 - 2 - 4"), {{{0.281, 0.736}, {0.706, 0.736}, {0.206, 0.541}, {0.781, 0.541}, {0.314, 0.387}, {0.673, 0.387}, {0.199, 0.209}, {0.788, 0.209}, {0.314, 0.06}, {0.673, 0.06}}}},
    {QStringLiteral("4 - 3 - 3"), {{{0.281, 0.736}, {0.706, 0.736}, {0.216, 0.541}, {0.771, 0.541}, {0.5, 0.461}, {0.216, 0.354}, {0.771, 0.354}, {0.5, 0.22}, {0.216, 0.083}, {0.771, 0.083}}}},
    {QStringLiteral("4 - 4 - 2"), {{{0.281, 0.736}, {0.706, 0.736}, {0.216, 0.571}, {0.771, 0.571}, {0.281, 0.404}, {0.706, 0.404}, {0.216, 0.255}, {0.771, 0.255}, {0.314, 0.083}, {0.673, 0.083}}}},
    {QStringLiteral("4 - 5 - 1"), {{{0.281, 0.736}, {0.706, 0.736}, {0.216, 0.571}, {0.771, 0.571}, {0.5, 0.495}, {0.216, 0.392}, {0.771, 0.392}, {0.297, 0.225}, {0.689, 0.225}, {0.5, 0.083}}}},
    {QStringLiteral("5 - 2 - 3"), {{{0.297, 0.736}, {0.689, 0.736}, {0.5, 0.61}, {0.199, 0.507}, {0.788, 0.507}, {0.281, 0.335}, {0.706, 0.335}, {0.199, 0.17}, {0.788, 0.17}, {0.5, 0.06}}}},
    {QStringLiteral("5 - 3 - 2"), {{{0.297, 0.736}, {0.689, 0.736}, {0.5, 0.61}, {0.199, 0.507}, {0.788, 0.507}, {0.5, 0.392}, {0.199, 0.277}, {0.788, 0.277}, {0.314, 0.105}, {0.673, 0.105}}}},
    {QStringLiteral("5 - 4 - 1"), {{{0.297, 0.736}, {0.689, 0.736}, {0.5, 0.61}, {0.199, 0.507}, {0.788, 0.507}, {0.297, 0.354}, {0.689, 0.354}, {0.216, 0.232}, {0.771, 0.232}, {0.5, 0.083}}}},
    {QStringLiteral("6 - 1 - 3"), {{{0.5, 0.759}, {0.199, 0.69}, {0.788, 0.69}, {0.5, 0.587}, {0.199, 0.478}, {0.788, 0.478}, {0.5, 0.369}, {0.5, 0.186}, {0.199, 0.083}, {0.788, 0.083}}}},
    {QStringLiteral("6 - 2 - 2"), {{{0.5, 0.759}, {0.199, 0.69}, {0.788, 0.69}, {0.5, 0.587}, {0.199, 0.478}, {0.788, 0.478}, {0.297, 0.312}, {0.689, 0.312}, {0.297, 0.083}, {0.689, 0.083}}}},
    {QStringLiteral("6 - 3 - 1"), {{{0.5, 0.759}, {0.199, 0.69}, {0.788, 0.69}, {0.5, 0.557}, {0.199, 0.488}, {0.788, 0.488}, {0.5, 0.344}, {0.216, 0.229}, {0.771, 0.229}, {0.5, 0.083}}}},
    }};
    return t;
}

} // namespace THIS_FILE
} // namespace

std::optional<std::array<QPointF, 10>> PostiFormazione(const QString &chiave)
{
    // The key is compared exactly, spaces included: "4 - 3 - 3" is found, "4-3-3" is not.
    for (const THIS_FILE::Formazione &f : THIS_FILE::tabella())
        if (f.chiave == chiave)
            return f.posti;
    return std::nullopt;
}

const std::array<QString, 16> &ChiaviFormazioni()
{
    // Copied once from the table on the first call, so keys and places cannot drift apart and the
    // returned reference stays valid.
    static const std::array<QString, 16> chiavi = [] {
        std::array<QString, 16> c;
        for (std::size_t k = 0; k < 16; ++k)
            c[k] = THIS_FILE::tabella()[k].chiave;
        return c;
    }();
    return chiavi;
}

int RuoloPosizione(int posizione, int difensori, int centrocampisti)
{
    if (posizione <= 1)
        return 1;
    // The goalkeeper is position 1, hence the 1 in each limit. With 4 defenders and 3 midfielders,
    // positions 2 to 5 give role 2, 6 to 8 give 3, and 9 onwards give 4.
    if (posizione <= 1 + difensori)
        return 2;
    if (posizione <= 1 + difensori + centrocampisti)
        return 3;
    return 4;
}

DimensioniTesto DimensioniDaScelta(int dimensione)
{
    if (dimensione == 0)
        return {8, 6};
    // The floor matters for sizes 1 and 2: size 2 would leave 0 for the value text and gets 1.
    return {dimensione, std::max(1, dimensione - 2)};
}

int LatoMaglia(int dimensioneNome)
{
    // Four pixels a point, so size 10 gives 40; a size of zero or less still gives a side of 1.
    return std::max(1, 32 * dimensioneNome / 8);
}

// Works on its own copy of the rectangles and changes only their x. Each round visits every pair
// and moves it at once, so later pairs of the round see the new positions.
std::vector<QRect> TestiSeparati(std::vector<QRect> testi, const std::vector<int> &posti, int larghezza)
{
    // Moving one pair apart can push a text into a third: a few rounds settle a pitch of
    // eleven places; what still overlaps after them has no room to move.
    constexpr int kGiri = 8;
    const std::size_t n = testi.size();
    for (int giro = 0; giro < kGiri; ++giro) {
        bool mosso = false;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                // Texts of the same place are allowed to overlap each other and are not parted.
                if (posti[i] == posti[j])
                    continue;
                const QRect comune = testi[i].intersected(testi[j]);
                if (comune.isEmpty())
                    continue;
                // The text whose centre lies further left goes left; with equal centres it is the
                // one with the lower index, so the direction is always defined.
                const bool iASinistra = testi[i].center().x() <= testi[j].center().x();
                QRect &sinistro = iASinistra ? testi[i] : testi[j];
                QRect &destro = iASinistra ? testi[j] : testi[i];
                const int sovrapposto = comune.width();
                const int spazioSinistra = std::max(0, sinistro.left());
                // QRect::right() is the last pixel inside the rectangle, so the last one allowed
                // is larghezza - 1. The room is never negative, even for a text already past the
                // edge.
                const int spazioDestra = std::max(0, larghezza - 1 - destro.right());
                // Half each; what one side has no room for goes to the other.
                int aSinistra = std::min(sovrapposto / 2, spazioSinistra);
                // With a width of 100 and texts at 10 to 59 and 50 to 97, the overlap is 10. The
                // left text is first given 5, the right one has room for only 2, and the next line
                // raises the left share to 8: they end at 2 to 51 and 52 to 99. An odd overlap
                // gives its spare pixel to the right.
                const int aDestra = std::min(sovrapposto - aSinistra, spazioDestra);
                aSinistra = std::min(sovrapposto - aDestra, spazioSinistra);
                if (aSinistra == 0 && aDestra == 0)
                    continue;
                sinistro.translate(-aSinistra, 0);
                destro.translate(aDestra, 0);
                mosso = true;
            }
        // A round without a move would repeat itself unchanged, so the rest are skipped.
        if (!mosso)
            break;
    }
    return testi;
}

bool TestiAncoraSovrapposti(const std::vector<QRect> &testi, const std::vector<int> &posti, int larghezza)
{
    for (std::size_t i = 0; i < testi.size(); ++i) {
        // The edges are tested too, as TestiSeparati moves only texts that overlap and leaves a
        // lone text past the edge where it is.
        if (testi[i].left() < 0 || testi[i].right() > larghezza - 1)
            return true;
        for (std::size_t j = i + 1; j < testi.size(); ++j)
            if (posti[i] != posti[j] && testi[i].intersects(testi[j]))
                return true;
    }
    return false;
}

std::vector<int> LarghezzeTesti(const std::vector<QRect> &testi, const std::vector<int> &centri,
                                const std::vector<int> &posti, int larghezza)
{
    std::vector<int> larghezze(testi.size());
    for (std::size_t i = 0; i < testi.size(); ++i) {
        // The limits start at the pitch's edges and only close in, so a text with no neighbour at
        // its height is bounded by the pitch alone.
        double sinistra = 0, destra = larghezza;
        for (std::size_t j = 0; j < testi.size(); ++j) {
            // Only texts at its height can meet it.
            if (posti[i] == posti[j] || testi[j].bottom() < testi[i].top() || testi[j].top() > testi[i].bottom())
                continue;
            // The midpoint is the same seen from either text, so both stop at one line. With
            // centres 50 and 90 on a width of 200 it is 70, and each text may be 2 * 20 - 1 = 39
            // wide.
            const double meta = (centri[i] + centri[j]) / 2.0;
            if (centri[j] < centri[i])
                sinistra = std::max(sinistra, meta);
            else if (centri[j] > centri[i])
                destra = std::min(destra, meta);
            // A text straight above another: no width parts them, the rows' heights do.
        }
        // A centred text grows equally on both sides, so the nearer limit decides. The pixel taken
        // off keeps neighbours from touching, and a centre outside the pitch gives 0.
        const double meta = std::min(centri[i] - sinistra, destra - centri[i]);
        larghezze[i] = std::max(0, int(std::floor(2 * meta)) - 1);
    }
    return larghezze;
}

} // namespace qvr
