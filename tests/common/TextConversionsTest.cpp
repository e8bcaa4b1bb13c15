#include "common/RuntimeError.h"
#include "common/StringLists.h"
#include "common/TextConversions.h"
#include "platform/locale/UserLocale.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

TEST(TextConversions, NumbersRolesAndSeasons)
{
    EXPECT_EQ(IntToStr(-5), u"-5"_s);
    EXPECT_EQ(IntToStr(0), u"0"_s);
    EXPECT_EQ(FormatStagione(2006), u"2006/2007"_s);
    const std::pair<qint16, QString> roles[] = {
        {0, u"P"_s}, {1, u"D"_s}, {2, u"C"_s}, {3, u"A"_s}, {-1, u"A"_s}};
    for (const auto &[code, letter] : roles)
        EXPECT_EQ(LetteraRuolo(code), letter) << code;
    EXPECT_EQ(VirgolaInPunto(u"1,5;2,25"_s), u"1.5;2.25"_s);
}

TEST(TextConversions, UrlEncode)
{
    const std::pair<QString, QString> cases[] = {
        {u"a b&c=d"_s, u"a+b&c=d"_s},
        {u"1+1"_s, u"1%2B1"_s},
        {u"\t"_s, u"%09"_s},
        {u"perché"_s, u"perch%E9"_s},
        {u"città €"_s, u"citt%E0+%80"_s},
        {u"/forum/x.php?id=3&t={a}~$(b)_-"_s, u"/forum/x.php?id=3&t={a}~$(b)_-"_s},
        {u"a'\"#"_s, u"a%27%22%23"_s},
        {QString(), QString()},
    };
    for (const auto &[text, encoded] : cases)
        EXPECT_EQ(UrlEncode(text), encoded) << text.toStdString();
}

TEST(TextConversions, CalcolaEtaCountsCalendarYearsInTheLocaleDateOrder)
{
    const QDate newYear2006(2006, 1, 1);
    EXPECT_EQ(CalcolaEta(u"31/12/1980"_s, newYear2006), u"26"_s);
    EXPECT_EQ(CalcolaEta(u"1-1-1980"_s, newYear2006), u"26"_s);
    EXPECT_EQ(CalcolaEta(u"1980-12-31"_s, newYear2006), u"26"_s);
    EXPECT_EQ(CalcolaEta(u"31.12.80 10:30:00"_s, newYear2006), u"26"_s);

    locale::setDateOrder(locale::DateOrder::MonthDayYear);
    EXPECT_EQ(CalcolaEta(u"12/31/1990"_s, newYear2006), u"16"_s);
    EXPECT_FALSE(parseLocaleDate(u"31/12/1990"_s).has_value());
    locale::resetToProgramSymbols();

    for (const QString &notADate : {u"ieri"_s, QString(), u"31/02/1980"_s, u"12/1980"_s}) {
        try {
            CalcolaEta(notADate, newYear2006);
            ADD_FAILURE() << notADate.toStdString();
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), RuntimeError::TypeMismatch);
        }
    }
}

TEST(StringLists, AccodaStringaNeedsElementZero)
{
    QStringList list{QString()};
    AccodaStringa(u"a"_s, list);
    AccodaStringa(u"b"_s, list);
    EXPECT_EQ(list, QStringList({QString(), u"a"_s, u"b"_s}));

    QStringList none;
    EXPECT_THROW(AccodaStringa(u"a"_s, none), RuntimeError);
    EXPECT_TRUE(none.isEmpty());
}

TEST(StringLists, ContieneStringaComparesTrimmedTextsExactly)
{
    const QStringList list{QString(), u" abc "_s, u"def"_s};
    EXPECT_TRUE(ContieneStringa(u"abc"_s, list));
    EXPECT_TRUE(ContieneStringa(u" def"_s, list));
    EXPECT_FALSE(ContieneStringa(u"ABC"_s, list));
    EXPECT_TRUE(ContieneStringa(QString(), list)) << "element 0 is empty";
    EXPECT_FALSE(ContieneStringa(QString(), QStringList{u"x"_s}));
}

TEST(StringLists, CompattaArrayStringhe)
{
    QStringList list{u"a"_s, u" "_s, QString(), u"b"_s};
    CompattaArrayStringhe(list);
    EXPECT_EQ(list, QStringList({u"a"_s, u"b"_s}));

    QStringList programList{QString(), u"x"_s, u"  "_s, u"y"_s};
    CompattaArrayStringhe(programList);
    EXPECT_EQ(programList, QStringList({u"x"_s, u"y"_s})) << "element 0 goes like any other";

    QStringList allEmpty{QString(), u" "_s};
    CompattaArrayStringhe(allEmpty);
    EXPECT_TRUE(allEmpty.isEmpty());
}
