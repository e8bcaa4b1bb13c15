// The check of an opening: the full check unless the file is in the very state a workspace
// that had checked it closed it in; then a structural check of the file's header, free pages
// and upper b-tree pages, whose findings the full check judges. And the structural check on
// its own, on each kind of damage it is there to find. A check the disk stops is no finding.
#include "platform/dao/FileCheck.h"
#include "platform/dao/internal/FileStructure.h"
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/SistemaFileOsservato.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace qvr::dao;
using namespace qvr::dao::test;
using qvr::dao::internal::BTreeRoot;
using qvr::dao::internal::checkFileStructure;

namespace {

// A file whose one big table spans three levels of pages, with free pages left by a delete.
void createFile(DBEngine &engine, const QString &path)
{
    Database db = engine.CreateDatabase(path);
    makeTable(db, QStringLiteral("T"), {{"ID", dbLong, 4}, {"Nome", dbText, 255}},
              {{"PrimaryKey", {QStringLiteral("ID")}, true}, {"Nome", {QStringLiteral("Nome")}}});
    db.BeginTrans();
    for (int i = 0; i < 20000; ++i)
        db.Execute(QStringLiteral("INSERT INTO T (ID, Nome) VALUES (%1, '%2')").arg(i).arg(QString(200, QChar(u'a' + i % 26))));
    db.Execute(QStringLiteral("DELETE FROM T WHERE ID >= 19000"));
    db.CommitTrans();
    db.Close();
}

struct Pagine
{
    int pageSize = 0;
    QList<BTreeRoot> roots;
    quint32 root = 0;         // the big table's root
    quint32 interior = 0;     // an interior page below it
    quint32 leaf = 0;         // a leaf the structural check does not read
};

quint32 be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
        | quint8(b[at + 3]);
}

QByteArray page(const QString &path, int pageSize, quint32 n)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(n - 1) * pageSize))
        return {};
    return f.read(pageSize);
}

Pagine pagine(const QString &path)
{
    Pagine p;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, type, rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE rootpage > 0", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray name(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        const quint32 root = quint32(sqlite3_column_int64(st, 2));
        p.roots.append({root, QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))) == "index"});
        p.pageSize = sqlite3_column_int(st, 3);
        if (name == "T")
            p.root = root;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Down the right-most children: an interior page, then the last leaf under it.
    quint32 n = p.root;
    for (QByteArray b = page(path, p.pageSize, n); !b.isEmpty() && b[0] == 5; b = page(path, p.pageSize, n)) {
        p.interior = n;
        n = be32(b, 8);
    }
    p.leaf = n;
    return p;
}

void overwrite(const QString &path, qint64 offset, const QByteArray &bytes, bool keepTimes)
{
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    if (keepTimes) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
}

} // namespace

TEST_F(DaoTest, TheStructuralCheckFindsEachDamageOfTheUpperPages)
{
    const QString sound = path(QStringLiteral("sound.qvr"));
    createFile(engine, sound);
    const Pagine p = pagine(sound);
    ASSERT_NE(p.interior, 0u) << "the table needs interior pages";
    ASSERT_NE(p.leaf, p.interior);
    EXPECT_EQ(checkFileStructure(sound, p.roots), QString());

    struct Caso
    {
        const char *what;
        qint64 offset;
        QByteArray bytes;
    };
    const qint64 size = QFileInfo(sound).size();
    const Caso casi[] = {
        {"header text", 0, "SQLite format 4"},
        {"page size", 16, QByteArray("\x01\x23", 2)},
        {"page count", 28, QByteArray("\x00\x00\x00\x02", 4)},
        {"free-page list count", 36, QByteArray("\x7f\x00\x00\x00", 4)},
        {"root page type", qint64(p.root - 1) * p.pageSize, QByteArray(1, '\x07')},
        {"interior cell count", qint64(p.interior - 1) * p.pageSize + 3, QByteArray("\x7f\xff", 2)},
        {"interior child pointer", qint64(p.interior - 1) * p.pageSize + 8, QByteArray("\x7f\x00\x00\x00", 4)},
        {"root page all bytes", qint64(p.root - 1) * p.pageSize, QByteArray(p.pageSize, '\xff')},
        {"a page more", size, QByteArray(p.pageSize, '\0')},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.what);
        const QString damaged = path(QStringLiteral("damaged.qvr"));
        QFile::remove(damaged);
        ASSERT_TRUE(QFile::copy(sound, damaged));
        overwrite(damaged, c.offset, c.bytes, false);
        EXPECT_NE(checkFileStructure(damaged, p.roots), QString());
    }
    // A file cut short by half a page.
    const QString cut = path(QStringLiteral("cut.qvr"));
    ASSERT_TRUE(QFile::copy(sound, cut));
    ASSERT_TRUE(QFile::resize(cut, size - p.pageSize / 2));
    EXPECT_NE(checkFileStructure(cut, p.roots), QString());
    // A leaf's damage is the full check's to find.
    const QString leaf = path(QStringLiteral("leaf.qvr"));
    ASSERT_TRUE(QFile::copy(sound, leaf));
    overwrite(leaf, qint64(p.leaf - 1) * p.pageSize, QByteArray(p.pageSize, '\xff'), false);
    EXPECT_EQ(checkFileStructure(leaf, p.roots), QString());
}

