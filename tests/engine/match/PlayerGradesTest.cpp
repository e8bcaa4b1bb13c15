#include "db/records/cCompetizione.h"
#include "db/records/cFormazione.h"
#include "engine/match/PlayerGrades.h"

#include <gtest/gtest.h>

using namespace qvr;

TEST(ValutazioneDaVoti, FiguresOfTheGradeCore)
{
    ContestoVoti contesto;
    contesto.predefinita.UsaQuot1 = true;
    contesto.predefinita.UsaTabellino = 1;
    contesto.puntiPredefiniti[15] = 3;   // PAzGolFattoA
    cCompetizione c;
    c.ID = 1;
    c.UsaQuot1 = true;
    c.UsaTabellino = 1;
    c.RegolaAttacco = true;
    ValutazioneDaVoti valutazione(contesto);

    RigaFormazioneConPunteggio riga;
    riga.Ruolo = 4;
    riga.Pos = 2;
    riga.IDSquadraDiA = 7;
    riga.Voto1 = 6.5;
    riga.Voto2 = riga.Voto3 = -1;
    riga.GolFatti1 = 1;
    GiocatoreCalcolo g;
    g.Pos = riga.Pos;
    valutazione.valuta(c, 3, riga, g);
    EXPECT_TRUE(g.conVoto);
    EXPECT_TRUE(g.conVotoGP);
    EXPECT_DOUBLE_EQ(g.voto.valore, 6.5);
    EXPECT_DOUBLE_EQ(g.votoMedio, 6.5);
    EXPECT_DOUBLE_EQ(g.punti.valore, 9.5);
    EXPECT_DOUBLE_EQ(g.puntiProposta.valore, 9.5);
    EXPECT_DOUBLE_EQ(g.bonusAttacco, 0);   // he scored

    // No goal: the attack bonus is the grade above 6.
    riga.GolFatti1 = 0;
    valutazione.valuta(c, 3, riga, g);
    EXPECT_DOUBLE_EQ(g.bonusAttacco, 0.5);

    // No grade: not graded for the head-to-head match; a sending-off counts for the Grand Prix.
    riga.Voto1 = -1;
    riga.Esp = true;
    valutazione.valuta(c, 3, riga, g);
    EXPECT_FALSE(g.conVoto);
    EXPECT_TRUE(g.conVotoGP);
}
