#include "engine/match/GrandPrix.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

const Arrotondamento R;

// A 1-3-4-3 line-up with ids 1 to 11, graded 6, then the bench.
FormazioneCalcolo TreQuattroTre(std::initializer_list<GiocatoreCalcolo> panchina = {})
{
    FormazioneCalcolo f{Gioc(1, 1, 0, 6)};
    for (int i = 2; i <= 4; ++i)
        f.append(Gioc(i, 2, 0, 6));
    for (int i = 5; i <= 8; ++i)
        f.append(Gioc(i, 3, 0, 6));
    for (int i = 9; i <= 11; ++i)
        f.append(Gioc(i, 4, 0, 6));
    for (const auto &g : panchina)
        f.append(g);
    std::stable_sort(f.begin(), f.end(), [](const auto &a, const auto &b) { return a.Ruolo < b.Ruolo; });
    return f;
}

struct GP
{
    double totale = 0;
    PostiLato posti{};
    QList<std::pair<qint32, int>> slot;
};

GP Calcola(const cCompetizione &c, FormazioneCalcolo f, double m1 = 0)
{
    GP gp;
    gp.totale = CalcolaGranpremio(c, f, gp.posti, m1, 0, 0, R);
    for (int k = 1; k <= kPostiInCampo; ++k)
        gp.slot.append({gp.posti[k].Riga > 0 ? f[gp.posti[k].Riga - 1].ID : 0, gp.posti[k].Stato});
    return gp;
}

} // namespace

TEST(GranPremio, BlocksByRoleAndBenchPlayersInTheirRolesBlock)
{
    FormazioneCalcolo f = TreQuattroTre({Gioc(20, 2, 1, 7)});
    Per(f, 2).conVotoGP = false;
    const GP gp = Calcola(Competizione(), f, 1.5);
    EXPECT_EQ(gp.slot[0], std::make_pair(1, int(PostoTitolare)));
    EXPECT_EQ(gp.slot[1], std::make_pair(3, int(PostoTitolare)));
    EXPECT_EQ(gp.slot[2], std::make_pair(4, int(PostoTitolare)));
    EXPECT_EQ(gp.slot[3], std::make_pair(20, int(PostoRiserva)));
    EXPECT_EQ(gp.slot[4], std::make_pair(5, int(PostoTitolare)));
    EXPECT_EQ(gp.slot[8], std::make_pair(9, int(PostoTitolare)));
    EXPECT_DOUBLE_EQ(gp.totale, 10 * 6 + 7 + 1.5);
}

TEST(GranPremio, AutomaticRules)
{
    cCompetizione c = Competizione();
    // No graded goalkeeper anywhere: slot 1 empty, no official grade.
    FormazioneCalcolo f = TreQuattroTre({Gioc(20, 1, 1, -1)});
    Per(f, 1).conVotoGP = false;
    GP gp = Calcola(c, f);
    EXPECT_EQ(gp.slot[0].second, int(PostoVuoto));
    EXPECT_DOUBLE_EQ(gp.totale, 60);

    // A limit of 0 keeps everybody on the bench, the goalkeeper too.
    c.NumeroSostituzioni = 0;
    f = TreQuattroTre({Gioc(20, 1, 1, 6), Gioc(21, 2, 2, 6)});
    Per(f, 1).conVotoGP = false;
    Per(f, 2).conVotoGP = false;
    EXPECT_DOUBLE_EQ(Calcola(c, f).totale, 54);

    // Three ungraded defenders; a graded bench forward before a graded bench defender; limit 3:
    // the forward's role has no room, the defender comes in.
    c.NumeroSostituzioni = 3;
    f = TreQuattroTre({Gioc(20, 4, 1, 8), Gioc(21, 2, 2, 7)});
    for (qint32 id : {2, 3, 4})
        Per(f, id).conVotoGP = false;
    gp = Calcola(c, f);
    EXPECT_EQ(gp.slot[1], std::make_pair(21, int(PostoRiserva)));
    EXPECT_EQ(gp.slot[2].second, int(PostoVuoto));
    EXPECT_DOUBLE_EQ(gp.totale, 8 * 6 + 7);

    // A graded bench goalkeeper first on the bench stays there when the starter is graded.
    f = TreQuattroTre({Gioc(20, 1, 1, 9), Gioc(21, 2, 2, 7)});
    Per(f, 3).conVotoGP = false;
    gp = Calcola(c, f);
    EXPECT_EQ(gp.slot[0], std::make_pair(1, int(PostoTitolare)));
    EXPECT_EQ(gp.slot[3], std::make_pair(21, int(PostoRiserva)));

    // The limit reached: later graded bench players stay out.
    c.NumeroSostituzioni = 1;
    f = TreQuattroTre({Gioc(20, 2, 1, 7), Gioc(21, 3, 2, 7)});
    Per(f, 2).conVotoGP = false;
    Per(f, 5).conVotoGP = false;
    gp = Calcola(c, f);
    EXPECT_EQ(gp.slot[3], std::make_pair(20, int(PostoRiserva)));
    EXPECT_EQ(gp.slot[7].second, int(PostoVuoto));
}

