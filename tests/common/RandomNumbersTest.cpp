#include "common/RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>

using namespace qvr;

TEST(NumeroCasuale, StaysFromOneToN)
{
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(NumeroCasuale(1), 1);
        EXPECT_EQ(NumeroCasuale(0), 1);
    }
    std::set<qint32> seen;
    for (int i = 0; i < 2000; ++i) {
        const qint32 n = NumeroCasuale(6);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 6u);

    // Calls in quick succession do not repeat each other, as a clock seed per call would.
    std::set<qint32> names;
    for (int i = 0; i < 100; ++i)
        names.insert(NumeroCasuale(9999999));
    EXPECT_GT(names.size(), 95u);
}

TEST(GeneraIDCasuale, NonZeroInRangeAndNeverRepeated)
{
    std::set<qint32> ids;
    for (int i = 0; i < 20000; ++i) {
        const qint32 id = GeneraIDCasuale();
        ASSERT_NE(id, 0);
        ASSERT_GE(id, -2147483640);
        ASSERT_LE(id, 2147483400);
        ASSERT_TRUE(ids.insert(id).second) << "id given twice: " << id;
    }
    EXPECT_TRUE(*ids.begin() < 0 && *ids.rbegin() > 0);
}
