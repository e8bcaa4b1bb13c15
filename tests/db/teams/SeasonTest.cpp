// The season fixture the later subsystems start from: rosters bought in the market, the
// market closed, line-ups for every match, results and sheets of the played matchdays.
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/MarketStatus.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

TEST(SeasonFixture, RostersLineUpsAndSheets)
{
    Season s;
    LeagueDb &db = s.db();
    dao::Database &lega = db.leagueHandle();
    ASSERT_EQ(s.squadre.squadre.size(), Season::kSquadre);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM Tesserato;")).toInt(), 20 * 25);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Count(*) FROM EntryInBilancio WHERE IDTesserato<>0;")).toInt(), 20 * 25);
    EXPECT_EQ(VerificaRoseComplete(db), 0);
    EXPECT_TRUE(VerificaMercatoTerminato(db));

    const auto partite = s.incontriGiornata(1);
    ASSERT_EQ(partite.size(), 10);
    const auto [incontro, casa, fuori] = partite[0];
    QList<RigaFormazioneConPunteggio> righe;
    CaricaFormazioneConPunteggio(db, incontro, casa, 0, righe);
    ASSERT_EQ(righe.size(), 26);
    int titolari = 0, panchina = 0;
    for (int i = 1; i < righe.size(); ++i) {
        titolari += righe[i].Pos == 0;
        panchina += righe[i].Pos > 0;
        EXPECT_GT(righe[i].IDPunteggio, 0);
    }
    EXPECT_EQ(titolari, 11);
    EXPECT_EQ(panchina, 7);

    EXPECT_EQ(s.squadre.formazioni,
              scalar(lega, QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT IDIncontro, IDSquadra FROM Formazione);"))
                  .toInt());
    EXPECT_GT(s.squadre.tabellini, 0);
    cTabellino t;
    t.IDIncontro = incontro;
    t.IDSquadra = casa;
    ASSERT_TRUE(LeggiTabellino(db, t));
    EXPECT_GE(ElementiLista(t.Lista).size(), 25);
    EXPECT_EQ(ElementiLista(t.Lista).size(), ElementiLista(t.Tot).size());
    EXPECT_TRUE(t.TotaleSquadraEsiste);
    EXPECT_EQ(scalar(lega, QStringLiteral("SELECT Giocato FROM Incontro WHERE ID=%1;").arg(incontro)).toBool(), true);

    // A second season is a fresh copy: what one test changes, the next does not see.
    lega.Execute(QStringLiteral("DELETE FROM Tabellino;"));
    Season altra;
    EXPECT_GT(scalar(altra.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Tabellino;")).toInt(), 0);
}

} // namespace qvr::test