TEST(GranPremio, ManualMode)
{
    cCompetizione c = Competizione();
    c.VotoDUfficio = 5.5;
    FormazioneCalcolo f = TreQuattroTre({Gioc(20, 2, 1, 7), Gioc(30, 4, -1, 8)});
    Per(f, 1).Manuale = -1;     // the goalkeeper takes VotoDUfficio too
    Per(f, 2).Manuale = 20;     // bench defender in: counts as a starter
    Per(f, 9).Manuale = 30;     // a roster player not fielded comes in
    Per(f, 11).Manuale = 999;   // names nobody: counts as himself
    Per(f, 5).conVotoGP = false;   // nobody replaces him in manual mode
    FormazioneCalcolo righe = f;
    PostiLato posti{};
    const double totale = CalcolaGranpremio(c, righe, posti, 0, 0, 0, R);
    EXPECT_EQ(posti[1].Stato, PostoUfficioP);
    EXPECT_EQ(righe[posti[4].Riga - 1].ID, 20);
    EXPECT_EQ(posti[4].Stato, PostoTitolare);
    EXPECT_EQ(posti[5].Stato, PostoVuoto);
    EXPECT_EQ(Per(righe, 2).Pos, -1);
    EXPECT_EQ(Per(righe, 20).Pos, 0);
    EXPECT_EQ(Per(righe, 30).Pos, 0);
    EXPECT_DOUBLE_EQ(totale, 5.5 + 7 + 2 * 6 + 3 * 6 + 8 + 6 + 6);
}

TEST(GranPremio, PreciseAndPlainRoundOnlyTheTotal)
{
    cCompetizione c = Competizione();
    FormazioneCalcolo f = TreQuattroTre();
    for (auto &g : f)
        g.punti = VotoFonti{6.0004, 1};
    // Plain: 66.0044 rounded once (not 11 times 6.000).
    EXPECT_DOUBLE_EQ(Calcola(c, f, 0.25).totale, 66.004 + 0.25);
    c.CalcoloPreciso = true;
    for (auto &g : f)
        g.punti = VotoFonti{12.0008, 2};
    EXPECT_DOUBLE_EQ(Calcola(c, f, 0.25).totale, 66.004 + 0.25);
}

TEST(GranPremio, LateEntrantCountsGradedStartersOnly)
{
    FormazioneCalcolo f = TreQuattroTre({Gioc(20, 2, 1, 9)});
    Per(f, 3).conVotoGP = false;
    Per(f, 7).conVotoGP = false;
    Per(f, 4).Manuale = 20;
    PostiLato posti{};
    const double totale = CalcolaGranpremioIngresso(Competizione(), f, posti, 1, 0, 0, R);
    EXPECT_DOUBLE_EQ(totale, 9 * 6 + 1);
    EXPECT_EQ(posti[3].Stato, PostoVuoto);
    EXPECT_EQ(posti[7].Stato, PostoVuoto);
    EXPECT_EQ(Per(f, 4).Pos, 0);   // the rows are not changed
}

TEST(GranPremio, ShortHandedTenStarters)
{
    FormazioneCalcolo f = TreQuattroTre();
    f.removeAt(f.size() - 1);
    const GP gp = Calcola(Competizione(), f);
    EXPECT_EQ(gp.slot[10].second, int(PostoVuoto));
    EXPECT_DOUBLE_EQ(gp.totale, 60);
}
