/*
 * Lays out a season's matchday results and its twenty rosters on grid sheets, then checks each
 * sheet twice: cell by cell in the grid, and as text once printed. For the second check the sheet
 * goes through the print engine into a PDF, which pdftotext turns into a text file that is read
 * back. The grid checks carry the exact counts of titles, rows and page breaks; the PDF checks
 * look for headings, names and page numbers. The temporary folder holds one PDF and one text file,
 * used again by each printout of a test.
 */
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"
#include "output/PrintSequence.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonPrintouts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::test;

namespace {

// How many cells of the sheet show the text.
int conta(const Grid &sheet, const QString &testo)
{
    int n = 0;
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        for (int c = 1; c <= sheet.MaxCols(); ++c)
            n += sheet.GetText(c, r) == testo ? 1 : 0;
    return n;
}

// Counts the breaks, not the pages: a sheet of 20 blocks with a page each has 19, as the first
// block needs none.
int saltiPagina(const Grid &sheet)
{
    int n = 0;
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        n += sheet.isPageBreakRow(r) ? 1 : 0;
    return n;
}

// Prints the sheet into a PDF file of the folder and gives its text, as pdftotext reads it.
QString stampaInPdf(Grid &sheet, const TempDir &dir, const QString &nome)
{
    QtPrintEngine engine;
    engine.setPdfOutput(dir.file(QStringLiteral("foglio.pdf")));
    sheet.setPrintEngine(&engine);
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
    // void, and this one returns the text.
    EXPECT_EQ(output::StampaFoglio(sheet, {true, false, QStringLiteral("1"), false, 1},
                                   {QStringLiteral("/fi0 - ") + nome + QStringLiteral(" /fb1Lega Stagione/fb0"),
                                    QStringLiteral(" - ") + nome},
                                   {}),
              1);
    // The engine is local and the sheet outlives it, so the sheet must let go of it before the
    // return or it would keep a pointer to a destroyed object.
    sheet.setPrintEngine(nullptr);
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), dir.file(QStringLiteral("foglio.pdf")),
                                      dir.file(QStringLiteral("foglio.txt"))});
    EXPECT_EQ(r.exitCode, 0);
    return QString::fromUtf8(dir.read(QStringLiteral("foglio.txt")));
}

class SeasonPrintouts : public ::testing::Test
{
protected:
    // A skip raised here keeps the test's body from running, so stampaInPdf can count on the
    // program being there. The season is a member and is already built by then.
    void SetUp() override
    {
        if (!shell::programExists(QStringLiteral("pdftotext")))
            GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    }

    Season stagione;
    TempDir dir;
};

} // namespace

