// The Serie A calendar import: a calendar database of the season's 20 teams into the season
// archive, and the files refused whole before anything is asked or written.
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/BarraPercentuale.h"
#include "matchday/archive/ImportaCalendario.h"
#include "platform/dao/Dao.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/FileKrv.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Reads the first column of the first row, so the query has to return a row, as a Count(*) does
// even over an empty table. It runs on the archive, not on the league database.
int conta(LeagueDb &db, const QString &sql)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
    const int n = rs[0].Value().toInt();
    rs.Close();
    return n;
}

// Each test starts from an archive cut back to matchday 1, writes a calendar file into the
// season's own folder, queues the answer to the question about stored matches, and then calls
// importa. The rows counted afterwards are therefore the import's own work.
class ImportaCalendarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The archive before its calendar: matchday 1 with every player, no match.
        db.IniziaTransazione();
        // Goes from the last matchday down and stops before 1, whose player rows the import needs
        // as its starting point.
        for (int g = 38; g > 1; --g)
            EliminaGiornataDiA(db, qint16(g));
        EliminaRisultatiSerieA(db);
        db.ConfermaTransazione();
        // Drops whatever boxes the preparation left, so that the tests count only those of the
        // import.
        stagione.f.ui.clear();
    }

    // As the calendar editor runs it: inside a level of its own.
    bool importa(const QString &file)
    {
        // The outer level is confirmed whether the import succeeds or not. A refused file must
        // therefore leave nothing behind by the import's own doing; the commit here would keep any
        // row it had written.
        db.IniziaTransazione();
        const bool ok = ImportaCalendarioA(db, file, barra);
        db.ConfermaTransazione();
        return ok;
    }

    QString percorso(const QString &nome) const { return QDir(stagione.f.folder.path()).filePath(nome); }

    Season stagione;
    // Bound to the season declared just above, which has to stay first: members are initialised in
    // order of declaration.
    LeagueDb &db = stagione.db();
    // Keeps its values across several imports in one test, so first() belongs to the first import
    // and last() to the latest.
    BarraPercentuale barra;
};

TEST_F(ImportaCalendarioTest, ASeasonOf380RowsMakesItsMatchdaysAndMatches)
{
    const QString file = percorso(QStringLiteral("calendarioa.mdb"));
    // Twenty teams, home and away, make 38 matchdays of 10 matches: 380 rows.
    ScriviCalendario(stagione.f.engine, file, CalendarioAndataRitorno(20));
    // No keeps the matches already stored, Yes deletes them. The answer has to be queued before
    // the import asks.
    stagione.f.ui.queueAnswer(ui::Answer::No);

    ASSERT_TRUE(importa(file));
    EXPECT_EQ(UltimaGiornataDiA(db), 38);
    // Matchday 1 is left out because it was there before the import; the ones it adds must not
    // count as played.
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM GiornataDiA WHERE Giocata = True AND Giornata > 1")), 0);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM IncontraInA")), 380);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE GolCasa > 0 OR GolFuori > 0")), 0);
    // SetUp left players on matchday 1 alone, so these 600 rows show that the import carried them
    // on to the last new matchday.
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata = 38")), 600);
    // The bar starts at 0, passes through 100 and returns to 0, but is left visible.
    EXPECT_EQ(barra.valori.first(), 0);
    EXPECT_TRUE(barra.valori.contains(100));
    EXPECT_EQ(barra.valori.last(), 0);
    EXPECT_TRUE(barra.visibile);
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    EXPECT_EQ(stagione.f.ui.boxes()[0].icon, ui::Icon::Question);

    // The same calendar again, keeping the matches: nothing is added.
    stagione.f.ui.queueAnswer(ui::Answer::No);
    ASSERT_TRUE(importa(file));
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM IncontraInA")), 380);
}

