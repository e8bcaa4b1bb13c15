// Loading an export's tables into fresh files: the big tables are filled with their plain
// indexes set aside, so the files must end with exactly the schema a fresh file has, and a load
// that fails must leave the file as it was, schema and rows.
#include "db/core/SeparateFile.h"
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "exchange/lega/LettoreAllData.h"
#include "exchange/lega/TabelleFile.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/Season.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace qvr::esportazione {
namespace {

// Every table, index and trigger SQLite holds for the file, with its stored definition.
QStringList schemaSqlite(const QString &percorso)
{
    sqlite3 *h = nullptr;
    QStringList righe;
    if (sqlite3_open_v2(percorso.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return {QStringLiteral("<non aperto>")};
    }
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList campi;
        for (int i = 0; i < 4; ++i)
            campi << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        righe << campi.join(u" | ");
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return righe;
}

class CaricamentoTabelleTest : public ::testing::Test
{
protected:
    CaricamentoTabelleTest()
    {
        dati = *LeggiAllData(ComponiAllDataLega(LeggiTabelleFile(s.db().archiveHandle()), LeggiTabelleFile(s.db().leagueHandle())));
    }

    // A fresh league file ("l") or archive ("a") of the given name.
    QString nuovo(const QString &nome)
    {
        const QString percorso = cartella.file(nome + QStringLiteral(".mdb"));
        QString errore;
        const bool fatto = nome.startsWith(u'l') ? CreaArchivioLega(s.db().engine(), percorso, errore)
                                                 : CreaArchivioA(s.db().engine(), percorso, errore);
        EXPECT_TRUE(fatto) << errore.toStdString();
        return percorso;
    }

    test::Season s;
    AllDataLetto dati;
    test::TempDir cartella;
};

TEST_F(CaricamentoTabelleTest, TheLoadedFilesKeepTheSchemaOfAFreshFile)
{
    for (const QString &nome : {QStringLiteral("l"), QStringLiteral("a")}) {
        SCOPED_TRACE(nome.toStdString());
        const QStringList fresco = schemaSqlite(nuovo(nome + QStringLiteral("0")));
        const QString percorso = nuovo(nome + QStringLiteral("1"));
        {
            FileSeparato f(percorso);
            ASSERT_EQ(CaricaTabelleFile(f.db(), dati), QString());
        }
        EXPECT_EQ(schemaSqlite(percorso), fresco);
        EXPECT_GT(fresco.filter(QStringLiteral("index | ")).size(), 20);
    }
}

TEST_F(CaricamentoTabelleTest, AFailedLoadLeavesSchemaAndRowsAsTheyWere)
{
    // A row given twice in a big table of the archive with plain indexes, loaded late: the tables before it
    // are in, its indexes set aside, when the duplicate stops the load.
    const QString tabella = QStringLiteral("GiocaIn");
    auto t = std::find_if(dati.tabelle.begin(), dati.tabelle.end(), [&](const TabellaLetta &x) { return x.nome == tabella; });
    ASSERT_NE(t, dati.tabelle.end());
    ASSERT_GT(t->righe.size(), 5000); // many rows: its plain indexes are set aside for the load
    t->righe.append(t->righe.first());

    const QString percorso = nuovo(QStringLiteral("a"));
    const QStringList schemaPrima = schemaSqlite(percorso);
    QStringList righePrima;
    {
        FileSeparato f(percorso);
        righePrima = test::pictureOf(f.db());
        QString errore;
        EXPECT_EQ(CaricaTabelleFile(f.db(), dati, &errore), tabella);
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_EQ(test::pictureOf(f.db()), righePrima);
    }
    EXPECT_EQ(schemaSqlite(percorso), schemaPrima);
}

} // namespace
} // namespace qvr::esportazione