TEST_F(SeasonPrintouts, AMatchdaysResultsWithBenchAndStandPrintToPdf)
{
    RisultatiStagione risultati(stagione);
    const QList<IncontroDaStampare> incontri = risultati.calcola(1);
    int scontri = 0, granPremi = 0;
    for (const IncontroDaStampare &m : incontri)
        (m.granPremio ? granPremi : scontri) += 1;
    // Both kinds of match must be there, or the sums below would say nothing about the missing
    // one.
    ASSERT_GT(scontri, 0);
    ASSERT_GT(granPremi, 0);

    Grid sheet;
    PreparaFoglioRisultati(sheet);
    StampaRisultatiGiornata(risultati.contesto(), sheet, incontri, 3);
    EXPECT_EQ(sheet.GetText(3, 1), QStringLiteral("Risultati Incontri"));
    EXPECT_EQ(sheet.GetText(3, 2), QStringLiteral("1a di Serie A"));
    // Every side gets its substitutes, bench and stand.
    EXPECT_EQ(conta(sheet, QStringLiteral("Sostituiti, panchina e tribuna")), 2 * scontri + granPremi);
    // A Grand Prix entry is one side and has no partial, while a match has two of each: 10 matches
    // and 3 Grand Prix entries would give 20 partials and 23 totals.
    EXPECT_EQ(conta(sheet, QStringLiteral("Parziale squadra")), 2 * scontri);
    EXPECT_EQ(conta(sheet, QStringLiteral("Totale squadra")), 2 * scontri + granPremi);
    // Each match, or pair of Grand Prix teams, after the first starts a page with its heading line.
    QList<int> intestazioni;
    // Rows 1 and 2 hold the titles checked above. Below them a heading is a static text in column
    // 3 with a colon and a space.
    for (int r = 3; r <= sheet.MaxRows(); ++r)
        if (sheet.cell(3, r).fmt().type == CellType::StaticText && sheet.GetText(3, r).contains(QStringLiteral(": ")))
            intestazioni.append(r);
    // Grand Prix teams share a heading in pairs and the division rounds down, so 5 teams ask for
    // at least 2 headings; hence a lower bound.
    EXPECT_GE(intestazioni.size(), scontri + granPremi / 2);
    EXPECT_EQ(saltiPagina(sheet), intestazioni.size() - 1);
    // With the count above, a break on each heading but the first leaves none for other rows.
    for (qsizetype k = 1; k < intestazioni.size(); ++k)
        EXPECT_TRUE(sheet.isPageBreakRow(intestazioni[k])) << intestazioni[k];
    // Each line-up of the season has seven on the bench and seven in the stand: every side
    // lists fourteen players, each with a grade or "sv/ng".
    int conVoto = 0;
    // The two columns count alike, and a cell counts once, by a number other than zero or by the
    // text. Other numbers in them count too, so the total is only a lower bound.
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        for (int c : {4, 10})
            conVoto += sheet.GetNumber(c, r) || sheet.GetText(c, r) == QStringLiteral("sv/ng") ? 1 : 0;
    EXPECT_GE(conVoto, 14 * (2 * scontri + granPremi));

    const QString testo = stampaInPdf(sheet, dir, QStringLiteral("Risultati"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Risultati Lega Stagione")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Risultati Incontri")));
    EXPECT_TRUE(testo.contains(incontri.first().incontro.NomeCasa));
    EXPECT_TRUE(testo.contains(incontri.first().incontro.NomeFuori));
    EXPECT_TRUE(testo.contains(QStringLiteral("Sostituiti, panchina e tribuna")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1 di")));
}

TEST_F(SeasonPrintouts, TheTwentyRostersWithTheirLedgersPrintToPdf)
{
    const QList<output::StampaRosaDati> rose = RoseStagione(stagione.db());
    QList<cFantasquadra> squadre;
    ListaFantasquadre(stagione.db(), squadre);
    ASSERT_EQ(rose.size(), Season::kSquadre);
    for (bool estesa : {false, true}) {
        Grid sheet;
        StampaRoseStagione(stagione.db(), sheet, rose, estesa);
        EXPECT_EQ(conta(sheet, QStringLiteral("Rosa Giocatori")), Season::kSquadre);
        EXPECT_EQ(conta(sheet, QStringLiteral("Giocatori svincolati")), Season::kSquadre);
        // The two forms differ by a capital letter, and conta compares whole texts with their
        // case.
        const QString infortunati =
            estesa ? QStringLiteral("Giocatori infortunati") : QStringLiteral("Giocatori Infortunati");
        EXPECT_EQ(conta(sheet, infortunati), Season::kSquadre);
        EXPECT_EQ(conta(sheet, QStringLiteral("Bilancio")), Season::kSquadre);
        EXPECT_EQ(saltiPagina(sheet), Season::kSquadre - 1);
        // 18 rostered, 5 released and 2 injured players per team.
        EXPECT_EQ(conta(sheet, QStringLiteral("Portiere")) + conta(sheet, QStringLiteral("Difensore"))
                      + conta(sheet, QStringLiteral("Centrocampista")) + conta(sheet, QStringLiteral("Attaccante")),
                  25 * Season::kSquadre);

        const QString testo = stampaInPdf(sheet, dir, QStringLiteral("Rose"));
        EXPECT_TRUE(testo.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Rose Lega Stagione")));
        // Teams are numbered from 1 in this list, so place 20 is the last team and place 0 is not
        // one.
        for (int s : {1, 7, 20})
            EXPECT_TRUE(testo.contains(squadre[s].Nome)) << s;
        EXPECT_TRUE(testo.contains(QStringLiteral("Crediti Residui: ")));
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1 di")));
    }
}
