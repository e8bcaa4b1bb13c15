// The team data dialog's credits check and the custom fields' shown values and orders.
#include "common/TextHelpers.h"
#include "views/team/DatiSquadra.h"

#include <gtest/gtest.h>

namespace qvr::test {

// Checks three helpers behind the team data: reading bonus credits, shortening a custom value for
// display and finding field orders to renumber. Credits are trimmed, blank text reads as 0, and a
// leading minus is allowed but a plus is not. Text that is malformed or out of range gives no
// value instead of a clamped one.
TEST(SquadraDati, BonusCreditsMustBeA32BitWholeNumber)
{
    struct Caso
    {
        const char *testo;
        std::optional<qint32> atteso;
    };
    const Caso casi[] = {
        {"", 0},
        {"   ", 0},
        {"15", 15},
        {" -20 ", -20},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-", std::nullopt},
        {"1-2", std::nullopt},
        {"+5", std::nullopt},
        {"99999999999", std::nullopt},
        {"2147483648", std::nullopt},
        {"1,5", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(LeggiCreditiBonus(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
}

TEST(SquadraDati, CustomValueShownOnOneLineCutAt250)
{
    // Each CRLF is stored as one marker, and each marker is shown as a single space.
    const QString treRighe = CodificaACapo(QStringLiteral("uno\r\ndue\r\ntre"));
    EXPECT_EQ(treRighe.count(QStringLiteral("//**CRLF**//")), 2);
    EXPECT_EQ(TestoValoreCampo(treRighe), QStringLiteral("uno due tre"));

    const QString lungo(300, u'x');
    EXPECT_EQ(TestoValoreCampo(lungo), QString(250, u'x'));
    EXPECT_EQ(TestoValoreCampo(QString()), QString());
}

TEST(SquadraDati, FieldOrdersRenumberedOneToN)
{
    // The result holds zero-based positions, not new orders. Against 1, 2, 3, 4, the values 3 at
    // position 1 and 7 at position 3 are wrong, while the second 3 already fits.
    EXPECT_EQ(RigheDaRinumerare({1, 3, 3, 7}), (QList<qsizetype>{1, 3}));
    EXPECT_EQ(RigheDaRinumerare({1, 2, 3}), QList<qsizetype>{});
    EXPECT_EQ(RigheDaRinumerare({0, 0, 5}), (QList<qsizetype>{0, 1, 2}));
}

} // namespace qvr::test
