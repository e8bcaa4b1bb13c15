#include "common/RuntimeError.h"
#include "common/Scrambler.h"
#include "platform/codec/Cp1252.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

const QString kKey25 = u"Chiave-di-25-caratteri!xZ"_s;

QString allCodes()
{
    QString text;
    for (int code = 0; code < 256; ++code)
        text += codec::cp1252ToChar(static_cast<unsigned char>(code));
    return text;
}

} // namespace

TEST(CifraXor, KeyCyclesOverAllButItsLastCharacter)
{
    ASSERT_EQ(kKey25.size(), 25);
    // Data of code 0 shows the key character each position takes: 2 to 24, then 1, then 2.
    const QString zeros(25, QChar(0));
    const QString used = CifraXor(kKey25, zeros);
    EXPECT_EQ(used, kKey25.mid(1, 23) + kKey25.at(0) + kKey25.at(1));
    EXPECT_FALSE(used.contains(kKey25.at(24)));

    // A two-character key uses only its first; blanks around the key do not count.
    EXPECT_EQ(CifraXor(u" ab "_s, QString(3, QChar(0))), u"aaa"_s);
    // A data character equal to its key character becomes code 0.
    EXPECT_EQ(CifraXor(kKey25, kKey25.mid(1, 1)), QString(1, QChar(0)));
}

TEST(CifraXor, TwiceGivesTheDataBack)
{
    const QString data = allCodes() + u"Password è€ 123"_s;
    const QString scrambled = CifraXor(kKey25, data);
    EXPECT_EQ(scrambled.size(), data.size());
    EXPECT_NE(scrambled, data);
    EXPECT_EQ(CifraXor(kKey25, scrambled), data);
}

TEST(CifraXor, KeyShorterThanTwoCharactersIsAnError)
{
    for (const QString &key : {QString(), u"a"_s, u"  a  "_s}) {
        try {
            CifraXor(key, u"x"_s);
            ADD_FAILURE() << key.toStdString();
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), RuntimeError::InvalidArgument);
        }
    }
}

TEST(CifraXorNumerico, WritesCodesAsNumbersAndReadsThemBack)
{
    // With the key "ab" every character is combined with "a" (97).
    const std::pair<QString, QString> cases[] = {
        {QString(), u"\\"_s},
        {u"a"_s, u"0-\\"_s},
        {u"AB"_s, u"32-35-\\"_s},
        {u"\u00FF"_s, u"158-\\"_s},
    };
    for (const auto &[data, numeric] : cases) {
        EXPECT_EQ(CifraXorNumerico(u"ab"_s, data, true), numeric) << data.toStdString();
        EXPECT_EQ(CifraXorNumerico(u"ab"_s, numeric, false), data) << numeric.toStdString();
    }

    const QString value = u"proxy-password è€"_s + allCodes();
    const QString stored = CifraXorNumerico(kKey25, value, true);
    EXPECT_TRUE(std::all_of(stored.begin(), stored.end(),
                            [](QChar c) { return c.isDigit() || c == u'-' || c == u'\\'; }));
    EXPECT_EQ(CifraXorNumerico(kKey25, stored, false), value);
}

TEST(CifraXorNumerico, TurningBackToleratesDamagedText)
{
    const QString key = u"ab"_s;
    const std::pair<QString, QString> cases[] = {
        {u"32-35\\"_s, u"A"_s},         // the last number lacks its "-": dropped
        {u"32-35-"_s, u"AB"_s},         // no "\": read whole
        {u"32-35-\\99-"_s, u"AB"_s},    // after "\" nothing counts
        {u"32-x-"_s, u"AA"_s},          // not a number: the number before it again
        {u"x-35-"_s, u"aB"_s},          // ... 0 for the first field
        {u"32-300-"_s, u"AA"_s},        // beyond 255
        {u"--"_s, u"aa"_s},
    };
    for (const auto &[numeric, data] : cases)
        EXPECT_EQ(CifraXorNumerico(key, numeric, false), data) << numeric.toStdString();

    EXPECT_EQ(CifraXorNumerico(u"a"_s, u"xyz"_s, true), u"\\"_s);
    EXPECT_EQ(CifraXorNumerico(u"a"_s, u"1-2-\\"_s, false), QString());
}

TEST(TextScanners, CercaCarattere)
{
    const QString text = u"abcabc"_s;
    EXPECT_EQ(CercaCarattere(1, u"c"_s, text), 3);
    EXPECT_EQ(CercaCarattere(3, u"cx"_s, text), 3);
    EXPECT_EQ(CercaCarattere(4, u"c"_s, text), 6);
    EXPECT_EQ(CercaCarattere(7, u"c"_s, text), 0);
    EXPECT_EQ(CercaCarattere(1, u"z"_s, text), 0);
    EXPECT_EQ(CercaCarattere(1, QString(), text), 0);
}

TEST(TextScanners, LeggiRigaWalksLinesEndedByCarriageReturns)
{
    const QString text = u"uno\r\ndue\r\nresto"_s;
    qint32 found = -1;
    EXPECT_EQ(LeggiRiga(text, 0, found), u"uno\r\n"_s);
    EXPECT_EQ(found, 4);
    EXPECT_EQ(LeggiRiga(text, found + 1, found), u"due\r\n"_s);
    EXPECT_EQ(found, 9);
    EXPECT_EQ(LeggiRiga(text, found + 1, found), QString()) << "a last line without CR is not returned";
    EXPECT_EQ(found, 0);

    EXPECT_EQ(LeggiRiga(u"x\r"_s, 0, found), u"x\r"_s);
    EXPECT_EQ(found, 2);
}
