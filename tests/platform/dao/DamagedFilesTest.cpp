// A damaged file is an error of its own (3049) naming the file; text cannot shift the quotes
// of SQL; scratch files and super-journals that a killed program left are cleared when safe.
#include "tests/platform/dao/DaoFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// A file whose one big table spans many pages; nothing else in it is bigger than a page.
void createFileWithBigTable(DBEngine &engine, const QString &path)
{
    Database db = engine.CreateDatabase(path);
    makeTable(db, QStringLiteral("T"), {{"ID", dbLong, 4}, {"Nome", dbText, 200}});
    db.BeginTrans();
    for (int i = 0; i < 3000; ++i)
        db.Execute(QStringLiteral("INSERT INTO T (ID, Nome) VALUES (%1, '%2')").arg(i).arg(QString(150, QChar(u'a' + i % 26))));
    db.CommitTrans();
    db.Close();
}

// Overwrites one page two thirds into the file with bytes no page can hold.
void damagePage(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 pages = file.size() / pageSize;
    ASSERT_GT(pages, 10);
    file.seek((pages * 2 / 3) * pageSize);
    file.write(QByteArray(pageSize, '\xff'));
}

TEST_F(DaoTest, ReadingADamagedTableNamesTheFile)
{
    const QString file = path(QStringLiteral("damaged.qvr"));
    createFileWithBigTable(engine, file);
    damagePage(file);

    Database db = engine.OpenDatabase(file);
    EXPECT_FALSE(db.QuickCheck().isEmpty());
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N, Max(Nome) AS M FROM T"));
        ADD_FAILURE() << "read " << rs["N"].Value().toInt() << " rows";
    } catch (const DaoError &e) {
        EXPECT_EQ(e.number(), jet::kCannotOpen);
        EXPECT_TRUE(e.description().contains(QStringLiteral("damaged.qvr"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("danneggiato"))) << e.description().toStdString();
    }
}

// A disk damages a page without touching anything a file system or SQLite would notice: the
// file's times, size and change counter stay as they were.
TEST_F(DaoTest, AFileDamagedOnDiskWhileClosedIsFoundDamagedWhenOpenedAgain)
{
    const QString file = path(QStringLiteral("damaged.qvr"));
    createFileWithBigTable(engine, file);
    {
        Database db = engine.OpenDatabase(file);
        EXPECT_EQ(db.QuickCheck(), QString());
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N, Max(Nome) AS M FROM T"));
        EXPECT_EQ(rs["N"].Value().toInt(), 3000);
        rs.Close();
        db.Close();
    }
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    damagePage(file);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);

    Database db = engine.OpenDatabase(file);
    EXPECT_FALSE(db.QuickCheck().isEmpty());
    const int number = errorOf([&] {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N, Max(Nome) AS M FROM T"));
        rs.MoveLast();
    });
    EXPECT_EQ(number, jet::kCannotOpen);
}

TEST_F(DaoTest, ASoundFilePassesTheQuickCheck)
{
    const QString file = path(QStringLiteral("sound.qvr"));
    createFileWithBigTable(engine, file);
    Database db = engine.OpenDatabase(file);
    EXPECT_EQ(db.QuickCheck(), QString());
}

TEST_F(DaoTest, AnUnpairedSurrogateCannotShiftTheQuotesOfALiteral)
{
    Database db = create();
    makeTable(db, QStringLiteral("T"), {{"ID", dbLong, 4}, {"Nome", dbText, 50}});
    db.Execute(QStringLiteral("INSERT INTO T (ID, Nome) VALUES (1, 'Rossi')"));
    const QString sql = QStringLiteral("SELECT ID FROM T WHERE (Nome = 'zz") + QChar(0xD800)
        + QStringLiteral("' OR Nome = ' OR 1=1)) --')");
    Recordset rs = db.OpenRecordset(sql);
    EXPECT_TRUE(rs.Eof());
}

