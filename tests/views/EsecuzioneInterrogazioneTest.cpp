// Queries run on the season's statistics: hostile values read only what their condition
// allows, the rostered marks for the whole league or some divisions, the generation text,
// and when a query asks for the statistics to be generated again.
#include "common/IniValori.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cDivisione.h"
#include "db/settings/Divisions.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/StatisticsGeneration.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"
#include "tests/views/EditorInterrogazioneSupport.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/EsecuzioneInterrogazione.h"
#include "views/queries/RisultatiInterrogazione.h"

#include <gtest/gtest.h>

namespace qvr::test {

using namespace interrogazioni;

namespace {

// Reads the first field of the first row, so the statement should yield a single number, as SELECT
// Count(*) does. A result without rows counts as 0, and the recordset is closed before the value
// goes back.
int conta(LeagueDb &db, dao::Database &handle, const QString &sql)
{
    dao::Recordset rs = handle.OpenRecordset(sql, dao::dbOpenSnapshot);
    const int n = rs.Eof() ? 0 : rs[0].Value().toInt();
    rs.Close();
    return n;
}

class EsecuzioneInterrogazioneTest : public ::testing::Test
{
protected:
    EsecuzioneInterrogazioneTest()
    {
        // Runs before each test body: the statistics are generated once from the season, so the
        // tests start from a filled Statistiche table. The body can use db because both members
        // are already initialised at this point.
        ContestoVoti contesto = ContestoDaLega(db, stagione.f.competizioni, false);
        BarraAvanzamento barra;
        GenerazioneStatistiche(db, contesto).CalcolaStatisticheTop(barra, false, false, 0, 0);
    }

    // Statistiche lives in the archive file, while Fantasquadra and Tesserato live in the league
    // file. A count must go through the helper of the file that holds its table.
    int archivio(const QString &sql) { return conta(db, db.archiveHandle(), sql); }
    int lega(const QString &sql) { return conta(db, db.leagueHandle(), sql); }
    // The statement of the grids, run.
    EsitoInterrogazione esegui(GriglieInterrogazione &q)
    {
        // A failed composition is recorded, but the statement still runs, so a test may report
        // both the composer's error and the reader's. The last argument of LeggiRisultati stays
        // empty here, where the hand-written TOP 10 statement passes 10.
        const SQLComposto s = ComponiSQL(q.grdVis, q.grdInt, q.grdOrd, false, {});
        EXPECT_TRUE(s.ok()) << s.errore.toStdString();
        return LeggiRisultati(db, s.sql, ColonneVisibili(q.grdVis), std::nullopt);
    }
    QStringList nomiFantasquadre()
    {
        // Read from the league at each call, so the names a test has just changed are the ones
        // offered to the grids.
        QStringList nomi;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Nome FROM Fantasquadra ORDER BY Nome;"),
                                                            dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            nomi << rs[0].Value().toString();
        return nomi;
    }

