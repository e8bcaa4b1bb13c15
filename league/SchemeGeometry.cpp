/*
 * Works out the lines and frames of a scheme from box places and passes, in three phases over the
 * same input. Arrows between groups come first, then the frames, then the lines leaving the
 * frames, which need the second phase's result. The choice between right-angled and straight paths
 * reaches the first phase only. Lookups go through hashes of list positions, valid because the
 * input is not changed during a run.
 */
#include "league/SchemeGeometry.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Beyond this distance between departure and destination an arrow turns once, else it runs
// out to the right, across and back in from the left.
constexpr double kScarto = 100;
// The frame reaches past its boxes: more on the left and at the top, where its button sits.
constexpr double kMargineFrameAlto = 300;
constexpr double kMargineFrameBasso = 50;

// Gives the position in the list, not a copy of the box. Should an ID occur twice, the later box
// wins, as insert overwrites.
QHash<qint32, int> boxPerGirone(const QList<BoxSchema> &box)
{
    QHash<qint32, int> indice;
    indice.reserve(box.size());
    for (int i = 0; i < box.size(); ++i)
        indice.insert(box[i].IDGirone, i);
    return indice;
}

// Segments are appended from the destination back to the departure, so the first one always enters
// the destination.
void freccia(QList<SegmentoSchema> &linee, const BoxSchema &s, const BoxSchema &d, bool angoloRetto)
{
    if (!angoloRetto) {
        linee.append({s.right(), s.mid(), d.left, d.mid(), true});
        return;
    }
    // The test is strict: a destination exactly 100 to the right still takes the five-segment
    // path. With a right edge at 1000 and a destination at 1400, the turn is at 1200.
    if (d.left > s.right() + kScarto) {
        const double xm = s.right() + (d.left - s.right()) / 2;
        linee.append({xm, d.mid(), d.left, d.mid(), true});
        linee.append({xm, s.mid(), xm, d.mid(), true});
        linee.append({s.right(), s.mid(), xm, s.mid(), true});
        return;
    }
    // The crossing height is the destination's middle moved by half the difference of the tops.
    // Destination top 1000, height 612 and departure top 2000 give 1806, halfway between the
    // middles when the heights are equal.
    const double ym = d.top + d.height / 2 + (s.top - d.top) / 2;
    linee.append({d.left - kScarto, d.mid(), d.left, d.mid(), true});
    linee.append({d.left - kScarto, ym, d.left - kScarto, d.mid(), true});
    linee.append({s.right() + kScarto, ym, d.left - kScarto, ym, true});
    linee.append({s.right() + kScarto, s.mid(), s.right() + kScarto, ym, true});
    linee.append({s.right(), s.mid(), s.right() + kScarto, s.mid(), true});
}

DisegnoSchema disegna(const IngressoDisegno &in, bool angoloRetto)
{
    DisegnoSchema out;
    const QHash<qint32, int> box = boxPerGirone(in.box);

    // Phase 1: the passes between this league's groups, taken box by box of their destination.
    QHash<qint32, QList<int>> entranti;
    // Indexes are kept in pass order under each destination. A destination without a box is never
    // looked up below, so its passes drop out.
    for (int i = 0; i < in.passaGirone.size(); ++i) {
        const cPassaGirone &p = in.passaGirone[i];
        if (p.IDLegaDest == 0 && p.IDLegaPart == 0)
            entranti[p.IDGirDest].append(i);
    }
    for (const BoxSchema &d : in.box) {
        const auto it = entranti.constFind(d.IDGirone);
        if (it == entranti.cend())
            continue;
        for (int i : *it) {
            // A missing departure gives one hidden segment from 0, 0 in both modes, never a path
            // of three or five.
            const auto s = box.constFind(in.passaGirone[i].IDGirPart);
            if (s == box.cend())
                out.lineaGirone.append({0, 0, d.left, d.mid(), false});
            else
                freccia(out.lineaGirone, in.box[*s], d, angoloRetto);
        }
    }

    // Phase 2: a frame around the boxes of each group of groups.
    QHash<qint32, qint32> gruppoDelGirone;
    // Groups outside any group of groups stay out of the hash, and the lookup below then returns 0
    // for them.
    for (const cGirone &g : in.gironi)
        if (g.IDGruppo != 0)
            gruppoDelGirone.insert(g.ID, g.IDGruppo);
    QHash<qint32, int> cornice;
    for (const cGruppo &g : in.gruppi) {
        // Starting values for a running minimum and maximum, replaced by the first member box. If
        // no box belongs to the group, the height is held at 0 below and the frame is still
        // appended, so the third phase finds it.
        double left = 100000, top = 100000, right = 0, bottom = 0;
        for (const BoxSchema &b : in.box) {
            if (gruppoDelGirone.value(b.IDGirone) != g.ID)
                continue;
            left = std::min(left, std::round(b.left));
            top = std::min(top, std::round(b.top));
            right = std::max(right, std::round(b.right()));
            bottom = std::max(bottom, std::round(b.top + b.height));
        }
        left -= kMargineFrameAlto;
        top -= kMargineFrameAlto;
        right += kMargineFrameBasso;
        bottom += kMargineFrameBasso;
        CorniceGruppo c;
        c.IDGruppo = g.ID;
        c.left = left;
        c.top = top;
        c.height = bottom - top > 0 ? bottom - top : 0;
        c.width = right - left;
        // The size before the append is the index the frame is about to get. An index stays good
        // when the list grows, where a pointer might not.
        cornice.insert(g.ID, int(out.rectGruppo.size()));
        out.rectGruppo.append(c);
    }

    // Phase 3: from a frame to the box of each pass from its group of groups; always straight.
    for (const cPassaGruppo &q : in.passaGruppo) {
        if (q.IDLegaDest != 0 || q.IDLegaPart != 0)
            continue;
        const auto d = box.constFind(q.IDGirDest);
        if (d == box.cend())
            continue;
        const BoxSchema &dest = in.box[*d];
        const auto f = cornice.constFind(q.IDGruppoPart);
        if (f == cornice.cend()) {
            out.lineaGruppo.append({0, 0, dest.left, dest.mid(), false});
        } else {
            const CorniceGruppo &c = out.rectGruppo[*f];
            out.lineaGruppo.append({c.right(), c.mid(), dest.left, dest.mid(), true});
        }
    }
    return out;
}

} // namespace THIS_FILE
} // namespace

DisegnoSchema DisegnaPassaggiAdAngoloRetto(const IngressoDisegno &ingresso)
{
    return THIS_FILE::disegna(ingresso, true);
}

DisegnoSchema DisegnaPassaggiDiretti(const IngressoDisegno &ingresso)
{
    return THIS_FILE::disegna(ingresso, false);
}

// The maxima start at 0, so boxes at negative places cannot shrink the area. One box of 2712 x 612
// at 10, 0 gives 3222 x 1112.
DimensioneArea AdattaAreaSchema(const QList<BoxSchema> &box)
{
    double right = 0, bottom = 0;
    for (const BoxSchema &b : box) {
        right = std::max(right, std::round(b.right()));
        bottom = std::max(bottom, std::round(b.top + b.height));
    }
    return {right + 500, bottom + 500};
}

} // namespace qvr
