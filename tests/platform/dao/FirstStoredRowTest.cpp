// The first stored row of a table read from the file's own pages: on every form of table and
// row this program's files hold, the pages give what the engine's reading gives; every file
// the engine refuses is refused with the engine's error; a commit in progress is never read
// half-way, and a file a commit holds past the wait is refused.
#include "platform/dao/internal/FirstRowPages.h"
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/ShellSqlite.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <functional>

using namespace qvr::dao;
using namespace qvr::dao::test;
using qvr::dao::internal::FirstRowReading;
using qvr::dao::internal::readFirstRowUnderReadLock;

namespace {

// The engine's own reading: the file opened read-only on an engine of its own, its first row
// as the table's recordset holds it.
std::optional<QList<Variant>> engineFirstRow(const QString &path, const QString &table, const QStringList &columns)
{
    DBEngine engine;
    Database db = engine.OpenDatabase(path, false, true);
    Recordset rs = db.OpenRecordset(table, dbOpenTable);
    std::optional<QList<Variant>> first;
    if (!rs.Eof()) {
        first.emplace();
        for (const QString &column : columns)
            *first << rs[column].Value();
    }
    rs.Close();
    db.Close();
    return first;
}

void expectSameRow(const std::optional<QList<Variant>> &read, const std::optional<QList<Variant>> &expected,
                   const QStringList &columns)
{
    ASSERT_EQ(read.has_value(), expected.has_value());
    if (!expected)
        return;
    ASSERT_EQ(read->size(), expected->size());
    for (qsizetype c = 0; c < expected->size(); ++c) {
        SCOPED_TRACE(columns[c].toStdString());
        EXPECT_EQ((*read)[c], (*expected)[c]);
        EXPECT_EQ((*read)[c].kind(), (*expected)[c].kind());
    }
}

// The first row of table Valori (a leaf root of small rows) made a cell whose record has no
// bytes: its payload's size 0, the byte after its key 0 as well.
void recordOfNoBytes(const QString &path)
{
    const quint32 root = qvr::test::RadiceTabella(path, "Valori");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    ASSERT_EQ(header.size(), 100);
    const int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    ASSERT_TRUE(file.seek(qint64(root - 1) * pageSize));
    QByteArray page = file.read(pageSize);
    ASSERT_EQ(page.size(), pageSize);
    ASSERT_EQ(page[0], char(13)); // a leaf
    const int cell = (quint8(page[8]) << 8) | quint8(page[9]);
    ASSERT_LT(quint8(page[cell]), 0x80);     // a one-byte payload size
    ASSERT_LT(quint8(page[cell + 1]), 0x80); // a one-byte key
    page[cell] = 0;
    page[cell + 2] = 0;
    ASSERT_TRUE(file.seek(qint64(root - 1) * pageSize));
    ASSERT_EQ(file.write(page), pageSize);
}

const QStringList kEveryKind = {QStringLiteral("ID"),      QStringLiteral("Vero"),   QStringLiteral("Byte"),
                                QStringLiteral("Intero"),  QStringLiteral("Lungo"),  QStringLiteral("Valuta"),
                                QStringLiteral("Singolo"), QStringLiteral("Doppio"), QStringLiteral("Data"),
                                QStringLiteral("Testo"),   QStringLiteral("Memo"),   QStringLiteral("Binario")};

// A table with a field of every kind, and `rows` rows of values of each kind.
void tableOfEveryKind(Database &db, int rows, const QString &memo = QStringLiteral("memo"))
{
    makeTable(db, QStringLiteral("Valori"),
              {{"ID", dbLong, 4, false, true, "", dbAutoIncrField},
               {"Vero", dbBoolean},
               {"Byte", dbByte},
               {"Intero", dbInteger},
               {"Lungo", dbLong},
               {"Valuta", dbCurrency},
               {"Singolo", dbSingle},
               {"Doppio", dbDouble},
               {"Data", dbDate},
               {"Testo", dbText, 50},
               {"Memo", dbMemo},
               {"Binario", dbLongBinary}},
              {{"PrimaryKey", {QStringLiteral("ID")}, true}, {"Testo", {QStringLiteral("Testo")}}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Valori"), dbOpenTable);
    db.BeginTrans();
    for (int i = 0; i < rows; ++i) {
        rs.AddNew();
        rs[QStringLiteral("Vero")].SetValue(Variant(i % 2 == 0));
        rs[QStringLiteral("Byte")].SetValue(Variant(qint64(200 + i % 50)));
        rs[QStringLiteral("Intero")].SetValue(Variant(qint64(-32000 + i)));
        rs[QStringLiteral("Lungo")].SetValue(Variant(qint64(2000000000 - i)));
        rs[QStringLiteral("Valuta")].SetValue(Variant::fromCurrency(12.3456 + i));
        rs[QStringLiteral("Singolo")].SetValue(Variant(0.5 + i));
        rs[QStringLiteral("Doppio")].SetValue(Variant(-1.0 / 3 + i));
        rs[QStringLiteral("Data")].SetValue(Variant::fromOleDate(39000.75 + i));
        rs[QStringLiteral("Testo")].SetValue(Variant(QStringLiteral("Città %1 \u20ac").arg(i)));
        rs[QStringLiteral("Memo")].SetValue(Variant(memo));
        rs[QStringLiteral("Binario")].SetValue(Variant(QByteArray("\x00\x01\xff", 3)));
        rs.Update();
    }
    db.CommitTrans();
    rs.Close();
}

TEST_F(DaoTest, FirstRowFromThePagesIsTheEnginesFirstRow)
{
    struct Caso
    {
        const char *nome;
        std::function<void(Database &)> prepara;
        FirstRowReading letto;
        std::function<void(const QString &)> ritocca = {}; // the closed file's bytes
        // The encoding the closed file is written again in by the shell's dump and reload: the
        // engine opens such a file only to convert it, and its row is the one read before.
        const char *codifica = nullptr;
    };
    const QList<Caso> casi = {
        {"a field of every kind", [](Database &db) { tableOfEveryKind(db, 3); }, FirstRowReading::Row},
        {"a first row overflowing onto other pages",
         [](Database &db) { tableOfEveryKind(db, 2, QString(30000, QChar(u'\u00e8'))); }, FirstRowReading::Row},
        {"the lowest key under interior pages, the first rows deleted",
         [](Database &db) {
             tableOfEveryKind(db, 3000);
             db.Execute(QStringLiteral("DELETE FROM Valori WHERE ID < 1500"));
         },
         FirstRowReading::Row},
        {"a schema over many pages",
         [](Database &db) {
             for (int t = 0; t < 150; ++t)
                 makeTable(db, QStringLiteral("Altra%1").arg(t), {{"Nome", dbText, 40}, {"Valore", dbDouble}},
                           {{"Nome", {QStringLiteral("Nome")}}, {"Valore", {QStringLiteral("Valore")}}});
             tableOfEveryKind(db, 1);
         },
         FirstRowReading::Row},
        {"an empty table", [](Database &db) { tableOfEveryKind(db, 0); }, FirstRowReading::NoRow},
        // A Null reads as a Null: the rowid, which its record holds as one, is known by its
        // column.
        {"Nulls in the first row",
         [](Database &db) {
             tableOfEveryKind(db, 2);
             db.Execute(QStringLiteral("UPDATE Valori SET Testo = Null, Doppio = Null"));
         },
         FirstRowReading::Row},
        // Not an empty table: the engine reads such a row with its columns' defaults.
        {"a first row stored as a record of no bytes", [](Database &db) { tableOfEveryKind(db, 2); },
         FirstRowReading::NotPlain, recordOfNoBytes},
        // A league reloaded by the shell is read as it is, as the main program lists it.
        {"texts in UTF-8",
         [](Database &db) { tableOfEveryKind(db, 2, QString(30000, QChar(u'\u00e8'))); },
         FirstRowReading::Row,
         {},
         "UTF-8"},
        {"texts in UTF-16be",
         [](Database &db) { tableOfEveryKind(db, 2, QString(30000, QChar(u'\u00e8'))); },
         FirstRowReading::Row,
         {},
         "UTF-16be"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString file = path(QString::fromLatin1(caso.nome) + QStringLiteral(".qvr"));
        {
            Database db = engine.CreateDatabase(file);
            caso.prepara(db);
            db.Close();
        }
        if (caso.ritocca)
            caso.ritocca(file);
        const std::optional<QList<Variant>> atteso = engineFirstRow(file, QStringLiteral("valori"), kEveryKind);
        if (caso.codifica)
            qvr::test::SostituisciConRicaricato(file, QString::fromLatin1(caso.codifica));
        QList<Variant> letti;
        EXPECT_EQ(readFirstRowUnderReadLock(file, QStringLiteral("valori"), kEveryKind, letti), caso.letto);
        if (caso.letto == FirstRowReading::Row)
            expectSameRow(letti, atteso, kEveryKind);
        expectSameRow(ReadFirstStoredRow(file, QStringLiteral("valori"), kEveryKind), atteso, kEveryKind);
    }
}

TEST_F(DaoTest, FirstRowOfAFileTheEngineRefusesIsRefusedWithItsError)
{
    struct Caso
    {
        const char *nome;
        std::function<void(const QString &)> prepara; // on a file holding table Valori
        QString tabella;
        QStringList colonne;
    };
    const QStringList colonne = {QStringLiteral("Testo")};
    const QList<Caso> casi = {
        {"no database", [](const QString &f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a database, only text");
         }, QStringLiteral("Valori"), colonne},
        {"a database without the engine's catalog",
         [](const QString &f) {
             QFile::remove(f);
             qvr::test::EseguiSenzaRegole(f, "PRAGMA encoding = 'UTF-16le'; CREATE TABLE Valori (Testo VARCHAR(50)); "
                           "INSERT INTO Valori VALUES ('x');");
         },
         QStringLiteral("Valori"), colonne},
        {"no such table", [](const QString &) {}, QStringLiteral("Manca"), colonne},
        {"the table's root page damaged",
         [](const QString &f) { qvr::test::SovrascriviPagina(f, qvr::test::RadiceTabella(f, "Valori")); }, QStringLiteral("Valori"), colonne},
        {"the schema's page damaged", [](const QString &f) { qvr::test::SovrascriviPagina(f, 1); }, QStringLiteral("Valori"), colonne},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString file = path(QString::fromLatin1(caso.nome) + QStringLiteral(".qvr"));
        {
            Database db = engine.CreateDatabase(file);
            tableOfEveryKind(db, 3);
            db.Close();
        }
        caso.prepara(file);
        const int errore = errorOf([&] { engineFirstRow(file, caso.tabella, caso.colonne); });
        EXPECT_NE(errore, 0);
        EXPECT_EQ(errorOf([&] { ReadFirstStoredRow(file, caso.tabella, caso.colonne); }), errore);
    }
}

// What only something else writes into a whole-number field (a text that is no number, bytes,
// a double past 64 bits) reads as it is stored, from the pages as through the engine: taken as
// a number it would pass for a number never stored (a year 0, a year of 2^63).
TEST_F(DaoTest, WhatNoWholeNumberHoldsReadsAsStored)
{
    const QString file = path(QStringLiteral("valori.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        makeTable(db, QStringLiteral("Valori"), {{"Lungo", dbLong}});
        db.Execute(QStringLiteral("INSERT INTO Valori (Lungo) VALUES (1);"));
        db.Close();
    }
    const struct
    {
        const char *nome;
        const char *scritto;
        Variant letto;
    } casi[] = {
        {"a text", "'abc'", Variant(QStringLiteral("abc"))},
        {"bytes", "x'07d6'", Variant(QByteArray("\x07\xd6", 2))},
        {"a double past 64 bits", "-1e300", Variant(-1e300)},
        {"the text of a number", "' 12 '", Variant(12)},
        {"a fraction, rounded half to even", "2.5", Variant(2)},
    };
    const QStringList colonne{QStringLiteral("Lungo")};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        qvr::test::EseguiSenzaRegole(file, QByteArray(QByteArray("UPDATE Valori SET Lungo = ") + caso.scritto).constData());
        EXPECT_EQ(engineFirstRow(file, QStringLiteral("Valori"), colonne), QList<Variant>{caso.letto});
        EXPECT_EQ(ReadFirstStoredRow(file, QStringLiteral("Valori"), colonne), QList<Variant>{caso.letto});
    }
}

// A commit cut short with its journal left: as every opening of the main program does, the
// reading rolls it back first and gives the row the file held before it.
TEST_F(DaoTest, FirstRowOfAFileWithACommitLeftUnfinishedIsTheRowBeforeIt)
{
    const QString file = path(QStringLiteral("league.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        tableOfEveryKind(db, 3);
        db.Close();
    }
    const std::optional<QList<Variant>> prima = engineFirstRow(file, QStringLiteral("Valori"), kEveryKind);
    qvr::test::LasciaCommitInterrotto(file);
    QList<Variant> letti;
    EXPECT_EQ(readFirstRowUnderReadLock(file, QStringLiteral("Valori"), kEveryKind, letti),
              FirstRowReading::UnfinishedCommit);
    expectSameRow(ReadFirstStoredRow(file, QStringLiteral("Valori"), kEveryKind), prima, kEveryKind);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
    EXPECT_EQ(readFirstRowUnderReadLock(file, QStringLiteral("Valori"), kEveryKind, letti), FirstRowReading::Row);
    expectSameRow(letti, prima, kEveryKind);
}

// A writer's commit not made yet is not read; a commit being written holds the file, which
// is refused once the wait is over, as its opening would be.
TEST_F(DaoTest, FirstRowIsReadUnderTheFilesLock)
{
    const QString file = path(QStringLiteral("league.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        tableOfEveryKind(db, 3);
        db.Close();
    }
    const std::optional<QList<Variant>> prima = engineFirstRow(file, QStringLiteral("Valori"), kEveryKind);
    {
        DBEngine altro;
        Database writer = altro.OpenDatabase(file);
        writer.BeginTrans();
        writer.Execute(QStringLiteral("UPDATE Valori SET Testo = 'dopo', Lungo = 7"));
        QList<Variant> letti;
        ASSERT_EQ(readFirstRowUnderReadLock(file, QStringLiteral("Valori"), kEveryKind, letti), FirstRowReading::Row);
        expectSameRow(letti, prima, kEveryKind);
        writer.CommitTrans();
        writer.Close();
    }
    // The lock a commit takes to write the file.
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(errorOf([&] { ReadFirstStoredRow(file, QStringLiteral("Valori"), kEveryKind); }), jet::kCannotOpen);
    sqlite3_close(writer);
    const std::optional<QList<Variant>> dopo = ReadFirstStoredRow(file, QStringLiteral("Valori"), kEveryKind);
    ASSERT_TRUE(dopo);
    EXPECT_EQ((*dopo)[kEveryKind.indexOf(QStringLiteral("Testo"))].toString(), QStringLiteral("dopo"));
    EXPECT_EQ((*dopo)[kEveryKind.indexOf(QStringLiteral("Lungo"))].toInt(), 7);
}

// The row with a key, read from the pages, is the engine's row with that key: a whole number
// (the rowid's column among them) or a text, the same text, case and all; a key no row holds
// gives none. So in a table over interior pages, and in a file the shell wrote again in UTF-8.
TEST_F(DaoTest, TheRowWithAKeyFromThePagesIsTheEnginesRow)
{
    struct Chiave
    {
        const char *nome;
        const char *colonna;
        Variant valore;
        std::optional<int> riga; // the row's ID, when one holds the key
    };
    const Chiave chiavi[] = {
        {"the rowid", "ID", Variant(2500), 2500},
        {"a whole number", "Lungo", Variant(2000000000 - 2999), 3000},
        {"a text", "Testo", Variant(QStringLiteral("Città 2998 \u20ac")), 2999},
        {"a text in other capitals", "Testo", Variant(QStringLiteral("CITTÀ 2998 \u20ac")), std::nullopt},
        {"a rowid deleted", "ID", Variant(100), std::nullopt},
        {"a number no row holds", "Intero", Variant(7), std::nullopt},
    };
    for (const char *codifica : {"", "UTF-8"}) {
        SCOPED_TRACE(codifica);
        const QString file = path(QStringLiteral("chiavi%1.qvr").arg(QString::fromLatin1(codifica)));
        {
            Database db = engine.CreateDatabase(file);
            tableOfEveryKind(db, 3000);
            db.Execute(QStringLiteral("DELETE FROM Valori WHERE ID < 1500"));
            db.Close();
        }
        const auto rigaDelMotore = [&](int id) {
            DBEngine altro;
            Database db = altro.OpenDatabase(file, false, true);
            Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT * FROM Valori WHERE ID = %1").arg(id), dbOpenForwardOnly);
            QList<Variant> riga;
            for (const QString &colonna : kEveryKind)
                riga << rs[colonna].Value();
            rs.Close();
            db.Close();
            return riga;
        };
        QList<std::optional<QList<Variant>>> attese;
        for (const Chiave &c : chiavi)
            attese << (c.riga ? std::optional(rigaDelMotore(*c.riga)) : std::nullopt);
        if (*codifica)
            qvr::test::SostituisciConRicaricato(file, QString::fromLatin1(codifica));
        for (size_t i = 0; i < std::size(chiavi); ++i) {
            SCOPED_TRACE(chiavi[i].nome);
            const internal::StoredKey chiave{QString::fromLatin1(chiavi[i].colonna), chiavi[i].valore};
            QList<Variant> letti;
            EXPECT_EQ(internal::readRowUnderReadLock(file, QStringLiteral("valori"), kEveryKind, &chiave, letti),
                      chiavi[i].riga ? FirstRowReading::Row : FirstRowReading::NoRow);
            expectSameRow(ReadStoredRowWithKey(file, QStringLiteral("valori"), kEveryKind,
                                               QString::fromLatin1(chiavi[i].colonna), chiavi[i].valore),
                          attese[qsizetype(i)], kEveryKind);
        }
    }
}

// A file another tool left in WAL mode: commits in its WAL, with the WAL's index beside it or
// without, or every commit written into the file. Its first row, and its row with a key, are the
// engine's rows of the file at its last commit, each value of the kind the engine gives; the
// file, its WAL and the WAL's index keep every byte, and nothing is left beside the file.
TEST_F(DaoTest, ARowOfAFileInWalModeIsTheEnginesRowAtItsLastCommit)
{
    const char *sql =
        "DELETE FROM Valori WHERE ID < 1600; UPDATE Valori SET Testo = 'nel WAL', Vero = 0 WHERE ID = 1600";
    const QStringList accanto{QStringLiteral(""), QStringLiteral("-wal"), QStringLiteral("-shm"),
                              QStringLiteral("-journal")};
    for (const qvr::test::FormaWal &forma : qvr::test::kFormeWal) {
        SCOPED_TRACE(forma.nome);
        const QString file = path(QString::fromLatin1(forma.nome) + QStringLiteral(".qvr"));
        {
            Database db = engine.CreateDatabase(file);
            tableOfEveryKind(db, 3000);
            db.Execute(QStringLiteral("DELETE FROM Valori WHERE ID < 1500"));
            db.Close();
        }
        qvr::test::LasciaInFormaWal(file, forma, sql);
        const auto fileEAccanto = [&] {
            QList<QByteArray> bytes;
            for (const QString &suffisso : accanto) {
                QFile f(file + suffisso);
                bytes << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>"));
            }
            return bytes;
        };
        const QList<QByteArray> prima = fileEAccanto();
        // The file at its last commit, read by the engine from a copy its opening for writing
        // took out of WAL mode.
        const QString copia = path(QString::fromLatin1(forma.nome) + QStringLiteral(" copia.qvr"));
        for (const QString &suffisso : {QString(), QStringLiteral("-wal")}) {
            if (QFileInfo::exists(file + suffisso)) {
                ASSERT_TRUE(QFile::copy(file + suffisso, copia + suffisso));
            }
        }
        engine.OpenDatabase(copia).Close();
        const std::optional<QList<Variant>> primaAtteso = engineFirstRow(copia, QStringLiteral("Valori"), kEveryKind);
        ASSERT_TRUE(primaAtteso);
        ASSERT_EQ((*primaAtteso)[kEveryKind.indexOf(QStringLiteral("Testo"))].toString(), QStringLiteral("nel WAL"));

        expectSameRow(ReadFirstStoredRow(file, QStringLiteral("valori"), kEveryKind), primaAtteso, kEveryKind);
        expectSameRow(ReadStoredRowWithKey(file, QStringLiteral("valori"), kEveryKind, QStringLiteral("Testo"),
                                           Variant(QStringLiteral("nel WAL"))),
                      primaAtteso, kEveryKind);
        EXPECT_EQ(ReadStoredRowWithKey(file, QStringLiteral("valori"), kEveryKind, QStringLiteral("ID"), Variant(1550)),
                  std::nullopt);
        EXPECT_TRUE(fileEAccanto() == prima);
    }
}

// A whole-number column a table's own constraint makes its primary key is the rowid, which
// the record holds as a Null: the pages leave it to the engine rather than read a Null there.
TEST_F(DaoTest, ARowidTheTablesOwnConstraintNamesIsNeverReadAsANull)
{
    const QString file = path(QStringLiteral("chiave.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        db.Close();
    }
    qvr::test::EseguiSenzaRegole(file, "CREATE TABLE Chiavi (ID INTEGER, Nome VARCHAR(10), PRIMARY KEY (ID)); "
                                       "INSERT INTO Chiavi VALUES (41, 'x');");
    const QStringList colonne{QStringLiteral("ID"), QStringLiteral("Nome")};
    const QList<Variant> atteso{Variant(41), Variant(QStringLiteral("x"))};
    QList<Variant> letti;
    EXPECT_EQ(readFirstRowUnderReadLock(file, QStringLiteral("Chiavi"), colonne, letti), FirstRowReading::NotPlain);
    EXPECT_EQ(ReadFirstStoredRow(file, QStringLiteral("Chiavi"), colonne), atteso);
    EXPECT_EQ(ReadStoredRowWithKey(file, QStringLiteral("Chiavi"), colonne, QStringLiteral("Nome"),
                                   Variant(QStringLiteral("x"))),
              atteso);
}

} // namespace
