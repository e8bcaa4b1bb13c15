/*
 * Checks which files the engine makes, opens or refuses, and what a commit does to a file on the
 * disk. The first test goes by error numbers and by what is left in the files. The second takes a
 * kept file and a throw-away one through the same steps, telling them apart by flushes counted per
 * path and by the journal file beside each.
 */
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/FlushContati.h"

#include <QFile>
#include <QFileInfo>

using namespace qvr::dao;
using namespace qvr::dao::test;

using DaoFilesTest = DaoTest;

TEST_F(DaoFilesTest, CreatesOpensAndRefusesWhatItShould)
{
    Database db = create();
    makeTable(db, QStringLiteral("Lega"), {{"Nome", dbText, 50}});
    db.Close();

    EXPECT_EQ(errorOf([&] { engine.CreateDatabase(path(QStringLiteral("league.qvr"))); }), jet::kDatabaseExists);
    EXPECT_EQ(errorOf([&] { engine.OpenDatabase(path(QStringLiteral("missing.qvr"))); }), jet::kFileNotFound);
    dir.write(QStringLiteral("text.qvr"), "this is not a database, just some text long enough to be read as a header.....");
    EXPECT_EQ(errorOf([&] { engine.OpenDatabase(path(QStringLiteral("text.qvr"))); }), jet::kUnrecognizedFormat);
    // The refused open must also leave the file's content as it was.
    EXPECT_EQ(dir.read(QStringLiteral("text.qvr")).left(4), QByteArray("this"));

    // Spaces around the path are ignored: this finds the same file, with its one table.
    Database again = engine.OpenDatabase(QStringLiteral("  ") + path(QStringLiteral("league.qvr")) + QStringLiteral("  "));
    EXPECT_EQ(again.TableDefs().Count(), 1);
    EXPECT_EQ(again.TableDefs()[0].Name(), QStringLiteral("Lega"));
}

// A file kept (made or opened) is flushed at each commit, so that a cut after it loses nothing
// committed; a file made to be thrown away never is, keeps no journal on the disk, and still
// rolls a transaction back.
TEST_F(DaoFilesTest, AThrowAwayFileIsNeverFlushedWhileAFileKeptIsAtEachCommit)
{
    const qvr::test::FlushContati flush;
    const QString kept = path(QStringLiteral("league.qvr"));
    const QString thrownAway = path(QStringLiteral("schema.qvr"));
    {
        DBEngine keptEngine;
        DBEngine throwAwayEngine;
        Database files[] = {
            keptEngine.CreateDatabase(kept),
            throwAwayEngine.CreateDatabase(thrownAway, QString::fromLatin1(dbLangGeneral), dbThrowAwayFile)};
        for (Database &db : files) {
            makeTable(db, QStringLiteral("Lega"), {{"Nome", dbText, 50}});
            db.BeginTrans();
            db.Execute(QStringLiteral("INSERT INTO Lega (Nome) VALUES ('Amici')"));
            // Looked at with the transaction still open after a write. Both sides are true for the
            // kept file and false for the other.
            EXPECT_EQ(QFileInfo::exists(db.Name() + QStringLiteral("-journal")), db.Name() == kept)
                << db.Name().toStdString();
            // Counted just before the commit, so that flushes from making the table don't pass for
            // the commit's.
            const int before = flush.di(db.Name());
            db.CommitTrans();
            EXPECT_EQ(flush.di(db.Name()) > before, db.Name() == kept) << db.Name().toStdString();
        }

        files[1].BeginTrans();
        files[1].Execute(QStringLiteral("INSERT INTO Lega (Nome) VALUES ('Annullata')"));
        files[1].Rollback();
        Recordset rows = files[1].OpenRecordset(QStringLiteral("SELECT count(*) AS N FROM Lega"));
        // 'Amici' was committed and 'Annullata' rolled back, which leaves 1.
        EXPECT_EQ(rows["N"].Value().toLongLong(), 1);
        rows.Close();

        files[0].Close();
        DBEngine again;
        Database opened = again.OpenDatabase(kept);
        const int before = flush.di(kept);
        // No BeginTrans here: the statement commits by itself.
        opened.Execute(QStringLiteral("INSERT INTO Lega (Nome) VALUES ('Colleghi')"));
        EXPECT_GT(flush.di(kept), before) << "a file opened again is flushed at its commits too";
    }
    // Read after the block has destroyed the engines and databases, so a flush while closing would
    // count too.
    EXPECT_EQ(flush.di(thrownAway), 0);
}
