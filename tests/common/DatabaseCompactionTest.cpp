/*
 * Runs the compaction of a league file against a temporary folder, first with small callbacks in
 * the engine's role and then with the real engine function. CompattaDatabase receives a stored
 * file name, a base folder, the callback and the user interface. It hands the callback a source
 * and a destination path, then either puts the copy in the source's place or drops it and shows
 * one message box. The scripted interface records the boxes, so the tests compare the return
 * value, the file's bytes, the folder's contents and the recorded text.
 */
#include "common/DatabaseCompaction.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class DatabaseCompactionTest : public ::testing::Test
{
protected:
    DatabaseCompactionTest()
    {
        dir.write(QStringLiteral("Data/Amici.qvr"), "original data with free pages");
        // Owner-only rights usually differ from what a newly created file gets, so the first test
        // can tell kept permissions from default ones.
        QFile::setPermissions(dir.file(QStringLiteral("Data/Amici.qvr")), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The files of the data sub-folder other than the league file.
    QStringList leftovers() const
    {
        // QDir leaves hidden files out unless asked, and a forgotten temporary file must count
        // even if hidden. Folders are not listed. The league file is removed by its exact
        // spelling, so a copy left under another letter case would still show up.
        QStringList names = QDir(dir.file(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("Amici.qvr"));
        return names;
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    // Taken before a test body runs. The current folder belongs to the whole process, so
    // compaction must leave it as it found it.
    QString cwd = QDir::currentPath();
};

// Plays the engine in the success test. The prefix makes the copy distinguishable from the source,
// and both files are flushed and closed by their destructors before the caller touches them.
EsitoCompattazione writeCopy(const QString &origine, const QString &destinazione)
{
    QFile in(origine), out(destinazione);
    // The source is opened first: if that fails, the short circuit leaves the destination
    // uncreated.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return {false, 3024, QStringLiteral("File non trovato")};
    out.write("compacted: " + in.readAll());
    return {true, 0, {}};
}

} // namespace

TEST_F(DatabaseCompactionTest, TheCompactedCopyTakesTheOriginalsPlace)
{
    // Read before the call, as the reference for the replaced file.
    const auto permissions = QFile::permissions(dir.file(QStringLiteral("Data/Amici.qvr")));
    QString seenDestination;
    // A stored text with the old separator and another letter case names the same file.
    EXPECT_TRUE(CompattaDatabase(QStringLiteral("data\\amici.qvr"), dir.path(),
                                 [&](const QString &o, const QString &d) {
                                     seenDestination = d;
                                     // The destination must be a free name when the callback
                                     // starts; creating the file is the callback's work.
                                     EXPECT_FALSE(QFile::exists(d));
                                     return writeCopy(o, d);
                                 },
                                 ui));
    // The result is read under the original spelling, although the call used a lower-case name.
    EXPECT_EQ(dir.read(QStringLiteral("Data/Amici.qvr")), QByteArray("compacted: original data with free pages"));
    EXPECT_EQ(QFile::permissions(dir.file(QStringLiteral("Data/Amici.qvr"))), permissions);
    EXPECT_TRUE(QFileInfo(seenDestination).fileName().startsWith(QStringLiteral("$$$TempCompactingRand")));
    EXPECT_TRUE(seenDestination.endsWith(QStringLiteral(".mdb")));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(DatabaseCompactionTest, AFailureLeavesTheFileUntouchedAndSaysSo)
{
    // The cases share one league file and run in order, so each must leave it intact for the next.
    // expectedTail is the part of the message that varies with the failure.
    struct Case
    {
        const char *name;
        std::function<EsitoCompattazione(const QString &, const QString &)> compact;
        const char *expectedTail;
    };
    // The three ways to fail give the number and text differently. A reported error passes its own
    // on, with the outer spaces trimmed: 3356 and " File in uso da un altro utente " end as
    // "Errore numero 3356: File in uso da un altro utente". A success without a file becomes error
    // 53, and an exception becomes number 0 with its what() text.
    const Case cases[] = {
        {"the engine fails half-way",
         [](const QString &, const QString &d) {
             // A partly written destination is left behind on purpose; the check on leftovers
             // proves that it gets deleted.
             QFile partial(d);
             partial.open(QIODevice::WriteOnly);
             partial.write("half");
             return EsitoCompattazione{false, 3356, QStringLiteral(" File in uso da un altro utente ")};
         },
         "Errore numero 3356: File in uso da un altro utente"},
        {"the engine claims success but wrote nothing",
         [](const QString &, const QString &) { return EsitoCompattazione{true, 0, {}}; },
         "Errore numero 53: Impossibile trovare il file"},
        {"the engine throws",
         [](const QString &, const QString &) -> EsitoCompattazione { throw std::runtime_error("disk full"); },
         "Errore numero 0: disk full"},
    };
    for (const Case &c : cases) {
        ui.clear();
        EXPECT_FALSE(CompattaDatabase(QStringLiteral("Amici.qvr"), dir.path(), c.compact, ui)) << c.name;
        EXPECT_EQ(dir.read(QStringLiteral("Data/Amici.qvr")), QByteArray("original data with free pages")) << c.name;
        EXPECT_TRUE(leftovers().isEmpty()) << c.name;
        // Stops the test here if the count is wrong, because the next lines index the first box.
        ASSERT_EQ(ui.boxes().size(), 1) << c.name;
        EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(ui.boxes()[0].text,
                  QStringLiteral("Non è stato possibile compattare un archivio, probabilmente per mancanza di spazio "
                                 "su disco. Questo non pregiudica il normale funzionamento del programma. ")
                      + QString::fromUtf8(c.expectedTail)) << c.name;
        EXPECT_EQ(QDir::currentPath(), cwd);
    }
}

// The callback succeeds in this test, so the failure arises only when the finished copy has to
// take its place, and is reported as error 75.
TEST_F(DatabaseCompactionTest, ACopyThatCannotTakeThePlaceIsDropped)
{
    // The name is taken by a folder, so the final rename fails: nothing is replaced or lost.
    QDir(dir.path()).mkpath(QStringLiteral("Data/Cartella.qvr/inside"));
    EXPECT_FALSE(CompattaDatabase(QStringLiteral("Cartella.qvr"), dir.path(),
                                  [](const QString &, const QString &d) {
                                      QFile out(d);
                                      out.open(QIODevice::WriteOnly);
                                      out.write("compacted");
                                      return EsitoCompattazione{true, 0, {}};
                                  },
                                  ui));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("Data/Cartella.qvr/inside"))).isDir());
    // The listing holds files only, so the folder Cartella.qvr does not count, but an undeleted
    // copy would.
    EXPECT_TRUE(leftovers().isEmpty());
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.endsWith(QStringLiteral("Errore numero 75: Errore di accesso al percorso/file")));
}

