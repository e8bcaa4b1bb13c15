#include "platform/codec/Cp1252.h"

#include <gtest/gtest.h>

using namespace qvr::codec;

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, HighControlRangeMapsToWindowsCharacters)
{
    struct Case { unsigned char byte; char16_t unicode; };
    const Case cases[] = {
        {0x80, 0x20AC}, // euro sign
        {0x92, 0x2019}, // right single quote, common in Italian texts
        {0x9C, 0x0153},
        {0x81, 0x0081}, // undefined bytes keep their value
        {0xE0, 0x00E0}, // à
        {0xF9, 0x00F9}, // ù
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cp1252ToChar(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(charToCp1252(QChar(c.unicode)), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, UnrepresentableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1252(QStringLiteral("a\u4E2Dz")), QByteArray("a?z"));
}
