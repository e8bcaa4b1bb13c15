// Every index of a new league file and of a new archive, as SQLite names them, said in a
// person's words by what it finds ("delle formazioni per squadra"), and every field it holds,
// for the boxes that ask its rebuild or name a row of it: never as the engine joins a table and
// a field with "$".
#include "db/schema/IndexWords.h"
#include "tests/support/LeagueFactory.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {
namespace {

// The indexes of the file's tables (the engine's own catalog left out), each with its fields.
QList<dao::IndexOutOfStep> indiciDi(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT m.name, m.tbl_name, i.name FROM sqlite_schema AS m, pragma_index_info(m.name) AS i "
                       "WHERE m.type = 'index' AND m.tbl_name NOT LIKE 'qvr!_%' ESCAPE '!' ORDER BY m.name, i.seqno",
                       -1, &st, nullptr);
    QList<dao::IndexOutOfStep> indici;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto testo = [st](int c) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
        };
        if (indici.isEmpty() || indici.last().name != testo(0))
            indici.append({testo(0), testo(1), {}});
        if (sqlite3_column_type(st, 2) != SQLITE_NULL)
            indici.last().fields << testo(2);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return indici;
}

TEST(IndexWords, EveryIndexOfANewLeagueAndArchiveIsSaidInAPersonsWords)
{
    LeagueFactory f;
    f.createLeague();
    f.db.ChiudiLegaCorrente();
    const TestLeague lega;
    for (const QString &nome : {lega.fileLega(), lega.fileArchivio()}) {
        const QList<dao::IndexOutOfStep> indici = indiciDi(f.dataFile(nome));
        ASSERT_GT(indici.size(), 30) << nome.toStdString();
        for (const dao::IndexOutOfStep &indice : indici) {
            SCOPED_TRACE(indice.name.toStdString());
            const QString parole = CosaTrovaIndice(indice);
            EXPECT_TRUE(parole.startsWith(QStringLiteral("de")) && parole.contains(QStringLiteral(" per ")))
                << parole.toStdString();
            EXPECT_FALSE(parole.contains(u'$')) << parole.toStdString();
            for (const QString &campo : indice.fields)
                EXPECT_FALSE(NomeDelCampo(indice.table, campo).isEmpty()) << campo.toStdString();
        }
    }
    EXPECT_EQ(
        CosaTrovaIndice(
            {QStringLiteral("Formazione$IDSquadra"), QStringLiteral("Formazione"), {QStringLiteral("IDSquadra")}}),
        QStringLiteral("delle formazioni per squadra"));
    EXPECT_EQ(CosaTrovaIndice({QStringLiteral("qvr_Formazione$IDSquadra"),
                               QStringLiteral("Formazione"),
                               {QStringLiteral("IDIncontro"), QStringLiteral("IDGioc")}}),
              QStringLiteral("delle formazioni per squadra"));
    EXPECT_EQ(
        CosaTrovaIndice({QStringLiteral("GiocatoreA$Nome"), QStringLiteral("GiocatoreA"), {QStringLiteral("Nome")}}),
        QStringLiteral("dei giocatori di Serie A per nome"));
    EXPECT_EQ(CosaTrovaIndice({QStringLiteral("qvr_info_1"), QStringLiteral("qvr_info"), {QStringLiteral("key")}}),
              QString());
}

} // namespace
} // namespace qvr::test
