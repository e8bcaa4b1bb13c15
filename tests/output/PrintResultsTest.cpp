/*
 * Checks the printed pages of match results: titles, competition lines, column headings of the two
 * sides, and the match sheet with its player rows and summary lines. The routines write into a
 * grid from a given row, and the tests read back texts, fonts, alignment and border lines. A side
 * picks a block of five columns, and cells outside it must stay empty. For the match sheet,
 * `tabellinoPieno` supplies eleven players without summaries, a test fills in the summaries it
 * needs, and `righeRiepilogo` uses the returned row to collect the lines that were printed.
 */
#include "output/PrintResults.h"
#include "tests/output/PrintTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

TEST(ResultsPrintTitles, MatchdayFollowedByItsSuffix)
{
    // The number is printed as given: 0 and a negative matchday are neither replaced nor refused.
    const std::pair<int, const char *> cases[] = {{12, "12a di Serie A"}, {0, "0a di Serie A"}, {-3, "-3a di Serie A"}};
    for (const auto &[giornata, testo] : cases) {
        for (bool risultati : {true, false}) {
            Grid sheet;
            preparaFoglio(sheet, 13, 4);
            (risultati ? StampaRisultatiIncontri : StampaFormazioniIncontri)(sheet, giornata);
            EXPECT_EQ(sheet.GetText(3, 1), risultati ? QStringLiteral("Risultati Incontri")
                                                     : QStringLiteral("Formazioni Incontri"));
            EXPECT_EQ(sheet.GetText(3, 2), QString::fromUtf8(testo));
            EXPECT_EQ(fmt(sheet, 3, 1).fontSize, 26);
            EXPECT_EQ(fmt(sheet, 3, 2).fontSize, 10);
            // The titles use rows 1 and 2, so the four rows prepared are left as they are.
            EXPECT_EQ(sheet.MaxRows(), 4);
        }
    }
}

TEST(ResultsPrintTitles, HeadingLineJoinsCompetitionAndMatchday)
{
    // Both parts are trimmed before they are joined, but the colon and the space stay even when
    // one part is empty.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {" Campionato ", " 5a giornata ", "Campionato: 5a giornata"},
        {"Coppa", "", "Coppa: "},
        {"", "Finale", ": Finale"},
    };
    for (const auto &[competizione, giornata, testo] : cases) {
        // The two routines share a signature and must produce the same cell, so one loop serves
        // both.
        for (auto routine : {StampaIntestazioneRisultati, StampaIntestazione}) {
            Grid sheet;
            preparaFoglio(sheet, 13, 4);
            routine(sheet, 7, QString::fromUtf8(competizione), QString::fromUtf8(giornata));
            // Row 7 lies beyond the four rows prepared, so the routine has to grow the sheet as
            // far as its own row.
            EXPECT_EQ(sheet.MaxRows(), 7);
            EXPECT_EQ(sheet.GetText(3, 7), QString::fromUtf8(testo));
            const CellFormat &f = fmt(sheet, 3, 7);
            EXPECT_EQ(f.type, CellType::StaticText);
            EXPECT_TRUE(f.bold && f.italic && f.underline);
            EXPECT_EQ(f.fontSize, 10);
            EXPECT_EQ(f.vAlign, AlignVCenter);
        }
    }
}

