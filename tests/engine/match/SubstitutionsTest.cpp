#include "engine/match/Substitutions.h"
#include "MatchTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

const Arrotondamento R;

// The slots of the home side as (player ID or 0, state) pairs.
QList<std::pair<qint32, int>> Posti(const TabellePosti &t, const FormazioneCalcolo &f, int lato = Casa)
{
    QList<std::pair<qint32, int>> posti;
    for (int k = 1; k <= kPostiInCampo; ++k) {
        const PostoInCampo &p = t.PostiInCampo[lato][k];
        posti.append({p.Riga > 0 ? f[p.Riga - 1].ID : 0, p.Stato});
    }
    return posti;
}

struct Automatico
{
    TabellePosti t;
    ProposteLato proposte;
    SceltaLato scelta;
    QList<std::pair<qint32, int>> posti;
};

Automatico Esegui(const cCompetizione &c, const FormazioneCalcolo &f, ProposteLato memorizzate = {})
{
    Automatico a;
    a.proposte = memorizzate;
    SostituzioniAutomatiche(c, f, Casa, a.t, a.proposte, a.scelta, R);
    a.posti = Posti(a.t, f);
    return a;
}

} // namespace

TEST(VerificaFormazioneManuale, AnyManualValueCounts)
{
    FormazioneCalcolo f = Undici(1, 6);
    EXPECT_FALSE(VerificaFormazioneManuale(f));
    EXPECT_FALSE(VerificaFormazioneManuale({}));
    f[7].Manuale = -1;
    EXPECT_TRUE(VerificaFormazioneManuale(f));
}

TEST(SostituzioniAutomatiche, BenchInBenchOrderThenOfficialReserve)
{
    // Defenders 2 and 3 have no grade; the bench holds an ungraded defender at 1 and a graded
    // one at 2: the graded one comes in after the graded defenders, then the official reserve.
    const FormazioneCalcolo f = Senza(Undici(1, 6, {Gioc(30, 2, 1, -1), Gioc(31, 2, 2, 6.5)}), {2, 3});
    const Automatico a = Esegui(Competizione(), f);
    EXPECT_FALSE(a.scelta.SceltaSostituzioni);
    EXPECT_EQ(a.posti[0], std::make_pair(1, int(PostoTitolare)));
    EXPECT_EQ(a.posti[1], std::make_pair(4, int(PostoTitolare)));
    EXPECT_EQ(a.posti[2], std::make_pair(5, int(PostoTitolare)));
    EXPECT_EQ(a.posti[3], std::make_pair(31, int(PostoRiserva)));
    EXPECT_EQ(a.posti[4], std::make_pair(0, int(PostoUfficioD)));
    EXPECT_EQ(a.t.RigheInCampo[Casa][5], -1);
    EXPECT_EQ(a.posti[5].second, int(PostoTitolare));   // midfield block starts after four defender slots
    EXPECT_EQ(a.t.TitolariPerRuolo[Casa][RuoloD], 4);

    // The cursor moves past a bench player brought in: the next missing defender takes the next.
    const FormazioneCalcolo g = Senza(Undici(1, 6, {Gioc(30, 2, 1, 6), Gioc(31, 2, 2, 6.5)}), {2, 3});
    const Automatico b = Esegui(Competizione(), g);
    EXPECT_EQ(b.posti[3], std::make_pair(30, int(PostoRiserva)));
    EXPECT_EQ(b.posti[4], std::make_pair(31, int(PostoRiserva)));
}

TEST(SostituzioniAutomatiche, LimitsOfSubstitutionsAndOfficialReserves)
{
    // Two missing defenders, one missing midfielder, one graded bench midfielder; at most two
    // substitutions. With NumeroRisUfficio 99 each official reserve is a substitution too.
    const FormazioneCalcolo f = Senza(Undici(1, 6, {Gioc(30, 3, 1, 7)}), {2, 3, 6});
    cCompetizione c = Competizione();
    c.NumeroSostituzioni = 2;
    c.NumeroRisUfficio = 99;
    Automatico a = Esegui(c, f);
    EXPECT_EQ(a.posti[3].second, int(PostoUfficioD));
    EXPECT_EQ(a.posti[4].second, int(PostoUfficioD));
    EXPECT_EQ(a.posti[8], std::make_pair(0, int(PostoVuoto)));   // limit reached
    // With 1 the official reserve is no substitution, and only one may come in.
    c.NumeroRisUfficio = 1;
    a = Esegui(c, f);
    EXPECT_EQ(a.posti[3].second, int(PostoUfficioD));
    EXPECT_EQ(a.posti[4].second, int(PostoVuoto));
    EXPECT_EQ(a.posti[8], std::make_pair(30, int(PostoRiserva)));
    // No substitution allowed: nobody comes in, not even an official reserve; no list.
    c.NumeroSostituzioni = 0;
    a = Esegui(c, f);
    EXPECT_EQ(a.posti[3].second, int(PostoVuoto));
    EXPECT_EQ(a.posti[8].second, int(PostoVuoto));
    EXPECT_FALSE(a.scelta.SceltaSostituzioni);
}

