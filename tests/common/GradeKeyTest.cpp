/*
 * Checks how CalcolaFinder packs the 25 values of a grade record into two integer keys. The tests
 * fill a Record, send it through keysOf and look at the Keys that come back. They cover fixed
 * results, a different key pair after a change to one value, flags whose sign does not count, and
 * refusal of values outside their range.
 */
#include "common/GradeKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

using namespace qvr;

namespace {

// The 25 values of a grade record, in the order CalcolaFinder takes them; all zero at start.
struct Record
{
    // The tests accept votes in half steps from -1 to 10 and speciale from -10 to 10, so zero lies
    // inside both ranges and a fresh Record is valid.
    double voto1 = 0, voto2 = 0, voto3 = 0, speciale = 0;
    qint16 gf1 = 0, gf2 = 0, gf3 = 0, gfr1 = 0, gfr2 = 0, gfr3 = 0, ag1 = 0, ag2 = 0, ag3 = 0;
    qint16 gs = 0, gsr = 0, assist = 0, golVittoria = 0, golPareggio = 0;
    qint16 def1 = 0, def2 = 0, def3 = 0, rigSba = 0, rigPar = 0, amm = 0, esp = 0;
};

// The outputs start at -7 and -9, which match none of the worked keys, so a refused call that
// still wrote to an output would show up.
struct Keys
{
    bool ok = false;
    qint32 finder1 = -7;
    qint32 finder2 = -9;
};

// The arguments go by position and neighbours share a type, so two swapped values would still
// compile; only the worked keys could reveal it.
Keys keysOf(const Record &r)
{
    Keys k;
    k.ok = CalcolaFinder(r.voto1, r.voto2, r.voto3, r.speciale, r.gf1, r.gf2, r.gf3, r.gfr1,
                         r.gfr2, r.gfr3, r.ag1, r.ag2, r.ag3, r.gs, r.gsr, r.assist,
                         r.golVittoria, r.golPareggio, r.def1, r.def2, r.def3, r.rigSba,
                         r.rigPar, r.amm, r.esp, k.finder1, k.finder2);
    return k;
}

using Change = std::function<void(Record &)>;

} // namespace

