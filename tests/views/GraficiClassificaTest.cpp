// The five standings charts built from small lists of matches.
#include "views/standings/GraficiClassifica.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

using Punti = QList<std::optional<double>>;
// An empty point, as opposed to a score of 0: the tests below tell the two apart.
constexpr std::nullopt_t _ = std::nullopt;

// A played match between two teams of the open league; `parz` and `tot` are the home and
// away scores the charts read.
cIncontro partita(qint16 giornata, qint32 casa, qint32 fuori, double parzCasa, double parzFuori, int golCasa = 0,
                  int golFuori = 0, bool giocato = true)
{
    cIncontro i;
    i.IDTipo = 1;
    i.GiornataDiA = giornata;
    i.IDCasa = casa;
    i.IDFuori = fuori;
    // Both kinds of score start equal, so a test that must tell Parziale from Totale changes one
    // of them afterwards, as PerMatchdayChartWritesScoresAndByes does.
    i.ParzCasa = i.TotCasa = parzCasa;
    i.ParzFuori = i.TotFuori = parzFuori;
    i.GolCasa = quint8(golCasa);
    i.GolFuori = quint8(golFuori);
    i.Giocato = giocato;
    return i;
}

// A bye counts as played and names only the home team; IDFuori and the scores keep their defaults.
cIncontro riposo(qint16 giornata, qint32 squadra)
{
    cIncontro i;
    i.IDTipo = 2;
    i.GiornataDiA = giornata;
    i.IDCasa = squadra;
    i.Giocato = true;
    return i;
}

cIncontro granPremio(qint16 giornata, qint32 squadra, double totale)
{
    cIncontro i;
    i.IDTipo = 3;
    i.GiornataDiA = giornata;
    i.IDCasa = squadra;
    i.ParzCasa = i.TotCasa = totale;
    i.Giocato = true;
    return i;
}

const QList<SquadraGrafico> kDue{{1, 0, QStringLiteral("Aquile")}, {2, 0, QStringLiteral("Briganti")}};

} // namespace

TEST(GraficiClassifica, LabelsAreWholeTrimmedNamesAndBraceOtherLeagues)
{
    // Blanks go before the braces are added, so none is left inside them, and a missing name still
    // gives the pair of braces.
    const QString nome = QStringLiteral("  Fantasquadra Roma ");
    EXPECT_EQ(EtichettaColonna({1, 0, nome}), QStringLiteral("Fantasquadra Roma"));
    EXPECT_EQ(EtichettaColonna({1, 7, nome}), QStringLiteral("{Fantasquadra Roma}"));
    EXPECT_EQ(EtichettaColonna({1, 7, QString()}), QStringLiteral("{}"));
    // Two names that begin alike are two labels.
    EXPECT_NE(EtichettaColonna({1, 0, QStringLiteral("Fantasquadra Roma")}),
              EtichettaColonna({2, 0, QStringLiteral("Fantasquadra Romagna")}));
}

TEST(GraficiClassifica, EqualTeamIdsOfTwoLeagueFilesAreTwoColumns)
{
    // Columns in the map count from 1, which leaves 0 free to mean that the team was not found.
    const QList<VoceMappa> mappa{{5, 0, 1}, {5, 9, 2}};
    EXPECT_EQ(CercaColonnaSquadra(mappa, 5, 0), 1);
    EXPECT_EQ(CercaColonnaSquadra(mappa, 5, 9), 2);
    EXPECT_EQ(CercaColonnaSquadra(mappa, 5, 3), 0);
    EXPECT_EQ(CercaColonnaSquadra({}, 5, 0), 0);

    // Team 5 meets team 5: only the league of the away side tells them apart, so 70 goes to the
    // first column and 60 to the second.
    cIncontro i = partita(1, 5, 5, 70, 60);
    i.IDLegaFuori = 9;
    const DatiGrafico d =
        GraficoPerGiornata({{5, 0, QStringLiteral("Aquile")}, {5, 9, QStringLiteral("Aquile")}}, {i}, Punteggio::Totale);
    ASSERT_EQ(d.serie.size(), 2);
    EXPECT_EQ(d.serie[1].etichetta, QStringLiteral("{Aquile}"));
    EXPECT_EQ(d.serie[0].punti, (Punti{70}));
    EXPECT_EQ(d.serie[1].punti, (Punti{60}));
}

