#pragma once
// The grid: a rectangle of cells with the spreadsheet-like interface every window and every
// print routine uses. It holds content, formats and settings; the widget (gui/GridView)
// shows it and the print engine prints it, so owners and print routines work on this object
// alone and run without a display.
//
// Addressing follows the windows' habits: columns and rows count from 1, row 0 holds the
// column headers and column 0 the row headers. Cell settings apply to the current cell
// (Col, Row), or with BlockMode on to the block from (Col, Row) to (Col2, Row2); −1 as a
// column or row means every column or every row. A setting made on a whole column (Row −1)
// also becomes the format of rows added later, and one made on every cell (Col and Row −1)
// the format of new columns. Cells beyond MaxCols/MaxRows do not exist: writes to them are
// ignored and reads give empty values.
#include "platform/grid/Cell.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace qvr::grid {

class PrintEngine;

// A name of ordinary length, so many characters: a window shows it whole where it can, and paper
// never breaks it.
inline constexpr int kOrdinaryNameLength = 20;

// Action codes. Each one is a command run on the current cell or block.
enum Action : int {
    ActionActiveCell = 0, // make (Col, Row) the widget's current cell
    ActionDeleteCol = 4,  // delete column Col; the columns after it move left
    ActionDeleteRow = 5,  // delete row Row; the rows below move up
    ActionInsertCol = 6,  // insert an empty column before Col; the last column falls off
    ActionInsertRow = 7,  // insert an empty row before Row; the last row falls off
    ActionClearText = 12, // empty the texts of the cell or block, keeping formats
    ActionBorder = 16,    // draw the pending border on the cell or block
    ActionPrint = 32,     // print once with the print settings
};

enum PrintRange : int { PrintAll = 0, PrintPages = 3 };
enum Orientation : int { Portrait = 1, Landscape = 2 };

struct SortKey
{
    int col = 0;
    bool descending = false;
};

struct CellSpan
{
    int col = 0, row = 0, cols = 1, rows = 1;
    bool contains(int c, int r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
    bool operator==(const CellSpan &) const = default;
};

// Rows kept on one page where they fit: a printout's block, such as a matchday with its
// matches or a roster's section. The page layout breaks before or after a block, not inside
// it; only a block taller than the room left on a fresh page breaks, and each page it goes on
// on starts again with its first `headingRows` rows, in the block's own columns. Blocks may
// nest and may stand side by side. Where the columns of blocks go down the pages apart
// (PrintBlockColumnsApart), or the grid fills its pages (PrintBlocksFillPages), a block
// holding other blocks is divided between them as the pages need, and only the blocks holding
// none are kept whole (LaneRows.h). They follow the rows and columns they cover when rows or
// columns are inserted or deleted; the grid file does not keep them.
struct PrintBlock
{
    CellSpan area;
    int headingRows = 1;
    bool operator==(const PrintBlock &) const = default;
};

struct PrintSettings
{
    bool color = true;
    int type = PrintAll;
    int pageStart = 1;
    int pageEnd = 1;
    QString header;
    QString footer;
    QString jobName;
    bool grid = true;
    bool smartPrint = false;
    int orientation = Portrait;
    // The first data columns, printed again at the left of every page further across, so a
    // wide grid's continuation pages still name their rows (a player's name).
    int titleCols = 0;
    bool operator==(const PrintSettings &) const = default;
};

struct ColumnInfo
{
    double width = -1; // in characters; −1: the grid's default width
    bool hidden = false;
};

struct RowInfo
{
    double height = -1; // in points; −1: tall enough for its fonts
    bool hidden = false;
    bool pageBreak = false;
    qint32 data = 0;
};

class Grid : public QObject
{
    Q_OBJECT
public:
    explicit Grid(QObject *parent = nullptr);
    ~Grid() override;

    // --- size
    int MaxRows() const { return m_maxRows; }
    void setMaxRows(int rows);
    int MaxCols() const { return m_maxCols; }
    void setMaxCols(int cols);

    // --- addressing
    int Col() const { return m_col; }
    void setCol(int col) { m_col = col; }
    int Row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int Col2() const { return m_col2; }
    void setCol2(int col) { m_col2 = col; }
    int Row2() const { return m_row2; }
    void setRow2(int row) { m_row2 = row; }
    bool BlockMode() const { return m_blockMode; }
    void setBlockMode(bool on) { m_blockMode = on; }

