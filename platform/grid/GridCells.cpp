// Cell contents, formats, formulas, the user's edits and the actions on cells.
#include "platform/grid/Grid.h"

#include "platform/grid/Formula.h"
#include "platform/grid/PrintEngine.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace qvr::grid {

// Reads and writes cell contents, formats, formulas and borders, and runs the user's edits. Most
// property setters hand a small change to formatTarget, for how a cell looks and its type, or to
// contentTarget, for what it holds; both apply it to the range that target() gives and then report
// it through changed(). SetText and the user's edits address one cell directly instead. The
// format's type decides how a content is stored: as text, as a number or as an index into a list.
// Content changes mark formulas dirty, and GetText and GetNumber recalculate on reading when
// automatic calculation is on.
template <typename F> void Grid::formatTarget(F change)
{
    const Range range = target();
    // Cells that shared one format share the changed one too, so styling a column of a
    // large grid costs one copy of the format, not one per cell. A format only one cell holds
    // is changed in place: print routines style one cell or one short row at a time, and a
    // copy per setting would be most of their work. The formats met are few: a short list
    // finds them, and a hash takes over when a range holds many. The formats' counts of
    // cells are settled once per format at the end, not once per cell: a large block makes
    // tens of thousands of changes, and each count is shared by all the cells of a format.
    struct Changed
    {
        const CellFormat *old;
        QSharedDataPointer<CellFormat> keep; // holds the old format, so its address stays its own
        QSharedDataPointer<CellFormat> fresh;
        int cells = 0;                       // cells moved to `fresh`, not yet counted
    };
    QVarLengthArray<Changed, 8> done;
    std::unordered_map<const CellFormat *, qsizetype> index;
    // Returns the position in `done` of the entry for an old format, or -1. An empty `index` means
    // the short list is still in use, so the two ways of looking never mix.
    auto find = [&](const CellFormat *old) -> qsizetype {
        if (index.empty()) {
            for (qsizetype i = 0; i < done.size(); ++i)
                if (done[i].old == old)
                    return i;
            return -1;
        }
        const auto it = index.find(old);
        return it == index.end() ? -1 : it->second;
    };
    // Cells side by side mostly share their format: the last one changed is remembered.
    const CellFormat *lastOld = nullptr;
    qsizetype last = -1;
    auto apply = [&](Cell &cell) {
        const CellFormat *old = cell.format.constData();
        if (old != lastOld) {
            // A count of 1 means this cell is the sole holder, so data() hands out the object
            // itself without a copy. A format already in `done` can't come this way: `keep` adds a
            // count and none is taken off before the end.
            if (old->ref.loadRelaxed() == 1) {
                change(*cell.format.data());
                return;
            }
            qsizetype i = find(old);
            if (i < 0) {
                // The copy starts with a count of its own, and `fresh` is its one holder while
                // change() runs, so the dereference doesn't copy it again. The entry must be
                // appended before the cell lets go of the old format.
                QSharedDataPointer<CellFormat> fresh(new CellFormat(*old));
                change(*fresh);
                done.append(Changed{old, cell.format, fresh});
                i = done.size() - 1;
                // The ninth format fills the hash with all nine entries; from the tenth on, each
                // new one is added singly. The hash stores positions rather than pointers to
                // entries, because `done` may move its entries when it grows.
                if (!index.empty())
                    index.emplace(old, i);
                else if (done.size() > 8)
                    for (qsizetype k = 0; k < done.size(); ++k)
                        index.emplace(done[k].old, k);
            }
            lastOld = old;
            last = i;
        }
        // Swapped without counting: the counts follow below.
        (void)cell.format.take();
        // Adopting takes over a count without adding one, so until the loop at the end the cell
        // holds a reference that isn't counted yet. Nothing may copy or release these formats
        // through a path that trusts the counts before then. constData avoids a detach, which
        // would give the cell a different object.
        cell.format = QSharedDataPointer<CellFormat>(const_cast<CellFormat *>(done[last].fresh.constData()),
                                                     QAdoptSharedDataTag{});
        ++done[last].cells;
    };
    if (!range.empty())
        for (int r = range.row1; r <= range.row2; ++r)
            for (int c = range.col1; c <= range.col2; ++c)
                apply(at(c, r));

    // A block that spans all rows also changes the templates of its columns, and one that spans
    // all rows and columns the sheet's template too. With m_row at -1 and columns 2 to 4,
    // templates 2, 3 and 4 follow the cells.
    const bool allRows = m_row == -1 || (m_blockMode && m_row2 == -1);
    const bool allCols = m_col == -1 || (m_blockMode && m_col2 == -1);
    if (allRows && range.col1 <= range.col2)
        for (int c = range.col1; c <= range.col2; ++c)
            apply(m_colTemplate[size_t(c)]);
    if (allRows && allCols)
        apply(m_sheetTemplate);
    // Each old format is still held by its entry, so none reaches zero here. (Read through
    // constData: the other accessors would copy a shared format first.)
    for (const Changed &c : done) {
        // Take a format held by 5 cells, of which 3 change. `keep` makes the old count 6 and the
        // fresh one starts at 1; here they become 3 and 4, and once `done` goes out of scope 2 and
        // 3, the cells that hold each. If all 5 change, the old count drops to 1 and the format is
        // freed with its entry.
        c.fresh.constData()->ref.fetchAndAddRelaxed(c.cells);
        c.keep.constData()->ref.fetchAndAddRelaxed(-c.cells);
    }
    if (!range.empty())
        changed(range.col1, range.row1, range.col2, range.row2);
}