TEST_F(DaoTest, OnlyTheStateOfACleanCloseSparesTheFullCheck)
{
    const QString file = path(QStringLiteral("league.qvr"));
    createFile(engine, file);   // made here: its clean close is recorded
    bool full = true;
    {
        Database db = engine.OpenDatabase(file);
        EXPECT_EQ(db.OpeningCheck(&full), QString());
        EXPECT_FALSE(full);
        // Open now: a second workspace finds no record of a clean close.
        DBEngine other;
        Database again = other.OpenDatabase(file, false, true);
        EXPECT_EQ(again.OpeningCheck(&full), QString());
        EXPECT_TRUE(full);
        again.Close();
        db.Execute(QStringLiteral("UPDATE T SET Nome = 'x' WHERE ID = 1"));
        db.Close();
    }
    // Written and closed cleanly by the workspace that checked it.
    {
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        EXPECT_EQ(db.OpeningCheck(&full), QString());
        EXPECT_FALSE(full);
        db.Close();
    }
    // Written by a workspace that never checked it: no longer the recorded state.
    {
        DBEngine other;
        Database db = other.OpenDatabase(file);
        db.Execute(QStringLiteral("UPDATE T SET Nome = 'y' WHERE ID = 2"));
        db.Close();
    }
    {
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        EXPECT_EQ(db.OpeningCheck(&full), QString());
        EXPECT_TRUE(full);
        db.Close();
    }
    // Any change of the file's time, even with the same bytes, asks for the full check.
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), nullptr, 0);
    {
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        EXPECT_EQ(db.OpeningCheck(&full), QString());
        EXPECT_TRUE(full);
        db.Close();
    }
    // A journal beside the file: a commit that has not ended, here one still running on
    // another connection. (A journal of no use, empty or with its header zero, is removed at
    // the opening as the leftover of a program killed before its commit wrote the file.)
    {
        DBEngine writer;
        Database writing = writer.OpenDatabase(file);
        writing.BeginTrans();
        writing.Execute(QStringLiteral("UPDATE T SET Nome = 'z' WHERE ID = 1"));
        ASSERT_TRUE(QFile::exists(file + QStringLiteral("-journal")));
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        EXPECT_EQ(db.OpeningCheck(&full), QString());
        EXPECT_TRUE(full);
        db.Close();
        writing.Rollback();
    }
}

TEST_F(DaoTest, DamageOfTheUpperPagesIsFoundInAFileClosedCleanly)
{
    const QString file = path(QStringLiteral("league.qvr"));
    createFile(engine, file);
    const Pagine p = pagine(file);
    {
        Database db = engine.OpenDatabase(file);
        ASSERT_EQ(db.OpeningCheck(), QString());
        db.Close();
    }
    overwrite(file, qint64(p.interior - 1) * p.pageSize, QByteArray(p.pageSize, '\xff'), true);
    DBEngine fresh;
    Database db = fresh.OpenDatabase(file);
    bool full = false;
    EXPECT_NE(db.OpeningCheck(&full), QString());
    EXPECT_TRUE(full) << "the full check judges what the structural check found";
}

