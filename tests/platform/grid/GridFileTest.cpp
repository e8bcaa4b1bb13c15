/*
 * Saves grids and loads them back, checking that nothing is lost, that the bytes are what Qt's
 * JSON writer would produce, and that a refused file leaves the grid as it was. The sample sheet,
 * or the richer grid made by fillVariedGrid, goes through a file or through GridFile::save and
 * GridFile::load, and expectSameGrid compares the result with the original. Damaged files are
 * mostly made by editing the bytes of a valid one, so that a single thing is wrong in each.
 * Formula, combo list and the setters work on the current cell, so column and row are set before
 * they are used.
 */
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "tests/platform/grid/SampleSheet.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <iterator>
#include <optional>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;

namespace {

// Every observable part of two grids, compared cell by cell.
void expectSameGrid(const Grid &a, const Grid &b)
{
    // The sizes come first and stop the helper when they differ, because the loops below use the
    // size of a to index b as well. A failed ASSERT leaves this function only; the calling test
    // goes on.
    ASSERT_EQ(a.MaxCols(), b.MaxCols());
    ASSERT_EQ(a.MaxRows(), b.MaxRows());
    // Both loops start at 0, so the header row and header column are compared too.
    for (int r = 0; r <= a.MaxRows(); ++r) {
        EXPECT_EQ(a.RowHeight(r), b.RowHeight(r)) << r;
        EXPECT_EQ(a.isRowHidden(r), b.isRowHidden(r)) << r;
        EXPECT_EQ(a.isPageBreakRow(r), b.isPageBreakRow(r)) << r;
        EXPECT_EQ(a.RowData(r), b.RowData(r)) << r;
        for (int c = 0; c <= a.MaxCols(); ++c) {
            EXPECT_EQ(a.GetText(c, r), b.GetText(c, r)) << c << "," << r;
            // The number is optional, so a cell without a number does not pass for one holding
            // zero.
            EXPECT_EQ(a.GetNumber(c, r), b.GetNumber(c, r)) << c << "," << r;
            EXPECT_TRUE(a.cell(c, r).fmt() == b.cell(c, r).fmt()) << c << "," << r;
            EXPECT_EQ(a.cell(c, r).listIndex, b.cell(c, r).listIndex) << c << "," << r;
        }
    }
    for (int c = 0; c <= a.MaxCols(); ++c) {
        EXPECT_EQ(a.ColWidth(c), b.ColWidth(c)) << c;
        EXPECT_EQ(a.isColHidden(c), b.isColHidden(c)) << c;
    }
    EXPECT_EQ(a.spans(), b.spans());
    EXPECT_EQ(a.printSettings(), b.printSettings());
    EXPECT_EQ(a.DisplayColHeaders(), b.DisplayColHeaders());
    EXPECT_EQ(a.AllowCellOverflow(), b.AllowCellOverflow());
    EXPECT_EQ(a.Protect(), b.Protect());
}

// The sample sheet with one of every cell kind and setting besides.
void fillVariedGrid(Grid &g)
{
    sample::fillSampleSheet(g);
    g.setMaxCols(9);
    g.setCol(6);
    // Makes the whole of column 6 check boxes; the row set next narrows the selection to the one
    // cell that is ticked.
    g.setRow(-1);
    g.setCellType(CellType::CheckBox);
    g.setRow(4);
    g.setText(QStringLiteral("1"));
    g.setCol(7);
    g.setRow(5);
    g.setCellType(CellType::Button);
    g.setTypeButtonText(QStringLiteral("+"));
    g.setTypeButtonColor(rgb(192, 192, 192));
    // The row is still 5, so this is cell H5, the one the formula further down refers to.
    g.setCol(8);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecimals(3);
    g.setTypeNumberMin(0);
    g.setLock(true);
    g.setText(QStringLiteral("6,125"));
    g.setCol(9);
    g.setCellType(CellType::Picture);
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    // The 18 bytes include the zero that closes the literal.
    g.setTypePictPicture(QByteArray("\x89PNG fake bytes\0\x01", 18));
    g.setTypePictStretch(true);
    g.setRow(6);
    g.setCol(8);
    // Placed in H6, just below the cell it reads: 6.125 * 2 gives the "12,25" expected after
    // loading.
    g.setFormula(QStringLiteral("H5*2"));
    g.SetText(0, 4, QStringLiteral("P"));
    g.setColWidth(2, 14.4);
    g.setRowHeight(5, 13);
    g.setRowData(4, -7);
    g.setPrintHeader(QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Titolo"));
    g.setPrintFooter(QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc"));
    g.setPrintType(PrintPages);
    g.setPrintPageEnd(2);
    g.setProtect(false);
}

} // namespace

TEST(GridFile, SavedGridLoadsBackIdentical)
{
    test::TempDir dir;
    Grid original;
    fillVariedGrid(original);
    const QString path = dir.file(QStringLiteral("grdVis.ss3"));
    ASSERT_TRUE(original.SaveToFile(path)) << original.lastError().toStdString();

    Grid loaded;
    loaded.setMaxCols(2); // whatever it held before goes
    loaded.setMaxRows(50);
    // This row lies beyond the ten of the saved grid, so loading has to shrink the grid as well as
    // overwrite it.
    loaded.SetText(1, 40, QStringLiteral("old"));
    ASSERT_TRUE(loaded.LoadFromFile(path)) << loaded.lastError().toStdString();
    expectSameGrid(original, loaded);
    EXPECT_EQ(loaded.GetText(8, 6), QStringLiteral("12,25"));
    loaded.setCol(8);
    loaded.setRow(6);
    EXPECT_EQ(loaded.Formula(), QStringLiteral("H5*2"));
    // A cell that is no combo box gives an empty list; D10 below is one and must bring its choices
    // back.
    EXPECT_EQ(loaded.TypeComboBoxList(), QStringList());
    loaded.setCol(4);
    loaded.setRow(10);
    EXPECT_EQ(loaded.TypeComboBoxList(), (QStringList{"No", "Si"}));
}

// Formula constants too large or too small for plain notation are saved in a form the
// loader reads, and the loader takes an exponent too: the whole grid comes back.
TEST(GridFile, FormulaConstantsOfAnySizeComeBackFromTheFile)
{
    struct Caso
    {
        const char *formula;
        double valore;
    };
    // Every reference is to A1, which holds 2, so the expected value can be worked out by hand: 2
    // * 0.00001 is 2e-5. The last formula is a constant alone, with many digits to keep.
    const Caso casi[] = {
        {"A1*0.00001", 2e-5},        {"A1*1e-5", 2e-5},           {"A1+1000000000000000", 1e15 + 2},
        {"A1*2.5E+20", 5e20},        {"A1*1.25e-7", 2.5e-7},      {"0.000123456789012345", 0.000123456789012345},
    };
    const int righe = int(std::size(casi));
    test::TempDir dir;
    Grid original;
    original.setMaxCols(2);
    original.setMaxRows(righe);
    for (int r = 1; r <= righe; ++r) {
        original.SetText(1, r, 2);
        original.setCol(2);
        original.setRow(r);
        // Checked at once, since a formula refused here would otherwise show up later as a missing
        // number after loading.
        ASSERT_TRUE(original.setFormula(QString::fromLatin1(casi[r - 1].formula))) << casi[r - 1].formula;
    }
    const QString path = dir.file(QStringLiteral("formule.ss3"));
    ASSERT_TRUE(original.SaveToFile(path)) << original.lastError().toStdString();
    Grid loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path)) << loaded.lastError().toStdString();
    for (int r = 1; r <= righe; ++r) {
        const std::optional<double> numero = loaded.GetNumber(2, r);
        ASSERT_TRUE(numero.has_value()) << casi[r - 1].formula;
        EXPECT_DOUBLE_EQ(*numero, casi[r - 1].valore) << casi[r - 1].formula;
        // The original's column is still 2 from the filling loop, so only its row has to move
        // before Formula is read.
        original.setRow(r);
        loaded.setCol(2);
        loaded.setRow(r);
        EXPECT_EQ(loaded.Formula(), original.Formula());
        // Neither grid may hand back an exponent, even where the formula was typed with one, as in
        // "A1*1e-5". No formula here has an "e" for another reason.
        EXPECT_FALSE(loaded.Formula().contains(u'e', Qt::CaseInsensitive)) << loaded.Formula().toStdString();
    }
}

