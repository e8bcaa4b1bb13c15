#include "common/TextHelpers.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

TEST(SostituisciTesto, ReplacesEveryOccurrenceIgnoringCase)
{
    struct Case { QString text, replacement, sought, result; };
    const Case cases[] = {
        {u"AbcABC"_s, u"x"_s, u"bc"_s, u"AxAx"_s},
        {u"AbcABC"_s, u"x"_s, QString(), u"AbcABC"_s},
        {u"AbcABC"_s, u"x"_s, u"zz"_s, u"AbcABC"_s},
        {u"aaa"_s, u"aa"_s, u"a"_s, u"aaaaaa"_s},     // replaced text is not searched again
        {u"aaaa"_s, u"b"_s, u"aa"_s, u"bb"_s},         // occurrences do not overlap
        {u"Città CITTÀ"_s, u"c"_s, u"città"_s, u"c c"_s},
        {u"x"_s, u""_s, u"X"_s, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SostituisciTesto(c.text, c.replacement, c.sought), c.result) << c.text.toStdString();
}

TEST(Cleaners, RemoveLineBreaksParenthesesDigitsAndSigns)
{
    EXPECT_EQ(RimuoviACapo(u"a\r\nb\rc\nd"_s), u"abcd"_s);

    EXPECT_EQ(RimuoviParentesi(u"Totti (Roma)"_s), u"Totti "_s);
    EXPECT_EQ(RimuoviParentesi(u"a (x) b (y) c"_s), u"a  c"_s) << "greedy: first ( to last )";
    EXPECT_EQ(RimuoviParentesi(u"a (x\nb) c (y)"_s), u"a (x\nb) c "_s) << "each line by itself";
    EXPECT_EQ(RimuoviParentesi(u"nessuna"_s), u"nessuna"_s);

    EXPECT_EQ(RimuoviCifreESimboli(u"1. Del Piero (Juv) - 6,5 *"_s), u" Del Piero Juv   "_s);
    EXPECT_EQ(RimuoviCifreESimboli(u"D'Agostino\v#@!=[]+|;:\"%&/<>"_s), u"D'Agostino"_s);
    EXPECT_EQ(RimuoviCifreESimboli(u"è_$?"_s), u"è_$?"_s);
}

TEST(LineBreakEscapes, EncodeAndDecode)
{
    const QString text = u"a\r\nb\rc\nd"_s;
    const QString encoded = CodificaACapo(text);
    EXPECT_EQ(encoded, u"a//**CRLF**//b//**CR**//c//**LF**//d"_s);
    EXPECT_EQ(DecodificaACapo(encoded), text);
    EXPECT_EQ(CodificaACapo(u"x\n\ry"_s), u"x//**LF**////**CR**//y"_s) << "LF CR is not a pair";
    EXPECT_EQ(DecodificaACapo(u"x\n\ry"_s), u"x\n\ry"_s);
    // A marker typed by the user comes back as a line break: there is no escape for it.
    EXPECT_EQ(DecodificaACapo(CodificaACapo(u"a//**LF**//b"_s)), u"a\nb"_s);
}

TEST(SostituisciVirgolette, DoubleQuotesBecomeApostrophes)
{
    EXPECT_EQ(SostituisciVirgolette(u"Il \"Bomber\""_s), u"Il 'Bomber'"_s);
    EXPECT_EQ(SostituisciVirgolette(u"nulla"_s), u"nulla"_s);
}