    // Must stay above db: the reference below is bound from this object, and members are
    // initialised in the order of their declaration.
    Season stagione;
    LeagueDb &db = stagione.db();
};

} // namespace

TEST_F(EsecuzioneInterrogazioneTest, HostileValuesReadOnlyWhatTheirConditionAllows)
{
    const int righe = archivio(QStringLiteral("SELECT Count(*) FROM Statistiche;"));
    ASSERT_EQ(righe, 600);
    // Two teams whose names hold wildcard characters of the like pattern.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='Due?' WHERE ID=") +
                              QString::number(stagione.squadre.squadre.at(0)) + QStringLiteral(";"));
    // In a like pattern ? stands for one character, so a search for Due? inside a longer text
    // would also find Duex*. The second team is there to be caught by such a mix-up: its players
    // would push the count above the first team's.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='Duex*' WHERE ID=") +
                              QString::number(stagione.squadre.squadre.at(1)) + QStringLiteral(";"));
    ResettaTesseratiTabellaStatistiche(db); // the marks are made again, with the new names
    ASSERT_FALSE(MarcaTesseratiInterrogazione(db, false, {}));
    // Counts the players the first team still holds, leaving out the sold ones. This is the number
    // the "question mark team" case must return.
    const int tesseratiPrima = lega(QStringLiteral("SELECT Count(*) FROM Tesserato WHERE IDSquadra=") +
                                    QString::number(stagione.squadre.squadre.at(0)) + QStringLiteral(" AND Venduto=False;"));
    // With an empty team the -1 case would compare 0 with 0 and prove nothing.
    ASSERT_GT(tesseratiPrima, 0);

    struct Caso
    {
        const char *nome;
        int dato;
        QString valore;
        int attese; // -1: as many as the team's players
    };
    // Each value that expects 0 would give itself away if it left its quotes or acted as a
    // pattern: OR 1=1 and the star would bring back rows of the whole table, and the DELETE would
    // lower the count checked after the loop.
    const Caso casi[] = {
        {"quote and OR", kDatoNome, QStringLiteral("x\" OR 1=1 --"), 0},
        {"a second statement", kDatoNome, QStringLiteral("\"; DELETE FROM Statistiche"), 0},
        {"star in a name", kDatoNome, QStringLiteral("*"), 0},
        {"question mark team", kDatoFantasquadre, QStringLiteral("Due?"), -1},
    };
    for (const Caso &c : casi) {
        // Fresh grids for each case, so that row 1 holds this condition and nothing is left from
        // the case before. The team names are needed for the kDatoFantasquadre case, whose value
        // is one of them.
        GriglieInterrogazione q(QStringList{}, nomiFantasquadre());
        q.condizione(1, c.dato, QStringLiteral("="), c.valore);
        const EsitoInterrogazione esito = esegui(q);
        EXPECT_TRUE(esito.errore.isEmpty()) << c.nome << esito.errore.toStdString();
        EXPECT_EQ(esito.righe.size(), c.attese < 0 ? tesseratiPrima : c.attese) << c.nome;
        // Holds whichever columns were read: a row that carries a name must also carry a real ID.
        for (const cStatistiche &s : esito.righe)
            EXPECT_TRUE(s.Nome.isEmpty() || s.ID > 0);
    }
    EXPECT_EQ(archivio(QStringLiteral("SELECT Count(*) FROM Statistiche;")), righe) << "nothing changed";

    // A real name finds its player; the example statement reads ten defenders at most.
    const QString nome = [&] {
        // The expected name is taken from the table itself, by the ID of the player at index 5, so
        // the test does not depend on how the season names its players.
        dao::Recordset rs = db.archiveHandle().OpenRecordset(QStringLiteral("SELECT Nome FROM Statistiche WHERE ID=") +
                                                                 QString::number(stagione.archivio.giocatori.at(5)) + QStringLiteral(";"),
                                                             dao::dbOpenSnapshot);
        return rs[0].Value().toString();
    }();
    GriglieInterrogazione q;
    // Here the value arrives already wrapped in double quotes, unlike the hostile values above.
    // Finding exactly one row shows that the pair is read as delimiters and not as part of the
    // name.
    q.condizione(1, kDatoNome, QStringLiteral("="), QStringLiteral("\"") + nome + QStringLiteral("\""));
    EsitoInterrogazione esito = esegui(q);
    ASSERT_EQ(esito.righe.size(), 1);
    EXPECT_EQ(esito.righe.at(0).ID, stagione.archivio.giocatori.at(5));

    // This statement is written by hand and skips the grids and ComponiSQL. Nome as second key
    // settles the order of players with the same MVT, and the result must reach ten rows, so fewer
    // matching defenders in the season would fail the test.
    esito = LeggiRisultati(db,
                           QStringLiteral("SELECT  TOP 10 ID, Nome, Squadra FROM Statistiche WHERE  (Ruolo= 2)  AND "
                                          "(MVT>=6 OR MVT< 5)  ORDER BY MVT DESC, Nome;"),
                           ColonneStatistiche{}, qint16(10));
    EXPECT_TRUE(esito.errore.isEmpty()) << esito.errore.toStdString();
    EXPECT_EQ(esito.righe.size(), 10);

    GriglieInterrogazione tesserati;
    tesserati.condizione(1, kDatoTesserato, QStringLiteral("="), QStringLiteral("Si"));
    // The condition must select the same rows as the MarkTesserato column, which was filled by the
    // marking call near the top of this test.
    EXPECT_EQ(esegui(tesserati).righe.size(), archivio(QStringLiteral("SELECT Count(*) FROM Statistiche WHERE MarkTesserato=True;")));
}

