#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

// The number of the error that `call` throws, or 0 when it returns.
template <typename Call>
int errorNumber(Call call)
{
    // Only RuntimeError is turned into a number; another exception passes through and fails the
    // calling test.
    try {
        call();
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// A path with the file name and the folder expected from it, kept as UTF-16 literals and converted
// to QString in the loop.
struct SplitCase
{
    const char16_t *path;
    const char16_t *nomeFile;
    const char16_t *cartella;
};

} // namespace

TEST(PathText, AggiungiBackslashTrimsAndAddsOneSeparator)
{
    EXPECT_EQ(AggiungiBackslash(u"  /dati "_s), u"/dati/"_s);
    EXPECT_EQ(AggiungiBackslash(u"/dati/"_s), u"/dati/"_s);
    EXPECT_EQ(AggiungiBackslash(u"C:\\Dati\\"_s), u"C:\\Dati\\"_s);
    EXPECT_EQ(AggiungiBackslash(QString()), u"/"_s);
    EXPECT_EQ(TerminaConBackslash(u" dati"_s), u"dati/"_s);
}

TEST(PathText, SplittingAcceptsBothSeparators)
{
    // Without a separator the whole trimmed text is returned both as file name and as folder, so
    // callers cannot take the folder part as proof that there was one.
    const SplitCase cases[] = {
        {u"/a/b.txt", u"b.txt", u"/a"},
        {u"C:\\a\\b.txt", u"b.txt", u"C:\\a"},
        {u"data\\Amici-07-2007.qvr", u"Amici-07-2007.qvr", u"data"},
        {u" b.txt ", u"b.txt", u"b.txt"},
        {u"/a/", u"", u"/a"},
        {u"/b.txt", u"b.txt", u"/"},        // the root is what is left, as a drive was
        {u"/a / b.txt", u"b.txt", u"/a"},   // pieces are trimmed again
        {u"/", u"", u"/"},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(EstraiNomeFile(path), QString::fromUtf16(c.nomeFile)) << path.toStdString();
        EXPECT_EQ(EstraiCartella(path), QString::fromUtf16(c.cartella)) << path.toStdString();
    }
    EXPECT_EQ(EstraiEstensione(u"archivio.qva"_s), u"qva"_s);
    // Without a dot the whole trimmed name comes back, not an empty text.
    EXPECT_EQ(EstraiEstensione(u" LEGGIMI "_s), u"LEGGIMI"_s);
    EXPECT_EQ(EstraiEstensione(u"a.tar.gz"_s), u"gz"_s);
}

TEST(PathText, SplittingAnEmptyTextIsAnErrorNotAnEmptyResult)
{
    // Blanks count as empty, because the text is trimmed before it is examined.
    for (const QString &empty : {QString(), u"   "_s}) {
        EXPECT_EQ(errorNumber([&] { EstraiNomeFile(empty); }), RuntimeError::InvalidArgument);
        EXPECT_EQ(errorNumber([&] { EstraiCartella(empty); }), RuntimeError::InvalidArgument);
        EXPECT_EQ(errorNumber([&] { EstraiEstensione(empty); }), RuntimeError::InvalidArgument);
    }
}

TEST(PathText, NoDrivesExist)
{
    // Even a text that starts with a drive letter gives an empty unit.
    EXPECT_EQ(EstraiUnita(u"D:\\x"_s), QString());
    EXPECT_EQ(EstraiUnita(u"x"_s), QString());
    EXPECT_EQ(ElencoDriveCD(), QString());
}

TEST(PathText, NomeFileValidoReplacesTheSignsFilesCannotHold)
{
    EXPECT_EQ(NomeFileValido(u" a/b:c? "_s), u"a_b_c_"_s);
    EXPECT_EQ(NomeFileValido(u"*\"'\\|<x>"_s), u"_____<x>"_s);
}

TEST(PathText, FormatNomeFileLega)
{
    // The season is taken from the end of the name, so a dash inside the league's name survives:
    // Serie-A-2005-2006.qvr gives Serie-A [2005:2006].
    const std::pair<QString, QString> cases[] = {
        {u"Lega Amici-2006-2006.qvr"_s, u"Lega Amici [2006:2006]"_s},
        {u"Serie-A-2005-2006.qvr"_s, u"Serie-A [2005:2006]"_s},
        {u" Amici-07-2007.qvr "_s, u"Amici [07:2007]"_s},
        {u"-07-2007.qvr"_s, u" [07:2007]"_s},
        // No "-" before the season, or too short for the pattern: the name as it is.
        {u"Amici-2007.qvr"_s, u"Amici-2007.qvr"_s},
        {u"Amici2007.qvr"_s, u"Amici2007.qvr"_s},
        {u"a.qvr"_s, u"a.qvr"_s},
        {QString(), QString()},
    };
    for (const auto &[name, shown] : cases)
        EXPECT_EQ(FormatNomeFileLega(name), shown) << name.toStdString();
}

TEST(Wildcard, MatchesAsFolderListingsDo)
{
    struct Case { const char16_t *name, *pattern; bool matches; };
    const Case cases[] = {
        {u"LEGGIMI", u"*.*", true},
        {u"a.b.c", u"*.*", true},
        {u"Lega.QVR", u"*.qvr", true},
        {u"lega.qvrx", u"*.qvr", false},
        {u"SPR00001.jpg", u"SPR?????.jpg", true},
        {u"SPR1.jpg", u"SPR?????.jpg", true},
        {u"SPR.jpg", u"SPR?????.jpg", true},
        {u"SPR123456.jpg", u"SPR?????.jpg", false},
        {u"Squadra1.jpg", u"SPR?????.jpg", false},
        {u"ab", u"a?", true},
        {u"a", u"a?", true},
        {u"abc", u"a?", false},
        {u"abc", u"a?c", true},
        {u"ac", u"a?c", false},
        {u"Readme", u"readme.*", true},
        {u"x", u"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(matchesWildcard(QString::fromUtf16(c.name), QString::fromUtf16(c.pattern)), c.matches)
            << QString::fromUtf16(c.name).toStdString() << " ~ " << QString::fromUtf16(c.pattern).toStdString();
    }
}

// Tests of the file system: each runs inside a fresh folder and puts the current folder back.
class PathsOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the change, since the current folder belongs to the whole process and
        // TearDown has to put it back for later tests.
        m_previous = QDir::currentPath();
        // A fatal failure in SetUp skips the test body, so no test works in the wrong folder by
        // mistake.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    // Creates missing parent folders as well and returns the full path, ready for calls that need
    // one.
    QString makeFolder(const QString &relative) const
    {
        QDir().mkpath(dir.file(relative));
        return dir.file(relative);
    }
    QString cwd() const { return QDir::currentPath(); }

    test::TempDir dir;

private:
    QString m_previous;
};

TEST_F(PathsOnDisk, EsisteFileFindsVisibleFilesOnly)
{
    makeFolder(u"sub"_s);
    EXPECT_FALSE(EsisteFile(u"*.*"_s)) << "a folder holding only sub-folders has no file";
    // On Unix a leading dot makes a file hidden.
    dir.write(u".nascosto"_s, "x");
    EXPECT_FALSE(EsisteFile(u"*.*"_s)) << "hidden files are not seen";
    // A folder is not a file, even when its name matches exactly.
    EXPECT_FALSE(EsisteFile(u"sub"_s));
    dir.write(u"Lega.QVR"_s, "x");
    EXPECT_TRUE(EsisteFile(u"*.*"_s));
    EXPECT_TRUE(EsisteFile(u"lega.qvr"_s)) << "names compare without regard to case";
    EXPECT_TRUE(EsisteFile(u"*.qvr"_s));
    EXPECT_FALSE(EsisteFile(u"*.qva"_s));
    EXPECT_FALSE(EsisteFile(QString()));
    dir.write(u"sub/x.txt"_s, "x");
    EXPECT_TRUE(EsisteFile(u"sub/x.txt"_s));
    // Looking inside sub must not leave the process there.
    EXPECT_EQ(cwd(), dir.path());
}

TEST_F(PathsOnDisk, EsisteCartellaFindsHiddenFoldersButNotFiles)
{
    // Unlike hidden files for EsisteFile, hidden folders are found.
    makeFolder(u".nascosta"_s);
    makeFolder(u"DATA"_s);
    dir.write(u"file"_s, "x");
    EXPECT_TRUE(EsisteCartella(u".nascosta"_s));
    EXPECT_TRUE(EsisteCartella(u"data"_s));
    EXPECT_TRUE(EsisteCartella(u" DATA "_s));
    EXPECT_FALSE(EsisteCartella(u"file"_s));
    EXPECT_FALSE(EsisteCartella(u"manca"_s));
    EXPECT_TRUE(EsisteCartella(u".."_s));
    EXPECT_FALSE(EsisteCartella(QString()));
}

TEST_F(PathsOnDisk, IsCartellaAndCambiaCartella)
{
    const QString sub = makeFolder(u"a/b"_s);
    const QString file = dir.write(u"a/b/f.txt"_s, "x");
    EXPECT_TRUE(IsCartella(sub));
    EXPECT_FALSE(IsCartella(file));

    // Both the blanks and the separator at the end have to be removed before the folder is looked
    // up.
    CambiaCartella(u" "_s + sub + u"/ "_s);
    EXPECT_EQ(cwd(), sub);
    // Back to the start, so that the relative path on the next line can be resolved.
    CambiaCartella(dir.path());
    CambiaCartella(u"A/B/F.TXT"_s);   // a file: its folder; case ignored
    EXPECT_EQ(cwd(), sub);

    // When only the last piece is missing the error is FileNotFound; when a folder before it is
    // missing too, or the text is empty, it is PathNotFound.
    EXPECT_EQ(errorNumber([&] { CambiaCartella(sub + u"/manca.txt"_s); }), RuntimeError::FileNotFound);
    EXPECT_EQ(errorNumber([&] { CambiaCartella(sub + u"/manca/x"_s); }), RuntimeError::PathNotFound);
    EXPECT_EQ(errorNumber([&] { IsCartella(sub + u"/manca"_s); }), RuntimeError::FileNotFound);
    EXPECT_EQ(errorNumber([&] { CambiaCartella(QString()); }), RuntimeError::PathNotFound);
    EXPECT_EQ(cwd(), sub) << "a failed change leaves the current folder";
}

TEST_F(PathsOnDisk, EsisteFileCompleto)
{
    const QString file = dir.write(u"data/x.qvr"_s, "x");
    makeFolder(u"other"_s);
    // Moves to a folder without x.qvr, so a full path can be found only through its own folder.
    CambiaCartella(dir.file(u"other"_s));

    EXPECT_TRUE(EsisteFileCompleto(u" "_s + file + u" "_s));
    EXPECT_TRUE(EsisteFileCompleto(dir.file(u"DATA/X.qvr"_s)));
    // An existing folder does not count as a file.
    EXPECT_FALSE(EsisteFileCompleto(dir.file(u"data"_s)));
    EXPECT_FALSE(EsisteFileCompleto(dir.file(u"data/y.qvr"_s)));
    EXPECT_FALSE(EsisteFileCompleto(dir.file(u"manca/x.qvr"_s)));
    EXPECT_FALSE(EsisteFileCompleto(QString()));
    // A relative text is looked up by its file name in the current folder.
    EXPECT_FALSE(EsisteFileCompleto(u"data/x.qvr"_s));
    CambiaCartella(dir.file(u"data"_s));
    // There is no folder called elsewhere: the folder part of a relative text is ignored and x.qvr
    // is found in the current folder.
    EXPECT_TRUE(EsisteFileCompleto(u"elsewhere\\x.qvr"_s));
    EXPECT_EQ(cwd(), dir.file(u"data"_s));
}

TEST_F(PathsOnDisk, EsisteFileInDataCreatesTheFolderAndKeepsTheCurrentOne)
{
    const QString dati = makeFolder(u"Quorvane"_s);
    EXPECT_FALSE(EsisteFileInData(dati, u"x.qvr"_s));
    // The question itself creates DATA, even though the answer was false.
    EXPECT_EQ(QDir(dati).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"DATA"_s});
    dir.write(u"Quorvane/DATA/x.qvr"_s, "x");
    EXPECT_TRUE(EsisteFileInData(dati + u"/"_s, u"X.QVR"_s));
    EXPECT_EQ(cwd(), dir.path());

    // A folder spelt "data" is the same folder: no second one is made.
    makeFolder(u"Altro/data"_s);
    dir.write(u"Altro/data/y.qvr"_s, "x");
    EXPECT_TRUE(EsisteFileInData(dir.file(u"Altro"_s), u"y.qvr"_s));
    // A count of one shows that the existing lower-case folder was used.
    EXPECT_EQ(QDir(dir.file(u"Altro"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    // A data folder where no sub-folder can be made.
    const QString notAFolder = dir.write(u"unfile"_s, "x");
    // The failure to create the folder comes back as false, not as an exception.
    EXPECT_FALSE(EsisteFileInData(notAFolder, u"x"_s));
}

TEST_F(PathsOnDisk, EsistePercorso)
{
    makeFolder(u"a/b"_s);
    dir.write(u"a/f"_s, "x");

    // Kept in a variable because the call shortens the caller's text, which is checked two lines
    // below.
    QString withSlash = dir.file(u"a/b/"_s);
    EXPECT_TRUE(EsistePercorso(withSlash));
    EXPECT_EQ(withSlash, dir.file(u"a/b"_s)) << "the trailing separator leaves the caller's text";
    EXPECT_TRUE(EsistePercorso(dir.file(u"A/B"_s)));
    EXPECT_FALSE(EsistePercorso(dir.file(u"a/c"_s)));
    // Here two levels are missing, and the answer is still a plain false.
    EXPECT_FALSE(EsistePercorso(dir.file(u"a/c/d"_s)));
    EXPECT_FALSE(EsistePercorso(dir.file(u"a/f"_s))) << "a file is not a folder";
    // The root is itself a separator and must not be trimmed down to nothing.
    EXPECT_TRUE(EsistePercorso(u"/"_s));

    // Relative texts end with False, even when the folder exists below the current one.
    for (const QString &relative : {u"a"_s, u"a/b"_s, u"a\\b"_s, QString(), u"C:\\a"_s})
        EXPECT_FALSE(EsistePercorso(relative)) << relative.toStdString();
    EXPECT_EQ(cwd(), dir.path());
}

TEST(TempFiles, GetNomeFileTempMakesAnEmptyUniqueFile)
{
    // The unique part is made of letters and digits, so "-" shows where the prefix was cut.
    QString prefix = u"  qv_-x "_s;
    // The call changes its argument: the blanks are trimmed in the caller's variable, but only the
    // first three characters, qv_, go into the file name.
    const QString first = GetNomeFileTemp(prefix);
    const QString second = GetNomeFileTemp(prefix);
    EXPECT_EQ(prefix, u"qv_-x"_s);
    // The first file still exists at the second call, so the same name cannot be handed out twice.
    EXPECT_NE(first, second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(info.fileName().startsWith(u"qv_"_s));
        EXPECT_FALSE(info.fileName().contains(u"-"_s));
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        // These files are created in the system's temporary folder and not in a TempDir, so the
        // test removes them itself.
        QFile::remove(path);
    }
}
