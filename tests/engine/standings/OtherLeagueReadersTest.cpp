/*
 * Reads groups, matches, entries, passes, rankings and placings directly from the file of a league
 * that is not the open one. SetUp creates that league first, opens a second one through the
 * factory and then opens the first one's file beside it. Each test writes its rows through altra
 * and reads them back from the same database. Rows are often inserted in the wrong order on
 * purpose, so that the order checks prove the readers' sorting.
 */
#include "db/records/cAlbo.h"
#include "engine/standings/AlboAltraLega.h"
#include "engine/standings/FonteClassificaAltraLega.h"
#include "engine/standings/LettoriAltraLega.h"
#include "tests/engine/standings/SommeArrotondate.h"
#include "tests/support/FileAltraLega.h"
#include "tests/support/LeagueFactory.h"

#include <tuple>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// Two leagues side by side: factory.db is the open one, altra.db the file under test.
struct OtherLeagueReadersTest : ::testing::Test
{
    LeagueFactory factory;
    FileAltraLega altra;

    void SetUp() override
    {
        TestLeague b;
        b.nome = QStringLiteral("Lega B");
        const QString file = factory.createLeague(b);
        factory.openLeague();
        altra.db = factory.db.WorkspaceSeparato().OpenDatabase(factory.dataFile(b.fileLega()));
    }
    // Runs before the members are destroyed, so the file is closed while factory still exists.
    void TearDown() override { altra.db.Close(); }
};

TEST_F(OtherLeagueReadersTest, GroupMatchesTeamsCriteriaAndEnd)
{
    const qint32 c = altra.competizione();
    const qint32 g = altra.girone(c);
    const qint32 d1 = altra.giornata();
    const qint32 d2 = altra.giornata();
    altra.accoppiamento(g, d1, 1, 1, 2);
    altra.accoppiamento(g, d2, 2, 2, 1);
    // The match of matchday 2 is inserted before that of matchday 1, and below the second
    // criterion before the first. The readers must return both lists in the opposite order.
    altra.incontro(g, d2, 2, 2, 1, 0, 0, false, 77);
    altra.incontro(g, d1, 1, 1, 2, 2, 1, true, 77);
    altra.criterio(g, 3, 2);
    altra.criterio(g, 1, 1);

    QList<cIncontro> incontri;
    ListaIncontriGironeDaDatabase(altra.db, g, incontri);
    ASSERT_EQ(incontri.size(), 2);
    EXPECT_EQ(incontri[0].GiornataDiA, 1);
    EXPECT_EQ(incontri[0].GolCasa, 2);
    EXPECT_TRUE(incontri[0].Giocato);
    EXPECT_EQ(incontri[0].IDLegaFuori, 77);

    QList<SquadraLega> squadre;
    QString errore;
    ListaSquadreIncontriDaDatabase(altra.db, g, squadre, &errore);
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    // A team is its number together with its league. The match 1-2 gives (1, 0) at home and (2,
    // 77) away, the match 2-1 gives (2, 0) and (1, 77), so equal numbers do not merge.
    EXPECT_EQ(squadre.size(), 4); // (1, 0), (2, 0), (1, 77), (2, 77)

    QList<cTipoClassifica> criteri;
    ListaClassificheGironeDaDatabase(altra.db, g, criteri);
    ASSERT_EQ(criteri.size(), 2);
    EXPECT_EQ(criteri[0].Codice, 1);
    EXPECT_EQ(criteri[1].Codice, 3);

    QList<cGirone> gironi;
    ListaGironiCompetizioneDaDatabase(altra.db, c, gironi);
    ASSERT_EQ(gironi.size(), 1);
    EXPECT_EQ(gironi[0].ID, g);

    // One match still to play: not ended; both played: ended; a group without templates never.
    EXPECT_FALSE(GironeTerminatoDaDatabase(altra.db, g));
    // Without a WHERE clause this marks both matches as played, which is the only change between
    // the two answers.
    altra.esegui(QStringLiteral("UPDATE Incontro SET Giocato = True;"));
    EXPECT_TRUE(GironeTerminatoDaDatabase(altra.db, g));
    EXPECT_FALSE(GironeTerminatoDaDatabase(altra.db, altra.girone(c)));
}

