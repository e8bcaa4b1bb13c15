// The drawing of a scheme from its boxes and passes, as a pure function.
#include "league/SchemeGeometry.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

constexpr double W = 2712;
constexpr double H = 612;

BoxSchema box(qint32 girone, double left, double top)
{
    return {girone, left, top, W, H};
}

cPassaGirone passa(qint32 da, qint32 a, qint32 legaPart = 0, qint32 legaDest = 0)
{
    cPassaGirone p;
    p.IDGirPart = da;
    p.IDGirDest = a;
    p.Xesimo = 1;
    p.IDLegaPart = legaPart;
    p.IDLegaDest = legaDest;
    return p;
}

cGirone girone(qint32 id, qint32 gruppo = 0)
{
    cGirone g;
    g.ID = id;
    g.IDGruppo = gruppo;
    return g;
}

} // namespace

TEST(SchemeGeometry, ARightAngledArrowTurnsOnceWhenTheDestinationIsFarEnoughToTheRight)
{
    struct Caso
    {
        const char *nome;
        double leftDestinazione;
        int segmenti;
    };
    const Caso casi[] = {{"288 twips apart", 3000, 3}, {"exactly 100 apart", 2812, 5}, {"to the left", -1000 + 500, 5}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        IngressoDisegno in;
        in.box = {box(1, 0, 0), box(2, c.leftDestinazione, 1000)};
        in.passaGirone = {passa(1, 2)};
        const DisegnoSchema d = DisegnaPassaggiAdAngoloRetto(in);
        ASSERT_EQ(d.lineaGirone.size(), c.segmenti);
        const SegmentoSchema &primo = d.lineaGirone.first();
        const SegmentoSchema &ultimo = d.lineaGirone.last();
        // Into the middle of the destination's left edge, out of the middle of the departure's right edge.
        EXPECT_EQ(primo.x2, c.leftDestinazione);
        EXPECT_EQ(primo.y2, 1000 + H / 2);
        EXPECT_EQ(ultimo.x1, W);
        EXPECT_EQ(ultimo.y1, H / 2);
        // Each segment ends where the one taken before it starts: no gaps.
        for (int i = 1; i < d.lineaGirone.size(); ++i) {
            EXPECT_EQ(d.lineaGirone[i].x2, d.lineaGirone[i - 1].x1) << i;
            EXPECT_EQ(d.lineaGirone[i].y2, d.lineaGirone[i - 1].y1) << i;
        }
    }
}

TEST(SchemeGeometry, TheThreeSegmentPathTurnsHalfwayAndTheFiveSegmentPathRunsAtMidHeight)
{
    IngressoDisegno in;
    in.box = {box(1, 0, 0), box(2, 3000, 1000)};
    in.passaGirone = {passa(1, 2)};
    DisegnoSchema d = DisegnaPassaggiAdAngoloRetto(in);
    ASSERT_EQ(d.lineaGirone.size(), 3);
    EXPECT_EQ(d.lineaGirone[0], (SegmentoSchema{2856, 1306, 3000, 1306, true}));
    EXPECT_EQ(d.lineaGirone[1], (SegmentoSchema{2856, 306, 2856, 1306, true}));
    EXPECT_EQ(d.lineaGirone[2], (SegmentoSchema{2712, 306, 2856, 306, true}));

    // A destination to the left of its departure: out 100 twips right, across at ym, in from 100 left.
    in.box = {box(1, 4000, 2000), box(2, 100, 0)};
    d = DisegnaPassaggiAdAngoloRetto(in);
    ASSERT_EQ(d.lineaGirone.size(), 5);
    const double ym = 0 + H / 2 + (2000 - 0) / 2.0;
    EXPECT_EQ(d.lineaGirone[0], (SegmentoSchema{0, 306, 100, 306, true}));
    EXPECT_EQ(d.lineaGirone[2], (SegmentoSchema{6812, ym, 0, ym, true}));
    EXPECT_EQ(d.lineaGirone[4], (SegmentoSchema{6712, 2306, 6812, 2306, true}));
}