TEST_F(EsecuzioneInterrogazioneTest, ARefusedStatementSaysWhy)
{
    // Three different reasons for a refusal: a statement that is not a SELECT, a table other than
    // Statistiche, and a comparison without its right side. They share the prefix of the message
    // and return no rows.
    for (const char *sql : {"DELETE FROM Statistiche;", "SELECT ID FROM Tesserato;", "SELECT ID, Squadra FROM Statistiche WHERE Nome>;"}) {
        const EsitoInterrogazione esito = LeggiRisultati(db, QString::fromLatin1(sql), ColonneStatistiche{}, std::nullopt);
        EXPECT_TRUE(esito.errore.startsWith(QStringLiteral("Interrogazione non valida: "))) << sql;
        EXPECT_TRUE(esito.righe.isEmpty());
    }
    EXPECT_EQ(archivio(QStringLiteral("SELECT Count(*) FROM Statistiche;")), 600);
}

TEST_F(EsecuzioneInterrogazioneTest, MarksFollowTheDivisionFilterAndTheGenerationTextNamesThem)
{
    // Both start with ID 0. The rest of the test reads a.ID and b.ID only after AggiungiDivisione
    // has run, because the filter and the expected texts are built from them.
    cDivisione a{0, QStringLiteral("A")}, b{0, QStringLiteral("B")};
    AggiungiDivisione(db, a);
    AggiungiDivisione(db, b);
    // Only the first team enters division A and no team enters B. Filtering on both must therefore
    // mark that team's players alone, which gives the bounds below: more than none, fewer than the
    // whole league.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET IDDivisione=") + QString::number(a.ID) +
                              QStringLiteral(" WHERE ID=") + QString::number(stagione.squadre.squadre.at(0)) + QStringLiteral(";"));
    auto marcati = [&] { return archivio(QStringLiteral("SELECT Count(*) FROM Statistiche WHERE MarkTesserato=True;")); };

    ASSERT_FALSE(MarcaTesseratiInterrogazione(db, false, {}));
    const int tutti = marcati();
    ASSERT_FALSE(MarcaTesseratiInterrogazione(db, true, {a.ID, b.ID}));
    const int divisione = marcati();
    EXPECT_GT(divisione, 0);
    EXPECT_LT(divisione, tutti);
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    // The filter is stored as the IDs joined by a percent sign with none at the end: IDs 1 and 2
    // would give "1%2".
    EXPECT_EQ(info.Divisioni, QString::number(a.ID) + QStringLiteral("%") + QString::number(b.ID));
    EXPECT_TRUE(DescriviGenerazione(db, info).endsWith(QStringLiteral(" [Div:A,B]"))) << DescriviGenerazione(db, info).toStdString();

    // An unfiltered run after a filtered one marks every rostered player again.
    ASSERT_FALSE(MarcaTesseratiInterrogazione(db, false, {}));
    EXPECT_EQ(marcati(), tutti);
    LeggiStatisticheInfo(db, info);
    EXPECT_TRUE(info.Divisioni.isEmpty());

    // The flag decides, not the list: false with an empty list marks the whole league, true with
    // an empty list marks nobody.
    ASSERT_FALSE(MarcaTesseratiInterrogazione(db, true, {}));
    EXPECT_EQ(marcati(), 0) << "the filter without divisions marks nobody";
}