// The file is written as text directly, not through a JSON document: it must stay exactly
// what the JSON writer makes of the same values (sorted keys, number forms, escapes), for
// texts and numbers of every awkward kind, or files would differ from one save to the next.
TEST(GridFile, FileTextIsWhatTheJsonWriterWrites)
{
    Grid original;
    fillVariedGrid(original);
    // Adds two rows to hold the awkward values: r is the first of them, for texts, and r + 1 the
    // last, for numbers.
    original.setMaxRows(original.MaxRows() + 2);
    const int r = original.MaxRows() - 1;
    // Half of a surrogate pair is valid in a QString but has no UTF-8 form, so a writer must
    // choose what to put in its place.
    const QString loneSurrogate = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    // Covers quotes, backslash and slash, control characters with and without a short escape,
    // letters beyond Latin-1, and a character that takes two UTF-16 units and four UTF-8 bytes.
    const QString texts[] = {
        QStringLiteral("virgolette \" e barra \\ e /"), QStringLiteral("a capo\nE tab\t\x01\x1f"),
        QStringLiteral("Niccolò Çalhanoğlu €"),       QString::fromUtf8("\xF0\x9F\x98\x80 \x7f"),
        loneSurrogate,
    };
    for (int i = 0; i < int(std::size(texts)); ++i)
        original.SetText(i + 1, r, texts[i]);
    // 9007199254740993 is 2^53 + 1, which no double holds, so the stored value is 2^53. The others
    // try very large and small sizes, a negative zero, fractions and whole numbers.
    const double numbers[] = {1e20, 1e-7, -0.5, 0.1, 1e15 + 2, 123456.789, -0.0, 9007199254740993.0, 6.125, -42.0};
    // Starts at column 0, so the first number lands in the row header; ten numbers fill columns 0
    // to 9 exactly.
    for (int i = 0; i < int(std::size(numbers)); ++i)
        original.SetText(i, r + 1, numbers[i]);
    original.setRowData(r, 1000000);
    original.setColWidth(3, 0.0001);
    original.AddCellSpan(1, r + 1, 2, 1);
    original.setCol(2);
    original.setRow(r);
    original.setFontName(QStringLiteral("Tahoma \"corsivo\""));

    for (const bool dataOnly : {false, true}) {
        const QByteArray bytes = GridFile::save(original, dataOnly);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        ASSERT_FALSE(doc.isNull()) << error.errorString().toStdString();
        // Parsing and writing again puts the keys, numbers and escapes into Qt's own form. Equal
        // bytes therefore mean that the file already had that form.
        EXPECT_EQ(doc.toJson(QJsonDocument::Compact), bytes) << dataOnly;
        Grid loaded;
        ASSERT_TRUE(GridFile::load(loaded, bytes, nullptr));
        // A data-only file leaves out the formats, so a full comparison would fail; the texts are
        // compared for both kinds.
        if (!dataOnly)
            expectSameGrid(original, loaded);
        // Each expected text is itself sent through JSON, since the lone surrogate need not come
        // back as it was. What counts is that the grid file treats it as Qt does.
        for (int i = 0; i < int(std::size(texts)); ++i)
            EXPECT_EQ(loaded.GetText(i + 1, r), QJsonDocument::fromJson(
                QJsonDocument(QJsonArray{texts[i]}).toJson()).array().at(0).toString()) << i;
    }
}

