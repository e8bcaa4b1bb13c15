/*
 * Checks that a matchday's scores are worked out from the stored grades and that a matchday
 * without grades is left alone. The archive has two matchdays, of which only the first is played.
 * Segna first spoils the stored scores and the played flag, so a correct value afterwards can only
 * come from AggiornaRisultatiSerieA.
 */
#include "db/archive/SerieAMatchdays.h"
#include "db/records/SerieARecords.h"
#include "engine/match/SerieAResults.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

cGiornataDiA Giornata(LeagueDb &db, qint16 numero)
{
    cGiornataDiA g;
    // The number is the key of the read and must be set first.
    g.Giornata = quint8(numero);
    LeggiGiornataDiA(db, g);
    return g;
}

// Gives every match of the matchday the same score on both sides and sets the played flag.
void Segna(LeagueDb &db, qint16 numero, bool giocata, quint8 gol)
{
    QList<cIncontraInA> incontri;
    CaricaIncontriGiornataDiA(db, incontri, numero);
    for (qsizetype k = 1; k < incontri.size(); ++k) {
        incontri[k].GolCasa = incontri[k].GolFuori = gol;
        AggiornaIncontraInA(db, incontri[k]);
    }
    // Read first, so that writing it back changes nothing but the flag.
    cGiornataDiA g = Giornata(db, numero);
    g.Giocata = giocata;
    AggiornaGiornataDiA(db, g);
}

} // namespace

TEST(RisultatiSerieA, ScoresFromTheGoalsConcededAndOnlyForAGradedMatchday)
{
    test::LeagueFactory f;
    LeagueDb &db = f.openLeague();
    test::OpzioniStagioneArchivio opzioni;
    opzioni.giornate = 2;
    opzioni.giornateGiocate = 1;
    test::SeasonArchive::riempi(db, opzioni);

    // Wrong stored scores and the played flag off: the grades win.
    Segna(db, 1, false, 9);
    // Without grades the update would leave the 9s in place.
    ASSERT_TRUE(EsistonoVotiGiornata(db, 1));
    AggiornaRisultatiSerieA(db, 1);
    QList<cIncontraInA> incontri;
    CaricaIncontriGiornataDiA(db, incontri, 1);
    ASSERT_EQ(incontri.size(), 11);   // element 0 holds no match
    int golTotali = 0;
    for (qsizetype k = 1; k < incontri.size(); ++k) {
        const cIncontraInA &i = incontri[k];
        // A side's goals are those its opponent conceded, hence the crossed ids.
        EXPECT_EQ(i.GolCasa, GolSubitiSquadraDiA(db, i.IDFuori, 1));
        EXPECT_EQ(i.GolFuori, GolSubitiSquadraDiA(db, i.IDCasa, 1));
        golTotali += i.GolCasa + i.GolFuori;
    }
    // Rules out a run where all scores are 0 and the comparisons above prove little.
    EXPECT_GT(golTotali, 0);
    EXPECT_TRUE(Giornata(db, 1).Giocata);
    // Again: the same scores.
    AggiornaRisultatiSerieA(db, 1);
    QList<cIncontraInA> ancora;
    CaricaIncontriGiornataDiA(db, ancora, 1);
    for (qsizetype k = 1; k < ancora.size(); ++k)
        EXPECT_EQ(ancora[k].GolCasa, incontri[k].GolCasa);

    // A matchday nobody has graded stays unplayed, its results as they were.
    Segna(db, 2, false, 3);
    EXPECT_FALSE(EsistonoVotiGiornata(db, 2));
    AggiornaRisultatiSerieA(db, 2);
    EXPECT_FALSE(Giornata(db, 2).Giocata);
    CaricaIncontriGiornataDiA(db, incontri, 2);
    // The list still held matchday 1; 11 and not 22 shows that loading replaces its content.
    ASSERT_EQ(incontri.size(), 11);
    for (qsizetype k = 1; k < incontri.size(); ++k)
        EXPECT_EQ(incontri[k].GolCasa, 3);
}