// Runs the change on each cell of the target range, row by row, and passes the cell's own column
// and row. An empty range leaves everything as it was, without marking formulas or reporting a
// change.
template <typename F> void Grid::contentTarget(F change)
{
    const Range range = target();
    if (range.empty())
        return;
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c)
            change(at(c, r), c, r);
    markFormulasDirty();
    changed(range.col1, range.row1, range.col2, range.row2);
}

// ---------------------------------------------------------------- content

void Grid::clearContent(Cell &cell)
{
    // Only the content goes; the format stays and decides what empty means. A combo box ends with
    // no item chosen, a check box with the number 0 rather than no number.
    cell.text.clear();
    cell.jointAt = -1;
    cell.jointLength = 0;
    cell.number.reset();
    cell.formula.reset();
    cell.formulaValue.reset();
    if (cell.fmt().type == CellType::ComboBox)
        cell.listIndex = -1;
    else if (cell.fmt().type == CellType::CheckBox)
        cell.number = 0;
}

// The old content is dropped before the new one is read, so a cell never keeps a formula or number
// beside a text set here. The cell's type must be set beforehand, since it picks the way the text
// is read.
void Grid::setContent(Cell &cell, int col, int row, const QString &text)
{
    Q_UNUSED(col);
    Q_UNUSED(row);
    cell.formula.reset();
    cell.formulaValue.reset();
    cell.number.reset();
    cell.text.clear();
    cell.jointAt = -1;
    cell.jointLength = 0;
    switch (cell.fmt().type) {
    case CellType::Number:
    case CellType::Integer:
        cell.number = parseNumber(text);
        if (!cell.number)
            cell.text = text; // kept as written, shown as it is
        break;
    case CellType::CheckBox: {
        const QString t = text.trimmed();
        // "TRUE", " true " and any text that parses to a number other than 0 tick the box; the
        // rest, an empty text included, clears it.
        const bool on = t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0
                        || (parseNumber(t).value_or(0) != 0);
        cell.number = on ? 1 : 0;
        break;
    }
    case CellType::ComboBox: {
        const QStringList &list = cell.fmt().list;
        // The text is matched against the items without regard to case, and the first of two equal
        // items wins. A text that matches none leaves -1, and the text itself isn't kept.
        cell.listIndex = -1;
        for (int i = 0; i < list.size(); ++i)
            if (list[i].compare(text, Qt::CaseInsensitive) == 0) {
                cell.listIndex = i;
                break;
            }
        break;
    }
    default:
        cell.text = text;
    }
}

