// The competition wizard's plan of fantasy matchdays and their assignment to Serie A
// matchdays, without a window.
#include "league/WizardAssignment.h"
#include "league/WizardPlan.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Builds wizard choices by hand, turns them into a plan with RiempiGiornate, and checks the plan's
// length, names, legs and numbering. The two builders tick one competition each, so tests that
// need more start from one of them and add the other fields. Counts from CalcolaGiornateNecessarie
// are checked against fixed numbers and against the plan's size. The assignment tests load a plan
// into AssegnazioneGiornate, move matchdays between the waiting list and the Serie A rows, and ask
// it whether the result is valid.
ScelteWizard campionato(int squadre, int schema)
{
    ScelteWizard s;
    s.squadre = squadre;
    s.campionato = true;
    s.schemaCampionato = schema;
    return s;
}

// One entry of gambe per cup round: 0 is one leg, 1 is two legs, -1 is no choice yet. The cup
// format equals the team count here, but the two fields are separate, and later tests give them
// different values.
ScelteWizard coppa(int squadre, QList<int> gambe)
{
    ScelteWizard s;
    s.squadre = squadre;
    s.coppa = true;
    s.formatoCoppa = squadre;
    s.gambeCoppa = std::move(gambe);
    return s;
}

// Reducing a plan to its names lets one comparison check content, order and length together.
QStringList nomi(const QList<RigaPiano> &piano)
{
    QStringList n;
    for (const RigaPiano &r : piano)
        n << r.nome;
    return n;
}

} // namespace

TEST(WizardPlan, MatchdaysPerRoundAndTheNeededCount)
{
    // With an odd count one team rests each matchday, so 7 teams need 7 matchdays, the same as 8
    // teams.
    EXPECT_EQ(GiornatePerGirone(0), 0);
    EXPECT_EQ(GiornatePerGirone(1), 1);
    EXPECT_EQ(GiornatePerGirone(7), 7);
    EXPECT_EQ(GiornatePerGirone(8), 7);
    EXPECT_EQ(GiornatePerGirone(20), 19);

    struct Caso
    {
        const char *nome;
        ScelteWizard scelte;
        int necessarie;
    };
    ScelteWizard tutto = campionato(8, 2);
    tutto.coppa = true;
    tutto.formatoCoppa = 8;
    tutto.gambeCoppa = {1, 0, 0};
    tutto.supercoppa = true;
    ScelteWizard superAR = tutto;
    // Mode 1 plays the super cup over two legs, which adds one matchday to the total of the
    // untouched copy.
    superAR.supercoppaModo = 1;
    // The undecided middle round adds nothing: 2 for the two-leg quarter-finals, 0, then 1 for the
    // final.
    ScelteWizard senzaScelta = coppa(8, {1, -1, 0});
    ScelteWizard fuoriFormato = coppa(17, {0, 0, 0});
    // The championship scheme is a code, not a number of rounds: 0 gives one round, 2 gives two, 4
    // gives three and 10 gives ten, so 20 teams with scheme 10 need 10 * 19 = 190. Cup rounds
    // played in groups take several matchdays per leg: 9 teams need 3 + 3 with single legs and
    // twice that with two.
    const QList<Caso> casi{
        {"nothing ticked", ScelteWizard{}, 0},
        {"8 teams, quarter-finals two legs", coppa(8, {1, 0, 0}), 4},
        {"9 teams one leg", coppa(9, {0, 0}), 6},
        {"9 teams two legs", coppa(9, {1, 1}), 12},
        {"16 teams two legs", coppa(16, {1, 1, 1, 1}), 8},
        {"15 teams one leg", coppa(15, {0, 0, 0, 0}), 4},
        {"5 teams, the groups two legs", coppa(5, {1, 0}), 7},
        {"a round without a choice counts nothing", senzaScelta, 3},
        {"no format for 17 teams", fuoriFormato, 0},
        {"8 teams home and away", campionato(8, 2), 14},
        {"20 teams five full rounds", campionato(20, 10), 190},
        {"no team, no championship matchday", campionato(0, 10), 0},
        {"all three, super cup one match", tutto, 14 + 4 + 1},
        {"all three, super cup two legs", superAR, 14 + 4 + 2},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CalcolaGiornateNecessarie(c.scelte), c.necessarie) << c.nome;
}

