#include "common/ReproducibleDraw.h"

#include <gtest/gtest.h>

#include <set>

using namespace qvr;

TEST(SorteggioRiproducibile, SameInputsGiveTheSameSequence)
{
    SorteggioRiproducibile a(123456, 42, u"rigori");
    SorteggioRiproducibile b(123456, 42, u"rigori");
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(a.prossimo(), b.prossimo());
    EXPECT_EQ(Sorteggia(-7, 9, u"girone"), Sorteggia(-7, 9, u"girone"));
}

TEST(SorteggioRiproducibile, EachInputChangesTheDraw)
{
    const double base = Sorteggia(123456, 42, u"rigori");
    EXPECT_NE(base, Sorteggia(123457, 42, u"rigori"));
    EXPECT_NE(base, Sorteggia(123456, 43, u"rigori"));
    EXPECT_NE(base, Sorteggia(123456, 42, u"gironi"));
}

TEST(SorteggioRiproducibile, StaysInRangeAndSpreadsOverIt)
{
    std::set<qint32> visti;
    for (qint64 oggetto = 1; oggetto <= 600; ++oggetto) {
        const double r = Sorteggia(99, oggetto, u"rigori");
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        SorteggioRiproducibile s(99, oggetto, u"dado");
        const qint32 d = s.prossimoIntero(6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        visti.insert(d);
    }
    EXPECT_EQ(visti.size(), 6u);
    SorteggioRiproducibile s(1, 1, u"x");
    EXPECT_EQ(s.prossimoIntero(0), 1);
}
