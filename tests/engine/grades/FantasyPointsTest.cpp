// Fantasy points with the built-in points of a league without competitions: every event,
// the goal sources, the precise total method, the flat 6 and the attack-rule bonus.
#include "db/records/cFormazione.h"
#include "engine/grades/FantasyPoints.h"
#include "tests/engine/grades/GradeTestSupport.h"

#include <gtest/gtest.h>

namespace qvr::test {

TEST(Fantapunti, EveryEventWithTheBuiltInPoints)
{
    const ContestoVoti c = contesto(true, false, false, 0, 0, 2, 1);

    cPunteggio difensore = voti(6.5);
    difensore.GolFatti1 = 2;
    difensore.GolFattiSuRigore1 = 1;
    difensore.Amm = true;
    difensore.GolSubiti = 1;  // counts for every role
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(c, difensore, 2, 0), 6.5 + 3 + 3 - 0.5 - 1);

    cPunteggio portiere = voti(6);
    portiere.GolSubiti = 2;
    portiere.GolSubitiSuRigore = 1;
    portiere.RigPar = 1;
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(c, portiere, 1, 0), 7);
    ContestoVoti pulito = c;
    pulito.puntiPredefiniti[30] = 1;
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(pulito, voti(6), 1, 0), 7);
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(pulito, voti(6), 2, 0), 6);

    cPunteggio tutto = voti(6);
    tutto.Autogol1 = 1;
    tutto.Assist = 2;
    tutto.Esp = true;
    tutto.RigSba = 1;
    tutto.GolVittoria = true;
    tutto.GolPareggio = true;
    tutto.ValoreSpeciale = 0.25;
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(c, tutto, 3, 0), 6 - 2 + 2 - 1 - 3 + 3 + 1 + 0.25);
    // A role outside 1 to 4 gets no goal points.
    cPunteggio gol = voti(6);
    gol.GolFatti1 = 1;
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(c, gol, 0, 0), 6);
}

TEST(Fantapunti, GoalSourcesFollowUsaTabellinoAndTheCode)
{
    cPunteggio p = voti(6, 6, 6);
    p.GolFatti1 = 1;
    p.GolFatti2 = 0;
    p.GolFatti3 = 1;
    p.Autogol2 = 1;
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(contesto(true, true, true, 0, 0, 2, 4), p, 4, 0), 9);
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(contesto(true, true, true, 0, 0, 2, 0), p, 4, 0), 6);
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(contesto(true, true, true, 0, 0, 2, 2), p, 4, 0), 4);
    // Code 12: the smaller of the two sources, for each count.
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiFonti(contesto(true), p, 4, 12), 6 - 0);
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiFonti(contesto(true), p, 4, 13), 9);
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiFonti(contesto(true), p, 4, 3), 9);
}

TEST(Fantapunti, NoGradeIsReturnedUnchangedOnlyBySourceSelection)
{
    cPunteggio p = voti(-1);
    p.GolFatti1 = 1;
    const ContestoVoti c = contesto(true, false, false, 0, 0, 2, 1);
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiFonti(c, p, 4, 1), -1);
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(c, p, 4, 0), 2);
    EXPECT_DOUBLE_EQ(CalcolaFantapunti(c, p, 4, 0, 7.0), 10);
}

TEST(FantapuntiIncontro, PreciseTotalMultipliesTheEvents)
{
    const ContestoVoti c = contesto(true);
    cPunteggio p = voti(6, 7);
    p.GolFatti1 = 1;
    const SommaVoti preciso = CalcolaFantapuntiIncontro(c, 0, 0, 2, true, true, false, 1, false, 0, 1, 1, p, 4,
                                                        std::nullopt, true);
    EXPECT_DOUBLE_EQ(preciso.Somma, 19);
    EXPECT_EQ(preciso.NumeroVoti, 2);
    const SommaVoti semplice = CalcolaFantapuntiIncontro(c, 0, 0, 2, true, true, false, 1, false, 0, 1, 1, p, 4);
    EXPECT_DOUBLE_EQ(semplice.Somma, 9.5);
    EXPECT_EQ(semplice.NumeroVoti, 1);
}