void Grid::setText(const QString &text)
{
    contentTarget([&](Cell &cell, int c, int r) { setContent(cell, c, r, text); });
}

void Grid::SetText(int col, int row, const QString &text)
{
    if (!exists(col, row))
        return;
    setContent(at(col, row), col, row, text);
    markFormulasDirty();
    changed(col, row, col, row);
}

void Grid::SetJoinedText(int col, int row, const QString &first, const QString &joint, const QString &second)
{
    if (!exists(col, row))
        return;
    Cell &cell = at(col, row);
    // The pieces are stored as one text, and the position is noted after setContent, which resets
    // it. "AB", "-" and "C" give "ABC" with the joint between: jointAt 2 and jointLength 1. In a
    // number cell whose text parses, cell.text is empty, the sizes differ and no joint is
    // recorded.
    setContent(cell, col, row, first + joint + second);
    // Only a text shown as written is drawn in its pieces.
    if (cell.text.size() == first.size() + joint.size() + second.size()) {
        cell.jointAt = int(first.size());
        cell.jointLength = int(joint.size());
    }
    markFormulasDirty();
    changed(col, row, col, row);
}

void Grid::SetText(int col, int row, int number)
{
    SetText(col, row, double(number));
}

void Grid::SetText(int col, int row, double number)
{
    if (!exists(col, row))
        return;
    Cell &cell = at(col, row);
    switch (cell.fmt().type) {
    // These two kinds go through the text form, so a check box turns any number other than 0 into
    // 1, and a combo box looks for an item that reads like the number. It isn't taken as a list
    // index; setValue does that.
    case CellType::CheckBox:
    case CellType::ComboBox:
        setContent(cell, col, row, numberText(number));
        break;
    default:
        cell.formula.reset();
        cell.formulaValue.reset();
        cell.text.clear();
        cell.number = number;
    }
    markFormulasDirty();
    changed(col, row, col, row);
}

QString Grid::GetText(int col, int row) const
{
    if (!exists(col, row))
        return {};
    const Cell &cell = at(col, row);
    const CellFormat &f = cell.fmt();
    std::optional<double> number = cell.number;
    // A formula's result replaces the stored number. With automatic calculation off, the last
    // computed value is returned even if the cells it reads have changed since; a formula with no
    // value yet gives an empty text.
    if (cell.formula) {
        if (m_formulasDirty && m_autoCalc)
            recalc();
        number = cell.formulaValue;
        if (!number)
            return {};
    }
    switch (f.type) {
    case CellType::Number:
        // A number cell has no number when its text couldn't be parsed; the text is then returned
        // as it was written.
        return number ? numberText(*number, f.decimals) : cell.text;
    case CellType::Integer:
        return number ? QString::number(std::llround(*number)) : cell.text;
    case CellType::CheckBox:
        return number && *number != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case CellType::ComboBox:
        // The index is checked against the present list, since the list belongs to the format and
        // the index to the cell, and they change separately.
        return cell.listIndex >= 0 && cell.listIndex < f.list.size() ? f.list[cell.listIndex] : QString();
    default:
        return number ? numberText(*number) : cell.text;
    }
}

std::optional<double> Grid::GetNumber(int col, int row) const
{
    if (!exists(col, row))
        return std::nullopt;
    const Cell &cell = at(col, row);
    if (cell.formula) {
        if (m_formulasDirty && m_autoCalc)
            recalc();
        return cell.formulaValue;
    }
    if (cell.number)
        return cell.number;
    // A chosen item has no numeric value here, even when its text reads as a number. Other cells
    // without a number have their text parsed.
    if (cell.fmt().type == CellType::ComboBox)
        return std::nullopt;
    return parseNumber(cell.text);
}

