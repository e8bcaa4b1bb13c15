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

// Files received from others: UTF-8 when it is UTF-8 with letters beyond ASCII or carries its
// mark, Windows-1252 otherwise, so "Forlì" stays "Forlì" either way.
TEST(Cp1252, ReceivedTextIsReadAsUtf8OnlyWhenItIsUtf8)
{
    const struct
    {
        const char *caso;
        QByteArray bytes;
        QString testo;
    } casi[] = {
        {"UTF-8 letters", QByteArray("Forl\xC3\xAC\tNICOL\xC3\x92 M\xC3\xBCller"), QStringLiteral("Forlì\tNICOLÒ Müller")},
        {"Windows-1252 letters", QByteArray("Forl\xEC\tNICOL\xD2 M\xFCller \x80"), QStringLiteral("Forlì\tNICOLÒ Müller €")},
        {"the mark before ASCII", QByteArray("\xEF\xBB\xBF" "101\tROSSI"), QStringLiteral("101\tROSSI")},
        {"the mark before UTF-8 letters", QByteArray("\xEF\xBB\xBF" "Forl\xC3\xAC"), QStringLiteral("Forlì")},
        {"UTF-8 cut inside a letter", QByteArray("Forl\xC3\xAC Forl\xC3"), QStringLiteral("ForlÃ¬ ForlÃ")},
        {"ASCII alone", QByteArray("101\tROSSI\r\n"), QStringLiteral("101\tROSSI\r\n")},
        {"nothing", QByteArray(), QString()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes), c.testo) << c.caso;
}
