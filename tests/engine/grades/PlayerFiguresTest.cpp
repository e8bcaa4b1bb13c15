// Player figures over a season list: the season figures of the player card, the grades
// register's figures under a selection code, the best-eleven figures and the statistics row,
// from grade lists made by hand.
#include "db/records/StatisticsRecords.h"
#include "db/records/cFormazione.h"
#include "engine/grades/BestElevenFigures.h"
#include "engine/grades/PlayerFigures.h"
#include "engine/grades/RegisterFigures.h"
#include "engine/grades/StatisticsGeneration.h"
#include "tests/engine/grades/GradeTestSupport.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// A season list of `giornate` matchdays with source-1 grades at the given matchdays.
ListaStagione stagione(int giornate, const QList<QPair<int, double>> &votiFonte1)
{
    ListaStagione s(giornate + 1);
    for (int m = 1; m <= giornate; ++m)
        s[m] = voti(0);
    for (const auto &[m, v] : votiFonte1)
        s[m] = voti(v);
    return s;
}

} // namespace

TEST(StatisticheGiocatore, NoGradedRecordKeepsStartValuesButCountsEvents)
{
    ListaStagione s = stagione(4, {{2, -1}});
    s[3]->Esp = true;
    s[4]->Assist = 2;
    const FigureRegistro f = CalcolaStatisticheGiocatore(contesto(true), s, 0, 3, {1, 3}, {2, 4}, 4);
    EXPECT_EQ(f.MVT, 0);
    EXPECT_EQ(f.DevStMV, 0);
    EXPECT_EQ(f.Affidabilita, 0);
    EXPECT_EQ(f.MinMV, 1000);
    EXPECT_EQ(f.MaxMV, 0);
    EXPECT_EQ(f.MinFM, 1000);
    EXPECT_EQ(f.AndamentoMV, 0);
    EXPECT_EQ(f.Esp, 1);
    EXPECT_EQ(f.Assist, 2);

    const FigureRegistro nulla = CalcolaStatisticheGiocatore(contesto(true), s, 4, 3, {1, 3}, {2, 4}, 4);
    EXPECT_EQ(nulla.Esp, 0);
    EXPECT_EQ(nulla.MinMV, 1000);
}

TEST(StatisticheGiocatore, AveragesReliabilityAndTrendOverOrdinals)
{
    // Grades 6, 7, 8 with gaps between them: the trend uses the ordinals 1, 2, 3.
    const ListaStagione s = stagione(9, {{1, 6}, {5, 7}, {9, 8}});
    const FigureRegistro f = CalcolaStatisticheGiocatore(contesto(true), s, 0, 3, {1, 9}, {5}, 15);
    EXPECT_DOUBLE_EQ(f.MVT, 7);
    EXPECT_DOUBLE_EQ(f.MVC, 7);
    EXPECT_DOUBLE_EQ(f.MVF, 7);
    EXPECT_DOUBLE_EQ(f.AndamentoMV, 1);
    EXPECT_NEAR(f.DevStMV, std::sqrt(2.0 / 3), 1e-12);
    EXPECT_EQ(f.Presenze, 3);
    EXPECT_EQ(f.Affidabilita, 20);
    EXPECT_DOUBLE_EQ(f.MinMV, 6);
    EXPECT_DOUBLE_EQ(f.MaxMV, 8);

    EXPECT_EQ(Affidabilita(10, 15), 66);
    EXPECT_EQ(Affidabilita(16, 15), 100);
    EXPECT_EQ(Affidabilita(2, 3), 66);
    EXPECT_EQ(Affidabilita(1, 0), 100);
    EXPECT_EQ(Affidabilita(0, 5), 0);
}

TEST(StatisticheGiocatore, GoalsFollowTheDefaultCompetitionsSources)
{
    ListaStagione s = stagione(1, {{1, 6}});
    s[1]->GolFatti1 = 1;
    s[1]->GolFatti2 = 2;
    s[1]->GolSubiti = 1;
    EXPECT_EQ(CalcolaStatisticheGiocatore(contesto(true, true), s, 0, 4, {}, {}, 1).GolFatti, 1);
    EXPECT_EQ(CalcolaStatisticheGiocatore(contesto(false, true), s, 0, 4, {}, {}, 1).GolFatti, 2);
    const FigureRegistro senzaFonti = CalcolaStatisticheGiocatore(contesto(false), s, 0, 4, {}, {}, 1);
    EXPECT_EQ(senzaFonti.GolFatti, 0);
    EXPECT_EQ(senzaFonti.GolSubiti, 1);
    // Selection 2: presences and goals of source 2 alone.
    ListaStagione due = stagione(2, {});
    due[1]->Voto2 = 6;
    due[2]->Voto2 = -1;
    due[2]->GolFatti2 = 1;
    const FigureRegistro f = CalcolaStatisticheGiocatore(contesto(true), due, 2, 4, {}, {}, 2);
    EXPECT_EQ(f.Presenze, 1);
    EXPECT_EQ(f.GolFatti, 1);
}