QString Grid::Value() const
{
    const int c = anchorCol(), r = anchorRow();
    // The local name hides the member function, hence the explicit this.
    const Cell &cell = this->cell(c, r);
    switch (cell.fmt().type) {
    case CellType::Number:
    case CellType::Integer:
    case CellType::CheckBox: {
        const auto n = GetNumber(c, r);
        if (cell.fmt().type == CellType::CheckBox)
            return n && *n != 0 ? QStringLiteral("1") : QStringLiteral("0");
        // Up to 15 significant digits, not the decimals of the format: 1.23456 in a cell with two
        // decimals comes back whole here, while GetText passes those decimals to numberText.
        return n ? QString::number(*n, 'g', 15) : QString();
    }
    case CellType::ComboBox:
        return QString::number(cell.listIndex);
    default:
        return GetText(c, r);
    }
}

void Grid::setValue(const QString &value)
{
    contentTarget([&](Cell &cell, int c, int r) {
        if (cell.fmt().type == CellType::ComboBox) {
            const int index = value.trimmed().toInt();
            // Here the value is the item's index, the same form that Value() returns for a combo
            // box, and an index outside the list means no choice.
            cell.listIndex = index >= 0 && index < cell.fmt().list.size() ? index : -1;
            cell.formula.reset();
        } else {
            setContent(cell, c, r, value);
        }
    });
}

QString Grid::Formula() const
{
    const Cell &c = anchor();
    // The expression is shared by a block, so its text is written out for the anchor's position.
    return c.formula ? c.formula->text(anchorCol(), anchorRow()) : QString();
}

bool Grid::setFormula(const QString &formula)
{
    const Range range = target();
    if (range.empty())
        return true;
    // An empty formula removes the one in place. Text and number aren't touched: a cell that had a
    // formula is left empty, one with plain content keeps it.
    if (formula.trimmed().isEmpty()) {
        contentTarget([](Cell &cell, int, int) {
            cell.formula.reset();
            cell.formulaValue.reset();
        });
        return true;
    }
    // Parse once for the anchor cell; every other cell of the block gets the same
    // relative formula, as a formula filled down a column in a spreadsheet.
    QString error;
    // Parsing comes before any cell is touched, so a formula that fails leaves the block
    // unchanged, with the reason in m_lastError.
    auto expr = FormulaExpr::parse(formula, range.col1, range.row1, &error);
    if (!expr) {
        m_lastError = QStringLiteral("Formula non valida \"%1\": %2").arg(formula, error);
        return false;
    }
    // One immutable expression serves all the cells, each evaluating it at its own column and row.
    std::shared_ptr<const FormulaExpr> shared = expr;
    contentTarget([&](Cell &cell, int, int) {
        cell.text.clear();
        cell.number.reset();
        cell.formula = shared;
        cell.formulaValue.reset();
    });
    // contentTarget can't mark the first formula of a grid as dirty, because markFormulasDirty
    // does nothing until this flag is set; so both flags are set here.
    m_hasFormulas = true;
    m_formulasDirty = true;
    // Cells anywhere may depend on the block, so the whole data area is reported, not just the
    // range.
    if (m_autoCalc)
        changed(1, 1, m_maxCols, m_maxRows);
    return true;
}

void Grid::markFormulasDirty()
{
    // Without formulas there is nothing to recalculate, and reads skip recalc().
    if (m_hasFormulas)
        m_formulasDirty = true;
}

