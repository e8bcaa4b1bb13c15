// The league's own options.
#include "db/settings/LeagueOptions.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

using LeagueOptionsTest = SettingsTest;

TEST_F(LeagueOptionsTest, AMissingOptionGivesItsDefaultAsText)
{
    struct Caso
    {
        dao::Variant predefinito;
        QString testo;
    };
    const Caso casi[] = {
        {75, QStringLiteral("75")},
        {-1, QStringLiteral("-1")},
        {0.2, QStringLiteral("0,2")},
        {QStringLiteral("4"), QStringLiteral("4")},
        {QStringLiteral(" testo "), QStringLiteral(" testo ")},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11TCF"), caso.predefinito), caso.testo);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueOptionsTest, AStoredValueComesBackTrimmedAndANullOneEmpty)
{
    SetOpzione(db, QStringLiteral("Best11DiffPreferisci"), 0.35);
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11DiffPreferisci"), 0.2), QStringLiteral("0,35"));
    SetOpzione(db, QStringLiteral(" Top11Modulo "), 3);
    EXPECT_EQ(valore(QStringLiteral("SELECT Count(*) FROM Opzione WHERE Nome='Top11Modulo'")).toInt(), 1);

    sql(QStringLiteral("INSERT INTO Opzione (Nome, Valore) VALUES ('Top11Ordine', '  1  ')"));
    sql(QStringLiteral("INSERT INTO Opzione (Nome, Valore) VALUES ('Top11Maglia', Null)"));
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Top11Ordine"), 0), QStringLiteral("1"));
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Top11Maglia"), 1), QString());
    // Trailing blanks of a name do not count, as in the file's index.
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Top11Ordine  "), 0), QStringLiteral("1"));
}

TEST_F(LeagueOptionsTest, SettingTwiceKeepsOneRowWithTheSecondValue)
{
    SetOpzione(db, QStringLiteral("Best11MvFm3"), 40);
    SetOpzione(db, QStringLiteral("Best11MvFm3"), 60);
    EXPECT_EQ(conta(QStringLiteral("Opzione")), 1);
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11MvFm3"), 50), QStringLiteral("60"));
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11MvFm"), 50), QStringLiteral("50"));
}

TEST_F(LeagueOptionsTest, AValueTooLongIsReportedAndNothingStored)
{
    SetOpzione(db, QStringLiteral("Top11RisP"), QStringLiteral("1"));
    SetOpzione(db, QStringLiteral("Top11RisP"), QString(251, u'9'));
    EXPECT_EQ(erroriRiportati(), 1);
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Top11RisP"), QStringLiteral("4")), QStringLiteral("1"));
}

} // namespace qvr::test