TEST(ResultsPrintTitles, ColumnHeadingsOfEachSideAndLayout)
{
    struct Case
    {
        bool risultati;
        // Side 0 is the left block. For the right one the results case passes -1 and the line-up
        // case passes 1.
        int lato;
        // First column of the side's block of five.
        int c;
        QStringList titoli;
        // First column that has a line under its heading.
        int primaLinea;
        // Last column given the small bold font, which can lie past the fifth heading.
        int ultimaFont;
    };
    const QStringList voti{"R", "Nome", "Voto", "Mod", "Tot"};
    const QStringList lista{"M", "P", "Cod", "Nome (Squadra)", "Note"};
    // The right block starts in column 8 for results, leaving column 7 free between the sides, but
    // in column 7 for line-ups. Line-ups also have no line under their first heading, M, so
    // `primaLinea` is one past the block's start there.
    const Case cases[] = {
        {true, 0, 2, voti, 2, 7},
        {true, -1, 8, voti, 8, 13},
        {false, 0, 2, lista, 3, 6},
        {false, 1, 7, lista, 8, 11},
    };
    for (const Case &c : cases) {
        Grid sheet;
        preparaFoglio(sheet, 13, 4);
        (c.risultati ? StampaVotiIncontro : StampaListaFormazione)(sheet, 5, QStringLiteral(" Aquile "), c.lato);
        EXPECT_EQ(sheet.MaxRows(), 6);
        EXPECT_EQ(sheet.GetText(c.c + 1, 5), QStringLiteral("Aquile"));
        EXPECT_EQ(fmt(sheet, c.c + 1, 5).fontSize, 12);
        EXPECT_EQ(testiRiga(sheet, 6, c.c, c.c + 4), c.titoli);
        // Only the side's own columns are written.
        for (int col = 1; col <= 13; ++col) {
            if (col < c.c || col > c.c + 4) {
                EXPECT_EQ(sheet.GetText(col, 6), QString()) << col;
            }
        }
        for (int col = c.c; col <= c.ultimaFont; ++col) {
            EXPECT_EQ(fmt(sheet, col, 6).fontSize, 8) << col;
            EXPECT_TRUE(fmt(sheet, col, 6).bold);
        }
        // The same offset holds different content: c + 3 is the centred Mod in results but the
        // left-aligned name in line-ups, and c + 1 is the reverse case.
        EXPECT_EQ(fmt(sheet, c.c + 3, 6).hAlign, c.risultati ? AlignCenter : AlignLeft);
        EXPECT_EQ(fmt(sheet, c.c + 1, 6).hAlign, c.risultati ? AlignLeft : AlignCenter);
        // The cast gives both arms of the expression below a signed 64-bit type, so the -1 that
        // stands for no line stays negative.
        for (int col = c.c; col <= c.c + 4; ++col)
            EXPECT_EQ(linea(sheet, col, 6, SideBottom), col >= c.primaLinea ? qint64(colour::Black) : -1) << col;
    }

    // The row count grows by two only when it is below r + 2.
    const std::pair<int, int> crescite[] = {{4, 6}, {6, 8}, {7, 7}, {20, 20}};
    for (const auto &[prima, dopo] : crescite) {
        Grid sheet;
        preparaFoglio(sheet, 13, prima);
        StampaVotiIncontro(sheet, 5, QStringLiteral("Aquile"), 0);
        EXPECT_EQ(sheet.MaxRows(), dopo) << prima;
    }
}

namespace {

TabellinoLato tabellinoPieno()
{
    // The summary texts stay empty here, so the result describes a sheet with player rows alone
    // until a test sets some.
    TabellinoLato t;
    for (int i = 0; i < 11; ++i) {
        t.ruolo[size_t(i)] = {i == 0 ? QStringLiteral("P") : QStringLiteral("D"), colour::Green};
        // Name and total have colours of their own, so a test can tell that Navy in column 3 came
        // from the name and DarkRed in column 6 from the total.
        t.nome[size_t(i)] = {QStringLiteral("Giocatore %1").arg(i + 1), colour::Navy};
        t.voto[size_t(i)] = {QStringLiteral("6,5"), colour::Green};
        t.modificatore[size_t(i)] = {QStringLiteral("+1"), colour::Black};
        t.totale[size_t(i)] = {QStringLiteral("7,5"), colour::DarkRed};
    }
    return t;
}

// The summary lines from row h + 11: (label, value) pairs.
QList<QPair<QString, QString>> righeRiepilogo(const Grid &sheet, int h, int c, int fine)
{
    QList<QPair<QString, QString>> righe;
    // Players fill rows h to h + 10. When there are summaries, the result is two past the last of
    // them, hence the excluded end fine - 1: with h = 5 and a result of 24, rows 16 to 22 are
    // read.
    for (int r = h + 11; r < fine - 1; ++r)
        righe.append(qMakePair(sheet.GetText(c + 3, r), sheet.GetText(c + 4, r)));
    return righe;
}

} // namespace

TEST(MatchSheetPrint, TwelveEmptySummariesGiveElevenPlayerRows)
{
    TabellinoLato t = tabellinoPieno();
    // A text of spaces counts as empty, so it adds no line.
    t.parziale = QStringLiteral("   ");
    Grid sheet;
    preparaFoglio(sheet, 13, 4);
    // The result is h + 12 plus the number of summary lines, here 5 + 12 + 0.
    EXPECT_EQ(StampaTabellino(sheet, 5, 0, t), 17);
    EXPECT_EQ(sheet.MaxRows(), 16);
    EXPECT_EQ(testiRiga(sheet, 5, 2, 6), (QStringList{"P", "Giocatore 1", "6,5", "+1", "7,5"}));
    EXPECT_EQ(testiRiga(sheet, 15, 2, 6), (QStringList{"D", "Giocatore 11", "6,5", "+1", "7,5"}));
    EXPECT_EQ(fmt(sheet, 3, 15).fore, colour::Navy);
    EXPECT_EQ(fmt(sheet, 6, 15).fore, colour::DarkRed);
    EXPECT_TRUE(fmt(sheet, 3, 15).bold);
    EXPECT_TRUE(fmt(sheet, 4, 15).bold);
    EXPECT_FALSE(fmt(sheet, 5, 15).bold);
    EXPECT_TRUE(fmt(sheet, 6, 15).bold);
    EXPECT_EQ(fmt(sheet, 3, 15).hAlign, AlignLeft);
    EXPECT_EQ(fmt(sheet, 2, 15).hAlign, AlignCenter);
    EXPECT_EQ(linea(sheet, 3, 15, SideBottom), colour::Black);
    EXPECT_EQ(linea(sheet, 2, 15, SideLeft), colour::Black);
    EXPECT_EQ(linea(sheet, 4, 15, SideLeft), colour::Black);
    EXPECT_EQ(linea(sheet, 6, 15, SideRight), colour::Black);
    EXPECT_EQ(linea(sheet, 5, 15, SideLeft), -1);
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        EXPECT_EQ(testiRiga(sheet, r, 8, 13), QStringList(6, QString()));
}

