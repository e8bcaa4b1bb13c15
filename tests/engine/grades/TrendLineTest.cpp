// The trend line: the special cases of none, one and two values, and least-squares slopes
// and intercepts checked against values worked out by hand.
#include "engine/grades/TrendLine.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

struct CasoAndamento
{
    QList<double> y;
    QList<double> x;
    double intercetta;
    double pendenza;
};

class TrendLineTest : public ::testing::TestWithParam<CasoAndamento>
{
};

} // namespace

TEST_P(TrendLineTest, FitsTheLine)
{
    const CasoAndamento &c = GetParam();
    double a = 99, b = 99;
    CalcolaAndamento(c.y, c.x, a, b);
    EXPECT_NEAR(a, c.intercetta, 1e-12);
    EXPECT_NEAR(b, c.pendenza, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TrendLineTest,
    ::testing::Values(CasoAndamento{{}, {}, 0, 0}, CasoAndamento{{6.5}, {1}, 6.5, 0},
                      // Two values: the abscissae are not read.
                      CasoAndamento{{6, 7}, {10, 40}, 6, 1}, CasoAndamento{{6, 7, 8}, {1, 2, 3}, 5, 1},
                      CasoAndamento{{6.5, 5, 7}, {1, 2, 3}, 17.0 / 3, 0.25},
                      CasoAndamento{{5, 5.5, 6, 7}, {1, 2, 3, 4}, 4.25, 0.65},
                      CasoAndamento{{6, 6, 6, 6}, {1, 2, 3, 4}, 6, 0},
                      // Equal abscissae: no slope, the mean as intercept.
                      CasoAndamento{{6, 7, 8}, {2, 2, 2}, 7, 0}));

TEST(Andamento, UsesTheOrdinalsOfTheKeptValues)
{
    EXPECT_DOUBLE_EQ(Andamento({6, 7, 8}), 1);
    EXPECT_DOUBLE_EQ(Andamento({}), 0);
    EXPECT_DOUBLE_EQ(Andamento({66, 74}), 8);
    EXPECT_NEAR(Andamento({69, 69, 71, 71}), 0.8, 1e-12);
}

} // namespace qvr::test
