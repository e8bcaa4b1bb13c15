// The figures that read the league on the season fixture: a fantasy team's statistics from
// its stored matches, line-ups and sheets, a late entrant's line-up total, and a player's
// best-eleven figures with his opponent.
#include "db/archive/GradeLists.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/BestElevenFigures.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/LineupTotal.h"
#include "engine/grades/TeamStatistics.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

class SeasonFiguresTest : public ::testing::Test
{
protected:
    Season stagione;
    LeagueDb &db = stagione.db();
    ContestoVoti contesto = ContestoDaLega(db, stagione.f.competizioni, false);
};

TEST_F(SeasonFiguresTest, TeamStatisticsReadTheStoredSeason)
{
    const qint32 squadra = stagione.squadre.squadre.first();
    QList<IncontroSquadra> incontri;
    ListaIncontriFantasquadra(db, incontri, squadra);
    ASSERT_FALSE(incontri.isEmpty());
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(db, contesto, squadra, incontri);
    int giocate = 0;
    for (const IncontroSquadra &m : incontri)
        giocate += m.Giocato && m.IDTipo != 2 && m.IDTipo != 3;
    EXPECT_GT(giocate, 0);
    EXPECT_GT(s.MediaParziale, 0);
    EXPECT_LT(s.PeggiorParziale.Cifra, 10000);
    EXPECT_FALSE(s.PeggiorParziale.Dettaglio.isEmpty());
    EXPECT_GT(s.IndiceTitolari, 0);
    EXPECT_GE(s.AmmonizioniTot, s.AmmonizioniEntrati);
    EXPECT_GT(s.SerieSenzaSconfitte + s.SerieSconfitte, 0);
}

TEST_F(SeasonFiguresTest, LateEntrantTotalAndBestElevenFigures)
{
    const auto [incontro, casa, fuori] = stagione.incontriGiornata(1).first();
    const double totale = CalcolaTotaleFormazione(db, contesto, casa, incontro, 0);
    EXPECT_GT(totale, 0);
    EXPECT_LT(totale, 11 * 30);

    const qint32 giocatore = stagione.archivio.giocatori.first();
    QList<std::optional<cPunteggio>> punteggi;
    ListaPunteggiGiocatore(db, giocatore, punteggi);
    const FigureStagione f = CalcolaMedieStagione(db, contesto, giocatore, punteggi, 1);
    EXPECT_NE(f.Avversario, QStringLiteral("?"));
    EXPECT_EQ(f.InCasa == -1, f.Avversario == f.Avversario.toUpper());
    EXPECT_LE(f.Affidabilita, 100);
}

} // namespace qvr::test