    // --- cell settings: set on the current cell or block, read from the current cell
    CellType cellType() const { return anchor().fmt().type; }
    void setCellType(CellType type);
    QString Text() const { return GetText(anchorCol(), anchorRow()); }
    void setText(const QString &text);
    // The value behind the text: the number of number and check cells ("6.5", "1"), the
    // selected entry of a list cell as its index, the text otherwise.
    QString Value() const;
    void setValue(const QString &value);
    QString FontName() const;
    void setFontName(const QString &name);
    double FontSize() const;
    void setFontSize(double points);
    bool FontBold() const { return anchor().fmt().bold; }
    void setFontBold(bool on);
    bool FontItalic() const { return anchor().fmt().italic; }
    void setFontItalic(bool on);
    bool FontUnderline() const { return anchor().fmt().underline; }
    void setFontUnderline(bool on);
    int TypeHAlign() const { return anchor().fmt().hAlign; }
    void setTypeHAlign(int align);
    int TypeVAlign() const { return anchor().fmt().vAlign; }
    void setTypeVAlign(int align);
    Colour ForeColor() const { return anchor().fmt().fore; }
    void setForeColor(Colour colour);
    Colour BackColor() const { return anchor().fmt().back; }
    void setBackColor(Colour colour);
    bool Lock() const { return anchor().fmt().locked; }
    void setLock(bool locked);
    int TypeNumberDecimals() const { return anchor().fmt().decimals; }
    void setTypeNumberDecimals(int decimals);
    double TypeNumberMin() const { return anchor().fmt().minimum; }
    void setTypeNumberMin(double minimum);
    double TypeNumberMax() const { return anchor().fmt().maximum; }
    void setTypeNumberMax(double maximum);
    QStringList TypeComboBoxList() const { return anchor().fmt().list; }
    // Giving a list cell its list selects the first entry.
    void setTypeComboBoxList(const QStringList &items);
    int TypeComboBoxCurSel() const { return anchor().listIndex; }
    void setTypeComboBoxCurSel(int index);
    QString TypeButtonText() const { return anchor().fmt().buttonText; }
    void setTypeButtonText(const QString &text);
    Colour TypeButtonColor() const { return anchor().fmt().buttonColour; }
    void setTypeButtonColor(Colour colour);
    QByteArray TypePictPicture() const { return anchor().fmt().picture; }
    void setTypePictPicture(const QByteArray &encodedImage);
    bool TypePictCenter() const { return anchor().fmt().pictCenter; }
    void setTypePictCenter(bool on);
    bool TypePictMaintainScale() const { return anchor().fmt().pictMaintainScale; }
    void setTypePictMaintainScale(bool on);
    bool TypePictStretch() const { return anchor().fmt().pictStretch; }
    void setTypePictStretch(bool on);
    // A formula in A1 form ("Q2-R2", "SUM(C1:C12)"); an empty text removes it. False when
    // the text is not a formula (the cells keep what they held; lastError() says why).
    QString Formula() const;
    bool setFormula(const QString &formula);

    // Pending border, drawn by ActionBorder.
    Colour BorderColour() const { return m_borderColour; }
    void setBorderColour(Colour colour) { m_borderColour = colour; }
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style) { m_borderStyle = style; }
    int BorderSides() const { return m_borderSides; }
    void setBorderSides(int sides) { m_borderSides = sides; }

    // --- commands
    void setAction(int action);

    // Writes one cell directly, whatever the addressing state. A number is kept as a number
    // (for sorting and for the Excel file) and shown as text.
    void SetText(int col, int row, const QString &text);
    void SetText(int col, int row, int number);
    void SetText(int col, int row, double number);
    // Writes a text joined from two names, `first` + `joint` + `second` (a match's teams, joined
    // by " - "): where it is too wide for its room the screen shortens each name on its own,
    // each with its "…", so that both can be read. Any other write of the cell makes it one
    // text again; the grid file keeps the text, not its pieces.
    void SetJoinedText(int col, int row, const QString &first, const QString &joint, const QString &second);
    // The text the cell shows: formatted numbers, the selected entry of a list cell, "1" or
    // "0" for a check cell, computed formulas.
    QString GetText(int col, int row) const;
    // The cell's number: of a number, check or formula cell, of a number written into it, or
    // of its text when that reads as a number.
    std::optional<double> GetNumber(int col, int row) const;

    // Sorts the rows `row`..`row2` of the block of columns `col`..`col2` (−1: every column)
    // by the keys in order; each key compares numbers as numbers and texts without regard to
    // case, rows that tie on every key keep their order, and empty cells go last. Row headers
    // (column 0) stay where they are; a row's RowData travels with it.
    void Sort(int col, int row, int col2, int row2, const std::vector<SortKey> &keys);

