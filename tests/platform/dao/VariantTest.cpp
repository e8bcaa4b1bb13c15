#include "platform/dao/Variant.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

using namespace qvr::dao;

namespace {

// One value of every kind, texts and bytes long enough to live on the heap.
QList<Variant> everyKind()
{
    return {Variant(),
            Variant(true),
            Variant(42),
            Variant(2.5),
            Variant::fromCurrency(qint64(123456)),
            Variant::fromOleDate(45000.25),
            Variant(QStringLiteral("Un testo abbastanza lungo da non stare in nessun buffer interno")),
            Variant(QByteArray(100, 'x'))};
}

// Values are copied, moved and overwritten by one another, of every kind over every kind:
// each keeps its own kind and value, and a source copied from stays as it was.
TEST(DaoVariantTest, CopiesMovesAndAssignmentsKeepKindAndValue)
{
    const QList<Variant> values = everyKind();
    for (const Variant &from : values) {
        for (const Variant &over : values) {
            SCOPED_TRACE(testing::PrintToString(from) + " over " + testing::PrintToString(over));
            Variant copied = over;
            copied = from;
            EXPECT_EQ(copied, from);
            EXPECT_EQ(copied.kind(), from.kind());

            Variant source = from;
            Variant moved = over;
            moved = std::move(source);
            EXPECT_EQ(moved, from);
            source = over; // a value moved from can take a new one
            EXPECT_EQ(source, over);

            Variant constructed(std::move(moved));
            EXPECT_EQ(constructed, from);
        }
        Variant self = from;
        const Variant &alias = self;
        self = alias;
        EXPECT_EQ(self, from);
    }
    EXPECT_EQ(values, everyKind()); // no copy took anything from the values it was made from
}

// Lists of values grow by moving their bytes: every value must come through intact.
TEST(DaoVariantTest, ValuesSurviveTheGrowthOfTheirList)
{
    const QList<Variant> values = everyKind();
    QList<Variant> list;
    std::vector<Variant> vector;
    for (int i = 0; i < 1000; ++i) {
        list.append(values[i % values.size()]);
        vector.push_back(values[i % values.size()]);
    }
    list.insert(0, Variant(QStringLiteral("primo")));
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(list[i + 1], values[i % values.size()]);
        EXPECT_EQ(vector[std::size_t(i)], values[i % values.size()]);
    }
}

} // namespace
