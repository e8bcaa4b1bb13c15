// Grade combination: the missing-grade rules, trimming, the flat 6, the majority of event
// counts and the presence checks, with the documented examples as table rows.
#include "engine/grades/GradeCombination.h"
#include "tests/engine/grades/GradeTestSupport.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

struct CasoVoto
{
    const char *nome;
    ContestoVoti contesto;
    cPunteggio punteggio;
    qint16 codice;
    double atteso;
};

ContestoVoti trimming(ContestoVoti c)
{
    c.scartaVotoLontano = true;
    return c;
}

} // namespace

TEST(CalcolaVotoPerFonti, MissingGradeRulesAndTrimming)
{
    const CasoVoto casi[] = {
        {"two sources, one grade, rule 0", contesto(true, true, false, 0), voti(6.5, -1), 12, 6.5},
        {"two sources, one grade, rule 1", contesto(true, true, false, 1), voti(6.5, -1), 12, 6.25},
        {"two sources, one grade, rule 2", contesto(true, true, false, 2), voti(6.5, -1), 12, -1},
        {"three, two grades, rule 1", contesto(true, true, true, 0, 1), voti(6, 6.5, 0), 123, (12.5 + 6) / 3},
        {"three, one grade, rule 1", contesto(true, true, true, 0, 0, 1), voti(7, -1, 0), 123, (7.0 + 12) / 3},
        {"three valid, no trimming", contesto(true, true, true), voti(5, 6, 6.5), 123, 17.5 / 3},
        {"three valid, trimming", trimming(contesto(true, true, true)), voti(5, 6, 6.5), 123, 6.25},
        {"equal distances, trimming", trimming(contesto(true, true, true)), voti(5.5, 6, 6.5), 123, 6},
        {"farther grade dropped", trimming(contesto(true, true, true)), voti(6, 7, 7), 0, 7},
        {"all zero gives 0", contesto(true, true, true), voti(0, 0, 0), 123, 0},
        {"single source as stored", contesto(true), voti(-1, 7), 1, -1},
        {"code 4 selects nothing", contesto(true), voti(6, 7, 8), 4, 0},
        {"code 21 selects nothing", contesto(true), voti(6, 7, 8), 21, 0},
        {"rule outside 0-2 gives 0", contesto(true, true, false, 5), voti(6, -1), 12, 0},
    };
    for (const CasoVoto &c : casi)
        EXPECT_NEAR(CalcolaVotoPerFonti(c.contesto, c.punteggio, c.codice), c.atteso, 1e-12) << c.nome;
}

