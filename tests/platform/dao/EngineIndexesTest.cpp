// The indexes the engine keeps for the program's reads: made when the storage layer asks for
// them, on the tables of the file that have their columns, never on a file opened read-only,
// made again with every rebuild of their table, never listed among the table's indexes, kept
// by compaction and by a filling that sets indexes aside. And the statements that name the
// index they read by: through it, or failing when the file lacks it.
#include "platform/dao/StatementPlans.h"
#include "tests/platform/dao/DaoFixture.h"

#include <QFile>

#include <functional>

#include <sqlite3.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

const QString kIndiceGiornata = QStringLiteral("qvr_GiocaIn$Giornata");
const EngineIndex kGiornata{"qvr_GiocaIn$Giornata", "GiocaIn", "Giornata", {"IDGiocatore", "IDSquadra", "IDPunteggio"}};
// One whose table has not the columns it names.
const EngineIndex kNota{"qvr_GiocaIn$Nota", "GiocaIn", "Giornata", {"Nota"}};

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
    db.AddEngineIndexes({kGiornata, kNota});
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

TEST_F(EngineIndexesTest, MadeOnTheTableThatHasTheirColumnsAndKeptOutOfItsIndexes)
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
    // Only the table it is kept for has it, and only the one of its columns; the catalog's
    // own names are untouched.
    EXPECT_EQ(indiciSqlite(file), QStringList{QStringLiteral("GiocaIn.") + kIndiceGiornata});

    // A rebuild (a field added) makes it again; a field it names taken away leaves the table
    // without it, and the table goes on as before.
    Database db = engine.OpenDatabase(file);
    EXPECT_TRUE(db.HasEngineIndex(kGiornata));
    EXPECT_FALSE(db.HasEngineIndex(kNota));
    TableDef td = db.TableDefs()[QStringLiteral("GiocaIn")];
    td.Fields().Append(td.CreateField(QStringLiteral("Nota"), dbText, 20));
    EXPECT_TRUE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
    EXPECT_EQ(presenzeDellaGiornata(db, 2).size(), 50);
    db.TableDefs()[QStringLiteral("GiocaIn")].Fields().Delete(QStringLiteral("IDPunteggio"));
    EXPECT_FALSE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));
    EXPECT_FALSE(db.HasEngineIndex(kGiornata));
    EXPECT_EQ(indiciCatalogo(db, QStringLiteral("GiocaIn")), (QStringList{QStringLiteral("PrimaryKey"), QStringLiteral("Giornata")}));
}

TEST_F(EngineIndexesTest, AddedToAFileThatLacksThemUnlessItIsOpenedReadOnly)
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
        db.AddEngineIndexes({kGiornata});
        EXPECT_FALSE(db.HasEngineIndex(kGiornata));
        EXPECT_EQ(presenzeDellaGiornata(db, 3), attese);
        db.Close();
    }
    EXPECT_FALSE(indiciSqlite(file).contains(QStringLiteral("GiocaIn.") + kIndiceGiornata));

    {
        DBEngine scrittore;
        Database db = scrittore.OpenDatabase(file);
        db.AddEngineIndexes({kGiornata});
        EXPECT_TRUE(db.HasEngineIndex(kGiornata));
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

// The steps of the plans of what `read` runs on the database.
QStringList passiDelPiano(Database &db, const std::function<void()> &read)
{
    StatementPlans plans(db);
    read();
    QStringList passi;
    for (const StatementPlans::Plan &p : plans.plans())
        passi << p.steps;
    return passi;
}

// A statement that names the index it reads by: one of the table's own by its name, or one of
// the engine's; none at all; and one that names an index the file lacks fails at once.
TEST_F(EngineIndexesTest, AStatementReadsThroughTheIndexItNamesOrFails)
{
    const QString file = path(QStringLiteral("archivio.qvr"));
    Database db = engine.CreateDatabase(file);
    creaTabelle(db);
    const QStringList attese = presenzeDellaGiornata(db, 2);
    const auto leggi = [&db](const QString &origine, const QString &condizione) {
        QStringList righe;
        QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [G] Byte; SELECT IDGiocatore, IDSquadra, IDPunteggio "
                                                                 "FROM %1 WHERE %2 ORDER BY IDGiocatore;")
                                                      .arg(origine, condizione));
        q.SetParameter(QStringLiteral("G"), 2);
        q.ReadRows([&righe](const Row &r) {
            righe << QStringLiteral("%1/%2/%3").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt());
        });
        return righe;
    };
    struct Caso
    {
        QString origine;
        QString condizione;
        QString passo; // the plan names the table by its file's alias and its own name
    };
    const QList<Caso> casi{
        {QStringLiteral("GiocaIn INDEXED BY [qvr_GiocaIn$Giornata]"), QStringLiteral("Giornata+0=[G]+0"),
         QStringLiteral("SEARCH f1.GiocaIn USING INDEX qvr_GiocaIn$Giornata (<expr>=?)")},
        {QStringLiteral("GiocaIn AS g INDEXED BY Giornata"), QStringLiteral("g.Giornata=[G]"),
         QStringLiteral("SEARCH g USING INDEX GiocaIn$Giornata (Giornata=?)")},
        {QStringLiteral("GiocaIn NOT INDEXED"), QStringLiteral("Giornata=[G]"), QStringLiteral("SCAN f1.GiocaIn")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.origine.toStdString());
        QStringList righe;
        const QStringList passi = passiDelPiano(db, [&] { righe = leggi(caso.origine, caso.condizione); });
        EXPECT_EQ(righe, attese);
        EXPECT_TRUE(passi.contains(caso.passo)) << passi.join(u'\n').toStdString();
    }

    // An index the table has not, its own key (the rows' order itself, no index), an engine
    // index the file lacks.
    EXPECT_EQ(errorOf([&] { leggi(QStringLiteral("GiocaIn INDEXED BY Manca"), QStringLiteral("Giornata=[G]")); }),
              jet::kNotAnIndex);
    makeTable(db, QStringLiteral("Squadra"), {{"ID", dbLong, 4, true, true, "", dbAutoIncrField}, {"Nome", dbText, 20}},
              {{"PrimaryKey", {QStringLiteral("ID")}, true}});
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("SELECT Nome FROM Squadra INDEXED BY PrimaryKey WHERE ID = 1")); }),
              jet::kNotAnIndex);
    db.Close();
    eseguiSqlite(file, "DROP INDEX \"qvr_GiocaIn$Giornata\"");
    db = engine.OpenDatabase(file);
    EXPECT_EQ(errorOf([&] { leggi(QStringLiteral("GiocaIn INDEXED BY [qvr_GiocaIn$Giornata]"), QStringLiteral("Giornata+0=[G]+0")); }),
              jet::kNotAnIndex);
}

} // namespace