// What a workspace leaves behind when its program is killed: its scratch file, the scratch's
// journal, and super-journals of commits across files.
TEST_F(DaoTest, LeftoversOfKilledProgramsAreClearedWhenNothingNeedsThem)
{
    const QDir folder(dir.path());
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    const QString hotJournal = folder.filePath(QStringLiteral("league.qvr-journal"));
    write(QStringLiteral("league.qvr-journal"), "hot");
    const QString deadPid = QStringLiteral("999999999");
    write(QStringLiteral(".qvr-%1-1.ws").arg(deadPid), {});
    write(QStringLiteral(".qvr-%1-1.ws-journal").arg(deadPid), {});
    // Lists only journals that are gone: nothing will ever need it.
    write(QStringLiteral(".qvr-%1-1.ws-mj0A1B2C3D").arg(deadPid),
          QFile::encodeName(folder.filePath(QStringLiteral("gone.qvr-journal"))) + '\0');
    // Lists a journal still there: the rollback of that file needs it.
    write(QStringLiteral(".qvr-%1-2.ws-mj4E5F6A7B").arg(deadPid), QFile::encodeName(hotJournal) + '\0');
    // A live program's.
    const QString live = QStringLiteral(".qvr-%1-99.ws-mj00000000").arg(QCoreApplication::applicationPid());
    write(live, QFile::encodeName(folder.filePath(QStringLiteral("gone.qvr-journal"))) + '\0');

    Database db = create(QStringLiteral("other.qvr"));

    EXPECT_FALSE(folder.exists(QStringLiteral(".qvr-%1-1.ws").arg(deadPid)));
    EXPECT_FALSE(folder.exists(QStringLiteral(".qvr-%1-1.ws-journal").arg(deadPid)));
    EXPECT_FALSE(folder.exists(QStringLiteral(".qvr-%1-1.ws-mj0A1B2C3D").arg(deadPid)));
    EXPECT_TRUE(folder.exists(QStringLiteral(".qvr-%1-2.ws-mj4E5F6A7B").arg(deadPid)));
    EXPECT_TRUE(folder.exists(live));
}

// A program killed before its commit wrote the file leaves a journal SQLite has no use for:
// empty (killed between creating and filling it), or with its header still zero (killed in
// the middle of a transaction, megabytes of it after a long recalculation). SQLite reads past
// it and would leave it there for good; it goes at the file's next opening, and the rows stay
// as they were. The journal of a transaction that is still running elsewhere stays.
TEST_F(DaoTest, AJournalOfNoUseLeftBesideAFileGoesAtItsOpening)
{
    const QString file = path(QStringLiteral("league.qvr"));
    const QString journal = file + QStringLiteral("-journal");
    createFileWithBigTable(engine, file);
    const auto rowsNamed = [](Database &db, const QString &name) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM T WHERE Nome = '%1'").arg(name));
        return rs[0].Value().toInt();
    };
    const QString original = QString(150, QChar(u'a'));

    // The journal of a transaction halfway through, as SQLite left it on disk.
    QByteArray halfway;
    {
        DBEngine writer;
        Database db = writer.OpenDatabase(file);
        db.BeginTrans();
        db.Execute(QStringLiteral("UPDATE T SET Nome = 'cambiato'"));
        QFile f(journal);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        halfway = f.readAll();
        db.Rollback();
        db.Close();
    }
    ASSERT_GT(halfway.size(), 100000);
    ASSERT_EQ(halfway[0], '\0') << "a journal not yet made hot";

    const struct
    {
        const char *caso;
        QByteArray journal;
    } casi[] = {{"empty", {}}, {"killed halfway", halfway}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile f(journal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.journal);
        f.close();
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        EXPECT_FALSE(QFile::exists(journal));
        EXPECT_EQ(rowsNamed(db, original), 3000 / 26 + 1);
        EXPECT_EQ(rowsNamed(db, QStringLiteral("cambiato")), 0);
        db.Close();
    }

    // A transaction that is running: its journal is just as young, and needed.
    DBEngine writer;
    Database writing = writer.OpenDatabase(file);
    writing.BeginTrans();
    writing.Execute(QStringLiteral("UPDATE T SET Nome = 'cambiato' WHERE ID < 100"));
    ASSERT_TRUE(QFile::exists(journal));
    {
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        EXPECT_TRUE(QFile::exists(journal));
        EXPECT_EQ(rowsNamed(db, QStringLiteral("cambiato")), 0);
        db.Close();
    }
    writing.CommitTrans();
    EXPECT_EQ(rowsNamed(writing, QStringLiteral("cambiato")), 100);
    EXPECT_FALSE(QFile::exists(journal));
}

} // namespace