TEST(DatabaseCompactionWithEngineTest, TheEngineCompactsALeagueFileInPlaceKeepingItsRows)
{
    test::TempDir dir;
    ui::ScriptedUi ui;
    const QString file = dir.file(QStringLiteral("Data/Amici.qvr"));
    // There is no fixture to create the sub-folder here, and the database file needs it.
    QDir().mkpath(dir.file(QStringLiteral("Data")));
    {
        // The inner block destroys the recordset, database and engine at its end, so the file is
        // closed before it is measured and compacted.
        dao::DBEngine engine;
        dao::Database db = engine.CreateDatabase(file);
        dao::TableDef td = db.CreateTableDef(QStringLiteral("Documento"));
        dao::Field id = td.CreateField(QStringLiteral("ID"), dao::dbLong, 4);
        // The counter attribute makes the engine number the rows itself: 1, 2 and 3.
        id.SetAttributes(dao::dbFixedField | dao::dbAutoIncrField);
        td.Fields().Append(id);
        td.Fields().Append(td.CreateField(QStringLiteral("Oggetto"), dao::dbLongBinary, 0));
        db.TableDefs().Append(td);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("Documento"));
        for (int i = 0; i < 3; ++i) {
            rs.AddNew();
            // Three values of 200000 bytes, filled with 'a', 'b' and 'c', make the rows dominate
            // the file size.
            rs[QStringLiteral("Oggetto")].SetValue(QByteArray(200000, char('a' + i)));
            rs.Update();
        }
        // Rows 2 and 3 go, about two thirds of the data, which is why less than half the size is
        // expected after compaction.
        db.Execute(QStringLiteral("DELETE FROM Documento WHERE ID > 1"));
    }
    const qint64 before = QFileInfo(file).size();

    ASSERT_TRUE(CompattaDatabase(QStringLiteral("data\\Amici.qvr"), dir.path(), CompattaConMotore, ui));
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_LT(QFileInfo(file).size(), before / 2);
    dao::DBEngine engine;
    dao::Database db = engine.OpenDatabase(file);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Documento"));
    EXPECT_EQ(rs.RecordCount(), 1);
    // Offset 199999 is the last byte of the value, so a request for 10 bytes yields just one. This
    // checks the length and the content together.
    EXPECT_EQ(rs[QStringLiteral("Oggetto")].GetChunk(199999, 10), QByteArray("a"));
    rs.AddNew(); // the counter keeps its place: the deleted numbers are not given again
    // The new number can be read before Update. It is 4 although only row 1 is left, and the row
    // is never saved.
    EXPECT_EQ(rs[QStringLiteral("ID")].Value(), dao::Variant(4));
}

TEST(DatabaseCompactionWithEngineTest, AFileThatIsNoDatabaseStaysAsItWas)
{
    test::TempDir dir;
    ui::ScriptedUi ui;
    dir.write(QStringLiteral("Data/Amici.qvr"), "not a database at all, only text that is long enough.......");
    EXPECT_FALSE(CompattaDatabase(QStringLiteral("Amici.qvr"), dir.path(), CompattaConMotore, ui));
    // The engine itself has to refuse this content, and the first three bytes show that the text
    // is still in place.
    EXPECT_EQ(dir.read(QStringLiteral("Data/Amici.qvr")).left(3), QByteArray("not"));
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(QDir(dir.file(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Amici.qvr")});
}