// The standings' reading of the open league takes, of each match, what the full reading takes
// of the fields the standings count, in the same order (by Serie A matchday, then ID), and
// leaves the rest 0.
TEST_F(OtherLeagueReadersTest, TheStandingsReadingTakesTheCountedFieldsInTheFullReadingsOrder)
{
    const qint32 g = altra.girone(altra.competizione());
    const qint32 d1 = altra.giornata();
    const qint32 d2 = altra.giornata();
    // GiornataDiA is inserted as 5, 2, 2, 7 and must be read as 2, 2, 5, 7, with the two matches
    // of matchday 2 in the order of their IDs.
    altra.incontro(g, d2, 5, 3, 4, 1, 1, true, 0);
    altra.incontro(g, d1, 2, 1, 2, 2, 1, true, 77);
    altra.incontro(g, d1, 2, 3, 1, 0, 3, false, 0);
    altra.incontro(g, d2, 7, 2, 4, 0, 0, true, 0);
    // Gives values other than 0 both to fields the standings count (ParzCasa, TotFuori,
    // IDLegaCasa) and to fields they do not (M1Casa, NGiocCasa). A field wrongly skipped or
    // wrongly loaded then shows up as a difference.
    altra.esegui(QStringLiteral("UPDATE Incontro SET ParzCasa = 71.5, TotFuori = 66.25, M1Casa = 2, NGiocCasa = 10, "
                                "IDLegaCasa = 5 WHERE GiornataDiA = 2;"));

    QList<cIncontro> tutti;
    QList<cIncontro> classifica;
    ListaIncontriGironeDaDatabase(altra.db, g, tutti);
    // The last argument asks for the shorter reading made for the standings.
    ListaIncontriGironeDaDatabase(altra.db, g, classifica, true);
    ASSERT_EQ(classifica.size(), 4);
    ASSERT_EQ(tutti.size(), 4);
    EXPECT_EQ(tutti[0].ParzCasa, 71.5);
    EXPECT_EQ(tutti[1].IDLegaCasa, 5);
    EXPECT_EQ(tutti[3].GiornataDiA, 7);
    // The expected match is the full one with the uncounted fields set to 0, so the comparison
    // checks values, order and the fields left out at once.
    for (qsizetype i = 0; i < tutti.size(); ++i) {
        cIncontro atteso = tutti[i];
        atteso.IDGiornata = 0;
        atteso.M1Casa = atteso.M2Casa = atteso.M3Casa = 0;
        atteso.M1Fuori = atteso.M2Fuori = atteso.M3Fuori = 0;
        atteso.NGiocCasa = atteso.NGiocFuori = 0;
        const cIncontro &letto = classifica[i];
        EXPECT_EQ(std::tie(letto.ID, letto.IDTipo, letto.IDCasa, letto.IDFuori, letto.IDGirone, letto.GolCasa,
                           letto.GolFuori, letto.Giocato, letto.GiornataDiA, letto.IDGiornata, letto.NGiocCasa,
                           letto.NGiocFuori, letto.IDLegaCasa, letto.IDLegaFuori),
                  std::tie(atteso.ID, atteso.IDTipo, atteso.IDCasa, atteso.IDFuori, atteso.IDGirone, atteso.GolCasa,
                           atteso.GolFuori, atteso.Giocato, atteso.GiornataDiA, atteso.IDGiornata, atteso.NGiocCasa,
                           atteso.NGiocFuori, atteso.IDLegaCasa, atteso.IDLegaFuori))
            << i;
        // Exact comparison of the decimals is right here: both readings take the same stored
        // number and nothing is calculated from it.
        EXPECT_EQ(std::tie(letto.ParzCasa, letto.ParzFuori, letto.TotCasa, letto.TotFuori, letto.M1Casa, letto.M2Casa,
                           letto.M3Casa, letto.M1Fuori, letto.M2Fuori, letto.M3Fuori),
                  std::tie(atteso.ParzCasa, atteso.ParzFuori, atteso.TotCasa, atteso.TotFuori, atteso.M1Casa,
                           atteso.M2Casa, atteso.M3Casa, atteso.M1Fuori, atteso.M2Fuori, atteso.M3Fuori))
            << i;
    }
}

// The standings of a group of another file rank on the cells rounded as a person rounds
// them: level sums are decided by the head-to-head match, a sum ending in a decimal half goes
// up. Team 2 is listed first, so only the ranking puts team 1 ahead.
TEST_F(OtherLeagueReadersTest, AGroupOfAnotherFileRanksOnTheRoundedCells)
{
    // Each case gets its own competition and group in the same file, so the matches of an earlier
    // case do not enter its ranking.
    for (const SommeArrotondate &k : kSommeArrotondate) {
        const qint32 c = altra.competizione();
        altra.esegui(QStringLiteral("UPDATE Competizione SET PuntiPerVittoria = 3 WHERE ID = %1;").arg(c));
        const qint32 g = altra.girone(c);
        // Code 8 ranks first; code 2 decides only between teams that are level on it.
        altra.criterio(g, 8, 1);
        altra.criterio(g, 2, 2);
        const auto gioca = [&](int giornataDiA, qint32 casa, qint32 fuori, int golCasa, int golFuori, double parzCasa,
                               double parzFuori) {
            altra.incontro(g, altra.giornata(), giornataDiA, casa, fuori, golCasa, golFuori, true);
            // The partial scores are not among the arguments given to incontro, so they are
            // written afterwards to the last match inserted. Seventeen significant digits bring a
            // double back unchanged; with fewer, a sum such as 0.1 + 0.2 would lose the tiny
            // excess that the rounding has to deal with.
            altra.esegui(QStringLiteral("UPDATE Incontro SET ParzCasa = %1, ParzFuori = %2 WHERE ID = %3;")
                             .arg(QString::number(parzCasa, 'g', 17), QString::number(parzFuori, 'g', 17))
                             .arg(altra.ultimoID(QStringLiteral("Incontro"))));
        };
        // Team 1 collects primo[0] + primo[1] and team 2 secondo[0] + secondo[1], while team 3
        // gets 50 + 50 = 100. The matches against team 3 are goalless, so only the first match can
        // separate teams 1 and 2 by its goals.
        gioca(1, 2, 1, k.golSecondo, k.golPrimo, k.secondo[0], k.primo[0]);
        gioca(2, 1, 3, 0, 0, k.primo[1], 50);
        gioca(3, 2, 3, 0, 0, k.secondo[1], 50);
        const SquadraLega primo = SquadraInPosizioneGironeExtra(factory.db, altra.db, 77, c, g, 1);
        EXPECT_EQ(primo.ID, 1) << k.nome;
        // The league number 77 is passed in, yet the team comes back with league 0, as its matches
        // were stored without another league.
        EXPECT_EQ(primo.IDLega, 0) << k.nome;
        EXPECT_EQ(SquadraInPosizioneGironeExtra(factory.db, altra.db, 77, c, g, 3).ID, 3) << k.nome;
    }
}

