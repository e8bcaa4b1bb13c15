// The indexes the engine keeps for its own reads: made with their table and with every
// rebuild of it, added to a sound file opened writable that lacks them, never listed among
// the table's indexes, kept by compaction and by a filling that sets indexes aside.
#include "tests/platform/dao/DaoFixture.h"

#include <QFile>

#include <sqlite3.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

const QString kIndiceGiornata = QStringLiteral("qvr_GiocaIn$Giornata");

// A table with the engine's index on it, and one alike by its columns under another name.
void creaTabelle(Database &db)
{
    for (const char *nome : {"GiocaIn", "Presenze"})
        makeTable(db, QString::fromLatin1(nome),
                  {{"IDGiocatore", dbLong, 4, true}, {"IDSquadra", dbLong, 4, true}, {"Giornata", dbByte, 1, true},
                   {"IDPunteggio", dbLong, 4, true}},
                  {{"PrimaryKey", {QStringLiteral("IDGiocatore"), QStringLiteral("Giornata")}, true},
                   {"Giornata", {QStringLiteral("Giornata")}}});
    db.BeginTrans();
    for (int i = 1; i <= 200; ++i)
        db.Execute(QStringLiteral("INSERT INTO GiocaIn (IDGiocatore, IDSquadra, Giornata, IDPunteggio) VALUES (%1, %2, %3, %4)")
                       .arg(i % 50)
                       .arg(i % 7)
                       .arg(i / 50 + 1)
                       .arg(i));
    db.CommitTrans();
}

// What SQLite holds of the file, read on a connection of its own: every index by its table.
QStringList indiciSqlite(const QString &path)
{
    QStringList indici;
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, "SELECT tbl_name || '.' || name FROM sqlite_master WHERE type = 'index' AND name LIKE 'qvr%' ORDER BY 1",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        indici << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return indici;
}

void eseguiSqlite(const QString &path, const char *sql)
{
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

QStringList indiciCatalogo(Database &db, const QString &tabella)
{
    QStringList nomi;
    for (const Index &ix : db.TableDefs()[tabella].Indexes())
        nomi << ix.Name();
    return nomi;
}

QStringList presenzeDellaGiornata(Database &db, int giornata)
{
    QStringList righe;
    QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [G] Byte; SELECT IDGiocatore, IDSquadra, IDPunteggio "
                                                             "FROM GiocaIn WHERE Giornata=[G] ORDER BY IDGiocatore;"));
    q.SetParameter(QStringLiteral("G"), giornata);
    q.ReadRows([&righe](const Row &r) {
        righe << QStringLiteral("%1/%2/%3").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt());
    });
    return righe;
}

class EngineIndexesTest : public DaoTest
{
};

TEST_F(EngineIndexesTest, MadeWithTheTableAndKeptOutOfItsIndexes)
{
    const QString file = path(QStringLiteral("archivio.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        creaTabelle(db);
        EXPECT_EQ(indiciCatalogo(db, QStringLiteral("GiocaIn")), (QStringList{QStringLiteral("PrimaryKey"), QStringLiteral("Giornata")}));
        EXPECT_EQ(db.QuickCheck(), QString());
        EXPECT_EQ(db.OpeningCheck(), QString());
        db.Close();
    }
    // Only the table it is kept for has it; the catalog's own names are untouched.
    EXPECT_TRUE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
    EXPECT_FALSE(indiciSqlite(file).join(u' ').contains(QStringLiteral("Presenze.qvr_")));

    // A rebuild (a field added) makes it again; a field it names taken away leaves the table
    // without it, and the table goes on as before.
    Database db = engine.OpenDatabase(file);
    TableDef td = db.TableDefs()[QStringLiteral("GiocaIn")];
    td.Fields().Append(td.CreateField(QStringLiteral("Nota"), dbText, 20));
    EXPECT_TRUE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
    EXPECT_EQ(presenzeDellaGiornata(db, 2).size(), 50);
    db.TableDefs()[QStringLiteral("GiocaIn")].Fields().Delete(QStringLiteral("IDPunteggio"));
    EXPECT_FALSE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
    EXPECT_EQ(indiciCatalogo(db, QStringLiteral("GiocaIn")), (QStringList{QStringLiteral("PrimaryKey"), QStringLiteral("Giornata")}));
}

TEST_F(EngineIndexesTest, AddedToASoundFileOpenedWritableOnly)
{
    const QString file = path(QStringLiteral("archivio.qvr"));
    QStringList attese;
    {
        Database db = engine.CreateDatabase(file);
        creaTabelle(db);
        attese = presenzeDellaGiornata(db, 3);
        db.Close();
    }
    // A file made before the engine kept the index.
    eseguiSqlite(file, "DROP INDEX \"qvr_GiocaIn$Giornata\"");
    ASSERT_FALSE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));

    {
        DBEngine lettore;
        Database db = lettore.OpenDatabase(file, false, true);
        EXPECT_EQ(db.OpeningCheck(), QString());
        EXPECT_EQ(presenzeDellaGiornata(db, 3), attese);
        db.Close();
    }
    EXPECT_FALSE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));

    {
        DBEngine scrittore;
        Database db = scrittore.OpenDatabase(file);
        EXPECT_EQ(db.OpeningCheck(), QString());
        EXPECT_TRUE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
        EXPECT_EQ(presenzeDellaGiornata(db, 3), attese);
        EXPECT_EQ(indiciCatalogo(db, QStringLiteral("GiocaIn")), (QStringList{QStringLiteral("PrimaryKey"), QStringLiteral("Giornata")}));
        EXPECT_EQ(db.QuickCheck(), QString());
        db.Close();
    }
}

TEST_F(EngineIndexesTest, KeptByCompactionAndByAFillingThatSetsIndexesAside)
{
    const QString file = path(QStringLiteral("archivio.qvr"));
    {
        Database db = engine.CreateDatabase(file);
        creaTabelle(db);
        db.ExecuteFilling(QStringLiteral("INSERT INTO GiocaIn (IDGiocatore, IDSquadra, Giornata, IDPunteggio) "
                                         "SELECT IDGiocatore, IDSquadra, Giornata + 10, IDPunteggio FROM GiocaIn;"),
                          QStringLiteral("GiocaIn"));
        EXPECT_EQ(presenzeDellaGiornata(db, 12).size(), 50);
        db.Close();
    }
    const QStringList prima = indiciSqlite(file);
    EXPECT_TRUE(prima.contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
    const QString compattato = path(QStringLiteral("compattato.qvr"));
    CompactDatabase(file, compattato);
    EXPECT_EQ(indiciSqlite(compattato), prima);
}

} // namespace