TEST_F(ImportaCalendarioTest, DeletingTheMatchesClearsEveryMatchdayButKeepsTheMatchdays)
{
    const QString file = percorso(QStringLiteral("calendarioa.mdb"));
    ScriviCalendario(stagione.f.engine, file, CalendarioAndataRitorno(20));
    stagione.f.ui.queueAnswer(ui::Answer::No);
    ASSERT_TRUE(importa(file));
    // A match stored apart from the file; the count of 10 below leaves no room for it, so deleting
    // reaches beyond what the first import wrote.
    ASSERT_TRUE(AggiungiIncontroSerieASeAssente(db, {1, 2, 37, 3, 1}));

    // A calendar of the first matchday alone, deleting what was there.
    QList<RigaCalendarioTest> prima = CalendarioAndataRitorno(20).mid(0, 10);
    // Turning the first match round makes it differ from the stored one while each team still
    // plays once.
    std::swap(prima[0].casa, prima[0].fuori);
    ScriviCalendario(stagione.f.engine, file, prima);
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(importa(file));
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM IncontraInA")), 10);
    // The new file covers matchday 1 only, yet all 38 matchdays and their player rows stay: only
    // matches are deleted.
    EXPECT_EQ(UltimaGiornataDiA(db), 38);
    EXPECT_EQ(conta(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata = 20")), 600);
}

TEST_F(ImportaCalendarioTest, AChampionsLeagueCalendarKeepsTheMatchesWithoutAskingWhereverItLies)
{
    ScriviCalendario(stagione.f.engine, percorso(QStringLiteral("CalendarioC.mdb")), CalendarioAndataRitorno(20).mid(0, 10));
    // The current folder belongs to the whole process, so it is put back at the end. The checks in
    // this test are EXPECT and not ASSERT, which lets a failure still reach that last line.
    const QString prima = QDir::currentPath();
    QDir::setCurrent(stagione.f.folder.path());
    // A bare file name, found only through the current folder. No answer is queued, as no question
    // is expected.
    EXPECT_TRUE(importa(QStringLiteral("CalendarioC.mdb")));
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    // The calendar editor passes the full path: the file's own name decides all the same.
    EXPECT_TRUE(importa(percorso(QStringLiteral("CalendarioC.mdb"))));
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    // Any other file asks.
    ScriviCalendario(stagione.f.engine, percorso(QStringLiteral("CalendarioA.mdb")), CalendarioAndataRitorno(20).mid(0, 10));
    stagione.f.ui.queueAnswer(ui::Answer::No);
    EXPECT_TRUE(importa(percorso(QStringLiteral("CalendarioA.mdb"))));
    EXPECT_EQ(stagione.f.ui.boxes().size(), 1);
    QDir::setCurrent(prima);
}

// Files refused whole: the message, no question, the archive as it was.
TEST_F(ImportaCalendarioTest, ACalendarThatIsNotValidChangesNothing)
{
    const QList<RigaCalendarioTest> buono = CalendarioAndataRitorno(20);
    // Copies the valid calendar and replaces one row, so that each case is refused for that row
    // alone.
    const auto conRiga = [&](int i, RigaCalendarioTest r) {
        QList<RigaCalendarioTest> righe = buono;
        righe[i] = r;
        return righe;
    };
    // The columns default to the full three; only the last case names fewer, with rows that are
    // otherwise valid. Row 379 is the last of the 380, so a fault there must be found before
    // anything is written.
    const struct
    {
        const char *caso;
        QList<RigaCalendarioTest> righe;
        QStringList colonne = {QStringLiteral("Giornata"), QStringLiteral("CASA"), QStringLiteral("FUORI")};
    } casi[] = {
        {"a home position 21 of 20 teams", conRiga(200, {21, 21, 3})},
        {"a position 0", conRiga(5, {1, 0, 3})},
        {"matchday 0", conRiga(0, {0, 1, 2})},
        {"matchday 256", conRiga(379, {256, 1, 2})},
        {"a Null", conRiga(7, {1, QVariant(), 4})},
        {"a team twice in a matchday", conRiga(1, {1, buono[0].casa, 20})},
        {"a team against itself", conRiga(1, {1, 5, 5})},
        {"no row", {}},
        {"a column missing", buono, {QStringLiteral("Giornata"), QStringLiteral("CASA")}},
    };
    const QStringList prima = FotoArchivio(db);
    for (const auto &c : casi) {
        const QString file = percorso(QStringLiteral("calendarioa.mdb"));
        ScriviCalendario(stagione.f.engine, file, c.righe, c.colonne);
        stagione.f.ui.clear();
        // Yes is the harmful answer: were the question asked, the stored matches could go and the
        // snapshot would differ.
        stagione.f.ui.queueAnswer(ui::Answer::Yes);
        EXPECT_FALSE(importa(file)) << c.caso;
        // The refusal must be the only text shown, which also proves that no question came before
        // it.
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{MessaggioCalendarioNonValido()}) << c.caso;
        EXPECT_EQ(barra.valori.last(), 0) << c.caso;
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
    }
    // A file that is no database at all, and one that is missing.
    QFile testo(percorso(QStringLiteral("calendariob.mdb")));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("Giornata;CASA;FUORI\r\n1;1;2\r\n");
    testo.close();
    for (const QString &file : {testo.fileName(), percorso(QStringLiteral("mancante.mdb"))}) {
        stagione.f.ui.clear();
        EXPECT_FALSE(importa(file));
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{MessaggioCalendarioNonValido()});
    }
    EXPECT_EQ(FotoArchivio(db), prima);
}

TEST_F(ImportaCalendarioTest, KeptMatchesCountWhenATeamWouldPlayTwice)
{
    const QString file = percorso(QStringLiteral("calendarioa.mdb"));
    ScriviCalendario(stagione.f.engine, file, CalendarioAndataRitorno(20));
    stagione.f.ui.queueAnswer(ui::Answer::No);
    ASSERT_TRUE(importa(file));
    const QStringList prima = FotoArchivio(db);

    // Another pairing of the first matchday, keeping the stored matches: refused.
    QList<RigaCalendarioTest> altro = CalendarioAndataRitorno(20).mid(0, 10);
    // Exchanging two away teams turns A-B and C-D into A-D and C-B. Within the file each team
    // still plays once; only together with the kept matches does a team play twice.
    std::swap(altro[0].fuori, altro[1].fuori);
    ScriviCalendario(stagione.f.engine, file, altro);
    stagione.f.ui.clear();
    stagione.f.ui.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(importa(file));
    // Only the last text is compared, since the question about the stored matches may come before
    // the refusal.
    EXPECT_EQ(stagione.f.ui.texts().last(), MessaggioCalendarioNonValido());
    EXPECT_EQ(FotoArchivio(db), prima);
}

} // namespace