    // --- rows and columns
    double ColWidth(int col) const;
    void setColWidth(int col, double characters);
    double RowHeight(int row) const;
    void setRowHeight(int row, double points);
    bool ColHidden() const;          // of column Col
    void setColHidden(bool hidden);  // Col −1: every column
    bool RowHidden() const;          // of row Row
    void setRowHidden(bool hidden);  // Row −1: every row
    bool isColHidden(int col) const;
    bool isRowHidden(int row) const;
    bool RowPageBreak() const;       // of row Row
    void setRowPageBreak(bool on);
    bool isPageBreakRow(int row) const;
    qint32 RowData(int row) const;
    void setRowData(int row, qint32 data);

    // --- spans: one cell covering a rectangle; the cells it covers show nothing
    void AddCellSpan(int col, int row, int cols, int rows);
    void RemoveCellSpan(int col, int row);
    const std::vector<CellSpan> &spans() const { return m_spans; }
    // The span that covers (col, row), if any.
    const CellSpan *spanAt(int col, int row) const;

    // --- print blocks (PrintBlock). A block with the same first cell and columns as one the
    // grid holds replaces it; the area is cut to the grid.
    void AddPrintBlock(int col, int row, int cols, int rows, int headingRows = 1);
    // Removes the blocks whose first cell is (col, row).
    void RemovePrintBlock(int col, int row);
    const std::vector<PrintBlock> &printBlocks() const { return m_printBlocks; }
    // Whether the columns of blocks standing side by side go down the pages each on its own,
    // as newspaper columns do: a block that does not fit in what is left of its column starts
    // that column on the next page while the column beside it runs on. Off, a page ends at
    // one row for every column. The lanes are the columns the blocks cover, each widened
    // leftwards to the lane before it (the first from column 1, the last to the grid's end).
    bool PrintBlockColumnsApart() const { return m_printBlockColumnsApart; }
    void setPrintBlockColumnsApart(bool on) { m_printBlockColumnsApart = on; }
    // Whether the pages are filled as far as the blocks allow, as the columns that go down
    // apart always are, while the columns share their page ends: a block holding other blocks
    // is divided between them wherever a page ends, and only the blocks holding none are kept
    // whole (LaneRows.h). Off, a page ends early rather than divide a block that would fit
    // whole on the next one.
    bool PrintBlocksFillPages() const { return m_printBlocksFillPages; }
    void setPrintBlocksFillPages(bool on) { m_printBlocksFillPages = on; }

    // --- names on paper. The columns and rows that hold names (a team's, a player's, a
    // club's), which a printout wraps inside their cells rather than widen their columns past
    // their share of the page: in a column of names (0: the row headings), a name more than
    // twice as wide as the column's middle one takes no more room than the others need, and
    // the room the page has left beside the figures; in a row of names beside figures (an
    // opponent under a matchday's grades), each takes the width the rest of its column needs.
    // A name wraps as gui/NameLines.h says, never inside a name of ordinary length
    // (kOrdinaryNameLength), and a column of names is never narrower than such a name. Texts
    // that run on over the empty cells beside them (titles, headings over a table) wrap in the
    // room those cells give wherever they are. The names follow their rows and columns when
    // rows or columns are inserted or deleted, not when rows are sorted; the grid file does not
    // keep them.
    const std::vector<int> &PrintNameCols() const { return m_printNameCols; }
    void setPrintNameCols(std::vector<int> cols) { m_printNameCols = std::move(cols); }
    const std::vector<int> &PrintNameRows() const { return m_printNameRows; }
    void setPrintNameRows(std::vector<int> rows) { m_printNameRows = std::move(rows); }

