/*
 * Checks creating, copying and deleting folder trees on real files in a temporary folder. The free
 * functions answer with a bool or an exception, while the Cartelle object keeps the last error
 * number and text and shows copy errors through the scripted interface. The current folder is
 * state shared by the whole process: CreaCartella moves it on success, and the other operations
 * are expected to leave it alone. Several checks use names that differ only in letter case, which
 * must find the existing entry.
 */
#include "common/Folders.h"
#include "common/RuntimeError.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class FoldersTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time dir goes away, and the next test starts from the usual place.
    ~FoldersTest() override { QDir::setCurrent(cwd); }

    QString path(const QString &relative) const { return dir.file(relative); }
    bool isFolder(const QString &relative) const { return QFileInfo(path(relative)).isDir(); }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    // Replaces the whole permission set, so no write right remains for anyone.
    void makeReadOnly(const QString &relative) const
    {
        QFile::setPermissions(path(relative), QFile::ReadOwner | QFile::ReadUser);
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    // Its initialiser uses ui, which therefore has to be declared earlier.
    Cartelle cartelle{ui};
    QString cwd = QDir::currentPath();
};

} // namespace

// CreaCartella takes a parent path and a name. Levels are made as needed, and success with a name
// also changes the current folder.
TEST_F(FoldersTest, CreaCartellaMakesEveryMissingLevelAndEntersTheNewFolder)
{
    EXPECT_TRUE(CreaCartella(path(QStringLiteral("x/y")), QStringLiteral("z")));
    EXPECT_TRUE(isFolder(QStringLiteral("x/y/z")));
    // The canonical path is compared because the temporary folder may itself be reached through a
    // link, which the reported current folder has already resolved.
    EXPECT_EQ(QDir::currentPath(), QDir(path(QStringLiteral("x/y/z"))).canonicalPath());

    // An existing path with no name: True, the current folder stays.
    QDir::setCurrent(cwd);
    EXPECT_TRUE(CreaCartella(path(QStringLiteral("x")), QString()));
    EXPECT_EQ(QDir::currentPath(), cwd);

    // A folder that exists in another letter case is entered, not made twice.
    EXPECT_TRUE(CreaCartella(path(QStringLiteral("X")), QStringLiteral("Y")));
    // The single lower-case entry shows that no second folder "Y" was made beside it on a file
    // system that tells the cases apart.
    EXPECT_EQ(QDir(path(QStringLiteral("x"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("y")});
    EXPECT_EQ(QDir::currentPath(), QDir(path(QStringLiteral("x/y"))).canonicalPath());

    // A level that is a file cannot be made.
    QDir::setCurrent(cwd);
    dir.write(QStringLiteral("file"), "x");
    EXPECT_FALSE(CreaCartella(path(QStringLiteral("file/sub")), QString()));
    // From x, "../file" leads back to the plain file, which exists but cannot be entered.
    EXPECT_FALSE(CreaCartella(path(QStringLiteral("x")), QStringLiteral("../file")));
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(FoldersTest, CopiaCartellaCopiesTheTreeIntoANewDestination)
{
    dir.write(QStringLiteral("src/a.txt"), "a");
    dir.write(QStringLiteral("src/.hidden"), "h");
    dir.write(QStringLiteral("src/sub/b.txt"), "b");
    dir.write(QStringLiteral("src/sub/deeper/c.txt"), "c");
    // An empty folder has no file to bring it along, so the copy has to create it for its own
    // sake.
    QDir().mkpath(path(QStringLiteral("src/empty")));

    // Neither "new" nor "new/parents" exists yet, so the copy also has to create the destination's
    // parents.
    cartelle.CopiaCartella(path(QStringLiteral("src")), path(QStringLiteral("new/parents/dst")));
    EXPECT_EQ(dir.read(QStringLiteral("new/parents/dst/a.txt")), QByteArray("a"));
    EXPECT_EQ(dir.read(QStringLiteral("new/parents/dst/.hidden")), QByteArray("h"));
    EXPECT_EQ(dir.read(QStringLiteral("new/parents/dst/sub/deeper/c.txt")), QByteArray("c"));
    EXPECT_TRUE(isFolder(QStringLiteral("new/parents/dst/empty")));
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// The third argument keeps files that already exist, but it is not passed down: top.txt stays old
// while sub/inner.txt is replaced.
TEST_F(FoldersTest, KeepingExistingFilesAppliesToTheTopFolderOnly)
{
    dir.write(QStringLiteral("src/top.txt"), "new top");
    dir.write(QStringLiteral("src/sub/inner.txt"), "new inner");
    // TOP.txt and Sub differ from the source names only in case, so they must be matched as the
    // same entries.
    dir.write(QStringLiteral("dst/TOP.txt"), "old top");
    dir.write(QStringLiteral("dst/Sub/inner.txt"), "old inner");

    cartelle.CopiaCartella(path(QStringLiteral("src")), path(QStringLiteral("dst")), true);
    EXPECT_EQ(dir.read(QStringLiteral("dst/TOP.txt")), QByteArray("old top"));
    EXPECT_EQ(dir.read(QStringLiteral("dst/Sub/inner.txt")), QByteArray("new inner"));
    // On a case-sensitive file system this shows that the copy went into Sub and made no twin.
    EXPECT_FALSE(exists(QStringLiteral("dst/sub")));

    // Without the third argument existing files are replaced at the top level too.
    cartelle.CopiaCartella(path(QStringLiteral("src")), path(QStringLiteral("dst")));
    EXPECT_EQ(dir.read(QStringLiteral("dst/top.txt")), QByteArray("new top"));
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST_F(FoldersTest, ACopyErrorIsShownAndTheCopyGoesOn)
{
    dir.write(QStringLiteral("src/a.txt"), "new a");
    dir.write(QStringLiteral("src/b.txt"), "new b");
    dir.write(QStringLiteral("dst/a.txt"), "read-only a");
    // One target that cannot be overwritten makes a.txt fail, while b.txt in the same folder must
    // still be copied.
    makeReadOnly(QStringLiteral("dst/a.txt"));

    cartelle.CopiaCartella(path(QStringLiteral("src")), path(QStringLiteral("dst")));
    EXPECT_EQ(dir.read(QStringLiteral("dst/a.txt")), QByteArray("read-only a"));
    EXPECT_EQ(dir.read(QStringLiteral("dst/b.txt")), QByteArray("new b"));
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes()[0].text,
              QStringLiteral("Si è verificato un errore durante un'operazione sul file 'a.txt'.\r\n"
                             "L'operazione di copia di file proseguirà, ma verificare questo file.\r\n"
                             "[Errore N.75: Errore di accesso al percorso/file]"));
    EXPECT_EQ(cartelle.UltimoErroreNumero(), 75);

    // Empties the record so that the next count covers the second copy alone.
    ui.clear();
    // A missing source folder fails before any file is reached, so the message carries an empty
    // file name and the number is 76, not 75.
    cartelle.CopiaCartella(path(QStringLiteral("missing")), path(QStringLiteral("dst")));
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral("sul file ''.")));
    EXPECT_EQ(cartelle.UltimoErroreNumero(), 76);
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// The list counts from 1: the element at index 0 is ignored even when it holds a valid path, as
// zero.txt shows.
TEST_F(FoldersTest, CopiaFilesInCartellaSkipsElementZeroAndReplacesFiles)
{
    dir.write(QStringLiteral("in/zero.txt"), "0");
    dir.write(QStringLiteral("in/one.txt"), "1");
    dir.write(QStringLiteral("in/two.txt"), "2");
    dir.write(QStringLiteral("out/two.txt"), "old");
    CopiaFilesInCartella({path(QStringLiteral("in/zero.txt")), path(QStringLiteral("in/one.txt")),
                          path(QStringLiteral("in/two.txt"))},
                         path(QStringLiteral("out")));
    EXPECT_FALSE(exists(QStringLiteral("out/zero.txt")));
    EXPECT_EQ(dir.read(QStringLiteral("out/one.txt")), QByteArray("1"));
    EXPECT_EQ(dir.read(QStringLiteral("out/two.txt")), QByteArray("2"));

    try {
        // The empty string fills the ignored slot, which makes none.txt the first file really
        // copied.
        CopiaFilesInCartella({QString(), path(QStringLiteral("in/none.txt"))}, path(QStringLiteral("out")));
        // Reached only if nothing was thrown. Unlike Cartelle, this function shows no box and
        // leaves the error to its caller.
        ADD_FAILURE() << "a missing file must reach the caller";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), RuntimeError::FileNotFound);
    }
}

TEST_F(FoldersTest, EliminaCartellaDeletesTheWholeTree)
{
    dir.write(QStringLiteral("gone/a.txt"), "a");
    dir.write(QStringLiteral("gone/.hidden"), "h");
    dir.write(QStringLiteral("gone/sub/deeper/b.txt"), "b");
    // Lies beside the doomed tree and is reached from inside it through the link, so following the
    // link would delete this file.
    dir.write(QStringLiteral("outside/keep.txt"), "keep");
    // A link inside the tree goes as a link; what it points to stays.
    QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("gone/sub/link")));

    EXPECT_TRUE(cartelle.EliminaCartella(path(QStringLiteral("gone"))));
    EXPECT_FALSE(exists(QStringLiteral("gone")));
    EXPECT_EQ(dir.read(QStringLiteral("outside/keep.txt")), QByteArray("keep"));
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(FoldersTest, EliminaCartellaKeepsTheCurrentFolderAndStopsAtAReadOnlyFile)
{
    dir.write(QStringLiteral("here/a.txt"), "a");
    dir.write(QStringLiteral("here/sub/b.txt"), "b");
    // Makes the folder to be deleted the current one. Its contents must go while the folder itself
    // stays, and the result is still True.
    QDir::setCurrent(path(QStringLiteral("here")));
    EXPECT_TRUE(cartelle.EliminaCartella(path(QStringLiteral("here"))));
    EXPECT_TRUE(isFolder(QStringLiteral("here")));
    // Hidden entries are included, otherwise a remaining dot file would pass as empty.
    EXPECT_TRUE(QDir(path(QStringLiteral("here"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Leaves the folder before the second half, which needs the ordinary case.
    QDir::setCurrent(cwd);

    dir.write(QStringLiteral("locked/sub/ro.txt"), "ro");
    // The read-only file lies two levels down, so its failure has to travel up to the outermost
    // call.
    makeReadOnly(QStringLiteral("locked/sub/ro.txt"));
    EXPECT_FALSE(cartelle.EliminaCartella(path(QStringLiteral("locked"))));
    EXPECT_EQ(dir.read(QStringLiteral("locked/sub/ro.txt")), QByteArray("ro"));
    EXPECT_EQ(cartelle.UltimoErroreNumero(), 75);
    EXPECT_EQ(cartelle.UltimoErroreDescrizione(), QStringLiteral("Errore di accesso al percorso/file"));
}

// A path that names a file and a path that names nothing are both refused, and the files beside
// them must survive.
TEST_F(FoldersTest, EliminaCartellaOfAFileDeletesNothing)
{
    dir.write(QStringLiteral("data/league.qvr"), "league");
    dir.write(QStringLiteral("data/other.qvr"), "other");
    EXPECT_FALSE(cartelle.EliminaCartella(path(QStringLiteral("data/league.qvr"))));
    EXPECT_FALSE(cartelle.EliminaCartella(path(QStringLiteral("data/none"))));
    EXPECT_EQ(dir.read(QStringLiteral("data/other.qvr")), QByteArray("other"));
    EXPECT_EQ(dir.read(QStringLiteral("data/league.qvr")), QByteArray("league"));
    // Holds the number from the latest call, the one with the missing path.
    EXPECT_EQ(cartelle.UltimoErroreNumero(), 76);
}