TEST(WizardPlan, ChampionshipRowsCarryTheirLegAndMatchdayInsideTheRound)
{
    const QList<RigaPiano> andataRitorno = RiempiGiornate(campionato(8, 2));
    // The size must be fatal when wrong, because the loop indexes the list up to 13.
    ASSERT_EQ(andataRitorno.size(), 14);
    for (int r = 1; r <= 14; ++r) {
        const RigaPiano &riga = andataRitorno[r - 1];
        EXPECT_EQ(riga.nome, QStringLiteral("%1a Campionato").arg(r));
        EXPECT_EQ(riga.sequenza, r);
        EXPECT_EQ(riga.tipo, TipoGiornata::Campionato);
        EXPECT_EQ(riga.andata, r <= 7 ? kAndata : kRitorno);
        // The number in extra restarts with each round: row 7 carries 7, row 8 carries 1 and row
        // 14 carries 7.
        EXPECT_EQ(riga.extra, QString::number((r - 1) % 7 + 1));
    }

    // 7 teams, first leg + neutral ground + return leg.
    const QList<RigaPiano> sette = RiempiGiornate(campionato(7, 4));
    ASSERT_EQ(sette.size(), 21);
    for (int r = 1; r <= 21; ++r)
        EXPECT_EQ(sette[r - 1].andata, r <= 7 ? 1 : r <= 14 ? 3 : 2) << r;
}

TEST(WizardPlan, CupAndSuperCupRowsFollowTheChampionshipInPlanOrder)
{
    // Group rounds list all first legs before the return legs. Names get a number only where a leg
    // spans several matchdays, so the single semi-final has none.
    EXPECT_EQ(nomi(RiempiGiornate(coppa(10, {1, 0, 1}))),
              (QStringList{"1a Andata Quarti Coppa", "2a Andata Quarti Coppa", "3a Andata Quarti Coppa",
                           "1o Ritorno Quarti Coppa", "2o Ritorno Quarti Coppa", "3o Ritorno Quarti Coppa",
                           "Semifinali Coppa", "Andata Finali Coppa", "Ritorno Finali Coppa"}));
    EXPECT_EQ(nomi(RiempiGiornate(coppa(9, {0, 0}))),
              (QStringList{"1a Semifinali Coppa", "2a Semifinali Coppa", "3a Semifinali Coppa", "1a Finali Coppa",
                           "2a Finali Coppa", "3a Finali Coppa"}));
    EXPECT_EQ(nomi(RiempiGiornate(coppa(16, {0, 1, 0, 0}))),
              (QStringList{"Ottavi Coppa", "Andata Quarti Coppa", "Ritorno Quarti Coppa", "Semifinali Coppa",
                           "Finali Coppa"}));

    ScelteWizard tutto = campionato(4, 0);
    tutto.coppa = true;
    tutto.formatoCoppa = 4;
    tutto.gambeCoppa = {0, 1};
    tutto.supercoppa = true;
    tutto.supercoppaModo = 1;
    const QList<RigaPiano> piano = RiempiGiornate(tutto);
    // Indexes 0 to 2 are the championship, 3 is the one-leg semi-final, 4 and 5 are the two-leg
    // final, 6 and 7 the super cup.
    ASSERT_EQ(piano.size(), 3 + 3 + 2);
    EXPECT_EQ(piano[3].nome, QStringLiteral("Semifinali Coppa"));
    EXPECT_EQ(piano[3].andata, kGaraSecca);
    EXPECT_EQ(piano[4].andata, kAndata);
    EXPECT_EQ(piano[5].andata, kRitorno);
    EXPECT_EQ(piano[6].nome, QStringLiteral("Andata Supercoppa"));
    EXPECT_EQ(piano[7].nome, QStringLiteral("Ritorno Supercoppa"));
    EXPECT_EQ(piano[7].tipo, TipoGiornata::Supercoppa);
    // The sequence number runs on across competitions instead of restarting, so it is the list
    // index plus one.
    EXPECT_EQ(piano[7].sequenza, 8);
    EXPECT_EQ(int(CalcolaGiornateNecessarie(tutto)), piano.size());
}