// Const because the reading methods call it; it updates the cached results and the dirty flag.
// Each formula is evaluated at most once per pass: one needed early by another is marked Done and
// reused when the loop reaches it.
void Grid::recalc() const
{
    m_formulasDirty = false;
    // Depth-first over formula cells; a cell met again while it is being computed (a
    // circular reference) reads 0.
    enum State : char { Pending, Busy, Done };
    std::vector<char> state(m_cells.size(), Pending);
    std::function<double(int, int)> valueAt = [&](int c, int r) -> double {
        if (!exists(c, r))
            return 0;
        const Cell &cell = at(c, r);
        if (!cell.formula) {
            if (cell.number)
                return *cell.number;
            if (cell.fmt().type == CellType::ComboBox)
                return 0;
            return parseNumber(cell.text).value_or(0);
        }
        // One state per cell, with row and column 0 counted in, hence the width of m_maxCols + 1:
        // with 10 columns, column 3 of row 2 is at 25. The reference stays valid through the
        // recursion because the vector isn't resized.
        char &s = state[size_t(r) * size_t(m_maxCols + 1) + size_t(c)];
        // If A is B+1 and B is A+1 and the loop meets A first, B reads 0 for A and gets 1, then A
        // gets 2. The results of a circle thus depend on the order of the loop, but the recursion
        // ends.
        if (s == Busy)
            return 0;
        if (s == Pending) {
            s = Busy;
            cell.formulaValue = cell.formula->evaluate(c, r, valueAt);
            s = Done;
        }
        return cell.formulaValue.value_or(0);
    };
    for (int r = 0; r <= m_maxRows; ++r)
        for (int c = 0; c <= m_maxCols; ++c)
            if (at(c, r).formula)
                valueAt(c, r);
}

void Grid::setAutoCalc(bool on)
{
    m_autoCalc = on;
    // Changes made while calculation was off only left the flag set; this catches up on them and
    // reports the data area.
    if (on && m_formulasDirty) {
        recalc();
        changed(1, 1, m_maxCols, m_maxRows);
    }
}

// ---------------------------------------------------------------- formats

void Grid::setCellType(CellType type)
{
    formatTarget([&](CellFormat &f) { f.type = type; });
    // A cell keeps its value across a change of kind where the new kind can hold it.
    contentTarget([&](Cell &cell, int, int) {
        // "12" in a text cell becomes the number 12 and its text is cleared. A text that doesn't
        // parse is kept, and GetText goes on returning it.
        if (type == CellType::Number || type == CellType::Integer) {
            if (!cell.number && !cell.formula && !cell.text.isEmpty()) {
                if (const auto n = parseNumber(cell.text)) {
                    cell.number = n;
                    cell.text.clear();
                }
            }
        } else if (type == CellType::CheckBox) {
            // A check box holds just 0 or 1: 5 becomes 1, and no number becomes 0.
            if (!cell.number || (*cell.number != 0 && *cell.number != 1))
                cell.number = cell.number.value_or(0) != 0 ? 1 : 0;
        } else if (type == CellType::ComboBox) {
            if (cell.listIndex >= cell.fmt().list.size())
                cell.listIndex = -1;
        }
    });
}

QString Grid::FontName() const
{
    return fontNameAt(anchorCol(), anchorRow());
}

void Grid::setFontName(const QString &name)
{
    formatTarget([&](CellFormat &f) { f.fontName = name; });
}

double Grid::FontSize() const
{
    return fontSizeAt(anchorCol(), anchorRow());
}

void Grid::setFontSize(double points)
{
    formatTarget([&](CellFormat &f) { f.fontSize = points; });
    relayout(); // rows without a height of their own grow with their fonts
}