TEST_F(OtherLeagueReadersTest, EntriesAndPassesReadNullLeaguesAsZero)
{
    const qint32 c = altra.competizione();
    const qint32 g = altra.girone(c);
    // No IDLega is given, so the column stays null and must be read as 0. This entry has position
    // 2 and the next one position 1, so the reader has to swap them.
    altra.esegui(QStringLiteral("INSERT INTO Iscritta (IDGirone, IDSquadra, InPosizione, PuntiBonusMalus, "
                                "GiornataDiIscrizione) VALUES (%1, 5, 2, 1.5, 3);")
                     .arg(g));
    altra.esegui(QStringLiteral("INSERT INTO Iscritta (IDGirone, IDSquadra, InPosizione, IDLega) VALUES (%1, 6, 1, 9);")
                     .arg(g));
    QList<cIscritta> iscritte;
    ListaIscritteGironeDaDatabase(altra.db, g, iscritte);
    ASSERT_EQ(iscritte.size(), 2);
    EXPECT_EQ(iscritte[0].IDSquadra, 6);
    EXPECT_EQ(iscritte[0].IDLega, 9);
    EXPECT_EQ(iscritte[1].PuntiBonusMalus, 1.5);
    EXPECT_EQ(iscritte[1].GiornataDiIscrizione, 3);
    EXPECT_EQ(iscritte[1].IDLega, 0);

    // Both league columns are left out here as well. The group may be its own source and
    // destination because the pass is only read, not followed.
    altra.esegui(QStringLiteral("INSERT INTO PassaGirone (IDGirPart, IDGirDest, Xesimo, InPosizione) VALUES (%1, %1, 1, "
                                "2);")
                     .arg(g));
    QList<cPassaGirone> passaggi;
    ListaPassaGironeDaDatabase(altra.db, passaggi);
    ASSERT_EQ(passaggi.size(), 1);
    EXPECT_EQ(passaggi[0].IDLegaPart, 0);
    EXPECT_EQ(passaggi[0].IDLegaDest, 0);
    EXPECT_EQ(passaggi[0].InPosizione, 2);
}

TEST_F(OtherLeagueReadersTest, RollOfHonourPlacingsAndAFileWithoutThem)
{
    QList<cAlboPosizione> posizioni;
    // The list starts with a leftover element: a reading that finds no placings must still empty
    // it and return 0 for success.
    posizioni.append(cAlboPosizione{});
    EXPECT_EQ(CaricaAlboPosizioniDaDatabase(altra.db, 1, posizioni), 0);
    EXPECT_TRUE(posizioni.isEmpty());
    // A placing whose row cannot be read (a column the reader needs is missing) is a failure,
    // not a shorter list.
    altra.esegui(QStringLiteral("INSERT INTO AlboPosizione (IDCompetizione, IDFantasquadra, Anno, Posizione) "
                                "VALUES (1, 1, 2006, 1);"));
    EXPECT_EQ(CaricaAlboPosizioniDaDatabase(altra.db, 1, posizioni), 0);
    EXPECT_EQ(posizioni.size(), 1);
    // From here on the tests damage the file step by step, first a column and then the whole
    // table, so the readings that need an intact table come before.
    altra.db.TableDefs()[QStringLiteral("AlboPosizione")].Fields().Delete(QStringLiteral("Presidente"));
    const qint32 esito = CaricaAlboPosizioniDaDatabase(altra.db, 1, posizioni);
    EXPECT_NE(esito, 0);
    // The code 3078 is kept for the missing table, tested last; a missing column must give a
    // different one, so that a caller can tell the two cases apart.
    EXPECT_NE(esito, 3078);
    // The list held one placing from the reading before; after a failure it must not keep it.
    EXPECT_TRUE(posizioni.isEmpty());
    altra.db.TableDefs().Delete(QStringLiteral("AlboPosizione"));
    EXPECT_EQ(CaricaAlboPosizioniDaDatabase(altra.db, 1, posizioni), 3078);
}

} // namespace
} // namespace qvr::test