TEST(GraficiClassifica, PerMatchdayChartWritesScoresAndByes)
{
    cIncontro terza = partita(3, 2, 1, 64, 62);
    terza.TotCasa = 70;
    // The order in this list matters: the bye of team 2 comes before the match of matchday 2, and
    // that of team 3 before terza, so neither finds its row open and both points stay empty.
    const QList<cIncontro> incontri{partita(1, 1, 2, 58.5, 81), riposo(2, 2), partita(2, 1, 3, 66, 60), riposo(3, 3),
                                    terza};
    const QList<SquadraGrafico> tre{kDue[0], kDue[1], {3, 0, QStringLiteral("Corsari")}};
    const DatiGrafico parziali = GraficoPerGiornata(tre, incontri, Punteggio::Parziale);
    EXPECT_EQ(parziali.etichetteRighe, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(parziali.serie[0].punti, (Punti{58.5, 66, 62}));
    // A bye writes 0 only on a row an earlier match of its matchday has opened.
    EXPECT_EQ(parziali.serie[1].punti, (Punti{81, _, 64}));
    EXPECT_EQ(parziali.serie[2].punti, (Punti{_, 60, _}));
    // The lowest score is 58.5 and the axis starts at 57, one below its integer part; the highest,
    // 81, gives 82. Empty points do not count as 0, which would pull the minimum down.
    EXPECT_EQ(parziali.minimo, 57);
    EXPECT_EQ(parziali.massimo, 82);
    EXPECT_FALSE(parziali.soloVisAbilitato);

    const DatiGrafico totali = GraficoPerGiornata(tre, incontri, Punteggio::Totale);
    EXPECT_EQ(totali.serie[1].punti, (Punti{81, _, 70}));
    // With the match first, matchday 2 has its row when the bye is read, and team 2 gets a 0.
    const DatiGrafico con0 = GraficoPerGiornata(tre, {partita(2, 1, 3, 66, 60), riposo(2, 2)}, Punteggio::Parziale);
    EXPECT_EQ(con0.serie[1].punti, (Punti{0}));
}

TEST(GraficiClassifica, RowsStartAtTheFirstPlayedMatch)
{
    // Matchday 1 carries scores of 60 but is not played, so it opens no row and its scores do not
    // reach the charts.
    const QList<cIncontro> incontri{partita(1, 1, 2, 60, 60, 0, 0, false), partita(2, 1, 2, 70, 50, 2, 0)};
    const DatiGrafico perGiornata = GraficoPerGiornata(kDue, incontri, Punteggio::Parziale);
    EXPECT_EQ(perGiornata.etichetteRighe, (QStringList{"2"}));
    EXPECT_EQ(perGiornata.serie[0].punti, (Punti{70}));
    const DatiGrafico medie = GraficoMedie(kDue, {}, 0, incontri, Punteggio::Parziale);
    EXPECT_EQ(medie.serie[0].punti, (Punti{70})); // not halved by an empty first row
    // The 3 is the points for a win, seen in the 2-0 that gives team 1 its 3 points; 38 is the
    // last matchday that counts.
    const DatiGrafico posizione = GraficoPosizione(kDue, {}, 0, {}, incontri, 3, 38, std::nullopt);
    EXPECT_EQ(posizione.etichetteRighe, (QStringList{"2"}));
    EXPECT_EQ(posizione.serie[0].punti, (Punti{3}));
}

TEST(GraficiClassifica, NothingPlayedGivesAnEmptyChartFromZeroToOne)
{
    const QList<cIncontro> incontri{partita(1, 1, 2, 60, 60, 0, 0, false)};
    for (const DatiGrafico &d : {GraficoPerGiornata(kDue, incontri, Punteggio::Totale),
                                 GraficoMedie(kDue, {}, 0, incontri, Punteggio::Totale),
                                 GraficoPosizione(kDue, {}, 0, {}, incontri, 3, 38, std::nullopt)}) {
        ASSERT_EQ(d.serie.size(), 2);
        // One row of empty points is kept even with nothing played.
        EXPECT_EQ(d.righe(), 1);
        EXPECT_EQ(d.serie[0].punti, (Punti{_}));
        EXPECT_EQ(d.minimo, 0);
        EXPECT_EQ(d.massimo, 1);
    }
}

TEST(GraficiClassifica, RunningAverageSkipsByesAndRepeatsTheLastAverage)
{
    const QList<cIncontro> incontri{partita(1, 1, 2, 60, 50), riposo(2, 1), partita(2, 2, 3, 55, 40),
                                    partita(3, 2, 1, 40, 70), partita(4, 2, 3, 60, 60)};
    const QList<SquadraGrafico> tre{kDue[0], kDue[1], {3, 0, QStringLiteral("Corsari")}};
    const DatiGrafico d = GraficoMedie(tre, {}, 0, incontri, Punteggio::Totale);
    EXPECT_EQ(d.serie[0].punti, (Punti{60, 60, 65, 65}));           // (60 + 70) / (3 − 1), then repeated
    // Running sums of 50, 105, 145 and 205 over 1, 2, 3 and 4 matchdays.
    EXPECT_EQ(d.serie[1].punti, (Punti{50, 52.5, 145.0 / 3, 51.25}));
    // Only a recorded bye lowers the divisor. Team 3 has neither match nor bye on matchday 1, so
    // its 40 on row 2 is divided by 2 and its 100 on row 4 by 4; on row 3 it does not play, and 20
    // is repeated, not recomputed as 40 / 3.
    EXPECT_EQ(d.serie[2].punti, (Punti{_, 20, 20, 25}));             // row 1 is never filled
    EXPECT_EQ(d.massimo, 66);
    EXPECT_EQ(d.minimo, 19);
}

TEST(GraficiClassifica, SoloVisualCountsTheMatchdaysBeforeTheSeries)
{
    QList<cIncontro> tutte;
    for (qint16 g = 1; g <= 4; ++g)
        tutte << partita(g, 1, 2, 60, 50);
    tutte << partita(5, 1, 2, 80, 50) << partita(6, 1, 2, 80, 50);
    const QList<cIncontro> serie = tutte.mid(4);
    // The whole list supplies the four earlier matchdays. With an empty list, as on the next line,
    // the average starts afresh at 80 although the first matchday passed is still 5.
    EXPECT_EQ(GraficoMedie(kDue, tutte, 5, serie, Punteggio::Totale).serie[0].punti.first(), 64); // (4 × 60 + 80) / 5
    EXPECT_EQ(GraficoMedie(kDue, {}, 5, serie, Punteggio::Totale).serie[0].punti.first(), 80);
}

TEST(GraficiClassifica, ProgressionCountsPointsFromBonusAndMalus)
{
    cIscritta bonus;
    bonus.IDSquadra = 1;
    bonus.PuntiBonusMalus = 2;
    cIscritta fuori; // an entry whose team plays no match changes nothing
    fuori.IDSquadra = 99;
    fuori.PuntiBonusMalus = 5;
    const QList<cIncontro> incontri{partita(1, 1, 2, 0, 0, 2, 1), partita(2, 2, 1, 0, 0, 1, 1), riposo(3, 1),
                                    partita(3, 2, 3, 0, 0, 0, 1), partita(4, 1, 2, 0, 0, 0, 3)};
    const QList<SquadraGrafico> tre{kDue[0], kDue[1], {3, 0, QStringLiteral("Corsari")}};
    const DatiGrafico d = GraficoPosizione(tre, {}, 0, {bonus, fuori}, incontri, 3, 38, std::nullopt);
    // Team 1 starts from its 2 bonus points: 3 more for the win, 1 for the draw, then no change
    // from the bye or the loss. The bye stands before the other match of matchday 3 in the list
    // and still gets its point, unlike in the per-matchday chart.
    EXPECT_EQ(d.serie[0].punti, (Punti{5, 6, 6, 6}));
    EXPECT_EQ(d.serie[1].punti, (Punti{0, 1, 1, 4}));
    // A row with neither match nor bye stays empty here, where the average chart repeats its last
    // value.
    EXPECT_EQ(d.serie[2].punti, (Punti{_, _, 3, _}));
    EXPECT_EQ(d.etichetteRighe, (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(d.minimo, 0);
    EXPECT_EQ(d.massimo, 7);
    EXPECT_FALSE(d.asseOrizzontale);

    // Matches past the last played matchday of the league do not count.
    EXPECT_EQ(GraficoPosizione(tre, {}, 0, {}, incontri, 3, 2, std::nullopt).righe(), 2);
}

TEST(GraficiClassifica, ProgressionAxisIsTheIntegerPartOfTheHighestPointPlusOne)
{
    for (const double massimo : {41.0, 41.5}) {
        const DatiGrafico d = GraficoPosizione(kDue, {}, 0, {}, {granPremio(1, 1, massimo), granPremio(1, 2, 12)}, 3, 38,
                                               std::nullopt);
        // Rounding up would give 41 for 41.0; the integer part plus 1 gives 42 for both, so the
        // highest point stays below the edge.
        EXPECT_EQ(d.massimo, 42) << massimo;
        EXPECT_EQ(d.minimo, 0);
    }
}

TEST(GraficiClassifica, ProgressionSoloVisualStartsFromEarlierPointsAndTheFirstMatchday)
{
    QList<cIncontro> tutte;
    for (qint16 g = 1; g <= 6; ++g)
        tutte << partita(g, 1, 2, 0, 0, 1, 0);
    const QList<cIncontro> serie = tutte.mid(4);
    const DatiGrafico d = GraficoPosizione(kDue, tutte, 5, {}, serie, 3, 38, std::pair<qint16, qint16>{5, 6});
    // Four earlier wins give 12 points, and the two wins of the series bring them to 15 and 18.
    EXPECT_EQ(d.serie[0].punti, (Punti{15, 18}));
    ASSERT_TRUE(d.asseOrizzontale);
    EXPECT_EQ(d.asseOrizzontale->first, 5);
    EXPECT_EQ(d.asseOrizzontale->second, 6);
    EXPECT_EQ(GraficoPosizione(kDue, {}, 5, {}, serie, 3, 38, std::nullopt).serie[0].punti, (Punti{3, 6}));
}

} // namespace qvr::test