    // --- view settings (the widget, the print and the exports follow them)
    bool ReDraw() const { return m_redraw; }
    void setReDraw(bool on);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    // On while the owner reshapes the grid for a while and hides it meanwhile (a printout's
    // dressing): the view keeps showing the grid as it was when this was turned on, and
    // follows the grid again, visible or not, once it is off.
    bool FrozenView() const { return m_frozenView; }
    void setFrozenView(bool on);
    bool DisplayColHeaders() const { return m_displayColHeaders; }
    void setDisplayColHeaders(bool on);
    bool DisplayRowHeaders() const { return m_displayRowHeaders; }
    void setDisplayRowHeaders(bool on);
    bool GridShowHoriz() const { return m_gridShowHoriz; }
    void setGridShowHoriz(bool on);
    bool GridShowVert() const { return m_gridShowVert; }
    void setGridShowVert(bool on);
    bool AllowCellOverflow() const { return m_allowCellOverflow; }
    void setAllowCellOverflow(bool on);
    // 0 buttons always drawn; 4 only in the active cell's row.
    int ButtonDrawMode() const { return m_buttonDrawMode; }
    void setButtonDrawMode(int mode);
    // Locked cells refuse edits only while the grid is protected.
    bool Protect() const { return m_protect; }
    void setProtect(bool on);
    bool AutoCalc() const { return m_autoCalc; }
    void setAutoCalc(bool on);
    int ActiveCol() const { return m_activeCol; }
    int ActiveRow() const { return m_activeRow; }
    void setActiveCell(int col, int row);
    int TopRow() const { return m_topRow; }
    void setTopRow(int row);
    int LeftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    QString defaultFontName() const { return m_defaultFontName; }
    double defaultFontSize() const { return m_defaultFontSize; }
    void setDefaultFont(const QString &name, double points);
    double defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(double characters);

    // --- print settings
    const PrintSettings &printSettings() const { return m_print; }
    void setPrintSettings(const PrintSettings &settings) { m_print = settings; }
    bool PrintColor() const { return m_print.color; }
    void setPrintColor(bool on) { m_print.color = on; }
    int PrintType() const { return m_print.type; }
    void setPrintType(int type) { m_print.type = type; }
    int PrintPageStart() const { return m_print.pageStart; }
    void setPrintPageStart(int page) { m_print.pageStart = page; }
    int PrintPageEnd() const { return m_print.pageEnd; }
    void setPrintPageEnd(int page) { m_print.pageEnd = page; }
    QString PrintHeader() const { return m_print.header; }
    void setPrintHeader(const QString &text) { m_print.header = text; }
    QString PrintFooter() const { return m_print.footer; }
    void setPrintFooter(const QString &text) { m_print.footer = text; }
    QString PrintJobName() const { return m_print.jobName; }
    void setPrintJobName(const QString &name) { m_print.jobName = name; }
    bool PrintGrid() const { return m_print.grid; }
    void setPrintGrid(bool on) { m_print.grid = on; }
    bool PrintSmartPrint() const { return m_print.smartPrint; }
    void setPrintSmartPrint(bool on) { m_print.smartPrint = on; }
    int PrintOrientation() const { return m_print.orientation; }
    void setPrintOrientation(int orientation) { m_print.orientation = orientation; }
    int PrintTitleCols() const { return m_print.titleCols; }
    void setPrintTitleCols(int count) { m_print.titleCols = std::max(0, count); }

    // The engine that ActionPrint hands the grid to; none: ActionPrint does nothing and
    // reports it through lastError().
    void setPrintEngine(PrintEngine *engine) { m_printEngine = engine; }
    PrintEngine *printEngine() const { return m_printEngine; }

    // --- files. Each returns false with lastError() set when it cannot write or read.
    // HTML: a table of what the grid shows (headers when displayed, hidden rows and columns
    // left out). `append` adds the table to an existing file. `logFile`, when given,
    // receives one line about the outcome.
    bool ExportToHTML(const QString &file, bool append = false, const QString &logFile = {}) const;
    // Excel workbook with one sheet of the data cells, formats included; locked cells are
    // protected when the grid is.
    bool ExportToExcel(const QString &file, const QString &sheetName, const QString &logFile = {}) const;
    // Tab-separated text of the data cells, one line per row, in Windows-1252.
    bool SaveTabFile(const QString &file) const;
    // The whole grid (cells, formats, sizes, spans, settings), or its data alone. Loading
    // a damaged file leaves the grid as it was.
    bool SaveToFile(const QString &file, bool dataOnly = false) const;
    bool LoadFromFile(const QString &file);
    QString lastError() const { return m_lastError; }

    // --- direct access for the widget, the print engine and the exports
    const Cell &cell(int col, int row) const;
    bool exists(int col, int row) const
    {
        return col >= 0 && row >= 0 && col <= m_maxCols && row <= m_maxRows;
    }
    // Editable by the user: not static, picture or button, and not locked while protected.
    bool isEditable(int col, int row) const;
    // The label a header cell shows: its text, or the column letter / the row number.
    QString headerText(int col, int row) const;
    // Effective font of a cell.
    QString fontNameAt(int col, int row) const;
    double fontSizeAt(int col, int row) const;
    // Whether a button cell's button is drawn (ButtonDrawMode).
    bool buttonShown(int col, int row) const;
    // What a printout or an export shows of a cell: GetText, the caption of a button that
    // is drawn, nothing for pictures and check boxes; header cells give headerText.
    QString shownText(int col, int row) const;