TEST(CalcolaVotoCombinato, DefaultCompetitionNeverTrims)
{
    ContestoVoti tre = trimming(contesto(true, true, true));
    EXPECT_NEAR(CalcolaVotoCombinato(tre, voti(5, 6, 6.5), 0), 17.5 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(CalcolaVotoCombinato(tre, voti(0, 0, 0), 0), -1);
    EXPECT_DOUBLE_EQ(CalcolaVotoCombinato(contesto(true), voti(0), 0), 0);
    EXPECT_DOUBLE_EQ(CalcolaVotoCombinato(contesto(true), voti(-1), 0), -1);
    EXPECT_DOUBLE_EQ(CalcolaVotoCombinato(contesto(false), voti(6), 0), 0);
    EXPECT_DOUBLE_EQ(CalcolaVotoCombinato(tre, voti(6, 7, 8), 2), 7);
    EXPECT_DOUBLE_EQ(CalcolaVotoCombinato(tre, voti(6, 7, 8), 9), 0);
}

TEST(CalcolaVotoIncontro, PreciseSumsAndTheFlatSix)
{
    const ContestoVoti c = contesto(true);
    const SommaVoti preciso = CalcolaVotoIncontro(c, 0, 0, 2, true, true, false, false, voti(6, 7), 1, 1, true);
    EXPECT_DOUBLE_EQ(preciso.Somma, 13);
    EXPECT_EQ(preciso.NumeroVoti, 2);
    const SommaVoti media = CalcolaVotoIncontro(c, 0, 0, 2, true, true, false, false, voti(6, 7), 1, 1);
    EXPECT_DOUBLE_EQ(media.Somma, 6.5);
    EXPECT_EQ(media.NumeroVoti, 1);

    ContestoVoti sei = contesto(true);
    conTutti6(sei, {{10, 5, 2}});
    const cPunteggio senzaVoto = voti(0, -1);
    EXPECT_DOUBLE_EQ(CalcolaVotoIncontro(sei, 0, 0, 2, false, true, false, true, senzaVoto, 10, 5).Somma, 6);
    EXPECT_TRUE(VerificaPresenzaVotoIncontro(sei, 0, 0, 2, false, true, false, true, 10, 5, 0, -1, 0));
    EXPECT_DOUBLE_EQ(CalcolaVotoIncontro(sei, 0, 0, 2, false, true, false, false, senzaVoto, 10, 5).Somma, -1);
    EXPECT_FALSE(VerificaPresenzaVotoIncontro(sei, 0, 0, 2, false, true, false, false, 10, 5, 0, -1, 0));
    // Another team or matchday has no flat 6.
    EXPECT_DOUBLE_EQ(CalcolaVotoIncontro(sei, 0, 0, 2, false, true, false, true, senzaVoto, 11, 5).Somma, -1);

    ContestoVoti trim = trimming(contesto(true));
    const SommaVoti tagliato = CalcolaVotoIncontro(trim, 0, 0, 2, true, true, true, false, voti(5, 6, 6.5), 1, 1, true);
    EXPECT_DOUBLE_EQ(tagliato.Somma, 12.5);
    EXPECT_EQ(tagliato.NumeroVoti, 2);
}

TEST(CalcolaMaggioranza, PartExamples)
{
    EXPECT_EQ(CalcolaMaggioranza(1, 0, 1), 1);
    EXPECT_EQ(CalcolaMaggioranza(0, 1, 1), 1);
    EXPECT_EQ(CalcolaMaggioranza(0, 1, 2), 0);
    EXPECT_EQ(CalcolaMaggioranza(2, 1), 1);
    EXPECT_EQ(CalcolaMaggioranza(3, 3, 0), 3);
    EXPECT_EQ(CalcolaMaggioranza(0, 2, 2), 2);
    EXPECT_EQ(CalcolaMaggioranza(1, 2, 3), 1);
}

TEST(Presenza, TwoSourcesWithRuleTwo)
{
    struct Caso
    {
        double a, b;
        bool presente;
    } casi[] = {{6, 0, true}, {6, -1, false}, {-1, -1, false}, {0, -1, true}, {-1, 0, false}, {6, 7, true}};
    for (const Caso &c : casi)
        EXPECT_EQ(VerificaPresenzaDueVoti(c.a, c.b, 2), c.presente) << c.a << " " << c.b;
    EXPECT_TRUE(VerificaPresenzaDueVoti(6, -1, 0));
    EXPECT_FALSE(VerificaPresenzaDueVoti(6, -1, 7));
}

TEST(Presenza, ThreeSourcesConsultTheMissingGrade)
{
    EXPECT_TRUE(VerificaPresenzaTreVoti(6, 7, 0, 2, 2));
    EXPECT_FALSE(VerificaPresenzaTreVoti(6, 7, -1, 2, 2));
    EXPECT_FALSE(VerificaPresenzaTreVoti(6, -1, 7, 2, 2));
    EXPECT_TRUE(VerificaPresenzaTreVoti(6, -1, 0, 2, 2));   // g1 only: g3 consulted
    EXPECT_FALSE(VerificaPresenzaTreVoti(6, 0, -1, 2, 2));
    EXPECT_FALSE(VerificaPresenzaTreVoti(0, -1, 6, 2, 2));  // g3 only: g2 consulted
    EXPECT_TRUE(VerificaPresenzaTreVoti(-1, 0, 6, 2, 2));
    EXPECT_TRUE(VerificaPresenzaTreVoti(0, -1, 6, 2, 1));
    EXPECT_TRUE(VerificaPresenzaTreVoti(0, -1, -1, 2, 2));  // none: g1 consulted
    EXPECT_FALSE(VerificaPresenzaTreVoti(-1, 0, 0, 0, 0));
    EXPECT_FALSE(VerificaPresenzaTreVoti(6, 7, -1, 3, 0));
}

TEST(Presenza, SendingOffCountsOnlyForTheSingleTeamCalculation)
{
    const ContestoVoti c = contesto(true);
    EXPECT_TRUE(VerificaPresenzaVoto(c, 0, 0, 2, true, true, true, false, 1, 1, -1, -1, -1, true));
    EXPECT_FALSE(VerificaPresenzaVotoIncontro(c, 0, 0, 2, true, true, true, false, 1, 1, -1, -1, -1));
    EXPECT_FALSE(VerificaPresenzaVoto(c, 0, 0, 2, false, false, false, false, 1, 1, 6, 6, 6, false));
    EXPECT_TRUE(VerificaPresenzaVoto(c, 0, 0, 2, true, false, false, false, 1, 1, 0, 6, 6, false));
}

} // namespace qvr::test
