/*
 * Follows a print command up to the print engine, with no printer involved. StampaFoglio runs on a
 * small sheet whose engine records the settings it is handed, so the tests can check how often the
 * sheet prints and with what colour, page range, header, footer and job name. Two further tests
 * check plain functions: the one reading the typed last page and the one choosing the starting
 * destination. The last test uses QtPrintEngine instead, writes a PDF and reads its text back.
 * Each printing test attaches its engine to the sheet before calling StampaFoglio.
 */
#include "common/settings/Opzioni.h"
#include "output/PrintSequence.h"
#include "output/PrintSheet.h"
#include "platform/grid/PrintEngine.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;

namespace {

// Counts the printouts and keeps the settings each one was made with.
class CountingEngine : public PrintEngine
{
public:
    bool print(const Grid &grid) override
    {
        // Stored as a copy, so each entry keeps the values of its own printout even when the same
        // sheet is printed again with others.
        printed.push_back(grid.printSettings());
        return true;
    }
    std::vector<PrintSettings> printed;
};

} // namespace

TEST(PrintSequence, CopiesAndThePreviewDecideHowOftenTheSheetPrints)
{
    struct Case
    {
        bool preview;
        // The answer the preview callback gives; it plays no part in the rows where preview is
        // false, since the callback must then not be called at all.
        bool previewSaysPrint;
        int copies;
        int printed;
        int previewShown;
    };
    const Case cases[] = {
        {false, false, 1, 1, 0},
        {false, false, 3, 3, 0},
        {true, true, 3, 3, 1},
        {true, false, 3, 0, 1}, // cancelled in the preview: nothing prints
    };
    for (const Case &c : cases) {
        Grid sheet;
        CountingEngine engine;
        sheet.setPrintEngine(&engine);
        int shown = 0;
        // The first braces hold colour, the page range switch, the typed last page, preview and
        // copies. The callback stands in for the preview: its comma operator counts the call, then
        // returns the row's answer.
        const int copies = StampaFoglio(sheet, {false, false, QStringLiteral("1"), c.preview, c.copies},
                                        {QStringLiteral("/fi0 - Rose"), QStringLiteral(" - Rose")},
                                        [&](Grid &) { return ++shown, c.previewSaysPrint; });
        EXPECT_EQ(copies, c.printed);
        EXPECT_EQ(int(engine.printed.size()), c.printed);
        EXPECT_EQ(shown, c.previewShown);
    }
}