TEST(SchemeGeometry, TheStraightStyleDrawsOneSegmentPerPass)
{
    IngressoDisegno in;
    in.box = {box(1, 0, 0), box(2, 3000, 1000), box(3, 0, 2000)};
    in.passaGirone = {passa(1, 2), passa(3, 2)};
    const DisegnoSchema d = DisegnaPassaggiDiretti(in);
    ASSERT_EQ(d.lineaGirone.size(), 2);
    // Two passes into one box both end at the middle of its left edge.
    EXPECT_EQ(d.lineaGirone[0], (SegmentoSchema{W, H / 2, 3000, 1306, true}));
    EXPECT_EQ(d.lineaGirone[1], (SegmentoSchema{W, 2306, 3000, 1306, true}));
    EXPECT_EQ(DisegnaPassaggi(in, true).lineaGirone.size(), 6);
}

TEST(SchemeGeometry, PassesThatCannotBeDrawnTakeAHiddenSegmentOrNone)
{
    IngressoDisegno in;
    in.box = {box(1, 0, 0), box(2, 3000, 0)};
    in.passaGirone = {
        passa(77, 2),        // from a group with no box (another competition): one hidden segment
        passa(1, 2, 5, 0),   // from another league: not drawn
        passa(1, 2, 0, 5),   // into another league: not drawn
        passa(1, 88),        // into a group with no box: not drawn
    };
    const DisegnoSchema d = DisegnaPassaggiAdAngoloRetto(in);
    ASSERT_EQ(d.lineaGirone.size(), 1);
    EXPECT_FALSE(d.lineaGirone[0].visibile);
}

TEST(SchemeGeometry, AFrameReachesPastItsBoxesAndCarriesItsButtonInTheCorner)
{
    IngressoDisegno in;
    in.box = {box(1, 10, 0)};
    in.gironi = {girone(1, 7)};
    in.gruppi = {cGruppo{7, QStringLiteral("Fase finale")}};
    DisegnoSchema d = DisegnaPassaggiDiretti(in);
    ASSERT_EQ(d.rectGruppo.size(), 1);
    const CorniceGruppo &c = d.rectGruppo[0];
    EXPECT_EQ(c.IDGruppo, 7);
    EXPECT_EQ(c.left, -290);
    EXPECT_EQ(c.top, -300);
    EXPECT_EQ(c.width, 3062);
    EXPECT_EQ(c.height, 962);
    EXPECT_EQ(c.pulsanteLeft(), -285);
    EXPECT_EQ(c.pulsanteTop(), -295);

    // Two members: the frame spans both, whole twips.
    in.box = {box(1, 10.4, 0), box(2, 5000, 3000.6)};
    in.gironi = {girone(1, 7), girone(2, 7)};
    d = DisegnaPassaggiDiretti(in);
    EXPECT_EQ(d.rectGruppo[0].left, -290);
    EXPECT_EQ(d.rectGruppo[0].width, 5000 + W + 50 + 290);
    EXPECT_EQ(d.rectGruppo[0].height, 3001 + H + 50 + 300);
}

TEST(SchemeGeometry, AGroupOfGroupsPassRunsFromTheFrameToTheBoxAndHidesWithoutAFrame)
{
    IngressoDisegno in;
    in.box = {box(1, 500, 500), box(2, 5000, 500)};
    in.gironi = {girone(1, 7), girone(2)};
    in.gruppi = {cGruppo{7, QStringLiteral("Nord")}};
    cPassaGruppo q;
    q.IDGruppoPart = 7;
    q.IDGirDest = 2;
    cPassaGruppo senzaCornice = q;
    senzaCornice.IDGruppoPart = 8;
    cPassaGruppo altraLega = q;
    altraLega.IDLegaDest = 3;
    in.passaGruppo = {q, senzaCornice, altraLega};
    for (const bool retto : {true, false}) {
        const DisegnoSchema d = DisegnaPassaggi(in, retto);
        ASSERT_EQ(d.lineaGruppo.size(), 2);
        const CorniceGruppo &c = d.rectGruppo[0];
        EXPECT_EQ(d.lineaGruppo[0], (SegmentoSchema{c.right(), c.mid(), 5000, 806, true}));
        EXPECT_FALSE(d.lineaGruppo[1].visibile);
    }
}

TEST(SchemeGeometry, TheAreaIsTheBoxesFarEdgesPlus500)
{
    EXPECT_EQ(AdattaAreaSchema({}).width, 500);
    EXPECT_EQ(AdattaAreaSchema({}).height, 500);
    const DimensioneArea a = AdattaAreaSchema({box(1, 10, 0), box(2, 4000.4, 1224)});
    EXPECT_EQ(a.width, 4000 + W + 500);
    EXPECT_EQ(a.height, 1224 + H + 500);
}

} // namespace qvr::test
