/*
 * Runs IniFile on a real file in a temporary folder, with raw bytes on one side and the class on
 * the other, so that both the rules of look-up and the exact layout on disk are held fixed.
 * Outside a hold an edit is expected on disk when the call returns. Between hold and the last
 * matching release, edits stay in memory, where reads see them, and go out in a single save. The
 * saves are counted through an observer that is static, hence shared by all IniFile objects, and
 * the tests that set it clear it before they end.
 */
#include "platform/ini/IniFile.h"
#include "tests/support/TempDir.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

using qvr::ini::IniFile;
using qvr::test::TempDir;

class IniFileTest : public ::testing::Test
{
protected:
    TempDir dir;
    // Initialised from dir, so it has to be declared after it. It only names the file: nothing
    // exists there until a test writes it.
    QString path = dir.file(QStringLiteral("test.ini"));
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(ini.readInt(QStringLiteral("S"), QStringLiteral("K"), 7), 7);
    // Now the file and the section exist and only the key is missing; then the key exists, but
    // under S and not under T, and must not be found from there.
    dir.write(QStringLiteral("test.ini"), "[S]\r\nOther=1\r\n");
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(ini.readString(QStringLiteral("T"), QStringLiteral("Other"), QStringLiteral("def")), QStringLiteral("def"));
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndValuesComeBackTrimmed)
{
    // Blanks around the key and the value go, those inside "Rosso e Blu" stay. The second value
    // begins and ends with a quote, but the quotes belong to two arguments: dropping the outer
    // pair would break the command.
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
    // Without a size the read stops at 255 of the 300 characters. The file holds them all, as the
    // read with 4096 shows, so a caller expecting long values must pass the fourth argument.
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")).size(), 255);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), {}, 4096), longValue);
}