TEST(GridFile, DataOnlyFilesCarryContentAndLeaveFormats)
{
    test::TempDir dir;
    Grid original;
    sample::fillSampleSheet(original);
    const QString path = dir.file(QStringLiteral("data.ss3"));
    ASSERT_TRUE(original.SaveToFile(path, true));

    Grid target;
    target.setMaxCols(5);
    target.setMaxRows(2);
    target.setCol(2);
    target.setRow(-1);
    // Given to the whole column while the grid has two rows. Cell (2, 4) only comes into being
    // when loading grows the grid to ten rows, and it must still be blue.
    target.setForeColor(colour::Blue);
    ASSERT_TRUE(target.LoadFromFile(path));
    EXPECT_EQ(target.MaxRows(), 10);
    EXPECT_EQ(target.GetText(2, 4), QStringLiteral("Portiere Uno"));
    EXPECT_EQ(target.cell(2, 4).fmt().fore, colour::Blue);
    // The title in C1 is bold in the sample sheet; the file must bring its text without that
    // weight.
    EXPECT_FALSE(target.cell(3, 1).fmt().bold);
}

// A file of a few bytes may declare a grid of millions of rows, which the grid would make, cell
// by cell, before it reads one (9,999,991 rows of 2 columns took 1.9 GB). Past the cells of the
// largest grid the program saves, a query's result of 50,000 rows by 34 columns, the file is
// refused as the damaged file it is, the grid as it was; a file of that largest size loads.
TEST(GridFile, ASizePastTheLargestRealGridIsRefused)
{
    test::TempDir dir;
    // A minimal file with a single cell, so that the declared size is the only thing that can make
    // it fail.
    const auto file = [](int maxCols, int maxRows) {
        return QByteArray(R"({"cells":[{"c":1,"r":1,"t":"x"}],"dataOnly":true,"format":"quorvane-grid","maxCols":)"
                          + QByteArray::number(maxCols) + R"(,"maxRows":)" + QByteArray::number(maxRows)
                          + R"(,"version":1})");
    };
    // The header row and column count as cells too: 34 by 50000 is 35 * 50001 = 1,750,035 cells,
    // and 1 by 999999 is 2 * 1000000, exactly two million. One row more makes 2,000,002 and is
    // refused, as are 2000 * 1001 = 2,002,000.
    const struct
    {
        const char *name;
        int maxCols, maxRows;
        bool loads;
    } cases[] = {
        {"a query's largest result", 34, 50000, true},
        {"two million cells", 1, 999999, true},
        {"a row more", 1, 1000000, false},
        {"ten million rows of two columns", 1, 9999991, false},
        {"two thousand columns of a thousand rows", 1999, 1000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Grid good;
        // A second, untouched copy to compare with, as g itself goes through the load.
        sample::fillSampleSheet(good);
        Grid g;
        sample::fillSampleSheet(g);
        const QString path = dir.write(QStringLiteral("size.ss3"), file(c.maxCols, c.maxRows));
        ASSERT_EQ(g.LoadFromFile(path), c.loads) << g.lastError().toStdString();
        if (c.loads) {
            EXPECT_EQ(g.MaxRows(), c.maxRows);
            EXPECT_EQ(g.GetText(1, 1), QStringLiteral("x"));
        } else {
            EXPECT_EQ(g.lastError(), QStringLiteral("File di griglia non valido: dimensioni non valide"));
            expectSameGrid(good, g);
        }
    }
}

TEST(GridFile, DamagedFilesLeaveTheGridAsItWas)
{
    test::TempDir dir;
    Grid good;
    sample::fillSampleSheet(good);
    // The text the cases are made from. A replacement that found nothing would leave a valid file,
    // which would load and fail its case, so a change of the file's wording cannot go unnoticed.
    const QByteArray valid = [&] {
        const QString path = dir.file(QStringLiteral("valid.ss3"));
        good.SaveToFile(path);
        return dir.read(QStringLiteral("valid.ss3"));
    }();

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray otherFormat = valid;
    otherFormat.replace("quorvane-grid", "other-grid");
    QByteArray outside = valid;
    // The old column number moves under another key. The text thus stays valid JSON and is refused
    // for its column 99, not for its syntax; the edits that add an "old" key work the same way.
    outside.replace("\"cells\":[{\"c\":", "\"cells\":[{\"c\":99,\"x\":");
    QByteArray badFormat = valid;
    badFormat.replace("\"sheetTemplate\":", "\"sheetTemplate\":9999,\"old\":");
    QByteArray huge = valid;
    huge.replace("\"maxRows\":10", "\"maxRows\":2000000000");
    QByteArray badType = valid;
    badType.replace("\"type\":1", "\"type\":66");
    // Sizes and spans whose arithmetic overflows an int.
    QByteArray widest = valid;
    widest.replace("\"maxCols\":", "\"maxCols\":2147483647,\"old\":");
    QByteArray tallest = valid;
    tallest.replace("\"maxRows\":", "\"maxRows\":2147483647,\"old\":");
    // Puts the span before those already there. The comma is written only if others follow,
    // because one before the closing bracket would make the file fail as bad JSON and not for its
    // span.
    const auto withSpan = [&](const QByteArray &span) {
        QByteArray bytes = valid;
        if (bytes.contains("\"spans\":[]"))
            bytes.replace("\"spans\":[]", QByteArray("\"spans\":[" + span + "]"));
        else
            bytes.replace("\"spans\":[", QByteArray("\"spans\":[" + span + ","));
        return bytes;
    };
    // Both spans start at 1, so start plus length overflows an int; a check that adds before
    // comparing could take the sum for a small or negative number.
    const QByteArray longSpan = withSpan("[1,1,2147483647,1]");
    const QByteArray tallSpan = withSpan("[1,1,1,2147483647]");
    // Formulas nested deeper than any window writes.
    const auto withFormula = [&](const QByteArray &formula) {
        QByteArray bytes = valid;
        bytes.replace("\"cells\":[", QByteArray("\"cells\":[{\"c\":1,\"r\":1,\"x\":\"" + formula + "\"},"));
        return bytes;
    };
    // The four formulas reach their depth in different ways: by parentheses, by signs in a row, by
    // a long chain of additions without any bracket, and by nested calls. Each must end in a
    // refusal, not in a stack run out.
    const QByteArray deepParentheses = withFormula(QByteArray(QByteArray(8000, '(') + "1" + QByteArray(8000, ')')));
    const QByteArray deepSigns = withFormula(QByteArray(QByteArray(100000, '-') + "1"));
    const QByteArray longChain = withFormula(QByteArray("1" + QByteArray("+1").repeated(100000)));
    const QByteArray deepSums = withFormula(QByteArray(QByteArray("SUM(").repeated(8000) + "1" + QByteArray(8000, ')')));
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut short", valid.left(valid.size() / 2)},
        {"not JSON", "SPREAD 3 binary"},
        {"other format", otherFormat},
        {"cell outside the grid", outside},
        {"missing format", badFormat},
        {"absurd size", huge},
        {"unknown cell kind", badType},
        {"2147483647 columns", widest},
        {"2147483647 rows", tallest},
        {"a span past the last column", longSpan},
        {"a span past the last row", tallSpan},
        {"a formula 8000 parentheses deep", deepParentheses},
        {"a formula of 100000 signs", deepSigns},
        {"a formula of 100000 additions", longChain},
        {"a formula of 8000 SUMs within SUMs", deepSums},
    };
    for (const Case &c : cases) {
        // A fresh grid for each case, so damage done by one file cannot hide in or spill over to
        // the next.
        Grid g;
        sample::fillSampleSheet(g);
        const QString path = dir.write(QStringLiteral("bad.ss3"), c.bytes);
        EXPECT_FALSE(g.LoadFromFile(path)) << c.name;
        EXPECT_FALSE(g.lastError().isEmpty()) << c.name;
        // Only bytes that begin like a JSON object must give the invalid-file message, the file
        // cut in half among them. For the empty one and the foreign one any message will do.
        if (c.bytes.startsWith("{")) {
            EXPECT_TRUE(g.lastError().startsWith(QStringLiteral("File di griglia non valido"))) << c.name;
        }
        expectSameGrid(good, g);
    }
    Grid g;
    // A file that does not exist is a plain failure to load, with no message checked.
    EXPECT_FALSE(g.LoadFromFile(dir.file(QStringLiteral("missing.ss3"))));
}
