/*
 * Checks how a group's ranking is written into a grid, one row per team, from matches and names
 * held in memory. The fixture fills one group of four teams before each test; the tests then call
 * the two MostraClassifica functions and read cells back as (column, row). A group without teams
 * returns false and leaves the grid alone, so the other tests assert the result before they read a
 * cell.
 */
#include "engine/standings/Classifiche.h"
#include "engine/standings/MostraClassifica.h"
#include "platform/grid/Grid.h"
#include "tests/support/FonteClassificaInMemoria.h"

#include <gtest/gtest.h>

#include <QMap>

namespace qvr::test {
namespace {

struct NomiInMemoria : NomiClassifica
{
    QMap<qint32, cFantasquadra> squadre;
    QMap<QPair<qint32, qint32>, cCacheFantasquadra> cache;
    QMap<qint32, cCacheNomelega> leghe;

    // QMap::value gives a default-constructed record for an unknown key and inserts nothing, which
    // is how team 4, absent from squadre, gets empty name and president cells.
    cFantasquadra LeggiFantasquadra(qint32 id) override { return squadre.value(id); }
    cCacheFantasquadra LeggiCacheFantasquadra(qint32 lega, qint32 id) override { return cache.value({lega, id}); }
    cCacheNomelega LeggiCacheNomeLega(qint32 lega) override { return leghe.value(lega); }
};

struct Griglia : ::testing::Test
{
    FonteClassificaInMemoria fonte;
    NomiInMemoria nomi;
    // Built from fonte, so it must stay declared after it. SetUp adds the matches later, so they
    // have to be read when a ranking is asked for, not at construction.
    Classifiche classifiche{fonte};
    grid::Grid griglia;

    void SetUp() override
    {
        griglia.setMaxCols(34);
        fonte.criteriGirone[1] = {10};
        fonte.gioca(1, 1, 2, 0, 3, 1);
        cIncontro &m = fonte.gioca(1, 3, 1, 1, 1, 2);
        // League 55 on the home side makes team 3 a guest: its name comes from the cache under
        // {55, 3} and is shown with its league's trimmed name in braces.
        m.IDLegaCasa = 55;
        fonte.gioca(1, 4, 2, 0, 0, 3);
        cFantasquadra a;
        a.Nome = QStringLiteral("  Aquile  ");
        a.Presidente = QStringLiteral(" Rossi ");
        nomi.squadre[1] = a;
        cFantasquadra b;
        b.Nome = QStringLiteral("Bisonti");
        nomi.squadre[2] = b;
        cCacheFantasquadra c;
        c.Nome = QStringLiteral("Corvi ");
        c.Presidente = QStringLiteral("Verdi");
        nomi.cache[{55, 3}] = c;
        cCacheNomelega l;
        l.Nome = QStringLiteral(" Lega Nord ");
        nomi.leghe[55] = l;
    }
};

TEST_F(Griglia, RowsFollowTheRankingWithNamesPresidentsAndFigures)
{
    ASSERT_TRUE(MostraClassificaGirone(classifiche, nomi, 1, 1, griglia, false));
    ASSERT_EQ(griglia.MaxRows(), 4);
    // Goals scored: team 2 has 3, then 1 and 3 with 1 each (team list order), team 4 none.
    EXPECT_EQ(griglia.GetText(0, 1), QStringLiteral("1"));
    EXPECT_EQ(griglia.GetText(0, 4), QStringLiteral("4"));
    // Columns 32 and 33 hold the ids of the team and its league: team 2 in row 1, league 55 in row
    // 3.
    EXPECT_EQ(griglia.GetNumber(32, 1), 2.0);
    EXPECT_EQ(griglia.GetText(1, 1), QStringLiteral("Bisonti"));
    EXPECT_EQ(griglia.GetText(1, 2), QStringLiteral("Aquile"));
    EXPECT_EQ(griglia.GetText(2, 2), QStringLiteral("Rossi"));
    EXPECT_EQ(griglia.GetText(1, 3), QStringLiteral("Corvi {Lega Nord}"));
    EXPECT_EQ(griglia.GetText(2, 3), QStringLiteral("Verdi"));
    EXPECT_EQ(griglia.GetNumber(33, 3), 55.0);
    // Team 4 has no record: empty texts, never the row above's.
    EXPECT_EQ(griglia.GetText(1, 4), QString());
    EXPECT_EQ(griglia.GetText(2, 4), QString());
    // Points shown though the criteria do not use them, and no bonus column.
    EXPECT_EQ(griglia.GetNumber(3, 1), 4.0);
    EXPECT_EQ(griglia.GetNumber(10, 1), 1.0); // PtV
    EXPECT_EQ(griglia.GetText(34, 1), QString());
    // Formats: read-only cells, navy points, bold team names.
    griglia.setCol(3);
    // The format getters read the cell chosen by setCol and setRow; row 1 stays chosen while only
    // the column changes below.
    griglia.setRow(1);
    EXPECT_EQ(griglia.ForeColor(), grid::rgb(0, 0, 128));
    EXPECT_TRUE(griglia.Lock());
    griglia.setCol(1);
    EXPECT_TRUE(griglia.FontBold());
    griglia.setCol(22);
    EXPECT_EQ(griglia.TypeNumberDecimals(), 3);
}

TEST_F(Griglia, GroupWithoutTeamsLeavesTheGridAsItWas)
{
    griglia.setMaxRows(2);
    griglia.SetText(1, 1, QStringLiteral("prima"));
    EXPECT_FALSE(MostraClassificaGirone(classifiche, nomi, 1, 99, griglia, true));
    EXPECT_EQ(griglia.MaxRows(), 2);
    EXPECT_EQ(griglia.GetText(1, 1), QStringLiteral("prima"));
}

TEST_F(Griglia, SingleMatchdayListsEveryTeam)
{
    // Matchday 2 holds only the 1-1 between teams 3 and 1, yet teams 2 and 4 must get rows too.
    ASSERT_TRUE(MostraClassificaGironeIntervallo(classifiche, nomi, 1, 1, griglia, 2, 2, true));
    EXPECT_EQ(griglia.MaxRows(), 4);
    EXPECT_EQ(griglia.GetText(1, 1), QStringLiteral("Aquile")); // team list order: 1, 3, 4, 2
}

TEST_F(Griglia, ProgressOnlyWithTheRequestForFigures)
{
    QList<double> visti;
    Classifiche::Progresso p = [&](double v) { visti.append(v); };
    // An empty optional keeps the callback silent, while false still counts as a request and ends
    // at 100: what matters is that a value is present, not which one.
    ASSERT_TRUE(MostraClassificaGirone(classifiche, nomi, 1, 1, griglia, std::nullopt, &p));
    EXPECT_TRUE(visti.isEmpty());
    ASSERT_TRUE(MostraClassificaGirone(classifiche, nomi, 1, 1, griglia, false, &p));
    EXPECT_EQ(visti.last(), 100);
}

} // namespace
} // namespace qvr::test