TEST(PrintSequence, SetsColourPagesHeaderFooterAndJobName)
{
    Grid sheet;
    CountingEngine engine;
    sheet.setPrintEngine(&engine);
    StampaFoglio(sheet, {true, true, QStringLiteral("2"), false, 1},
                 {QStringLiteral("/fi0 - Classifica /fb1Lega Amici/fb0"), QStringLiteral(" - Classifica")}, {});
    ASSERT_EQ(engine.printed.size(), 1u);
    // This reference points into the vector, so it must not be used after the next StampaFoglio
    // call, whose push_back may move the elements.
    const PrintSettings &p = engine.printed[0];
    EXPECT_TRUE(p.color);
    EXPECT_EQ(p.type, PrintPages);
    EXPECT_EQ(p.pageEnd, 2);
    // The fixed opening turns italics on with /fi1, and the text passed in starts with /fi0, which
    // ends them before the sheet's own title.
    EXPECT_EQ(p.header, QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Quorvane 2006 - Vantor Edition/fi0 - Classifica /fb1Lega Amici/fb0"));
    EXPECT_EQ(p.footer, QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc"));
    EXPECT_EQ(p.jobName, QStringLiteral("Quorvane 2006 - Vantor Edition - Classifica"));
    EXPECT_TRUE(p.smartPrint);

    // Same sheet again: colour and page range from the first printout must not linger. With the
    // range switch off, the typed "2" does not limit the pages.
    StampaFoglio(sheet, {false, false, QStringLiteral("2"), false, 1}, {}, {});
    EXPECT_FALSE(engine.printed[1].color);
    EXPECT_EQ(engine.printed[1].type, PrintAll);
}

TEST(PrintSequence, LastPageIsTheAbsoluteNumberTyped)
{
    // The sign is dropped and outer spaces are ignored; empty text, zero and text that is no
    // number all give 1, so the last page is at least 1.
    const std::pair<const char *, int> cases[] = {{"3", 3}, {"-4", 4}, {"", 1}, {"0", 1}, {"x", 1}, {" 12 ", 12}};
    for (const auto &[typed, last] : cases)
        EXPECT_EQ(ultimaPaginaDaStampare(QString::fromLatin1(typed)), last) << typed;
}

TEST(PrintSequence, TheCommandPreselectsTheDestination)
{
    struct Case
    {
        Operazione operazione;
        qint16 esportazioni, invii;
        int destinazione;
    };
    // Printing is 0, the export formats start at 1 and the sending formats at 4, so Invia with
    // format 1 gives 4 + 1 = 5. Export format 7 would give 8, but it is held at 3, the last export
    // entry.
    const Case cases[] = {
        {Operazione::Stampa, 1, 1, 0},
        {Operazione::Esporta, 0, 2, 1},
        {Operazione::Esporta, 1, 2, 2},
        {Operazione::Esporta, 7, 2, 3},
        {Operazione::Invia, 2, 0, 4},
        {Operazione::Invia, 2, 1, 5},
        {Operazione::Invia, 0, 2, 6},
    };
    for (const Case &c : cases) {
        Opzioni opzioni;
        opzioni.EsportazioniFormato = c.esportazioni;
        opzioni.InviiFormato = c.invii;
        EXPECT_EQ(destinazioneIniziale(c.operazione, opzioni), c.destinazione);
    }
}

TEST(PrintSequence, AHouseStyleSheetPrintsToPdfWithItsHeaderAndPageNumbers)
{
    if (!shell::programExists(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    test::TempDir dir;
    Grid sheet;
    sheet.setMaxCols(11);
    sheet.setDisplayColHeaders(false);
    sheet.setDisplayRowHeaders(false);
    sheet.setAllowCellOverflow(true);
    sheet.setPrintGrid(false);
    sheet.setMaxRows(0);
    // The rows must exist before they are written: the title block fills the top ones and the
    // section heading goes in row 4.
    raiseRowCount(sheet, 4);
    writeTitleBlock(sheet, QStringLiteral("Top & Flop"), QStringLiteral("Relativo a tutta la lega"));
    writeCell(sheet, 2, 4, QStringLiteral("Top 11"),
              TextStyle().withSize(kSectionSize).withBold(true).withItalic(true));
    drawLines(sheet, 2, 4, 6, 4, colour::Grey, SideBottom);

    QtPrintEngine engine;
    engine.setPdfOutput(dir.file(QStringLiteral("tf.pdf")));
    sheet.setPrintEngine(&engine);
    ASSERT_EQ(StampaFoglio(sheet, {true, false, QStringLiteral("1"), false, 1},
                           {QStringLiteral("/fi0 - Top & Flop /fb1Lega Amici/fb0"), QStringLiteral(" - Top & Flop")}, {}),
              1);
    // The -layout option keeps text that shares a printed line together, which the header check
    // below needs, as its title and league name are in different styles.
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), dir.file(QStringLiteral("tf.pdf")),
                                      dir.file(QStringLiteral("tf.txt"))});
    ASSERT_EQ(r.exitCode, 0);
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("tf.txt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Top & Flop Lega Amici")));
    EXPECT_TRUE(text.contains(QStringLiteral("Top & Flop")));
    EXPECT_TRUE(text.contains(QStringLiteral("Relativo a tutta la lega")));
    EXPECT_TRUE(text.contains(QStringLiteral("Top 11")));
    // Comes from the footer "Pagina /p di /pc", with the page number and the page count filled in.
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 1 di 1")));
}