TEST(StatisticheRegistro, CodeTwelveCountsTheSmallerGoalsAndMaxStartsAtZero)
{
    ListaStagione s = stagione(3, {});
    for (int m = 1; m <= 3; ++m) {
        s[m]->Voto1 = 4;
        s[m]->Voto2 = 4;
        s[m]->Esp = true;
    }
    s[1]->GolFatti1 = 1;
    ContestoVoti c = contesto(true);
    c.puntiPredefiniti[29] = -5;  // sending off
    const FigureRegistro f = CalcolaStatisticheRegistro(c, s, 12, 2, {1}, {2, 3}, 3);
    EXPECT_EQ(f.GolFatti, 0);
    EXPECT_EQ(f.Presenze, 3);
    EXPECT_DOUBLE_EQ(f.FMT, -1);
    EXPECT_DOUBLE_EQ(f.MaxFM, 0);  // every value is below the start value
    EXPECT_DOUBLE_EQ(f.MinFM, -1);
    EXPECT_EQ(f.Affidabilita, 100);
    EXPECT_EQ(f.Esp, 3);
}

TEST(MedieEStorico, TeamAveragesAndHistory)
{
    const ContestoVoti c = contesto(true);
    double mv = 1, fm = 1;
    CalcolaMedieGiocatore(c, {voti(6), voti(-1), voti(7), voti(0)}, {1, 2, 3, 4}, mv, fm);
    EXPECT_DOUBLE_EQ(mv, 6.5);
    CalcolaMedieGiocatore(c, {}, {}, mv, fm);
    EXPECT_DOUBLE_EQ(mv, 0);

    ListaStagione s = stagione(4, {{1, 6}, {2, 6.5}, {3, 7}});
    s[4]->Voto2 = 5;
    s[1]->GolVittoria = true;
    cStorico storico;
    CalcolaStoricoGiocatore(c, 3, s, storico);
    EXPECT_DOUBLE_EQ(storico.MediaVoto1, 6.5);
    EXPECT_DOUBLE_EQ(storico.MediaVoto2, 5);
    EXPECT_DOUBLE_EQ(storico.MediaVoto3, 0);
    EXPECT_EQ(storico.Presenze, 3);
    EXPECT_EQ(storico.GolVittoria, 0);
    EXPECT_EQ(storico.GolPareggio, 0);
}

TEST(RiepilogoVoti, SkipsZeroEntriesAndRoundsAsEachTwinDoes)
{
    const ContestoVoti c = contesto(true);
    const RiepilogoSerie vuoto = CalcolaRiepilogoVoti(c, {0}, {0}, {0, 0}, {1}, {1}, {5, 5});
    EXPECT_EQ(vuoto.MediaA, 0);
    EXPECT_EQ(vuoto.MinA, 10000);
    EXPECT_EQ(vuoto.MaxB, 0);

    const RiepilogoSerie r =
        CalcolaRiepilogoVoti(c, {6.1234}, {0}, {6.1234, 0, 7.0004}, {7}, {9}, {7, 100, 8.0006});
    EXPECT_DOUBLE_EQ(r.MediaCasaA, 6.123);
    EXPECT_DOUBLE_EQ(r.MediaFuoriB, 0);
    EXPECT_DOUBLE_EQ(r.MediaB, 7.5);
    EXPECT_DOUBLE_EQ(r.MinA, 6.1234);
    EXPECT_DOUBLE_EQ(r.MaxB, 8.0006);
    const RiepilogoSerie squadra =
        CalcolaRiepilogoVotiSquadra(c, {6.1234}, {0}, {6.1234, 0, 7.0004}, {7}, {9}, {7, 100, 8.0006});
    EXPECT_DOUBLE_EQ(squadra.MinA, 6.123);
    EXPECT_DOUBLE_EQ(squadra.MaxB, 8);
}

// Points that tell the roles apart: a defender's goal 4, a forward's 2, a goalkeeper's clean
// sheet 1; goals counted from source 1.
ContestoVoti contestoPerRuoli(bool approssima)
{
    ContestoVoti c = contesto(true, false, false, 0, 0, 2, 1);
    c.puntiPredefiniti[13] = 4;
    c.puntiPredefiniti[15] = 2;
    c.puntiPredefiniti[30] = 1;
    c.approssima = approssima;
    return c;
}