TEST(FantapuntiIncontro, CompetitionPointsAndTheFlatSix)
{
    ContestoVoti c = contesto(true);
    c.puntiCompetizione = [](qint32 id) {
        PuntiAzione p = PuntiAzione::senzaCompetizioni();
        if (id == 7)
            p[15] = 4;  // a forward's goal
        return p;
    };
    conTutti6(c, {{10, 3, 1}});
    cPunteggio p = voti(-1);
    p.GolFatti1 = 1;
    p.ValoreSpeciale = 0.5;
    // One source, flat 6: the grade part is the 6 and the events do not count.
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiIncontro(c, 0, 0, 2, true, false, false, 1, true, 7, 10, 3, p, 4).Somma, 6.5);
    EXPECT_DOUBLE_EQ(
        CalcolaFantapuntiIncontro(c, 0, 0, 2, true, false, false, 1, true, 7, 10, 3, p, 4, std::nullopt, true).Somma,
        6.5);
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiDettaglio(c, 1, 7, p, 4, 10, 3, true, false, false, true), 0.5);
    // Without the flat 6 the competition's own points count.
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiDettaglio(c, 1, 7, p, 4, 10, 4, true, false, false, true), 4.5);
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiDettaglio(c, 1, 8, p, 4, 10, 4, true, false, false, true), 3.5);
    // Two sources used: the events count as usual.
    EXPECT_DOUBLE_EQ(CalcolaFantapuntiDettaglio(c, 1, 7, p, 4, 10, 3, true, true, false, true), 4.5);
}

TEST(BonusAttacco, PartExamples)
{
    const ContestoVoti c = contesto(true);
    auto bonus = [&](double voto, qint16 ruolo, bool taglio, quint8 gol = 0, quint8 rigori = 0) {
        cPunteggio p = voti(voto);
        p.GolFatti1 = gol;
        p.GolFattiSuRigore1 = rigori;
        return CalcolaBonusAttacco(c, 0, 0, 2, true, false, false, 1, false, 1, 1, p, ruolo, true, taglio);
    };
    EXPECT_DOUBLE_EQ(bonus(7.25, 4, false), 1.25);
    EXPECT_DOUBLE_EQ(bonus(7.25, 4, true), 1);
    EXPECT_DOUBLE_EQ(bonus(8.5, 4, false), 2);
    EXPECT_DOUBLE_EQ(bonus(6, 4, false), 0);
    EXPECT_DOUBLE_EQ(bonus(7, 4, false, 1), 0);
    EXPECT_DOUBLE_EQ(bonus(7, 4, false, 1, 1), 0);
    EXPECT_DOUBLE_EQ(bonus(7, 3, false), 0);
    cPunteggio p = voti(7);
    EXPECT_DOUBLE_EQ(CalcolaBonusAttacco(c, 0, 0, 2, true, false, false, 1, false, 1, 1, p, 4, false, false), 0);
}

TEST(ScegliValoreFonti, FollowsUsaTabellinoForCombinedSelections)
{
    EXPECT_EQ(ScegliValoreFonti(contesto(true, false, false, 0, 0, 2, 4), 1, 0, 1, 0), 1);
    EXPECT_EQ(ScegliValoreFonti(contesto(true, false, false, 0, 0, 2, 0), 1, 0, 1, 0), 0);
    EXPECT_EQ(ScegliValoreFonti(contesto(true, false, false, 0, 0, 2, 2), 1, 0, 1, 0), 0);
    EXPECT_EQ(ScegliValoreFonti(contesto(true, false, false, 0, 0, 2, 4), 1, 0, 1, 12), 1);
    EXPECT_EQ(ScegliValoreFonti(contesto(true, false, false, 0, 0, 2, 0), 1, 0, 1, 3), 1);
    EXPECT_EQ(ScegliValoreFonti(contesto(true, false, false, 0, 0, 2, 4), 1, 0, 1, 7), 0);
}

TEST(CreaPunteggioDaRiga, CopiesTheGradeRecord)
{
    RigaFormazioneConPunteggio r;
    r.Voto2 = 6.5;
    r.GolFatti3 = 2;
    r.Autogol1 = 1;
    r.Esp = true;
    r.Finder2 = 77;
    const cPunteggio p = CreaPunteggioDaRiga(r);
    EXPECT_DOUBLE_EQ(p.Voto2, 6.5);
    EXPECT_EQ(p.GolFatti3, 2);
    EXPECT_EQ(p.Autogol1, 1);
    EXPECT_TRUE(p.Esp);
    EXPECT_EQ(p.Finder2, 77);
}

} // namespace qvr::test

#include "engine/grades/LineupTotal.h"

namespace qvr::test {

TEST(TotaleFormazione, SinglePrecisionAndSixths)
{
    EXPECT_EQ(SommaTotaleFormazione({{6.1, 1}, {7.2, 1}, {5.4, 1}}, false, false), 18.700000762939453);
    EXPECT_EQ(SommaTotaleFormazione({{13, 2}, {6.5, 1}}, true, false), 13);
    EXPECT_EQ(SommaTotaleFormazione({{428, 6}}, true, false), 71.33300018310547);
    EXPECT_EQ(SommaTotaleFormazione({}, true, false), 0);
    EXPECT_EQ(SommaTotaleFormazione({}, false, false), 0);
}

} // namespace qvr::test
