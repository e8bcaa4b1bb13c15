#include "platform/ini/IniFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using qvr::ini::IniFile;
using qvr::test::TempDir;

class IniFileTest : public ::testing::Test
{
protected:
    TempDir dir;
    QString path = dir.file(QStringLiteral("test.ini"));
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(ini.readInt(QStringLiteral("S"), QStringLiteral("K"), 7), 7);
    dir.write(QStringLiteral("test.ini"), "[S]\r\nOther=1\r\n");
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(ini.readString(QStringLiteral("T"), QStringLiteral("Other"), QStringLiteral("def")), QStringLiteral("def"));
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndValuesComeBackTrimmed)
{
    dir.write(QStringLiteral("test.ini"), "[Opzioni]\r\n  Colore =  Rosso e Blu  \r\nCommand= \"%wav%\" \"%mp3%\" \r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("OPZIONI"), QStringLiteral("colore")), QStringLiteral("Rosso e Blu"));
    EXPECT_EQ(ini.readString(QStringLiteral("opzioni"), QStringLiteral("COMMAND")), QStringLiteral("\"%wav%\" \"%mp3%\""));
}

TEST_F(IniFileTest, ReadIsCutToTheBuffer)
{
    IniFile ini(path);
    const QString longValue(300, u'x');
    ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("K"), longValue));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")).size(), 255);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), {}, 4096), longValue);
}

TEST_F(IniFileTest, WritesKeepEverythingElseInPlace)
{
    dir.write(QStringLiteral("test.ini"),
              "; a comment\r\n[A]\r\nx=1\r\nunknown line\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("C"), QStringLiteral("w"), QStringLiteral("4")));
    EXPECT_EQ(dir.read(QStringLiteral("test.ini")),
              QByteArray("; a comment\r\n[A]\r\nX=10\r\nunknown line\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n"));
}

TEST_F(IniFileTest, DeletesKeysAndSections)
{
    IniFile ini(path);
    ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
    ini.writeString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3"));
    ini.deleteKey(QStringLiteral("a"), QStringLiteral("X"));
    EXPECT_EQ(ini.keys(QStringLiteral("A")), QStringList{QStringLiteral("y")});
    ini.deleteSection(QStringLiteral("b"));
    EXPECT_EQ(ini.sections(), QStringList{QStringLiteral("A")});
}

TEST_F(IniFileTest, IntegerReadTakesTheLeadingNumber)
{
    struct Case { const char *value; int expected; };
    const Case cases[] = {{"42", 42}, {"-17", -17}, {"12abc", 12}, {"abc", 0}, {"", 5}};
    IniFile ini(path);
    for (const auto &c : cases) {
        ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QString::fromLatin1(c.value));
        EXPECT_EQ(ini.readInt(QStringLiteral("S"), QStringLiteral("K"), 5), c.expected) << c.value;
    }
}

TEST_F(IniFileTest, TextIsWindows1252OnDisk)
{
    IniFile ini(path);
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("Città €"));
    EXPECT_EQ(dir.read(QStringLiteral("test.ini")), QByteArray("[S]\r\nK=Citt\xE0 \x80\r\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Città €"));
}
