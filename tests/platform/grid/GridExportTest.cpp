/*
 * Builds grids in memory, exports them as HTML, Excel workbooks and tab-separated text, then reads
 * the files back and compares them with what the grid holds or shows. HTML is taken apart by
 * htmlRows, which returns decoded cell texts; workbooks are read through the test helpers, as raw
 * XML parts or as a table of cells; tab files are decoded from Windows-1252. The tests share no
 * state, since each makes its own TempDir and Grid. Property setters act on the cell, column or
 * block selected beforehand, so the selection has to come first.
 */
#include "platform/codec/Cp1252.h"
#include "platform/grid/Grid.h"
#include "tests/platform/grid/SampleSheet.h"
#include "tests/support/CartellaXlsx.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;

namespace {

// The texts of the table cells of an exported HTML file, one list per row.
QList<QStringList> htmlRows(const QString &html)
{
    QList<QStringList> rows;
    // The lazy match stops at the first closing tag; a greedy one would take the whole table as a
    // single row. The dot must match line ends too, because a row's markup may run over several
    // lines.
    static const QRegularExpression tr(QStringLiteral("<TR[^>]*>(.*?)</TR>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    // Here the dot stops at a line end, so a cell whose markup holds a line break is not matched
    // at all and shows up as a row with too few cells.
    static const QRegularExpression td(QStringLiteral("<TD[^>]*>(.*?)</TD>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    for (const auto &row : tr.globalMatch(html)) {
        QStringList cells;
        for (const auto &cell : td.globalMatch(row.captured(1))) {
            // Tags go before entities are decoded. In the other order the text "<A>" of a cell,
            // written escaped in the file, would look like a tag and vanish.
            QString text = cell.captured(1).remove(tag);
            QString decoded;
            // Copies the plain text between entities and turns each decimal entity into one UTF-16
            // unit. For "Citt&#224;" the entity starts at 4 and ends at 10: "Citt" is copied,
            // QChar(224) gives "à", and the tail from 10 on is empty.
            int last = 0;
            for (const auto &e : entity.globalMatch(text)) {
                decoded += text.mid(last, e.capturedStart() - last) + QChar(e.captured(1).toInt());
                last = e.capturedEnd();
            }
            decoded += text.mid(last);
            // A non-breaking space becomes nothing, not a blank, so a cell filled only with it
            // reads as an empty text. It goes before the ampersand is decoded, so a cell that
            // really shows the characters "&nbsp;" keeps them.
            decoded.replace(QStringLiteral("&nbsp;"), QString()).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            decoded.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            cells << decoded;
        }
        rows << cells;
    }
    return rows;
}

} // namespace

TEST(GridExport, HtmlShowsWhatTheGridShows)
{
    test::TempDir dir;
    Grid g;
    sample::fillSampleSheet(g);
    const QString path = dir.file(QStringLiteral("Rose.htm"));
    ASSERT_TRUE(g.ExportToHTML(path, false, QString())) << g.lastError().toStdString();
    const QByteArray bytes = dir.read(QStringLiteral("Rose.htm"));
    // Whatever lies outside ASCII must therefore have been written as an entity, which also means
    // that decoding the bytes as Latin-1 below cannot alter anything.
    for (char ch : bytes)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "the file is plain ASCII";
    const QString html = QString::fromLatin1(bytes);

    const QList<QStringList> rows = htmlRows(html);
    // With no header row in the way, list index i is grid row i + 1: rows[3] is row 4 of the sheet
    // and its first text is that of column 1.
    ASSERT_EQ(rows.size(), 10); // headers not displayed
    EXPECT_EQ(rows[0][2], QStringLiteral("Rose della lega"));
    EXPECT_EQ(rows[3], (QStringList{"101", "Portiere Uno", "Città", "6,5"})); // hidden column left out
    EXPECT_EQ(rows[5][2], QStringLiteral("Rossi & Figli <A>"));
    // The three spanned columns come out as a single cell, so the row has two texts where the
    // others have four.
    EXPECT_EQ(rows[7], (QStringList{"Totale", "27,5"}));                        // a span of three
    EXPECT_EQ(rows[9][3], QStringLiteral("Si"));
    EXPECT_TRUE(html.contains(QStringLiteral("COLSPAN=3")));
    EXPECT_TRUE(html.contains(QStringLiteral("COLOR=\"#808000\"")));             // olive role text
    EXPECT_TRUE(html.contains(QStringLiteral("BGCOLOR=\"#00FF00\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("border-bottom:1px solid #808080")));
    // Staying off line breaks ties the bold and italic tags to the title's own cell; otherwise the
    // match could begin at some earlier cell.
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("<TD WIDTH=[^\\n]*<B><I>Rose della lega"))));

    // Headers appear when displayed, and append adds a second table to the same file.
    g.setDisplayColHeaders(true);
    ASSERT_TRUE(g.ExportToHTML(path, true, dir.file(QStringLiteral("log.txt"))));
    const QString twice = QString::fromLatin1(dir.read(QStringLiteral("Rose.htm")));
    // Two tables but a single closing tag: appending must extend the one document, not put a
    // second one after it.
    EXPECT_EQ(twice.count(QStringLiteral("<TABLE")), 2);
    EXPECT_EQ(twice.count(QStringLiteral("</HTML>")), 1);
    // The first table filled indexes 0 to 9, so index 10 is the header row of the second. Only its
    // first four texts are compared.
    EXPECT_EQ(htmlRows(twice)[10].mid(0, 4), (QStringList{"A", "B", "C", "D"}));
    EXPECT_FALSE(dir.read(QStringLiteral("log.txt")).isEmpty());
}

TEST(GridExport, ExcelWorkbookHoldsTheDataCellsWithTheirLook)
{
    test::TempDir dir;
    Grid g;
    sample::fillSampleSheet(g);
    const QString path = dir.file(QStringLiteral("Rose.xls"));
    // Excel allows neither a colon nor a slash in a sheet name, so "Rose: A/B" is expected to
    // arrive as "Rose AB".
    ASSERT_TRUE(g.ExportToExcel(path, QStringLiteral("Rose: A/B"), QString())) << g.lastError().toStdString();

    const QString workbook = QString::fromUtf8(test::VoceXlsx(path, "xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"Rose AB\""))) << workbook.toStdString();
    const QString strings = QString::fromUtf8(test::VoceXlsx(path, "xl/sharedStrings.xml"));
    // The part is searched as raw XML, which is why the ampersand and the angle brackets are
    // spelled here in their escaped form.
    for (const char *text : {"Rose della lega", "Portiere Uno", "Città", "Rossi &amp; Figli &lt;A&gt;", "Totale", "Si"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    const QString sheet = QString::fromUtf8(test::VoceXlsx(path, "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>6.5</v>")));   // numbers stay numbers
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>101</v>")));
    // The same span that HTML writes as COLSPAN=3. Grid row 8 is sheet row 8, as no header row is
    // put above the data.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A8:C8\"/>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("hidden=\"1\"")));  // the working column
    EXPECT_TRUE(sheet.contains(QStringLiteral("<sheetProtection")));
    const QString styles = QString::fromUtf8(test::VoceXlsx(path, "xl/styles.xml"));
    // Workbook colours carry the opacity in front: FF for opaque, then the red, green and blue
    // that the HTML test finds as #808000.
    EXPECT_TRUE(styles.contains(QStringLiteral("FF808000")));    // olive
    EXPECT_TRUE(styles.contains(QStringLiteral("FF00FF00")));    // bright green fill
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));

    // Unprotected, as owners switch protection off before exporting.
    g.setProtect(false);
    // The same path is used again, so the new workbook must replace the first one, or the
    // protection element would still be found. An empty sheet name falls back to "Foglio1".
    ASSERT_TRUE(g.ExportToExcel(path, QString(), QString()));
    EXPECT_FALSE(QString::fromUtf8(test::VoceXlsx(path, "xl/worksheets/sheet1.xml")).contains(QStringLiteral("<sheetProtection")));
    EXPECT_TRUE(QString::fromUtf8(test::VoceXlsx(path, "xl/workbook.xml")).contains(QStringLiteral("name=\"Foglio1\"")));

    // A folder that is not there is said in Italian, with the file.
    const QString altrove = dir.file(QStringLiteral("no/such/folder/x.xls"));
    EXPECT_FALSE(g.ExportToExcel(altrove, QStringLiteral("A"), QString()));
    EXPECT_EQ(g.lastError().toStdString(), QStringLiteral("Impossibile scrivere il file Excel %1: la cartella non esiste o "
                                                          "non si hanno i permessi per scriverci")
                                               .arg(altrove)
                                               .toStdString());
}

TEST(GridExport, ExcelCellsAreNumbersWithTheGridsNumberFormat)
{
    // What a spreadsheet shows of each cell: a number cell with the grid's decimals, or a text;
    // a text that shows a number is no "number stored as text".
    struct Caso
    {
        // Printed with a failed check to tell which case it was.
        const char *cosa;
        CellType tipo;
        // Applied to cells of type Number alone; the other cases leave it at 0.
        int decimali;
        // The text put into the grid, with a decimal comma.
        const char *scritto;
        // The value expected in the file, with a decimal point and without trailing zeros:
        // "60,000" is stored as 60, its three decimals living in the format "0.000".
        const char *valore;
        bool numero;
        const char *formato;
    };
    // A text counts as a number only if the number with its format shows the same text again.
    // "60,000" does, as 60 under "0.000"; "007" would come back as 7 and "+3" as 3, so both stay
    // texts with the format "General".
    const Caso casi[] = {
        {"an average of three decimals", CellType::Number, 3, "60", "60", true, "0.000"},
        {"a number of one decimal", CellType::Number, 1, "6,5", "6.5", true, "0.0"},
        {"a whole number", CellType::Integer, 0, "12", "12", true, "0"},
        {"a position written as text", CellType::StaticText, 0, "1", "1", true, "0"},
        {"an average written as text", CellType::StaticText, 0, "60,000", "60", true, "0.000"},
        {"a negative partial written as text", CellType::Edit, 0, "-0,5", "-0.5", true, "0.0"},
        {"a code with leading zeros", CellType::StaticText, 0, "007", "007", false, "General"},
        {"a score", CellType::StaticText, 0, "1 - 0", "1 - 0", false, "General"},
        {"a signed difference", CellType::StaticText, 0, "+3", "+3", false, "General"},
        {"a name", CellType::StaticText, 0, "Fantasquadra 01", "Fantasquadra 01", false, "General"},
        {"a cell of blanks", CellType::StaticText, 0, "  ", "", false, "General"},
    };
    test::TempDir dir;
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(int(std::size(casi)));
    // Grid rows count from 1 and the cases from 0, hence r - 1. Column A of sheet row r holds case
    // r - 1 when the file is read back.
    for (int r = 1; r <= g.MaxRows(); ++r) {
        const Caso &c = casi[r - 1];
        g.setCol(1);
        g.setRow(r);
        g.setCellType(c.tipo);
        if (c.tipo == CellType::Number)
            g.setTypeNumberDecimals(c.decimali);
        g.SetText(1, r, QString::fromUtf8(c.scritto));
    }
    const QString path = dir.file(QStringLiteral("Classifica.xlsx"));
    ASSERT_TRUE(g.ExportToExcel(path, QStringLiteral("Classifica"), QString())) << g.lastError().toStdString();
    const QHash<QString, test::CellaXlsx> celle = test::CelleXlsx(path);
    for (int r = 1; r <= g.MaxRows(); ++r) {
        const Caso &c = casi[r - 1];
        // A cell absent from the file gives a default-made value here instead of stopping the
        // loop, so the remaining cases are still checked.
        const test::CellaXlsx cella = celle.value(QStringLiteral("A%1").arg(r));
        EXPECT_EQ(cella.testo.toStdString(), c.valore) << c.cosa;
        EXPECT_EQ(cella.numero, c.numero) << c.cosa;
        EXPECT_EQ(cella.formato.toStdString(), c.formato) << c.cosa;
    }
}

TEST(GridExport, TabFileIsWindows1252TextOfTheDataCells)
{
    test::TempDir dir;
    Grid g;
    sample::fillSampleSheet(g);
    // A tab or line break inside a cell would be taken for the end of a field or of a row. Each is
    // expected to become one blank, giving "a b c" in the second line.
    g.SetText(2, 2, QStringLiteral("a\tb\nc"));
    const QString path = dir.file(QStringLiteral("Rose.tab"));
    ASSERT_TRUE(g.SaveTabFile(path));
    const QByteArray bytes = dir.read(QStringLiteral("Rose.tab"));
    const QStringList lines = codec::fromCp1252(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11); // ten rows and the end of the last line
    // Empty cells keep their tabs, so a line has four fields, as many as the HTML rows, whatever
    // the cells hold.
    EXPECT_EQ(lines[0], QStringLiteral("\t\tRose della lega\t"));
    EXPECT_EQ(lines[1], QStringLiteral("\ta b c\t\t"));
    EXPECT_EQ(lines[3], QStringLiteral("101\tPortiere Uno\tCittà\t6,5"));
    // Checks the raw bytes: "à" is the single byte E0 in Windows-1252, where UTF-8 would take two.
    EXPECT_TRUE(bytes.contains("Citt\xe0"));
    EXPECT_EQ(lines[9], QStringLiteral("\t\t\tSi"));

    EXPECT_FALSE(g.SaveTabFile(dir.file(QStringLiteral("no/such/folder/x.tab"))));
}

// Every kind of cell, numbers of every form, and texts of every kind of character: each cell
// of the file reads as the grid shows it.
TEST(GridExport, HtmlCellsReadAsTheGridShowsThem)
{
    test::TempDir dir;
    Grid g;
    g.setMaxCols(8);
    g.setMaxRows(9);
    // 6.125 is an exact tie at two decimals and 2.5 and -2.5 at none, -0.0004 rounds to zero with
    // its sign in question, 1e20 is past any 64-bit integer, and 0.1 + 0.2 is not quite 0.3.
    const double numeri[] = {6.125, -0.0004, 2.5, -2.5, 1e20, 0.1 + 0.2, 1.0 / 3, 1e-7, 123456.789};
    const CellType tipi[] = {CellType::Number, CellType::Number, CellType::Number, CellType::Integer, CellType::Edit,
                             CellType::StaticText};
    const int decimali[] = {0, 2, 3, 0, 0, 0};
    for (int c = 1; c <= 6; ++c) {
        g.setCol(c);
        // Row -1 selects the whole column, so one call sets the type of all its cells.
        g.setRow(-1);
        g.setCellType(tipi[c - 1]);
        g.setTypeNumberDecimals(decimali[c - 1]);
        for (int r = 1; r <= 9; ++r)
            g.SetText(c, r, numeri[r - 1]);
    }
    // Among these are texts of blanks alone, an empty one, a line break inside a text and a
    // Cyrillic letter that Windows-1252 lacks.
    const QString testi[] = {QStringLiteral("Città & <Figli>"), QStringLiteral("   "), QStringLiteral("a\r\nb"),
                             QStringLiteral("\u00e8\u20ac\u0416"), QString(), QStringLiteral("6,5+1"),
                             QStringLiteral("sv"), QStringLiteral(" x "), QStringLiteral("\t")};
    g.setCol(7);
    g.setRow(-1);
    g.setCellType(CellType::Edit);
    for (int r = 1; r <= 9; ++r)
        g.SetText(7, r, testi[r - 1]);
    // Cells typed with text that reads as a number, or not.
    g.setCol(8);
    g.setRow(-1);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecimals(1);
    // Odd rows get a number with one decimal more than the column shows, such as "3,25"; even rows
    // get a text that is no number, such as "n/d 2".
    for (int r = 1; r <= 9; ++r)
        g.SetText(8, r, r % 2 ? QStringLiteral("%1,25").arg(r) : QStringLiteral("n/d %1").arg(r));

    const QString path = dir.file(QStringLiteral("Celle.htm"));
    ASSERT_TRUE(g.ExportToHTML(path));
    const QList<QStringList> rows = htmlRows(QString::fromLatin1(dir.read(QStringLiteral("Celle.htm"))));
    // Headers are displayed here: one header row and one header column besides the 9 by 8 cells,
    // so rows[r][c] is grid cell (c, r) without any shift.
    ASSERT_EQ(rows.size(), 10);
    for (int r = 1; r <= 9; ++r) {
        ASSERT_EQ(rows[r].size(), 9) << r;
        for (int c = 1; c <= 8; ++c) {
            QString atteso = g.shownText(c, r);
            // The file drops line breaks, so "a\r\nb" is expected as "ab". A text of blanks alone
            // is expected empty, while " x " keeps its blanks.
            atteso.remove(u'\r').remove(u'\n');
            if (atteso.trimmed().isEmpty())
                atteso.clear();
            EXPECT_EQ(rows[r][c], atteso) << c << "," << r;
        }
    }
}

// A cell's look is made of what its format holds, however the format came to it: cells given
// the same look one by one read as cells given it together, and a cell differing in one thing
// (colour, background, border, weight, size, alignment) has a look of its own.
TEST(GridExport, HtmlCellsOfEqualFormatsShareTheirLookAndNoOther)
{
    test::TempDir dir;
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(9);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    const auto cella = [&](int c, int r) {
        g.setCol(c);
        g.setRow(r);
    };
    const auto sfondo = [&] { g.setBackColor(rgb(255, 255, 204)); };
    // Column 1 one cell at a time, column 2 as one block.
    for (int r = 1; r <= 9; ++r) {
        g.SetText(1, r, QStringLiteral("x"));
        g.SetText(2, r, QStringLiteral("x"));
        cella(1, r);
        sfondo();
    }
    g.setCol(2);
    g.setRow(1);
    g.setCol2(2);
    g.setRow2(9);
    // While block mode is on, a setter acts on the whole rectangle from Col, Row to Col2, Row2. It
    // has to be off again before the single cells are changed below, or each change would reach
    // all of column 2.
    g.setBlockMode(true);
    sfondo();
    g.setBlockMode(false);
    // Rows 2 to 7 of both columns each differ from the others in one thing.
    const std::function<void()> differenze[] = {
        [&] { g.setForeColor(colour::Grey); },
        [&] { g.setBackColor(rgb(204, 255, 204)); },
        [&] { g.setFontBold(true); },
        [&] { g.setFontSize(14); },
        [&] { g.setTypeHAlign(AlignRight); },
        [&] {
            // Colour, style and sides only describe the border; the action then draws it on the
            // selected cell, so it comes last.
            g.setBorderColour(colour::Grey);
            g.setBorderStyle(1);
            g.setBorderSides(SideBottom);
            g.setAction(ActionBorder);
        },
    };
    for (int k = 0; k < 6; ++k)
        for (int c = 1; c <= 2; ++c) {
            // k runs from 0 to 5 and gives rows 2 to 7, leaving rows 1, 8 and 9 with the plain
            // background look.
            cella(c, k + 2);
            differenze[k]();
        }
    const QString path = dir.file(QStringLiteral("Aspetti.htm"));
    ASSERT_TRUE(g.ExportToHTML(path));
    const QString html = QString::fromLatin1(dir.read(QStringLiteral("Aspetti.htm")));
    // The capture starts after the width, so two columns of different width can still compare
    // equal. It runs to the last closing tag of the line, which relies on each cell having a line
    // of its own.
    static const QRegularExpression td(QStringLiteral("<TD WIDTH=\\d+([^\\n]*)</TD>"));
    QStringList celle;
    for (const auto &m : td.globalMatch(html))
        celle << m.captured(1);
    ASSERT_EQ(celle.size(), 18);
    QStringList righe;
    for (int r = 0; r < 9; ++r) {
        // Cells come row by row, so the even index is column 1, set cell by cell, and the odd one
        // column 2, set as a block.
        EXPECT_EQ(celle[2 * r], celle[2 * r + 1]) << "row " << r + 1;
        righe << celle[2 * r];
    }
    EXPECT_EQ(righe[0], righe[8]);
    righe.removeLast();
    righe.removeDuplicates();
    // Row 9 has been taken off, so eight looks remain. Rows 1 and 8 are equal and count once, and
    // with the six changed rows that makes seven; two differences sharing one look would give
    // fewer.
    EXPECT_EQ(righe.size(), 7);
}