TEST(MedieColonna, GradedCellsOfTheColumnEachWithItsOwnRole)
{
    // Column 2 holds: a forward's 6 with a goal (8 points); a defender's 7 with a goal (11);
    // a goalkeeper's 6.25 with no goal conceded and a booking (6.75); a -1 with an assist, a
    // 0 that would earn a clean sheet, a missing record and a row too short. Column 1 gives
    // row 0 a defender's role and a 10 that must not count.
    QList<ListaStagione> tabella(6);
    QList<QList<qint16>> ruoli(6);
    tabella[0] = {std::nullopt, voti(10), voti(6), voti(-1)};
    tabella[0][2]->GolFatti1 = 1;
    ruoli[0] = {0, 2, 4, 4};
    tabella[1] = {std::nullopt, voti(9), voti(-1)};
    tabella[1][2]->Assist = 1;
    ruoli[1] = {0, 3, 3};
    tabella[2] = {std::nullopt, std::nullopt, voti(7), voti(0)};
    tabella[2][2]->GolFatti1 = 1;
    ruoli[2] = {0, 2, 2, 2};
    tabella[3] = {std::nullopt, voti(8), voti(0)};
    ruoli[3] = {0, 1, 1};
    tabella[4] = {std::nullopt, voti(8)};
    ruoli[4] = {0, 3};
    tabella[5] = {std::nullopt, voti(5), std::nullopt};
    ruoli[5] = {0, 1, 1};
    tabella.append(ListaStagione{std::nullopt, voti(5), voti(6.25)});
    tabella.last()[2]->Amm = true;
    ruoli.append(QList<qint16>{0, 4, 1});

    struct Caso
    {
        bool approssima;
        double voto, punti;
    };
    // Grades (6 + 7 + 6.25) / 3 = 6.41666..., points (8 + 11 + 6.75) / 3 = 8.58333...
    for (const Caso caso : {Caso{false, 6.416, 8.583}, Caso{true, 6.417, 8.583}}) {
        SCOPED_TRACE(caso.approssima);
        double mv = -7, fm = -7;
        CalcolaMedieColonna(contestoPerRuoli(caso.approssima), tabella, 2, ruoli, mv, fm);
        EXPECT_DOUBLE_EQ(mv, caso.voto);
        EXPECT_DOUBLE_EQ(fm, caso.punti);
    }
    // A column where nobody has a grade, and one past every row, give zeros.
    for (const qsizetype colonna : {qsizetype(3), qsizetype(9)}) {
        double mv = -7, fm = -7;
        CalcolaMedieColonna(contestoPerRuoli(false), tabella, colonna, ruoli, mv, fm);
        EXPECT_EQ(mv, 0) << colonna;
        EXPECT_EQ(fm, 0) << colonna;
    }
}

TEST(MedieSquadra, StartersAndBenchWithAGradeEachByItsRowsRole)
{
    const auto riga = [](quint8 ruolo, qint16 pos, double voto) {
        RigaFormazioneConPunteggio r;
        r.Ruolo = ruolo;
        r.Pos = pos;
        r.Voto1 = voto;
        return r;
    };
    QList<RigaFormazioneConPunteggio> righe;
    righe << riga(4, 1, 6) << riga(2, 14, 7) << riga(1, 2, 6.25) << riga(3, 3, -1) << riga(1, 15, 0);
    righe[0].GolFatti1 = 1;           // forward: 6 + 2
    righe[1].GolFatti1 = 1;           // defender on the bench: 7 + 4
    righe[1].Entrato = true;
    righe[2].Amm = true;              // goalkeeper, no goal conceded: 6.25 + 1 - 0.5
    righe[3].Assist = 1;              // no grade: not counted
    double mv = -7, fm = -7;
    CalcolaMedieSquadra(contestoPerRuoli(true), righe, mv, fm);
    EXPECT_DOUBLE_EQ(mv, 6.417);
    EXPECT_DOUBLE_EQ(fm, 8.583);
    CalcolaMedieSquadra(contestoPerRuoli(false), righe, mv, fm);
    EXPECT_DOUBLE_EQ(mv, 6.416);

    // A goalkeeper who conceded a goal from a penalty loses the clean sheet and the goal.
    QList<RigaFormazioneConPunteggio> portiere{riga(1, 1, 6)};
    portiere[0].GolSubiti = 1;
    portiere[0].GolSubitiSuRigore = 1;
    CalcolaMedieSquadra(contestoPerRuoli(false), portiere, mv, fm);
    EXPECT_DOUBLE_EQ(mv, 6);
    EXPECT_DOUBLE_EQ(fm, 5);

    CalcolaMedieSquadra(contestoPerRuoli(false), {}, mv, fm);
    EXPECT_EQ(mv, 0);
    EXPECT_EQ(fm, 0);
}