TEST_F(IniFileTest, WritesKeepEverythingElseInPlace)
{
    dir.write(QStringLiteral("test.ini"),
              "; a comment\r\n[A]\r\nx=1\r\nunknown line\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(path);
    // Found whatever its case and replaced where it stands, but the key takes the spelling of the
    // last write: x=1 becomes X=10.
    ASSERT_TRUE(ini.writeString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10")));
    // A new key goes after the section's last line with text, before the blank line that parts it
    // from [B].
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")));
    // A new section goes to the end of the file, with no blank line put before it.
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
    // Deletion ignores case as reading does: "a" and "X" take away x from [A], and only y is left.
    ini.deleteKey(QStringLiteral("a"), QStringLiteral("X"));
    EXPECT_EQ(ini.keys(QStringLiteral("A")), QStringList{QStringLiteral("y")});
    ini.deleteSection(QStringLiteral("b"));
    EXPECT_EQ(ini.sections(), QStringList{QStringLiteral("A")});
}

TEST_F(IniFileTest, IntegerReadTakesTheLeadingNumber)
{
    struct Case { const char *value; int expected; };
    // The default of 5 serves only for the empty value. Text that is there but has no leading
    // number gives 0, so "abc" does not fall back on 5.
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
    // One byte for each letter: à is E0 and € is 80, a character Latin-1 does not have. The blank
    // after \xE0 also ends the escape in the C++ literal.
    EXPECT_EQ(dir.read(QStringLiteral("test.ini")), QByteArray("[S]\r\nK=Citt\xE0 \x80\r\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Città €"));
}

// A held file takes many edits with one read and one write, and ends as the same edits made
// one at a time leave it: the same bytes, whatever the edits were.
TEST_F(IniFileTest, AHeldFileIsWrittenOnceAsTheSameEditsOneAtATimeLeaveIt)
{
    // [A] and [a] are the same name when case is ignored. The second one is there to show that
    // held and single edits treat such a double alike.
    const QByteArray inizio("; a comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n[a]\r\nx=hidden\r\n");
    using Edit = std::function<void(IniFile &)>;
    const auto scrivi = [](const char *s, const char *k, const char *v) {
        // The capture copies the pointers, not the text. This holds because the arguments are
        // string literals, which live as long as the program.
        return Edit([=](IniFile &f) { f.writeString(QString::fromLatin1(s), QString::fromLatin1(k), QString::fromLatin1(v)); });
    };
    // A window's state section after section, with keys written again, sections met again
    // later, an edit of an older section between two of the last one's, and deletions.
    const QList<Edit> edits{
        scrivi("C", "List0", "uno"),  scrivi("C", "Item0", "1"),     scrivi("c", "LIST0", "due"),
        scrivi("D", "Enabled", "Vero"), scrivi("A", "x", "9"),       scrivi("D", "Value", "0"),
        scrivi("C", "List1", "tre"),  scrivi("D", "enabled", "Falso"),
        Edit([](IniFile &f) { f.deleteKey(QStringLiteral("B"), QStringLiteral("y")); }),
        scrivi("B", "z", "3"),        scrivi("E", "k", " spazi "),
        Edit([](IniFile &f) { f.deleteSection(QStringLiteral("d")); }),
        scrivi("E", "k2", "4"),       scrivi("D", "Enabled", "Vero"),
    };

    dir.write(QStringLiteral("test.ini"), inizio);
    IniFile unoAllaVolta(path);
    for (const Edit &e : edits)
        e(unoAllaVolta);
    // What is expected comes from the edits made one at a time, not from a written-out text, so
    // this test proves that the two ways agree; the layout itself is checked by the tests above.
    const QByteArray atteso = dir.read(QStringLiteral("test.ini"));

    dir.write(QStringLiteral("test.ini"), inizio);
    QStringList scritture;
    // Set only after the first run, so that its many saves are not counted.
    IniFile::setSaveObserver([&scritture](const QString &p) { scritture << p; });
    IniFile tenuto(path);
    // Holds are counted: two of them need two releases, and only the second release writes.
    tenuto.hold();
    tenuto.hold();
    for (const Edit &e : edits)
        e(tenuto);
    // Reads see the held edits; the disk has none of them yet.
    EXPECT_EQ(tenuto.readString(QStringLiteral("e"), QStringLiteral("K")), QStringLiteral("spazi"));
    // D was deleted and then written again, so it comes after E, though it was first made before
    // it. Both A and a are listed.
    EXPECT_EQ(tenuto.sections(), (QStringList{"A", "B", "a", "C", "E", "D"}));
    EXPECT_EQ(dir.read(QStringLiteral("test.ini")), inizio);
    EXPECT_TRUE(tenuto.release());
    EXPECT_TRUE(scritture.isEmpty());   // the inner release writes nothing
    EXPECT_TRUE(tenuto.release());
    // The observer refers to a local list, so it must not outlive this test; cleared here, it also
    // misses the write to F below.
    IniFile::setSaveObserver({});
    EXPECT_EQ(scritture, QStringList{path});
    EXPECT_EQ(dir.read(QStringLiteral("test.ini")), atteso);
    // Back to one write each: the next edit goes to disk at once.
    tenuto.writeString(QStringLiteral("F"), QStringLiteral("k"), QStringLiteral("5"));
    // A fresh object has none of the other's memory, so the value can only come from the disk.
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("F"), QStringLiteral("k")), QStringLiteral("5"));
}

TEST_F(IniFileTest, AHeldFileWithoutChangesIsNotWrittenAndAFailedWriteIsTold)
{
    dir.write(QStringLiteral("test.ini"), "[A]\r\nx=1\r\n");
    QStringList scritture;
    IniFile::setSaveObserver([&scritture](const QString &p) { scritture << p; });
    IniFile ini(path);
    {
        qvr::ini::IniHold tenuto(ini);
        EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1"));
        // Deleting a key that is not there changes nothing, so it must not cause a save at the end
        // of the hold.
        ini.deleteKey(QStringLiteral("A"), QStringLiteral("missing"));
    }
    // Checked after the block because the hold ends with it, and a save would come only then.
    EXPECT_TRUE(scritture.isEmpty());

    // A folder in the file's place: the held edits cannot be written, and release says so.
    IniFile cartella(dir.file(QStringLiteral("folder.ini")));
    QDir().mkpath(dir.file(QStringLiteral("folder.ini")));
    qvr::ini::IniHold tenuto(cartella);
    cartella.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    // Released by hand because the result is wanted: a destructor could not return that the write
    // failed.
    EXPECT_FALSE(tenuto.release());
    IniFile::setSaveObserver({});
}
