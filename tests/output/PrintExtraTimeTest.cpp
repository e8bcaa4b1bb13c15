/*
 * Prints the extra-time and penalty blocks of a match sheet onto a grid and reads back texts,
 * colours and border lines. Players are given as positions in the list built by righe(), while
 * negative positions stand for entries without a player. Side 0 starts at column 2 and side 1 at
 * column 8, so both can share the same rows. Both print functions return the row where printing
 * may go on and enlarge the sheet when it is too short. A border reads as -1 where no line was
 * drawn.
 */
#include "db/records/cFormazione.h"
#include "output/PrintExtraTime.h"
#include "output/PrintSheet.h"
#include "tests/output/PrintTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

namespace {

QList<RigaFormazioneConPunteggio> righe()
{
    // With the empty element in front, position 1 is Buffo, 2 Nesta, 3 Pirlo and 4 Toni; 9 lies
    // beyond the end.
    QList<RigaFormazioneConPunteggio> r(1); // element 0 empty, as the loader gives them
    for (const char *nome : {"Buffo", "Nesta", "Pirlo", "Toni"}) {
        RigaFormazioneConPunteggio g;
        g.Nome = QString::fromUtf8(nome);
        r.append(g);
    }
    return r;
}

// The sheet after a match sheet: black thin lines pending.
void foglio(Grid &sheet, int rows)
{
    preparaFoglio(sheet, 13, rows);
    drawLines(sheet, 1, 1, 1, 1, colour::Black, SideOutline);
}

} // namespace

TEST(ExtraTimePrint, RowsMarkersTotalsAndGoals)
{
    struct Case
    {
        std::array<VoceSupplementare, 3> voci;
        double fattore;
        QStringList marcatori, nomi;
        QList<Colour> colori; // of the three scores
        const char *totale;
    };
    // The total is the three scores plus the factor: 6.5 + 5.999 + 6 + 1 = 19.499, printed with a
    // comma. A score is green from 6 upwards, so 5.999 is red. Position -1 with a score adds "U"
    // to the marker, and with 0 gives dashes. Positions 0 and 9 leave the name blank but keep
    // marker and score.
    const Case cases[] = {
        {{{{2, 6.5}, {3, 5.999}, {4, 6}}}, 1, {"D", "C", "A"}, {"Nesta", "Pirlo", "Toni"},
         {colour::Green, colour::DarkRed, colour::Green}, "19,499"},
        {{{{2, 7}, {-1, 5}, {-1, 0}}}, 0, {"D", "CU", "-"}, {"Nesta", "Ris.Uff. T.S.", "-------------"},
         {colour::Green, colour::DarkRed, colour::DarkRed}, "12"},
        {{{{9, 6}, {0, 6}, {-1, 4.5}}}, 0.5, {"D", "C", "AU"}, {"", "", "Ris.Uff. T.S."},
         {colour::Green, colour::Green, colour::DarkRed}, "17"},
    };
    for (const Case &c : cases) {
        for (int lato : {0, 1}) {
            Grid sheet;
            foglio(sheet, 20);
            const int col = lato == 0 ? 2 : 8;
            // Title in row 20, three players in 21 to 23, then factor, total and goals in 24 to
            // 26; 27 is the next row.
            EXPECT_EQ(StampaSupplementari(sheet, 20, lato, righe(), c.voci, c.fattore, 2), 27);
            EXPECT_EQ(sheet.MaxRows(), 30);
            EXPECT_EQ(sheet.GetText(col, 20), QStringLiteral("Tempi Supplementari"));
            EXPECT_EQ(fmt(sheet, col, 20).fontSize, 12);
            for (int i = 0; i < 3; ++i) {
                const int r = 21 + i;
                EXPECT_EQ(sheet.GetText(col, r), c.marcatori[i]);
                // The marker's colour goes with the line's place in the block, so "CU" and "-"
                // keep the colour of the line they stand on.
                EXPECT_EQ(fmt(sheet, col, r).fore, (std::array{colour::Green, colour::DarkRed, colour::Navy})[i]);
                EXPECT_EQ(sheet.GetText(col + 1, r), c.nomi[i]);
                EXPECT_EQ(fmt(sheet, col + 1, r).fore, colour::Blue);
                EXPECT_EQ(sheet.GetNumber(col + 4, r), c.voci[size_t(i)].VotoPosto);
                EXPECT_EQ(fmt(sheet, col + 4, r).fore, c.colori[i]) << c.marcatori[i].toStdString();
            }
            EXPECT_EQ(testiRiga(sheet, 24, col + 3, col + 4),
                      (QStringList{"Fattore campo T.S.", numberText(c.fattore)}));
            EXPECT_EQ(testiRiga(sheet, 25, col + 3, col + 4), (QStringList{"Totale T.S.", c.totale}));
            EXPECT_EQ(fmt(sheet, col + 3, 25).fore, colour::Navy);
            EXPECT_EQ(fmt(sheet, col + 4, 25).back, colour::DarkRed);
            EXPECT_EQ(testiRiga(sheet, 26, col + 3, col + 4), (QStringList{"Gol T.S.", "2"}));
            EXPECT_EQ(fmt(sheet, col + 4, 26).back, colour::BrightGreen);
            // Lines: boxes on the value column, left lines on the markers, lines under the rows.
            for (int r = 21; r <= 26; ++r)
                for (BorderSide s : {SideLeft, SideRight, SideTop, SideBottom})
                    EXPECT_EQ(linea(sheet, col + 4, r, s), colour::Black);
            // The markers' left line ends with the last player in row 23 and does not run on
            // beside the factor.
            EXPECT_EQ(linea(sheet, col, 23, SideLeft), colour::Black);
            EXPECT_EQ(linea(sheet, col, 24, SideLeft), -1);
            EXPECT_EQ(linea(sheet, col + 2, 20, SideBottom), colour::Black);
            EXPECT_EQ(linea(sheet, col + 2, 24, SideBottom), -1);
            // Only the side's own columns.
            const int altra = lato == 0 ? 8 : 2;
            for (int r = 20; r <= 26; ++r)
                EXPECT_EQ(testiRiga(sheet, r, altra, altra + 4), QStringList(5, QString()));
        }
    }
}

