// The season fixture of the player archive, through the archive's own storage code: a full
// Serie A season ready for the tests and benchmarks of the later subsystems.
#include "db/archive/GradeLists.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAStandings.h"
#include "db/archive/SerieATeams.h"
#include "db/records/SerieARecords.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/SeasonArchive.h"

namespace qvr::test {

using SeasonArchiveFixture = ArchiveTest;

TEST_F(SeasonArchiveFixture, AWholeSeasonOfTwentyTeamsAndSixHundredPlayers)
{
    const SeasonArchive stagione = SeasonArchive::riempi(db, {38, 30, 2006});
    ASSERT_EQ(stagione.squadre.size(), 20);
    ASSERT_EQ(stagione.giocatori.size(), 600);
    EXPECT_EQ(NumeroSquadreSerieA(db), 20);
    EXPECT_EQ(UltimaGiornataDiA(db), 38);
    EXPECT_EQ(UltimaGiornataGiocata(db), 30);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn;")), 600 * 38);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA;")), 380);
    EXPECT_EQ(ContaGiocatoriSerieAGiornata(db, 38), 600);

    // A double round robin: every team meets every other once at home and once away.
    EXPECT_TRUE(valore(QStringLiteral("SELECT Count(*) FROM IncontraInA GROUP BY IDCasa, IDFuori HAVING Count(*)>1;"))
                    .isNull());
    QList<RigaClassificaSerieA> classifica;
    CalcolaClassificaSerieA(db, classifica);
    ASSERT_EQ(classifica.size(), 21);
    int partite = 0;
    for (qsizetype i = 1; i < classifica.size(); ++i)
        partite += classifica[i][9] + classifica[i][10] + classifica[i][11];
    EXPECT_EQ(partite, 2 * 10 * 30);

    // Played matchdays carry grades from all three sources; the others are still blank.
    QList<std::optional<cPunteggio>> punteggi;
    ListaPunteggiGiocatore(db, stagione.giocatori[25], punteggi);
    ASSERT_EQ(punteggi.size(), 39);
    EXPECT_TRUE(punteggi[1]->Def1 && punteggi[1]->Def2 && punteggi[1]->Def3);
    EXPECT_FALSE(punteggi[31]->Def1);
    EXPECT_GT(conta(QStringLiteral("SELECT Count(*) FROM Punteggio WHERE Voto1>0;")), 20);
}

} // namespace qvr::test