void Grid::setFontBold(bool on) { formatTarget([&](CellFormat &f) { f.bold = on; }); }
void Grid::setFontItalic(bool on) { formatTarget([&](CellFormat &f) { f.italic = on; }); }
void Grid::setFontUnderline(bool on) { formatTarget([&](CellFormat &f) { f.underline = on; }); }
void Grid::setTypeHAlign(int align) { formatTarget([&](CellFormat &f) { f.hAlign = align; }); }
void Grid::setTypeVAlign(int align) { formatTarget([&](CellFormat &f) { f.vAlign = align; }); }
// Colours keep their low 24 bits, so 0x80123456 is stored as 0x123456.
void Grid::setForeColor(Colour colour) { formatTarget([&](CellFormat &f) { f.fore = colour & 0xFFFFFF; }); }
void Grid::setBackColor(Colour colour) { formatTarget([&](CellFormat &f) { f.back = colour & 0xFFFFFF; }); }
void Grid::setLock(bool locked) { formatTarget([&](CellFormat &f) { f.locked = locked; }); }
// Clamped to 0..14: 20 becomes 14 and -1 becomes 0.
void Grid::setTypeNumberDecimals(int decimals) { formatTarget([&](CellFormat &f) { f.decimals = std::clamp(decimals, 0, 14); }); }
void Grid::setTypeNumberMin(double minimum) { formatTarget([&](CellFormat &f) { f.minimum = minimum; }); }
void Grid::setTypeNumberMax(double maximum) { formatTarget([&](CellFormat &f) { f.maximum = maximum; }); }
void Grid::setTypeButtonText(const QString &text) { formatTarget([&](CellFormat &f) { f.buttonText = text; }); }
void Grid::setTypeButtonColor(Colour colour) { formatTarget([&](CellFormat &f) { f.buttonColour = colour & 0xFFFFFF; }); }
void Grid::setTypePictCenter(bool on) { formatTarget([&](CellFormat &f) { f.pictCenter = on; }); }
void Grid::setTypePictMaintainScale(bool on) { formatTarget([&](CellFormat &f) { f.pictMaintainScale = on; }); }
void Grid::setTypePictStretch(bool on) { formatTarget([&](CellFormat &f) { f.pictStretch = on; }); }

void Grid::setTypePictPicture(const QByteArray &encodedImage)
{
    formatTarget([&](CellFormat &f) { f.picture = encodedImage; });
}

void Grid::setTypeComboBoxList(const QStringList &items)
{
    formatTarget([&](CellFormat &f) { f.list = items; });
    // A new list chooses its first item in each cell and drops the earlier choice, so a selection
    // must be set after the list.
    contentTarget([&](Cell &cell, int, int) { cell.listIndex = items.isEmpty() ? -1 : 0; });
}

void Grid::setTypeComboBoxCurSel(int index)
{
    contentTarget([&](Cell &cell, int, int) {
        // Checked per cell, since the cells of a range may have different lists; the same index
        // can choose an item in one and nothing in another.
        cell.listIndex = index >= 0 && index < cell.fmt().list.size() ? index : -1;
    });
}

// An empty name in the format means the grid's default, and so does a size of 0 or less in
// fontSizeAt. Such cells follow a later setDefaultFont without being changed.
QString Grid::fontNameAt(int col, int row) const
{
    const QString &name = cell(col, row).fmt().fontName;
    return name.isEmpty() ? m_defaultFontName : name;
}

double Grid::fontSizeAt(int col, int row) const
{
    const double size = cell(col, row).fmt().fontSize;
    return size > 0 ? size : m_defaultFontSize;
}

void Grid::setDefaultFont(const QString &name, double points)
{
    m_defaultFontName = name;
    // A size that isn't positive keeps the present default, so the name can be changed alone.
    m_defaultFontSize = points > 0 ? points : m_defaultFontSize;
    relayout();
}

void Grid::setDefaultColWidth(double characters)
{
    m_defaultColWidth = std::max(0.0, characters);
    relayout();
}

// ---------------------------------------------------------------- actions

void Grid::setAction(int action)
{
    switch (action) {
    case ActionActiveCell:
        setActiveCell(anchorCol(), anchorRow());
        break;
    // Column and row actions pass the current m_col or m_row as it stands, whereas clearing and
    // borders work on the whole target range.
    case ActionDeleteCol:
        deleteCol(m_col);
        break;
    case ActionDeleteRow:
        deleteRow(m_row);
        break;
    case ActionInsertCol:
        insertCol(m_col);
        break;
    case ActionInsertRow:
        insertRow(m_row);
        break;
    case ActionClearText:
        contentTarget([&](Cell &cell, int, int) { clearContent(cell); });
        break;
    case ActionBorder:
        applyBorder();
        break;
    case ActionPrint:
        print();
        break;
    default:
        break;
    }
}