TEST(WizardPlan, EveryFormatCountsWhatItsPlanLists)
{
    for (int n = 4; n <= 16; ++n) {
        const FormatoCoppa *formato = FormatoCoppaPer(n);
        // A null format must end the test here, since the next lines dereference it.
        ASSERT_NE(formato, nullptr);
        EXPECT_EQ(formato->squadre, n);
        for (int gambe : {0, 1}) {
            // Sizing the legs list from the format's own rounds gives each round a choice,
            // whatever the team count.
            const ScelteWizard s = coppa(n, QList<int>(formato->turni.size(), gambe));
            EXPECT_EQ(int(CalcolaGiornateNecessarie(s)), RiempiGiornate(s).size()) << n;
        }
    }
    EXPECT_EQ(FormatoCoppaPer(3), nullptr);
    EXPECT_EQ(FormatoCoppaPer(17), nullptr);
    EXPECT_EQ(FormatoCoppaPer(4)->cornice, QStringLiteral("fra4Sq"));
    EXPECT_EQ(FormatoCoppaPer(12)->descrizione,
              QStringLiteral("Quattro gironi da 3 squadre. Le vincenti vanno in semifinale."));
}

namespace {

// A plan of `campionato` championship and `coppa` cup matchdays over `righe` Serie A rows.
class Assegnazione : public ::testing::Test
{
protected:
    void prepara(int squadre, int schema, int righe, qint16 prima = 1)
    {
        piano = RiempiGiornate(campionato(squadre, schema));
        a.Riempi(piano, prima, righe);
    }
    // The name in a Serie A row's column, "" when empty.
    QString nome(int riga, TipoGiornata tipo) const
    {
        const auto &posto = a.riga(riga).di(tipo);
        // An empty place has no value to read, so an empty name is returned and a wrong placement
        // shows up as a failed comparison.
        return posto ? posto->nome : QString();
    }
    QList<RigaPiano> piano;
    AssegnazioneGiornate a;
};

} // namespace

TEST_F(Assegnazione, ADropKeepsTheSelectionsOrderOnFreeRowsOfEachKind)
{
    prepara(8, 2, 20);
    // The arguments are the first and last plan position, both included and counted from 1, then
    // the Serie A row to start from.
    a.Posiziona(1, 2, 5); // 1a and 2a Campionato on rows 5 and 6
    EXPECT_EQ(nome(5, TipoGiornata::Campionato), QStringLiteral("1a Campionato"));
    EXPECT_EQ(nome(6, TipoGiornata::Campionato), QStringLiteral("2a Campionato"));
    // Rows 5 and 6 already hold a championship matchday, so the search moves on to 7, 8 and 9.
    a.Posiziona(3, 5, 5);
    EXPECT_EQ(nome(7, TipoGiornata::Campionato), QStringLiteral("3a Campionato"));
    EXPECT_EQ(nome(8, TipoGiornata::Campionato), QStringLiteral("4a Campionato"));
    EXPECT_EQ(nome(9, TipoGiornata::Campionato), QStringLiteral("5a Campionato"));
    // The waiting list is indexed from 0, so slot 0 belongs to matchday 1. A placed matchday
    // leaves its slot empty.
    EXPECT_FALSE(a.inAttesa()[0].has_value());

    // Placed rows in the selection are skipped; the others keep their order.
    a.Posiziona(1, 7, 0); // the header row: the search starts at row 1
    EXPECT_EQ(nome(1, TipoGiornata::Campionato), QStringLiteral("6a Campionato"));
    EXPECT_EQ(nome(2, TipoGiornata::Campionato), QStringLiteral("7a Campionato"));

    // A championship and a cup matchday dropped on an empty row: the cup one goes on the next row.
    ScelteWizard s = campionato(4, 0);
    s.coppa = true;
    s.formatoCoppa = 4;
    s.gambeCoppa = {0, 0};
    AssegnazioneGiornate misto;
    misto.Riempi(RiempiGiornate(s), 1, 10); // 3 championship rows, then 2 cup rows
    // Positions 3 and 4 are the last championship matchday and the semi-final. The cup column of
    // row 5 is free, yet the semi-final goes to row 6, because one drop spreads its matchdays over
    // successive rows.
    misto.Posiziona(3, 4, 5);
    EXPECT_TRUE(misto.riga(5).di(TipoGiornata::Campionato).has_value());
    EXPECT_FALSE(misto.riga(5).di(TipoGiornata::Coppa).has_value());
    EXPECT_EQ(misto.riga(6).di(TipoGiornata::Coppa)->nome, QStringLiteral("Semifinali Coppa"));
}