TEST(FigureStagione, RangeReliabilityAndSides)
{
    const ListaStagione s = stagione(8, {{4, 6}, {5, 7}, {6, 8}, {2, 9}});
    // Matchdays 4 to 8, home 2 (outside the range, not passed by the caller) and 4.
    const FigureStagione f = CalcolaFigureStagione(contesto(true), s, 3, {4}, {5, 6}, 5, 4, 8);
    EXPECT_DOUBLE_EQ(f.MVT, 7);
    EXPECT_DOUBLE_EQ(f.MVC, 6);
    EXPECT_DOUBLE_EQ(f.MVF, 7.5);
    EXPECT_EQ(f.Affidabilita, 60);
    EXPECT_DOUBLE_EQ(f.AndamentoMV, 1);
    EXPECT_EQ(f.Avversario, QStringLiteral("?"));
    EXPECT_EQ(CalcolaFigureStagione(contesto(true), s, 3, {}, {}, 0, 4, 8).Affidabilita, 100);
}

TEST(RigaStatistiche, RoundedFiguresReliabilityAndEvents)
{
    ListaStagione s = stagione(4, {{1, 6}, {2, 7}, {3, 8}});
    s[4]->Amm = true;
    cStatistiche riga;
    riga.Ruolo = 3;
    const QList<bool> giocate{false, true, true, true, true};
    CalcolaRigaStatistiche(contesto(true), s, riga, 1, 4, giocate, {1, 3}, {2});
    EXPECT_DOUBLE_EQ(riga.MVT, 7);
    EXPECT_DOUBLE_EQ(riga.DevStMV, 0.816);
    EXPECT_DOUBLE_EQ(riga.AndamentoMV, 1);
    EXPECT_EQ(riga.Affidabilita, 75);
    EXPECT_EQ(riga.Presenze, 3);
    EXPECT_EQ(riga.Amm, 1);
    EXPECT_DOUBLE_EQ(riga.MVC, 7);
    EXPECT_DOUBLE_EQ(riga.MVF, 7);

    ContestoVoti arrotonda = contesto(true);
    arrotonda.approssima = true;
    CalcolaRigaStatistiche(arrotonda, s, riga, 1, 4, giocate, {}, {});
    EXPECT_DOUBLE_EQ(riga.DevStMV, 0.816);

    // No played matchday in the range gives reliability 0.
    CalcolaRigaStatistiche(contesto(true), s, riga, 1, 4, {}, {}, {});
    EXPECT_EQ(riga.Affidabilita, 0);
    // A grade of exactly 0 is not counted, its events are.
    ListaStagione zero = stagione(1, {});
    zero[1]->Assist = 1;
    CalcolaRigaStatistiche(contesto(true), zero, riga, 1, 1, {false, true}, {}, {});
    EXPECT_EQ(riga.Presenze, 0);
    EXPECT_EQ(riga.Assist, 1);
    EXPECT_EQ(riga.MVT, 0);
}

} // namespace qvr::test

#include "engine/grades/TopFlopGeneration.h"

namespace qvr::test {

TEST(RigaTopFlop, OneMatchdayViewAndReliability)
{
    const ListaStagione s = stagione(4, {{1, 6}, {2, 7}, {3, 8}});
    const QList<bool> giocate{false, true, true, true, true};
    cStatisticheTopFlop riga;
    riga.Ruolo = 2;
    CalcolaRigaTopFlop(contesto(true), s, riga, 1, 4, giocate);
    EXPECT_DOUBLE_EQ(riga.MVT, 7);
    EXPECT_EQ(riga.Presenze, 3);
    EXPECT_EQ(riga.Affidabilita, 75);
    CalcolaRigaTopFlop(contesto(true), s, riga, 2, 2, giocate);
    EXPECT_EQ(riga.Presenze, 1);
    EXPECT_EQ(riga.Affidabilita, 100);
    CalcolaRigaTopFlop(contesto(true), s, riga, 4, 4, giocate);
    EXPECT_EQ(riga.Presenze, 0);
    EXPECT_EQ(riga.Affidabilita, 0);
    EXPECT_EQ(riga.MVT, 0);
    // A graded matchday that is not played: reliability 0.
    CalcolaRigaTopFlop(contesto(true), s, riga, 2, 2, {false, true, false});
    EXPECT_EQ(riga.Affidabilita, 0);
}

} // namespace qvr::test
