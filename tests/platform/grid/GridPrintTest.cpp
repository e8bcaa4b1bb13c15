// Printing a grid to PDF and reading the pages back with poppler's tools.
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPages.h"
#include "platform/grid/gui/GridPicture.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "tests/platform/grid/SampleSheet.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;

namespace {

const QString kHeader = QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Quorvane 2006 - Vantor Edition/fi0 - Rose /fb1Lega Amici/fb0");
const QString kFooter = QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc");

class GridPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *tool : {"pdftotext", "pdfinfo", "pdftoppm"})
            if (!shell::programExists(QString::fromLatin1(tool)))
                GTEST_SKIP() << tool << " is missing (poppler-utils, scripts/deps.sh)";
        sample::fillSampleSheet(grid);
        grid.setPrintHeader(kHeader);
        grid.setPrintFooter(kFooter);
        grid.setPrintJobName(QStringLiteral("Quorvane - Rose"));
        pdf = dir.file(QStringLiteral("out.pdf"));
        engine.setPdfOutput(pdf);
        grid.setPrintEngine(&engine);
    }

    // The text of one page (or of all with page 0), as pdftotext reads it.
    QString pageText(int page = 0)
    {
        QStringList args;
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        const QString txt = dir.file(QStringLiteral("page.txt"));
        args << QStringLiteral("-layout") << pdf << txt;
        const auto r = shell::runAndWait(QStringLiteral("pdftotext"), args, {}, 30000);
        EXPECT_EQ(r.exitCode, 0);
        return QString::fromUtf8(dir.read(QStringLiteral("page.txt")));
    }

    int pageCount()
    {
        const QString info = dir.file(QStringLiteral("info.txt"));
        const auto r = shell::runAndWait(QStringLiteral("sh"),
                                         {QStringLiteral("-c"), QStringLiteral("pdfinfo \"$1\" > \"$2\""),
                                          QStringLiteral("sh"), pdf, info},
                                         {}, 30000);
        EXPECT_EQ(r.exitCode, 0);
        const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
        return pages.match(QString::fromUtf8(dir.read(QStringLiteral("info.txt")))).captured(1).toInt();
    }

    // Page 1 as a small picture.
    QImage firstPageImage()
    {
        const QString base = dir.file(QStringLiteral("page1"));
        const auto r = shell::runAndWait(QStringLiteral("pdftoppm"),
                                         {QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-r"),
                                          QStringLiteral("40"), QStringLiteral("-png"), pdf, base},
                                         {}, 30000);
        EXPECT_EQ(r.exitCode, 0);
        return QImage(base + QStringLiteral(".png"));
    }

    static bool hasPixel(const QImage &image, QRgb wanted)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF))
                    return true;
        return false;
    }

    test::TempDir dir;
    Grid grid;
    QtPrintEngine engine;
    QString pdf;
};

} // namespace