TEST_F(Assegnazione, MatchdaysWithoutAFreeRowStayWaitingAndABlockMovesBack)
{
    prepara(5, 0, 10); // 5 matchdays
    // Only rows 9 and 10 remain from the drop point, so matchdays 3 and 4 keep waiting; the search
    // does not wrap round to the empty rows above.
    a.Posiziona(1, 4, 9);
    EXPECT_EQ(nome(9, TipoGiornata::Campionato), QStringLiteral("1a Campionato"));
    EXPECT_EQ(nome(10, TipoGiornata::Campionato), QStringLiteral("2a Campionato"));
    EXPECT_TRUE(a.inAttesa()[2].has_value());
    EXPECT_TRUE(a.inAttesa()[3].has_value());
    EXPECT_FALSE(a.VerificaAssegnazione());

    a.Riporta(9, 10, 0, 0); // only the Serie A column: nothing moves
    EXPECT_FALSE(a.inAttesa()[0].has_value());
    // The arguments are a row range and a column range, both inclusive. Column 0 is the Serie A
    // matchday, and 1 to 3 cover the competitions.
    a.Riporta(9, 10, 1, 3);
    ASSERT_TRUE(a.inAttesa()[0].has_value());
    // Matchdays return to the slots they came from, with name, sequence and extra intact.
    EXPECT_EQ(a.inAttesa()[0]->nome, QStringLiteral("1a Campionato"));
    EXPECT_EQ(a.inAttesa()[1]->sequenza, 2);
    EXPECT_EQ(a.inAttesa()[1]->extra, QStringLiteral("2"));
    EXPECT_FALSE(a.riga(9).di(TipoGiornata::Campionato).has_value());
    EXPECT_FALSE(a.riga(10).di(TipoGiornata::Campionato).has_value());
}

TEST_F(Assegnazione, AutomaticPlacesOneMatchdayPerRowInPlanOrder)
{
    ScelteWizard s = campionato(4, 10); // 30 championship matchdays
    s.coppa = true;
    s.formatoCoppa = 6;
    // A six-team cup needs 3 group matchdays plus 1 for the final when each round has one leg.
    s.gambeCoppa = {0, 0}; // 4 cup matchdays
    s.supercoppa = true;
    s.supercoppaModo = 1; // 2 super-cup matchdays: 36 in all
    a.Automatico(RiempiGiornate(s), 3, 38);
    for (int r = 1; r <= 36; ++r) {
        const RigaSerieA &riga = a.riga(r);
        // Adding the three flags catches both an empty row and a row holding two matchdays.
        const int pieni = riga.di(TipoGiornata::Campionato).has_value() + riga.di(TipoGiornata::Coppa).has_value()
                          + riga.di(TipoGiornata::Supercoppa).has_value();
        EXPECT_EQ(pieni, 1) << r;
    }
    EXPECT_EQ(a.riga(36).di(TipoGiornata::Supercoppa)->nome, QStringLiteral("Ritorno Supercoppa"));
    // Row 1 stands for Serie A matchday 3, so row 36 is 36 + 3 - 1 = 38.
    EXPECT_EQ(a.GiornataDiA(36), 38);
    EXPECT_FALSE(a.riga(37).di(TipoGiornata::Campionato).has_value());
    EXPECT_TRUE(a.VerificaAssegnazione());
}