TEST(PenaltyPrint, KicksGoalsAndTheRowsOfEachSide)
{
    // The second values add up to 3, yet 4 is passed and printed below: the goals come from the
    // argument and are not counted from the kicks. Position -2 prints "Voto d'Ufficio" and -1 the
    // dashes.
    const QList<CalcioDiRigore> cinque{{1, 1, 6}, {2, 0, 5.999}, {-2, 1, 6.5}, {-1, 0, 0}, {4, 1, 7}};
    QList<CalcioDiRigore> sei = cinque;
    sei.append(CalcioDiRigore{3, 1, 6});
    Grid sheet;
    foglio(sheet, 10);
    // Five kicks fill rows 11 to 15 and the goals row 16; the result is two rows further on, 18.
    EXPECT_EQ(StampaRigori(sheet, 10, 0, righe(), cinque, 4), 18);
    EXPECT_EQ(StampaRigori(sheet, 10, 1, righe(), sei, 5), 19);
    EXPECT_EQ(sheet.MaxRows(), 19);
    EXPECT_EQ(sheet.GetText(2, 10), QStringLiteral("Calci di Rigore"));
    const QStringList nomi{"Buffo", "Nesta", "Voto d'Ufficio", "-------------", "Toni"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.GetText(3, 11 + i), nomi[i]);
        EXPECT_EQ(sheet.GetText(9, 11 + i), nomi[i]);
        EXPECT_EQ(sheet.GetText(2, 11 + i), QString()); // no role marker
        EXPECT_EQ(fmt(sheet, 3, 11 + i).fore, colour::Blue);
    }
    EXPECT_EQ(fmt(sheet, 6, 11).fore, colour::Green);
    EXPECT_EQ(fmt(sheet, 6, 12).fore, colour::DarkRed);
    EXPECT_EQ(testiRiga(sheet, 16, 5, 6), (QStringList{"Gol Rig.", "4"}));
    // The sixth kick of side 1 stands in row 16, level with the goals of side 0, so each side's
    // length follows its own list.
    EXPECT_EQ(sheet.GetText(9, 16), QStringLiteral("Pirlo"));
    EXPECT_EQ(testiRiga(sheet, 17, 11, 12), (QStringList{"Gol Rig.", "5"}));
    EXPECT_EQ(linea(sheet, 6, 16, SideBottom), colour::Black);
    EXPECT_EQ(linea(sheet, 6, 17, SideTop), -1);
    EXPECT_EQ(linea(sheet, 2, 15, SideLeft), colour::Black);
    EXPECT_EQ(linea(sheet, 2, 16, SideLeft), -1);
}

TEST(PenaltyPrint, NoKicksWritesTheTitleAndTheGoalsOnly)
{
    Grid sheet;
    // The sheet is shorter than the starting row 10, so printing has to enlarge it first.
    foglio(sheet, 5);
    // Without kicks the goals follow the title directly in row 11, and the result is again two
    // rows below them.
    EXPECT_EQ(StampaRigori(sheet, 10, 0, righe(), {}, 0), 13);
    EXPECT_EQ(sheet.MaxRows(), 13);
    EXPECT_EQ(sheet.GetText(2, 10), QStringLiteral("Calci di Rigore"));
    EXPECT_EQ(testiRiga(sheet, 11, 5, 6), (QStringList{"Gol Rig.", "0"}));
    // No line runs backwards over the title row or the goals row.
    EXPECT_EQ(linea(sheet, 2, 10, SideLeft), -1);
    EXPECT_EQ(linea(sheet, 2, 11, SideLeft), -1);
}
