// A damaged file is an error of its own (3049) naming the file; text cannot shift the quotes
// of SQL; scratch files and super-journals that a killed program left are cleared when safe.
#include "platform/dao/FileCheck.h"
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/PaginaDanneggiata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>

#include <sqlite3.h>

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

// `sql` run on the file on a connection of SQLite's own; with the schema writable when
// `schema`, which only a new connection reads again.
void onItsOwn(const QString &file, const char *sql, bool schema = false)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    if (schema)
        sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// What SQLite's own full check of the file says first.
QString integrityCheck(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
    const QString finding = sqlite3_step(st) == SQLITE_ROW
                                ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                                : QStringLiteral("no finding");
    sqlite3_finalize(st);
    sqlite3_close(db);
    return finding;
}

// `sql` run while the index `index` is defined as `meanwhile` (of no row, or not unique), its
// own statement `definition` given back after: the index no longer holds what its table does.
void withIndexAs(const QString &file, const char *index, const char *meanwhile, const char *definition, const char *sql)
{
    const QByteArray set =
        QByteArray("UPDATE sqlite_schema SET sql = '") + meanwhile + "' WHERE name = '" + index + "'";
    onItsOwn(file, set.constData(), true);
    onItsOwn(file, sql);
    const QByteArray back =
        QByteArray("UPDATE sqlite_schema SET sql = '") + definition + "' WHERE name = '" + index + "'";
    onItsOwn(file, back.constData(), true);
}

// The full check of a changed file reads each index and its table through once rather than
// seeking every index for each row; whatever an index no longer shares with its rows is found
// all the same and said in SQLite's own words, those the record of the damage and the
// opening's mend go by. Keys with a NULL never clash in a unique index, and a key the index
// computes is read from the index, not worked out again from the row.
TEST_F(DaoTest, AnIndexThatNoLongerHoldsItsRowsIsFoundAndSaidInSQLitesWords)
{
    static const char *kA = "CREATE INDEX T_a ON T (a)";
    static const char *kB = "CREATE UNIQUE INDEX T_b ON T (b COLLATE NOCASE DESC)";
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> damage;
        const char *finding; // empty for a sound file
    };
    const Case cases[] = {
        {"a sound file", [](const QString &) {}, ""},
        {"an index key flipped", [](const QString &f) { qvr::test::CambiaChiaveIntera(f, "T_a"); },
         "missing from index T_a"},
        {"a computed key flipped", [](const QString &f) { qvr::test::CambiaChiaveIntera(f, "T_c"); },
         "missing from index T_c"},
        {"an index entry missing",
         [](const QString &f) {
             withIndexAs(f, "T_a", "CREATE INDEX T_a ON T (a) WHERE 0", kA, "INSERT INTO T VALUES (9999, 'nuova', 1)");
         },
         "missing from index T_a"},
        {"an extra index entry",
         [](const QString &f) {
             withIndexAs(f, "T_a", "CREATE INDEX T_a ON T (a) WHERE 0", kA, "DELETE FROM T WHERE a = 150");
         },
         "wrong # of entries in index T_a"},
        {"a row value flipped", [](const QString &f) { qvr::test::CambiaInteroRiga(f, "T", 0); },
         "missing from index T_a"},
        {"a unique index with two equal keys",
         [](const QString &f) {
             withIndexAs(f, "T_b", "CREATE INDEX T_b ON T (b COLLATE NOCASE DESC)", kB,
                         "INSERT INTO T VALUES (9999, 'NOME 7', 1)");
         },
         "non-unique entry in index T_b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("indici.qvr"));
        QFile::remove(file);
        engine.CreateDatabase(file).Close();
        QByteArray fill = "CREATE TABLE T (a INTEGER, b TEXT, c INTEGER); BEGIN;";
        for (int i = 0; i < 300; ++i)
            fill += "INSERT INTO T VALUES (" + QByteArray::number(i) + ", "
                    + (i % 50 == 3 ? QByteArray("NULL") : "'Nome " + QByteArray::number(i) + "'") + ", "
                    + QByteArray::number(i % 7) + ");";
        fill += QByteArray("COMMIT;") + kA + ";" + kB + "; CREATE INDEX T_c ON T (c + 0, c);";
        onItsOwn(file, fill.constData());
        c.damage(file);
        const QString finding = FullCheckAsItIs(file);
        if (*c.finding == 0) {
            EXPECT_EQ(finding, QString());
            continue;
        }
        EXPECT_TRUE(finding.contains(QString::fromUtf8(c.finding))) << finding.toStdString();
        EXPECT_EQ(finding, integrityCheck(file));
    }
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