TEST_F(GridPrint, PagesCarryTheCellsHeaderAndPageNumbers)
{
    grid.setAction(ActionPrint);
    ASSERT_EQ(pageCount(), 2); // the page break on row 9

    const QString first = pageText(1);
    EXPECT_TRUE(first.contains(QStringLiteral("Rose della lega")));
    EXPECT_TRUE(first.contains(QStringLiteral("Portiere Uno")));
    EXPECT_TRUE(first.contains(QStringLiteral("Città")));
    EXPECT_TRUE(first.contains(QStringLiteral("Rossi & Figli <A>")));
    EXPECT_TRUE(first.contains(QStringLiteral("6,5")));
    EXPECT_TRUE(first.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Rose Lega Amici")));
    EXPECT_TRUE(first.contains(QStringLiteral("Pagina 1 di 2")));
    EXPECT_FALSE(first.contains(QStringLiteral("9000"))); // the hidden column
    EXPECT_FALSE(first.contains(QStringLiteral("Seconda pagina")));

    const QString second = pageText(2);
    EXPECT_TRUE(second.contains(QStringLiteral("Seconda pagina")));
    EXPECT_TRUE(second.contains(QStringLiteral("Pagina 2 di 2")));
    EXPECT_FALSE(second.contains(QStringLiteral("Portiere")));
}

TEST_F(GridPrint, PageRangePrintsOnlyTheFirstPages)
{
    grid.setPrintType(PrintPages);
    grid.setPrintPageEnd(1);
    grid.setAction(ActionPrint);
    EXPECT_EQ(pageCount(), 1);
    EXPECT_TRUE(pageText().contains(QStringLiteral("Pagina 1 di 2")));
}

TEST_F(GridPrint, ColoursPrintOnlyWhenAsked)
{
    grid.setPrintColor(true);
    grid.setAction(ActionPrint);
    const QImage colour = firstPageImage();
    ASSERT_FALSE(colour.isNull());
    EXPECT_TRUE(hasPixel(colour, qRgb(0, 255, 0))); // the bright green total row

    grid.setPrintColor(false);
    grid.setAction(ActionPrint);
    const QImage grey = firstPageImage();
    ASSERT_FALSE(grey.isNull());
    EXPECT_FALSE(hasPixel(grey, qRgb(0, 255, 0)));
    EXPECT_TRUE(hasPixel(grey, qRgb(qGray(0, 255, 0), qGray(0, 255, 0), qGray(0, 255, 0))));
}

// A title block as the printouts write it: a long title in a narrow third column. With
// overflow it runs over the empty cells beside it and the columns keep their widths; without,
// its column prints as wide as the title. Either way the whole title is on the paper.
TEST(GridPages, ATitleRunsOverEmptyCellsOrWidensItsColumnButIsNeverCut)
{
    for (bool overflow : {true, false}) {
        SCOPED_TRACE(overflow);
        Grid g;
        g.setMaxCols(10);
        g.setMaxRows(2);
        g.setDisplayColHeaders(false);
        g.setDisplayRowHeaders(false);
        g.setPrintGrid(false);
        g.setAllowCellOverflow(overflow);
        g.SetText(3, 1, QStringLiteral("Top & Flop"));
        g.SetText(10, 2, QStringLiteral("."));
        g.setCol(3);
        g.setRow(1);
        g.setFontSize(26);
        g.setFontBold(true);
        const GridPages pages(g, QSizeF(595, 842));
        const double designed = g.ColWidth(3) * kPointsPerChar;
        if (overflow)
            EXPECT_DOUBLE_EQ(pages.layout().colWidth(3), designed);
        else
            EXPECT_GT(pages.layout().colWidth(3), 3 * designed);

        QImage image(595, 842, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835); // 72 dpi: one pixel per point
        image.setDotsPerMeterY(2835);
        image.fill(Qt::white);
        QPainter painter(&image);
        pages.paintPage(painter, 0, 72.0 / image.logicalDpiY());
        painter.end();
        // Ink all along the title's width, from its column's left edge on.
        const QMarginsF m = GridPages::defaultMargins();
        const int left3 = int(m.left() + 2 * g.ColWidth(1) * kPointsPerChar);
        int lastInk = 0;
        for (int y = int(m.top()); y < int(m.top() + g.RowHeight(1)); ++y)
            for (int x = left3; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    lastInk = std::max(lastInk, x);
        EXPECT_GT(lastInk - left3, 120) << "the title is cut";
    }
}

// A role marker as the results printout writes it: "DU" centred in a column narrower than
// it, beside an empty margin column, on a sheet that lets titles run over. The column prints
// as wide as the marker and the marker keeps inside it, not across the cell's left line.
TEST(GridPages, ACentredTextKeepsInsideItsWidenedColumn)
{
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(1);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    g.setAllowCellOverflow(true);
    g.setColWidth(1, 4);
    g.setColWidth(2, 1);
    g.setColWidth(3, 10);
    g.SetText(2, 1, QStringLiteral("DU"));
    g.SetText(3, 1, QStringLiteral("Riserva"));
    g.setCol(2);
    g.setRow(1);
    g.setFontName(QStringLiteral("Verdana"));
    g.setFontSize(8);
    g.setTypeHAlign(AlignCenter);
    const GridPages pages(g, QSizeF(595, 842));
    EXPECT_GT(pages.layout().colWidth(2), g.ColWidth(2) * kPointsPerChar);

    QImage image(595 * 4, 842 * 4, QImage::Format_RGB32);
    image.setDotsPerMeterX(2835 * 4); // 288 dpi: four pixels per point
    image.setDotsPerMeterY(2835 * 4);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(4, 4);
    pages.paintPage(painter, 0, 72.0 / image.logicalDpiY());
    painter.end();
    const QMarginsF m = GridPages::defaultMargins();
    const double left2 = m.left() + pages.layout().colWidth(1);
    int firstInk = image.width();
    for (int y = int(m.top() * 4); y < int((m.top() + g.RowHeight(1)) * 4); ++y)
        for (int x = int(m.left() * 4); x < int((left2 + pages.layout().colWidth(2)) * 4); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                firstInk = std::min(firstInk, x);
    EXPECT_GE(firstInk, int(left2 * 4)) << "the marker starts left of its column";
}

// Grids wider than the page, as the standings and the grades register print them: smart print
// shrinks the page, fonts with it, turns the paper when that prints larger, and flows onto
// more pages across rather than below a legible size; a column too narrow for its numbers
// prints wider. On paper every row stands whole on one line (or continues on the pages
// across), with no word over another and none cut.
TEST(GridPages, WideGridsShrinkWithTheirTextsAndNoNumberIsCut)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    struct Caso
    {
        const char *nome;
        int colonne;
        double larghezza; // characters
        bool landscape;
        int pagineAcross;
    };
    const Caso casi[] = {
        {"fits a portrait page", 8, 6, false, 1},
        {"fits turned", 18, 6, true, 1},
        {"shrinks turned", 30, 6, true, 1},
        {"too wide even shrunk", 65, 4, true, 2},
        {"columns narrower than their numbers", 12, 2, false, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDir dir;
        Grid g;
        g.setMaxCols(c.colonne + 1);
        g.setMaxRows(21);
        g.setDisplayColHeaders(false);
        g.setDisplayRowHeaders(false);
        g.setPrintGrid(true);
        g.setPrintSmartPrint(true);
        g.setColWidth(1, 18);
        for (int col = 2; col <= c.colonne + 1; ++col) {
            g.setColWidth(col, c.larghezza);
            g.SetText(col, 1, QStringLiteral("PM%1").arg(col));
        }
        g.SetText(1, 1, QStringLiteral("Squadra"));
        for (int r = 2; r <= 21; ++r) {
            g.SetText(1, r, QStringLiteral("Virtus Pisa %1").arg(r));
            for (int col = 2; col <= c.colonne + 1; ++col)
                g.SetText(col, r, QStringLiteral("%1,%2").arg(60 + r).arg(800 + col));
        }
        const GridPages pages(g, QPageSize(QPageSize::A4).size(QPageSize::Point));
        EXPECT_EQ(pages.landscape(), c.landscape);
        EXPECT_EQ(pages.layout().pagesAcross, c.pagineAcross);
        EXPECT_GE(pages.layout().scale, kMinSmartScale);

        QtPrintEngine engine;
        const QString pdf = dir.file(QStringLiteral("largo.pdf"));
        engine.setPdfOutput(pdf);
        g.setPrintEngine(&engine);
        g.setAction(ActionPrint);
        const test::StampaLetta stampa(pdf);
        EXPECT_EQ(stampa.righeNonIntere(test::RigheStampate(g)).join(u'\n'), QString());
        EXPECT_EQ(stampa.sovrapposte().join(u'\n'), QString());
        EXPECT_EQ(stampa.tagliate().join(u'\n'), QString());
    }
}

TEST(GridPictures, APictureCellExportsAndPrintsItsImage)
{
    test::TempDir dir;
    QImage shirt(24, 24, QImage::Format_ARGB32);
    shirt.fill(Qt::transparent);
    QPainter paint(&shirt);
    paint.fillRect(4, 4, 16, 16, QColor(0, 0, 128));
    paint.end();
    const QByteArray jpeg = encodePicture(shirt);
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8")) << "JPEG bytes";

    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    g.setCol(2);
    g.setRow(1);
    g.setCellType(CellType::Picture);
    g.setTypePictStretch(true);
    g.setRowHeight(1, 13);
    g.setTypePictPicture(jpeg);

    ASSERT_TRUE(g.ExportToHTML(dir.file(QStringLiteral("Top.htm"))));
    EXPECT_TRUE(QString::fromLatin1(dir.read(QStringLiteral("Top.htm"))).contains(QStringLiteral("<IMG SRC=\"SPR00001.jpg\">")));
    EXPECT_EQ(dir.read(QStringLiteral("SPR00001.jpg")), jpeg);

    // On the page the picture fills its cell, navy on white.
    const GridPages pages(g, QSizeF(595, 842));
    QImage page(595, 842, QImage::Format_RGB32);
    page.setDotsPerMeterX(2835);
    page.setDotsPerMeterY(2835);
    page.fill(Qt::white);
    QPainter painter(&page);
    pages.paintPage(painter, 0, 72.0 / page.logicalDpiY());
    painter.end();
    const QMarginsF m = GridPages::defaultMargins();
    const QPoint centre(int(m.left() + g.ColWidth(1) * kPointsPerChar + g.ColWidth(2) * kPointsPerChar / 2),
                        int(m.top() + 6.5));
    const QColor ink = page.pixelColor(centre);
    EXPECT_LT(ink.red(), 60);
    EXPECT_GT(ink.blue(), 90);
}

// "Print to file" chosen in the printer set-up dialog (what it leaves on the printer) is the
// printer the print dialog shows, and the printout goes into that file: on a machine without
// printers it is the only way to print.
TEST_F(GridPrint, AFileChosenInTheSetUpDialogIsThePrinterAndGetsThePrintout)
{
    QtPrintEngine sistema;
    const QString scelto = dir.file(QStringLiteral("scelto.pdf"));
    sistema.printer().setOutputFormat(QPrinter::PdfFormat);
    sistema.printer().setOutputFileName(scelto);
    const std::optional<PrinterIdentity> stampante = sistema.currentPrinter();
    ASSERT_TRUE(stampante.has_value());
    EXPECT_EQ(stampante->device, QStringLiteral("PDF"));
    EXPECT_EQ(stampante->port, scelto);

    grid.setPrintEngine(&sistema);
    grid.setAction(ActionPrint);
    pdf = scelto;
    EXPECT_TRUE(pageText(1).contains(QStringLiteral("Portiere Uno")));
}