TEST(CalcolaFinder, WorkedValues)
{
    Record zero;
    Record typical;
    typical.voto1 = 6.5, typical.voto2 = 6, typical.voto3 = 7;
    typical.gf1 = typical.gf2 = typical.gf3 = 1;
    typical.assist = 2, typical.amm = -1;
    Record lowest;
    lowest.voto1 = lowest.voto2 = lowest.voto3 = -1;
    lowest.speciale = -10, lowest.gs = 3, lowest.gsr = 1, lowest.rigPar = 1;
    // Filled by position in the order of Record's fields. These upper limits set every bit below
    // the votes in finder1 (0xFFF) and below speciale in finder2 (0xFFFF).
    Record highest{10, 10, 10, 10, 3, 3, 3, 1, 1, 1, 1, 1, 1, 7, 1, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    // A vote is stored as (vote + 1) × 2 in five bits, with voto1 from bit 22, voto2 from bit 17
    // and voto3 from bit 12. The typical votes give 15, 14 and 16; with the three gf values adding
    // 0x540 that makes 0x3DD0540. In finder2, speciale is stored as (speciale + 10) × 2 from bit
    // 16, so zero gives 20 << 16 = 0x140000.
    const std::pair<Record, std::pair<qint32, qint32>> cases[] = {
        {zero, {0x842000, 0x140000}},
        {typical, {0x3DD0540, 0x142010}},
        {lowest, {0, 0x9003}},
        {highest, {0x5AD6FFF, 0x28FFFF}},
    };
    for (const auto &[record, expected] : cases) {
        const Keys k = keysOf(record);
        EXPECT_TRUE(k.ok);
        EXPECT_EQ(k.finder1, expected.first);
        EXPECT_EQ(k.finder2, expected.second);
    }
}

TEST(CalcolaFinder, EveryValueChangesTheKeys)
{
    // One change per value, each to another value inside its range.
    const Change changes[] = {
        [](Record &r) { r.voto1 = 0.5; },   [](Record &r) { r.voto2 = 0.5; },
        [](Record &r) { r.voto3 = 0.5; },   [](Record &r) { r.speciale = -0.5; },
        [](Record &r) { r.gf1 = 2; },       [](Record &r) { r.gf2 = 2; },
        [](Record &r) { r.gf3 = 2; },       [](Record &r) { r.gfr1 = 1; },
        [](Record &r) { r.gfr2 = 1; },      [](Record &r) { r.gfr3 = 1; },
        [](Record &r) { r.ag1 = 1; },       [](Record &r) { r.ag2 = 1; },
        [](Record &r) { r.ag3 = 1; },       [](Record &r) { r.gs = 5; },
        [](Record &r) { r.gsr = 1; },       [](Record &r) { r.assist = 6; },
        [](Record &r) { r.golVittoria = -1; }, [](Record &r) { r.golPareggio = -1; },
        [](Record &r) { r.def1 = -1; },     [](Record &r) { r.def2 = -1; },
        [](Record &r) { r.def3 = -1; },     [](Record &r) { r.rigSba = 1; },
        [](Record &r) { r.rigPar = 1; },    [](Record &r) { r.amm = -1; },
        [](Record &r) { r.esp = -1; },
    };
    // Holds pairs because neither key is enough alone: changing speciale, for instance, leaves
    // finder1 as it was.
    std::set<std::pair<qint32, qint32>> seen;
    Record base;
    base.voto1 = 6, base.voto2 = 6, base.voto3 = 6;
    seen.insert({keysOf(base).finder1, keysOf(base).finder2});
    for (const Change &change : changes) {
        Record r = base;
        change(r);
        const Keys k = keysOf(r);
        ASSERT_TRUE(k.ok);
        EXPECT_TRUE(seen.insert({k.finder1, k.finder2}).second) << "two records share a key pair";
        const Keys again = keysOf(r);
        EXPECT_EQ(again.finder1, k.finder1);
        EXPECT_EQ(again.finder2, k.finder2);
    }
    // The base record plus 25 changes.
    EXPECT_EQ(seen.size(), 26u);
}

TEST(CalcolaFinder, FlagsCountByAbsoluteValue)
{
    // Ignoring the sign is not a general rule: gsr = -1 and gf3 = -1 are refused in the next test.
    Record minusOne, plusOne;
    minusOne.def2 = -1, minusOne.esp = -1;
    plusOne.def2 = 1, plusOne.esp = 1;
    const Keys a = keysOf(minusOne), b = keysOf(plusOne);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.finder1, b.finder1);
    EXPECT_EQ(a.finder2, b.finder2);
}

TEST(CalcolaFinder, ValueOutsideItsRangeGivesFalseAndKeepsTheOutputs)
{
    // 6.25 lies between the limits but is not a half step. For esp, -32768 has the absolute value
    // 32768, which does not fit in a qint16.
    const Change outside[] = {
        [](Record &r) { r.voto1 = 6.25; },  [](Record &r) { r.voto2 = 10.5; },
        [](Record &r) { r.voto3 = -1.5; },  [](Record &r) { r.speciale = 10.5; },
        [](Record &r) { r.speciale = -10.5; }, [](Record &r) { r.gf1 = 4; },
        [](Record &r) { r.gf3 = -1; },      [](Record &r) { r.assist = 8; },
        [](Record &r) { r.gs = 8; },        [](Record &r) { r.rigSba = 2; },
        [](Record &r) { r.amm = -2; },      [](Record &r) { r.ag2 = 2; },
        [](Record &r) { r.gsr = -1; },      [](Record &r) { r.esp = -32768; },
    };
    for (const Change &change : outside) {
        Record r;
        change(r);
        const Keys k = keysOf(r);
        EXPECT_FALSE(k.ok);
        EXPECT_EQ(k.finder1, -7);
        EXPECT_EQ(k.finder2, -9);
    }
    // The largest accepted counts, one below the 4 and 8 refused above.
    Record edge;
    edge.gf1 = 3, edge.assist = 7;
    EXPECT_TRUE(keysOf(edge).ok);
}