TEST_F(Assegnazione, TheCheckWantsEveryMatchdayPlacedTheCupInOrderAndTheSuperCupLast)
{
    ScelteWizard s = campionato(2, 2); // 2 championship matchdays
    s.coppa = true;
    s.formatoCoppa = 4;
    s.gambeCoppa = {1, 0}; // cup: seq 3, 4, 5
    s.supercoppa = true;
    s.supercoppaModo = 1; // seq 6, 7
    const QList<RigaPiano> p = RiempiGiornate(s);
    struct Caso
    {
        const char *nome;
        QList<int> righe; // Serie A row of each fantasy matchday, in plan order
        bool valido;
    };
    // Championship matchdays may be swapped, but cup matchdays must keep their sequence, and the
    // super cup must come after both other competitions. Sharing row 30 with the cup final is
    // already too early for it.
    const QList<Caso> casi{
        {"in plan order", {1, 2, 27, 28, 29, 30, 31}, true},
        {"championship matchdays swapped", {2, 1, 27, 28, 29, 30, 31}, true},
        {"the last cup matchday on the super cup's row", {1, 2, 27, 28, 30, 30, 31}, false},
        {"a cup second leg above its first", {1, 2, 28, 27, 29, 30, 31}, false},
        {"the super cup before the championship's end", {1, 31, 26, 27, 28, 29, 30}, false},
    };
    for (const Caso &c : casi) {
        // A fresh object for each case, hiding the fixture's own, keeps placements from carrying
        // over to the next case.
        AssegnazioneGiornate a;
        a.Riempi(p, 1, 31);
        // Matchdays are dropped one at a time because a block would fill rows in ascending order
        // and could not produce the swapped cases.
        for (int k = 0; k < c.righe.size(); ++k)
            a.Posiziona(k + 1, k + 1, c.righe[k]);
        EXPECT_EQ(a.VerificaAssegnazione(), c.valido) << c.nome;
    }
    AssegnazioneGiornate vuoto;
    vuoto.Riempi(p, 1, 31);
    EXPECT_FALSE(vuoto.VerificaAssegnazione()); // nothing placed
}

TEST(WizardPlan, TheRowWalksStopOnTheirKindOrOnTheLastRow)
{
    ScelteWizard s;
    s.supercoppa = true;
    s.supercoppaModo = 1;
    AssegnazioneGiornate a;
    a.Riempi(RiempiGiornate(s), 1, 30);
    // The walk reads the row as its starting point and writes the result back into it. It looks
    // strictly below that row, so 0 makes row 1 the first candidate.
    qint16 riga = 0;
    a.ProssimaGiornataSupercoppa(riga);
    EXPECT_EQ(riga, 30); // no super-cup row: the last
    a.Posiziona(1, 1, 28);
    a.Posiziona(2, 2, 30);
    riga = 0;
    a.ProssimaGiornataSupercoppa(riga);
    EXPECT_EQ(riga, 28);
    // Starting on a match does not return it again: from 28 the walk goes on to 30.
    a.ProssimaGiornataSupercoppa(riga);
    EXPECT_EQ(riga, 30);
    // On the last row the walk stays put. A result of 30 may therefore be a match or just the end,
    // and a caller has to look at the row to tell which.
    a.ProssimaGiornataSupercoppa(riga);
    EXPECT_EQ(riga, 30);
    riga = 0;
    a.ProssimaGiornataCoppa(riga);
    // The plan has no cup matchdays, and the super-cup rows at 28 and 30 do not count as cup ones,
    // so the walk runs to the end.
    EXPECT_EQ(riga, 30);
}