TEST(MatchSheetPrint, SummaryLinesInTheirOrderWithoutGaps)
{
    TabellinoLato t = tabellinoPieno();
    t.parziale = QStringLiteral("66");
    t.modPortiere = QStringLiteral("1");
    t.modModulo = QStringLiteral("-0,5");
    // The value " 3 " is printed with its spaces, whereas the labels below are trimmed.
    t.personali = {QStringLiteral("2"), QStringLiteral("9"), QStringLiteral(" 3 ")};
    t.nomiPersonali = {QStringLiteral(" Bonus "), QString(), QStringLiteral("Malus")};
    // An empty value drops its line and the next one moves up, so Malus comes directly after
    // Bonus.
    t.personali[1].clear(); // modifier 2 not in use
    t.totaleSquadra = QStringLiteral("71,5");
    t.gol = QStringLiteral("1");
    Grid sheet;
    preparaFoglio(sheet, 13, 4);
    const int fine = StampaTabellino(sheet, 5, 1, t);
    EXPECT_EQ(fine, 5 + 12 + 7);
    const QList<QPair<QString, QString>> attese{
        {"Parziale squadra", "66"},  {"Modificatore portiere", "1"}, {"Modificatore modulo", "-0,5"},
        {"Bonus", "2"},              {"Malus", " 3 "},               {"Totale squadra", "71,5"},
        {"Gol", "1"}};
    EXPECT_EQ(righeRiepilogo(sheet, 5, 8, fine), attese);
    // With summaries the sheet ends on the Gol row itself; without them it ends one row after the
    // last player.
    EXPECT_EQ(sheet.MaxRows(), 22);
    // Seven lines from row 16: the partial score comes first, the total sixth and the goals
    // seventh.
    const int parziale = 16, totale = 21, gol = 22;
    EXPECT_TRUE(fmt(sheet, 12, parziale).bold);
    EXPECT_FALSE(fmt(sheet, 12, 17).bold);
    EXPECT_EQ(fmt(sheet, 11, 17).hAlign, AlignRight);
    EXPECT_TRUE(fmt(sheet, 11, 17).bold);
    EXPECT_EQ(fmt(sheet, 12, totale).fore, colour::White);
    EXPECT_EQ(fmt(sheet, 12, totale).back, colour::DarkRed);
    EXPECT_EQ(fmt(sheet, 12, gol).back, colour::BrightGreen);
    EXPECT_EQ(fmt(sheet, 12, gol).fontSize, 12);
    EXPECT_EQ(fmt(sheet, 11, gol).vAlign, AlignVCenter);
    for (int r = parziale; r <= gol; ++r) {
        EXPECT_EQ(linea(sheet, 12, r, SideLeft), colour::Black);
        EXPECT_EQ(linea(sheet, 12, r, SideRight), colour::Black);
        EXPECT_EQ(linea(sheet, 12, r, SideTop), colour::Black);
        EXPECT_EQ(fmt(sheet, 12, r).hAlign, AlignCenter);
    }
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        EXPECT_EQ(testiRiga(sheet, r, 1, 7), QStringList(7, QString())) << r;
}

TEST(MatchSheetPrint, ASingleTeamShowsTotaleSquadraTwice)
{
    TabellinoLato t = tabellinoPieno();
    t.parziale = QStringLiteral("70");
    t.fattoreCampo = QStringLiteral("2");
    t.totaleSquadra = QStringLiteral("72");
    for (bool singola : {true, false}) {
        Grid sheet;
        preparaFoglio(sheet, 13, 4);
        const int fine = StampaTabellino(sheet, 5, 0, t, singola);
        EXPECT_EQ(fine, 20);
        // The flag changes the first label and nothing else that is checked here: rows, order,
        // values and colours are the same both ways.
        const QList<QPair<QString, QString>> attese{
            {singola ? "Totale squadra" : "Parziale squadra", "70"}, {"Fattore campo", "2"}, {"Totale squadra", "72"}};
        EXPECT_EQ(righeRiepilogo(sheet, 5, 2, fine), attese);
        EXPECT_TRUE(fmt(sheet, 6, 16).bold);
        // Even when rows 16 and 18 carry the same label, the first keeps a white background and
        // the final total alone has the red one.
        EXPECT_EQ(fmt(sheet, 6, 16).back, colour::White);
        EXPECT_EQ(fmt(sheet, 6, 18).back, colour::DarkRed);
    }
}