TEST(SostituzioniAutomatiche, ChoiceListDefaultTakesTheBestFirstCandidates)
{
    // Limit 3, four missing outfield players, four graded candidates.
    const FormazioneCalcolo f = Senza(Undici(1, 6,
                                             {Gioc(30, 2, 1, 6, 6), Gioc(31, 3, 2, 6.5, 7), Gioc(32, 3, 3, 7, 8),
                                              Gioc(33, 4, 4, 5, 5)}),
                                      {2, 6, 7, 10});
    const Automatico a = Esegui(Competizione(), f);
    ASSERT_TRUE(a.scelta.SceltaSostituzioni);
    EXPECT_FALSE(a.scelta.RiservaUfficioPortiere);
    ASSERT_EQ(a.proposte.size(), 4);
    const QStringList ruoli{a.proposte[0].Ruolo, a.proposte[1].Ruolo, a.proposte[2].Ruolo, a.proposte[3].Ruolo};
    EXPECT_EQ(ruoli, QStringList({QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(a.proposte[1].Entra, QStringLiteral("Giocatore 031"));
    EXPECT_EQ(a.proposte[1].Esce, QStringLiteral("Giocatore 006"));
    EXPECT_EQ(a.proposte[2].Esce, QStringLiteral("Giocatore 007"));
    EXPECT_DOUBLE_EQ(a.proposte[2].Voto, 7);
    EXPECT_DOUBLE_EQ(a.proposte[2].Tot, 8);
    // The second midfielder (8) is the best but waits for the first (7); the forward (5) is out.
    EXPECT_TRUE(a.proposte[0].Sel);
    EXPECT_TRUE(a.proposte[1].Sel);
    EXPECT_TRUE(a.proposte[2].Sel);
    EXPECT_FALSE(a.proposte[3].Sel);
    EXPECT_EQ(a.scelta.idEntratoRiserva, QList<qint32>({30, 31, 32}));
    EXPECT_EQ(a.posti[10], std::make_pair(0, int(PostoVuoto)));   // the forward's slot
}

TEST(SostituzioniAutomatiche, TheUsersEarlierChoiceWins)
{
    const FormazioneCalcolo f = Senza(Undici(1, 6,
                                             {Gioc(30, 2, 1, 6, 6), Gioc(31, 3, 2, 6.5, 7), Gioc(32, 3, 3, 7, 8),
                                              Gioc(33, 4, 4, 5, 5)}),
                                      {2, 6, 7, 10});
    ProposteLato memorizzate(4);
    memorizzate[1].Sel = memorizzate[2].Sel = memorizzate[3].Sel = true;
    const Automatico a = Esegui(Competizione(), f, memorizzate);
    EXPECT_EQ(a.scelta.idEntratoRiserva, QList<qint32>({31, 32, 33}));
    // The defender is not chosen, and no official reserve comes in for a side with a list.
    EXPECT_EQ(a.posti[4].second, int(PostoVuoto));
    EXPECT_EQ(a.posti[10], std::make_pair(33, int(PostoRiserva)));

    // A choice of fewer than the limit is replaced by the default.
    ProposteLato poche(4);
    poche[3].Sel = true;
    EXPECT_EQ(Esegui(Competizione(), f, poche).scelta.idEntratoRiserva, QList<qint32>({30, 31, 32}));

    // The stored flags of an earlier calculation are the choice when the window holds none.
    FormazioneCalcolo g = f;
    for (auto &x : g)
        x.EntratoRiserva = x.ID == 30 || x.ID == 32 || x.ID == 33;
    EXPECT_EQ(Esegui(Competizione(), g).scelta.idEntratoRiserva, QList<qint32>({30, 32, 33}));
}

TEST(SostituzioniAutomatiche, MissingGoalkeeperWithoutBenchGoalkeeper)
{
    // Goalkeeper, one defender and one midfielder missing; graded bench defender and midfielder;
    // two substitutions, one official reserve.
    cCompetizione c = Competizione();
    c.NumeroSostituzioni = 2;
    c.NumeroRisUfficio = 1;
    const FormazioneCalcolo f = Senza(Undici(1, 6, {Gioc(30, 2, 1, 6, 6), Gioc(31, 3, 2, 6, 7)}), {1, 2, 6});
    const Automatico a = Esegui(c, f);
    ASSERT_TRUE(a.scelta.SceltaSostituzioni);
    EXPECT_TRUE(a.scelta.RiservaUfficioPortiere);
    // One fewer to choose: the better candidate only.
    EXPECT_EQ(a.scelta.idEntratoRiserva, QList<qint32>({31}));
    EXPECT_EQ(a.posti[0], std::make_pair(0, int(PostoUfficioP)));
    EXPECT_EQ(a.posti[4].second, int(PostoVuoto));
    EXPECT_EQ(a.posti[8], std::make_pair(31, int(PostoRiserva)));
}

TEST(SostituzioniAutomatiche, EqualPointsGoToTheUpperRowAndAGoalkeeperRowIsAlwaysChosen)
{
    cCompetizione c = Competizione();
    c.NumeroSostituzioni = 1;
    const FormazioneCalcolo f = Senza(Undici(1, 6, {Gioc(30, 2, 1, 6, 6), Gioc(31, 4, 2, 6, 6)}), {2, 10});
    EXPECT_EQ(Esegui(c, f).scelta.idEntratoRiserva, QList<qint32>({30}));

    c.NumeroSostituzioni = 2;
    const FormazioneCalcolo g = Senza(
        Undici(1, 6, {Gioc(29, 1, 3, 5, 4), Gioc(30, 2, 1, 6, 9), Gioc(31, 4, 2, 6, 8)}), {1, 2, 10});
    const Automatico a = Esegui(c, g);
    ASSERT_EQ(a.proposte.size(), 3);
    EXPECT_EQ(a.proposte[0].Ruolo, QStringLiteral("P"));
    EXPECT_EQ(a.scelta.idEntratoRiserva, QList<qint32>({29, 30}));
}

TEST(SostituzioniManuali, ReplacementsOfficialReservesAndUnknownNames)
{
    FormazioneCalcolo f = Senza(Undici(1, 6, {Gioc(30, 2, 1, 6.5)}), {9});
    Per(f, 2).Manuale = 30;     // defender 2 leaves for bench defender 30
    Per(f, 6).Manuale = -1;     // midfielder 6 takes the official reserve
    Per(f, 11).Manuale = 999;   // forward 11 names nobody: he stays
    TabellePosti t;
    SostituzioniManuali(f, Fuori, t);
    const auto posti = Posti(t, f, Fuori);
    EXPECT_EQ(t.TitolariPerRuolo[Fuori][RuoloD], 4);
    EXPECT_EQ(posti[1], std::make_pair(3, int(PostoTitolare)));
    EXPECT_EQ(posti[4], std::make_pair(30, int(PostoRiserva)));
    EXPECT_EQ(posti[5], std::make_pair(0, int(PostoUfficioC)));
    EXPECT_EQ(posti[8], std::make_pair(0, int(PostoVuoto)));        // ungraded, nobody comes in
    EXPECT_EQ(posti[10], std::make_pair(11, int(PostoRiserva)));
    // The caller's rows are unchanged.
    EXPECT_EQ(Per(f, 2).Pos, 0);
    EXPECT_EQ(Per(f, 30).Pos, 1);
}

TEST(Posti, ShortHandedSideAndTwelveStarters)
{
    FormazioneCalcolo f = Undici(1, 6);
    f.removeAt(10);   // ten starters
    Automatico a = Esegui(Competizione(), f);
    EXPECT_EQ(a.posti[10].second, int(PostoVuoto));

    // A twelfth starter takes no slot past the eleventh.
    FormazioneCalcolo g = Undici(1, 6, {Gioc(40, 4, 0, 6)});
    a = Esegui(Competizione(), g);
    EXPECT_EQ(a.posti[10].second, int(PostoTitolare));
}