    // The user's edits, from the widget: they go through the cell's rules (list index in
    // range, number within its bounds) and are refused when the cell is not editable.
    bool userSetText(int col, int row, const QString &text);
    bool userToggleCheck(int col, int row);
    bool userSelectListItem(int col, int row, int index);

signals:
    // Content or format of the cells from (col, row) to (col2, row2) changed.
    void cellsChanged(int col, int row, int col2, int row2);
    // Counts, sizes, spans, hidden rows or columns, view settings: redraw everything.
    void layoutChanged();
    void activeCellChanged(int col, int row);
    void scrollRequested(int topRow, int leftCol);
    void visibilityChanged(bool visible);
    void frozenViewChanged(bool on);

private:
    friend class GridFile;

    struct Range
    {
        int col1, row1, col2, row2;
        bool empty() const { return col1 > col2 || row1 > row2; }
    };
    Range target() const;
    int anchorCol() const;
    int anchorRow() const;
    const Cell &anchor() const { return cell(anchorCol(), anchorRow()); }
    Cell &at(int col, int row) { return m_cells[size_t(row) * size_t(m_maxCols + 1) + size_t(col)]; }
    const Cell &at(int col, int row) const
    {
        return m_cells[size_t(row) * size_t(m_maxCols + 1) + size_t(col)];
    }
    // Applies `change` to the format of every target cell, and to the templates of new rows
    // or columns when the target is a whole column or the whole grid.
    template <typename F> void formatTarget(F change);
    template <typename F> void contentTarget(F change);
    void setContent(Cell &cell, int col, int row, const QString &text);
    void clearContent(Cell &cell);
    Cell newCell(int col) const;
    void resize(int cols, int rows);
    void insertRow(int row);
    void deleteRow(int row);
    void insertCol(int col);
    void deleteCol(int col);
    // The print blocks and the names after rows or columns were inserted (count > 0) or
    // deleted (count < 0) at `at`, or after the grid was cut to its counts (count 0).
    void movePrintBlockRows(int at, int count);
    void movePrintBlockCols(int at, int count);
    // After rows or columns moved: `back*` tells where a cell now at a position came from,
    // `map*` where a cell of the old layout went.
    void remapFormulas(const std::function<int(int)> &backCol, const std::function<int(int)> &backRow,
                       const std::function<int(int)> &mapCol, const std::function<int(int)> &mapRow);
    void applyBorder();
    void print();
    void changed(int col, int row, int col2, int row2);
    void relayout();
    void recalc() const;
    void markFormulasDirty();

    int m_maxRows = 0;
    int m_maxCols = 0;
    std::vector<Cell> m_cells; // (maxCols + 1) × (maxRows + 1), row by row, headers included
    std::vector<ColumnInfo> m_colInfo;
    std::vector<RowInfo> m_rowInfo;
    std::vector<Cell> m_colTemplate; // format of new rows, per column
    Cell m_sheetTemplate;            // format of new columns
    std::vector<CellSpan> m_spans;
    std::vector<PrintBlock> m_printBlocks;
    bool m_printBlockColumnsApart = false;
    bool m_printBlocksFillPages = false;
    std::vector<int> m_printNameCols;
    std::vector<int> m_printNameRows;

    int m_col = 1, m_row = 1, m_col2 = 1, m_row2 = 1;
    bool m_blockMode = false;
    Colour m_borderColour = colour::Black;
    int m_borderStyle = 1;
    int m_borderSides = 0;

    bool m_redraw = true;
    bool m_visible = true;
    bool m_frozenView = false;
    bool m_displayColHeaders = true;
    bool m_displayRowHeaders = true;
    bool m_gridShowHoriz = true;
    bool m_gridShowVert = true;
    bool m_allowCellOverflow = false;
    int m_buttonDrawMode = 0;
    bool m_protect = true;
    bool m_autoCalc = true;
    int m_activeCol = 1, m_activeRow = 1;
    int m_topRow = 1, m_leftCol = 1;
    QString m_defaultFontName = QStringLiteral("Verdana");
    double m_defaultFontSize = 8;
    double m_defaultColWidth = 8;

    PrintSettings m_print;
    PrintEngine *m_printEngine = nullptr;
    mutable QString m_lastError;

    bool m_hasFormulas = false;      // some cell held a formula since the grid was emptied
    mutable bool m_formulasDirty = false;
};

} // namespace qvr::grid