// A read the disk refuses stops the check before it judges the file: the opening is told the
// engine's error, and nothing records the file as damaged or vouches for it. Both checks: the
// full one that judges a file with damage recorded, and the one of a file no clean close
// vouches for; each with every read refused, which stops the check's statement, and with one
// page alone, which SQLite's check goes past and gives as one of its findings.
TEST_F(DaoTest, ACheckTheDiskStopsIsAnErrorAndNoFinding)
{
    struct Case
    {
        const char *name;
        bool damageRecorded;
        bool oneLeafAlone;
    };
    const Case cases[] = {
        {"damage recorded, every read", true, false},
        {"no clean close recorded, every read", false, false},
        {"damage recorded, one leaf", true, true},
        {"no clean close recorded, one leaf", false, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("league-%1.qvr").arg(++n));
        createFile(engine, file);
        const QString recorded = QStringLiteral("row 7 missing from index Nome");
        if (c.damageRecorded)
            ASSERT_EQ(MarkDamagedAsItIs(file, recorded), QString());
        else
            ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), nullptr, 0);
        const qint64 leaf = qvr::test::InizioUltimaFoglia(file, "T");
        ASSERT_GT(leaf, 0);
        bool failing = false;
        const qvr::test::SistemaFileOsservato disk(
            {}, {}, false, [&](const qvr::test::SistemaFileOsservato::File &f, qint64 at) {
                return failing && (f.flags & SQLITE_OPEN_MAIN_DB) && (!c.oneLeafAlone || at == leaf) ? SQLITE_IOERR_READ
                                                                                                     : SQLITE_OK;
            });
        DBEngine fresh;
        Database db = fresh.OpenDatabase(file);
        bool full = false;
        failing = true;
        try {
            const QString finding = db.OpeningCheck(&full);
            ADD_FAILURE() << "a read refused gave the finding: " << finding.toStdString();
        } catch (const DaoError &e) {
            EXPECT_EQ(e.number(), jet::kDiskIO) << e.description().toStdString();
        }
        failing = false;
        EXPECT_EQ(RecordedDamage(file), c.damageRecorded ? recorded : QString());
        // Nothing of the check stopped is left running to hold the file: another program writes it.
        {
            DBEngine other;
            Database writer = other.OpenDatabase(file);
            EXPECT_NO_THROW(writer.Execute(QStringLiteral("UPDATE T SET Nome = 'x' WHERE ID = 1")));
            writer.Close();
        }

        // With the disk well again the same workspace finds the file whole.
        EXPECT_EQ(db.OpeningCheck(&full), QString());
        EXPECT_TRUE(full);
        EXPECT_EQ(RecordedDamage(file), QString());
        db.Close();
    }
}

// A row whose value no index bears out is told with its value as its field declares it, a yes
// or no as one and a date as a date, not as SQLite stores them (-1, a count of days).
TEST_F(DaoTest, TheRowsOutOfStepGiveTheirValuesAsTheirFieldsDeclareThem)
{
    const QString file = path(QStringLiteral("league.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        makeTable(db, QStringLiteral("T"), {{"ID", dbLong, 4}, {"Fatto", dbBoolean}, {"Giorno", dbDate}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true},
                   {"Fatto", {QStringLiteral("Fatto")}},
                   {"Giorno", {QStringLiteral("Giorno")}}});
        db.Execute(QStringLiteral("INSERT INTO T (ID, Fatto, Giorno) VALUES (1, False, #3/1/2029#)"));
        db.Close();
    }
    // A yes or no is held to 0 or -1 in its row: only its index entry can read otherwise.
    qvr::test::CambiaChiaveIntera(file, "T$Fatto");
    qvr::test::CambiaInteroRiga(file, "T", 2);
    const QString finding = FullCheckAsItIs(file);
    ASSERT_TRUE(finding.contains(QStringLiteral("missing from index"))) << finding.toStdString();
    ASSERT_EQ(MarkDamagedAsItIs(file, finding), QString());

    DBEngine fresh;
    Database db = fresh.OpenDatabase(file);
    ASSERT_NE(db.OpeningCheck(), QString());
    const QList<RowAgainstIndex> rows = db.RowsOutOfStep();
    ASSERT_EQ(rows.size(), 2);
    for (const RowAgainstIndex &row : rows) {
        SCOPED_TRACE(row.field.toStdString());
        if (row.field == u"Fatto") {
            EXPECT_EQ(row.inTable.kind(), Variant::Kind::Boolean);
            EXPECT_EQ(row.inIndex.kind(), Variant::Kind::Boolean);
            EXPECT_FALSE(row.inTable.toBool());
            EXPECT_TRUE(row.inIndex.toBool());
        } else {
            EXPECT_EQ(row.field, u"Giorno");
            EXPECT_EQ(row.inTable.kind(), Variant::Kind::Date);
            EXPECT_EQ(row.inIndex.kind(), Variant::Kind::Date);
            EXPECT_EQ(row.inIndex.toDateTime(), QDateTime(QDate(2029, 3, 1), QTime(0, 0)));
            EXPECT_NE(row.inTable.toDateTime().date(), QDate(2029, 3, 1));
            EXPECT_EQ(row.inTable.toDateTime().time(), QTime(0, 0));
        }
    }
    db.Close();
}