void Grid::applyBorder()
{
    const Range range = target();
    if (range.empty())
        return;
    const Border border{m_borderStyle, m_borderColour & 0xFFFFFF};
    auto set = [&](int c, int r, int side) {
        // side: 0 left, 1 right, 2 top, 3 bottom
        Cell &cell = at(c, r);
        // Comparing first means edit() is called only for a cell whose border really changes.
        if (cell.fmt().borders[size_t(side)] != border)
            cell.edit().borders[size_t(side)] = border;
    };
    for (int r = range.row1; r <= range.row2; ++r) {
        for (int c = range.col1; c <= range.col2; ++c) {
            if (m_borderSides & SideLeft)
                set(c, r, 0);
            if (m_borderSides & SideRight)
                set(c, r, 1);
            if (m_borderSides & SideTop)
                set(c, r, 2);
            if (m_borderSides & SideBottom)
                set(c, r, 3);
            // The outline touches just the cells on the rim, each on its outer side. In columns 2
            // to 4 and rows 1 to 3, the cell at column 2, row 1 gets left and top, the middle one
            // nothing; a range of one cell gets all four sides.
            if (m_borderSides & SideOutline) {
                if (c == range.col1)
                    set(c, r, 0);
                if (c == range.col2)
                    set(c, r, 1);
                if (r == range.row1)
                    set(c, r, 2);
                if (r == range.row2)
                    set(c, r, 3);
            }
        }
    }
    changed(range.col1, range.row1, range.col2, range.row2);
}

void Grid::print()
{
    if (!m_printEngine) {
        m_lastError = QStringLiteral("Nessuna stampante disponibile per la griglia.");
        return;
    }
    m_printEngine->print(*this);
}

// ---------------------------------------------------------------- the user's edits

bool Grid::userSetText(int col, int row, const QString &text)
{
    // A refused edit returns false before the cell is changed, so the old value stays.
    if (!isEditable(col, row))
        return false;
    Cell &cell = at(col, row);
    const CellFormat &f = cell.fmt();
    switch (f.type) {
    case CellType::Number:
    case CellType::Integer: {
        // Blank input empties a number cell and counts as a successful edit, without a check
        // against the minimum and maximum.
        if (text.trimmed().isEmpty()) {
            clearContent(cell);
            break;
        }
        auto n = parseNumber(text);
        if (!n || *n < f.minimum || *n > f.maximum)
            return false;
        // An integer cell refuses 3.5 rather than rounding it.
        if (f.type == CellType::Integer && *n != std::floor(*n))
            return false;
        cell.text.clear();
        // Rounded to the decimals of the format, so the stored number is the one shown: 2.37 with
        // one decimal becomes 23.7, then 24, then 2.4.
        cell.number = f.type == CellType::Integer ? *n : std::round(*n * std::pow(10.0, f.decimals))
                                                                 / std::pow(10.0, f.decimals);
        break;
    }
    case CellType::CheckBox:
    case CellType::ComboBox:
        return false; // toggled or chosen, not typed
    default:
        cell.text = text;
        cell.number.reset();
    }
    markFormulasDirty();
    changed(col, row, col, row);
    return true;
}

bool Grid::userToggleCheck(int col, int row)
{
    if (!isEditable(col, row) || at(col, row).fmt().type != CellType::CheckBox)
        return false;
    Cell &cell = at(col, row);
    // A box that has no number yet counts as off, so its first toggle ticks it.
    cell.number = cell.number.value_or(0) != 0 ? 0 : 1;
    markFormulasDirty();
    changed(col, row, col, row);
    return true;
}

bool Grid::userSelectListItem(int col, int row, int index)
{
    if (!isEditable(col, row) || at(col, row).fmt().type != CellType::ComboBox)
        return false;
    Cell &cell = at(col, row);
    if (index < 0 || index >= cell.fmt().list.size())
        return false;
    // Formulas aren't marked dirty, because recalc() doesn't read the list index.
    cell.listIndex = index;
    changed(col, row, col, row);
    return true;
}

} // namespace qvr::grid