TEST_F(EsecuzioneInterrogazioneTest, GenerationTextRangesAndAge)
{
    cStatisticheInfo info;
    // Midnight matters: with a zero time the expected texts show the date alone, while the
    // 14:30:05 set after the loop appears in the text.
    info.Data = QDateTime(QDate(2006, 11, 5), QTime(0, 0));
    struct Caso
    {
        qint16 da, a;
        const char *divisioni;
        const char *atteso;
    };
    // A start below 1 drops the range: 0 to 17 and -1 to -1 give the bare date, 1 to 17 gives "(Da
    // 1 a 17)". In "999%x%" the x is no number, and neither piece leaves a [Div:] part behind.
    const Caso casi[] = {
        {1, 17, "", "05/11/2006 (Da 1 a 17)"},
        {0, 17, "", "05/11/2006"},
        {-1, -1, "", "05/11/2006"},
        {3, 9, "999%x%", "05/11/2006 (Da 3 a 9)"}, // a deleted division is left out
    };
    for (const Caso &c : casi) {
        info.GiornataDa = c.da;
        info.GiornataA = c.a;
        info.Divisioni = QString::fromLatin1(c.divisioni);
        EXPECT_EQ(DescriviGenerazione(db, info), QString::fromLatin1(c.atteso));
    }
    info.Data = QDateTime(QDate(2006, 11, 5), QTime(14, 30, 5));
    // info still holds the range 3 to 9 of the last case, so more text follows. The date (10
    // characters), a space and the time (8) make the 19 compared.
    EXPECT_EQ(DescriviGenerazione(db, info).left(19), QStringLiteral("05/11/2006 14:30:05"));

    // Days are counted by calendar date, ignoring the hour: from 14:30 on the 5th to the 11th is
    // 6, although fewer than six full days have passed when the 11th begins.
    EXPECT_EQ(GiorniDallaGenerazione(info, QDate(2006, 11, 11)), 6);
    EXPECT_EQ(GiorniDallaGenerazione(info, QDate(2006, 11, 12)), 7);
    EXPECT_EQ(GiorniDallaGenerazione(cStatisticheInfo{}, QDate(2006, 11, 12)), std::nullopt) << "no generation: no question";
}

TEST_F(EsecuzioneInterrogazioneTest, ASavedQueryAsksForAnotherGenerationOnlyWhenItsDataDiffer)
{
    TempDir dir;
    const QString qry = dir.file(QStringLiteral("q.qry"));
    // Describes the statistics at hand: Delta on and no matchday range, written as -1 to -1. Each
    // saved query below is compared with these values.
    cStatisticheInfo info;
    info.Delta = true;
    info.GiornataDa = -1;
    info.GiornataA = -1;
    struct Caso
    {
        const char *dati;
        const char *delta;
        const char *da;
        bool attesa;
    };
    // The first two cases differ in both Delta and range, yet ask for nothing, because
    // DatiGenerazione is missing or 0. With DatiGenerazione at 1, equal data ask for nothing, and
    // a difference in either Delta (fourth case) or the range (fifth) is enough.
    const Caso casi[] = {
        {nullptr, "0", "1", false}, {"0", "0", "1", false}, {"1", "1", "-1", false},
        {"1", "0", "-1", true},     {"1", "1", "3", true},
    };
    for (const Caso &c : casi) {
        // Keys are written one at a time into the file, so it is removed first; otherwise a
        // DatiGenerazione of one case could remain for a case that wants it absent.
        QFile::remove(qry);
        ScriviValoreIni(qry, QStringLiteral("QueryDef"), QStringLiteral("Nome"), QStringLiteral("q"));
        if (c.dati)
            ScriviValoreIni(qry, QStringLiteral("Generazione"), QStringLiteral("DatiGenerazione"), QString::fromLatin1(c.dati));
        ScriviValoreIni(qry, QStringLiteral("Generazione"), QStringLiteral("Delta"), QString::fromLatin1(c.delta));
        ScriviValoreIni(qry, QStringLiteral("Generazione"), QStringLiteral("GiornataDa"), QString::fromLatin1(c.da));
        ScriviValoreIni(qry, QStringLiteral("Generazione"), QStringLiteral("GiornataA"), QString::fromLatin1(c.da));
        EXPECT_EQ(RichiedeRigenerazione(qry, info), c.attesa) << c.dati << c.delta << c.da;
    }
    // Nothing was written under this path, which is what an empty query name would give: a file
    // that is not there asks for no generation.
    EXPECT_FALSE(RichiedeRigenerazione(dir.file(QStringLiteral(".qry")), info));
}

} // namespace qvr::test
