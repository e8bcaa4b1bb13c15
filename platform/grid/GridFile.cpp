/*
 * Writes a Grid out as JSON text and builds one back from it, with SaveToFile and LoadFromFile
 * joining both directions to the disk. Saving gives each distinct format a number the first time
 * it is met, and cells and templates refer to it by that number; the format table is therefore
 * written after the cells, which the sorted keys also require. Loading runs the other way: bytes
 * become a JSON document, then a vector of formats and one of parsed cells, then a separate Grid
 * whose members are moved into the target at the end. Each failure returns before that move. A
 * data-only file carries only sizes and contents, so the formats come from the grid that receives
 * it.
 */
#include "platform/grid/GridFile.h"

#include "platform/fs/SaveFile.h"
#include "platform/grid/Formula.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridJsonText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QSaveFile>

#include <unordered_map>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// Stored under "format" and compared exactly on loading, so changing this text makes the files
// already saved unreadable.
const QString kFormatName = QStringLiteral("quorvane-grid");
// Loading refuses a number above this one and accepts equal or lower ones; a file without a
// version reads as 0 and passes. A change to the layout has to keep older files readable or handle
// them by their number.
constexpr int kVersion = 1;
// The grid is made whole, about a hundred bytes a cell, before a cell of the file is read, so a
// file of a few bytes can ask for gigabytes. The largest grid the program saves is a statistics
// query's result, at most 50,000 rows of 34 columns (1.75 million cells): a file asking for
// more is damaged.
constexpr qint64 kMaxCells = 2'000'000;

// Each key left out here relies on formatFromJson falling back to the same value: false for the
// flags, empty for texts, list and picture, 0 for the font size. Changing a fallback there changes
// what existing files mean. The order is by character code, where capitals come before small
// letters, so "pictStretch" stands before "picture".
void writeFormat(JsonText &json, const CellFormat &f)
{
    // Keys in sorted order; the optional ones are left out at their default.
    json.beginObject();
    json.key("back");
    json.integer(f.back);
    if (f.bold) {
        json.key("bold");
        json.boolean(true);
    }
    json.key("borders");
    json.beginArray();
    // A border is known only by its place in the array, so plain ones are written too; leaving one
    // out would shift the others to the wrong side.
    for (const Border &b : f.borders) {
        json.beginArray();
        json.integer(b.style);
        json.integer(b.colour);
        json.endArray();
    }
    json.endArray();
    if (!f.buttonText.isEmpty()) {
        json.key("button");
        json.string(f.buttonText);
    }
    json.key("buttonColour");
    json.integer(f.buttonColour);
    json.key("decimals");
    json.integer(f.decimals);
    if (!f.fontName.isEmpty()) {
        json.key("font");
        json.string(f.fontName);
    }
    json.key("fore");
    json.integer(f.fore);
    json.key("h");
    json.integer(f.hAlign);
    if (f.italic) {
        json.key("italic");
        json.boolean(true);
    }
    if (!f.list.isEmpty()) {
        json.key("list");
        json.beginArray();
        for (const QString &item : f.list)
            json.string(item);
        json.endArray();
    }
    if (f.locked) {
        json.key("locked");
        json.boolean(true);
    }
    json.key("max");
    json.number(f.maximum);
    json.key("min");
    json.number(f.minimum);
    json.key("pictCenter");
    json.boolean(f.pictCenter);
    json.key("pictScale");
    json.boolean(f.pictMaintainScale);
    json.key("pictStretch");
    json.boolean(f.pictStretch);
    if (!f.picture.isEmpty()) {
        json.key("picture");
        // JSON strings hold text, not raw bytes, so the picture travels as Base64 and is decoded
        // again in formatFromJson.
        json.string(QString::fromLatin1(f.picture.toBase64()));
    }
    if (f.fontSize > 0) {
        json.key("size");
        json.number(f.fontSize);
    }
    json.key("type");
    json.integer(int(f.type));
    if (f.underline) {
        json.key("underline");
        json.boolean(true);
    }
    json.key("v");
    json.integer(f.vAlign);
    json.endObject();
}

// Expects a freshly made format: list items are appended to what is there, and a missing minimum,
// maximum or button colour keeps the value f already has. Other missing keys get the fallback
// given on their line. False comes back only for a value that is not an object or for an
// unaccepted type, and load then refuses the whole file.
bool formatFromJson(const QJsonValue &value, CellFormat &f)
{
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    const int type = o[QStringLiteral("type")].toInt(1);
    // The number is cast to the enum only after it matches a listed code, so 4, 6 or 11 fails
    // here. A new cell type has to be added to this list, or files that use it will not load.
    switch (type) {
    case 1: case 2: case 3: case 5: case 7: case 8: case 9: case 10:
        f.type = CellType(type);
        break;
    default:
        return false;
    }
    f.hAlign = o[QStringLiteral("h")].toInt();
    f.vAlign = o[QStringLiteral("v")].toInt(AlignVCenter);
    f.fontName = o[QStringLiteral("font")].toString();
    f.fontSize = o[QStringLiteral("size")].toDouble();
    f.bold = o[QStringLiteral("bold")].toBool();
    f.italic = o[QStringLiteral("italic")].toBool();
    f.underline = o[QStringLiteral("underline")].toBool();
    // Colours keep their low 24 bits, so 0x12345678 is read as 0x345678. A missing text colour
    // becomes 0 and a missing background 0xFFFFFF.
    f.fore = Colour(o[QStringLiteral("fore")].toInteger()) & 0xFFFFFF;
    f.back = Colour(o[QStringLiteral("back")].toInteger(0xFFFFFF)) & 0xFFFFFF;
    f.locked = o[QStringLiteral("locked")].toBool();
    // Out-of-range values are pulled in, not refused: 20 becomes 14 and -3 becomes 0. A missing
    // key gives 2.
    f.decimals = std::clamp(o[QStringLiteral("decimals")].toInt(2), 0, 14);
    f.minimum = o[QStringLiteral("min")].toDouble(f.minimum);
    f.maximum = o[QStringLiteral("max")].toDouble(f.maximum);
    for (const QJsonValue &item : o[QStringLiteral("list")].toArray())
        f.list << item.toString();
    f.buttonText = o[QStringLiteral("button")].toString();
    f.buttonColour = Colour(o[QStringLiteral("buttonColour")].toInteger(f.buttonColour)) & 0xFFFFFF;
    f.picture = QByteArray::fromBase64(o[QStringLiteral("picture")].toString().toLatin1());
    f.pictCenter = o[QStringLiteral("pictCenter")].toBool(true);
    f.pictMaintainScale = o[QStringLiteral("pictScale")].toBool(true);
    f.pictStretch = o[QStringLiteral("pictStretch")].toBool(false);
    const QJsonArray borders = o[QStringLiteral("borders")].toArray();
    // Reads at most four borders, and a shorter array leaves the remaining ones at their defaults.
    // An entry that is not an array reads as style 0, colour 0.
    for (int s = 0; s < 4 && s < borders.size(); ++s) {
        const QJsonArray b = borders[s].toArray();
        f.borders[size_t(s)] = Border{b[0].toInt(), Colour(b[1].toInteger()) & 0xFFFFFF};
    }
    return true;
}

// One cell as read from the file, kept apart because the grid it belongs to is built only once the
// whole list has been checked.
struct LoadedCell
{
    int col = 0, row = 0;
    // Position in the file's format table; -1 means the cell names no format and keeps the one it
    // gets when the new grid is built.
    int format = -1;
    QString text;
    std::optional<double> number;
    int listIndex = -1;
    std::shared_ptr<FormulaExpr> formula;
};

// The result is false on every path, so a caller can report and leave in one return statement. A
// null error pointer just drops the message.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = QStringLiteral("File di griglia non valido: %1").arg(why);
    return false;
}

} // namespace THIS_FILE
} // namespace

// With dataOnly the formats, templates, column and row settings, spans, print settings and view
// are all left out. What remains is the sizes, the cells with content, and the keys load needs to
// recognise the file.
QByteArray GridFile::save(const Grid &grid, bool dataOnly)
{
    // Formats are written once per distinct value, not once per cell that holds a copy of
    // its own: a grid restyled cell by cell (a role colour on each of 600 rows) repeats a few
    // formats thousands of times. They are numbered in the order met: the sheet's, the
    // columns', then the cells' row by row.
    std::unordered_map<const CellFormat *, int> index;
    // Maps a hash of a format to its place in distinct, and may hold several places under one
    // hash.
    QMultiHash<size_t, int> byValue;
    // Borrowed pointers into the grid's own formats, valid because the grid is const here and
    // outlives the call. The order of this vector is the numbering used in the file.
    std::vector<const CellFormat *> distinct;
    // Looks a format up by address first, which settles cells that share one format object. If the
    // address is new, it compares by value. So 600 cells with separate but equal copies miss the
    // first lookup 600 times, yet all get the same number and add one entry to distinct.
    auto formatIndex = [&](const Cell &cell) {
        const CellFormat *f = cell.format.constData();
        auto it = index.find(f);
        if (it != index.end())
            return it->second;
        // Only some of the fields go into the hash. Formats that differ just in font name land on
        // the same key and are told apart by the full comparison below. A field added here must be
        // one that comparison also looks at, otherwise equal formats could get two numbers.
        const size_t key = qHashMulti(0, int(f->type), f->hAlign, f->fore, f->back, f->bold, f->locked, f->decimals,
                                      f->list.size());
        int found = -1;
        // Entries with equal keys lie next to each other in a QMultiHash, so the walk can stop at
        // the first different key.
        for (auto h = byValue.constFind(key); h != byValue.cend() && h.key() == key; ++h)
            if (*distinct[size_t(h.value())] == *f) {
                found = h.value();
                break;
            }
        if (found < 0) {
            found = int(distinct.size());
            distinct.push_back(f);
            byValue.insert(key, found);
        }
        // The address is remembered even when the format was matched by value, so the next cell
        // sharing this object skips the comparison.
        index.emplace(f, found);
        return found;
    };
    int sheetTemplate = -1;
    std::vector<int> colTemplates;
    // The sheet's format is the first one numbered, so it is always 0. A column sharing or
    // equalling it gets 0 as well, and the first column that differs gets 1.
    if (!dataOnly) {
        sheetTemplate = formatIndex(grid.m_sheetTemplate);
        for (const Cell &t : grid.m_colTemplate)
            colTemplates.push_back(formatIndex(t));
    }

    // The keys of every object are written in sorted order.
    JsonText json(qsizetype(grid.m_cells.size()) * 24 + 4096);
    json.beginObject();
    json.key("cells");
    json.beginArray();
    // The maxima are the highest indexes, not counts, so both loops include them: maxRows 10 and
    // maxCols 3 give 11 by 4, or 44 cells.
    for (int r = 0; r <= grid.m_maxRows; ++r) {
        for (int c = 0; c <= grid.m_maxCols; ++c) {
            const Cell &cell = grid.at(c, r);
            // The number is tested for being present, not for being nonzero, so a cell holding 0
            // is still written.
            const bool hasContent = !cell.text.isEmpty() || cell.number || cell.listIndex != -1 || cell.formula;
            // Compares addresses, which is cheap for each cell. A cell with a separate copy equal
            // to its column's format counts as having its own; that costs an extra entry in the
            // file but no extra format, since formatIndex finds the equal one.
            const bool ownFormat = !dataOnly && cell.format.constData() != grid.m_colTemplate[size_t(c)].format.constData();
            if (!hasContent && !ownFormat)
                continue;
            json.beginObject();
            json.key("c");
            json.integer(c);
            if (ownFormat) {
                json.key("f");
                json.integer(formatIndex(cell));
            }
            if (cell.listIndex != -1) {
                json.key("i");
                json.integer(cell.listIndex);
            }
            if (cell.number) {
                json.key("n");
                json.number(*cell.number);
            }
            json.key("r");
            json.integer(r);
            if (!cell.text.isEmpty()) {
                json.key("t");
                json.string(cell.text);
            }
            if (cell.formula) {
                json.key("x");
                // The formula's text is produced for this cell's position, and load parses it with
                // the same column and row. Both ends must use the same position, or references
                // could come back shifted.
                json.string(cell.formula->text(c, r));
            }
            json.endObject();
        }
    }
    json.endArray();

    if (!dataOnly) {
        json.key("colTemplates");
        json.beginArray();
        for (int i : colTemplates)
            json.integer(i);
        json.endArray();
        json.key("columns");
        json.beginArray();
        for (int c = 0; c <= grid.m_maxCols; ++c) {
            const ColumnInfo &info = grid.m_colInfo[size_t(c)];
            // Only columns with a width of 0 or more, or hidden ones, are listed. Load starts from
            // default column settings and fills in -1 where a width is missing.
            if (info.width < 0 && !info.hidden)
                continue;
            json.beginObject();
            json.key("c");
            json.integer(c);
            json.key("hidden");
            json.boolean(info.hidden);
            json.key("width");
            json.number(info.width);
            json.endObject();
        }
        json.endArray();
    }
    json.key("dataOnly");
    json.boolean(dataOnly);
    json.key("format");
    json.string(THIS_FILE::kFormatName);
    if (!dataOnly) {
        // No format can be numbered after this point: templates and cells are done, so the table
        // is complete. An entry's place in this array is the number held by "f", "colTemplates"
        // and "sheetTemplate".
        json.key("formats");
        json.beginArray();
        for (const CellFormat *f : distinct)
            THIS_FILE::writeFormat(json, *f);
        json.endArray();
    }
    json.key("maxCols");
    json.integer(grid.m_maxCols);
    json.key("maxRows");
    json.integer(grid.m_maxRows);
    if (!dataOnly) {
        const PrintSettings &p = grid.m_print;
        json.key("print");
        json.beginObject();
        json.key("color");
        json.boolean(p.color);
        json.key("footer");
        json.string(p.footer);
        json.key("grid");
        json.boolean(p.grid);
        json.key("header");
        json.string(p.header);
        json.key("jobName");
        json.string(p.jobName);
        json.key("orientation");
        json.integer(p.orientation);
        json.key("pageEnd");
        json.integer(p.pageEnd);
        json.key("pageStart");
        json.integer(p.pageStart);
        json.key("smartPrint");
        json.boolean(p.smartPrint);
        // Written only when set, so the files of grids without title columns stay as they were.
        if (p.titleCols > 0) {
            json.key("titleCols");
            json.integer(p.titleCols);
        }
        json.key("type");
        json.integer(p.type);
        json.endObject();

        json.key("rows");
        json.beginArray();
        for (int r = 0; r <= grid.m_maxRows; ++r) {
            const RowInfo &info = grid.m_rowInfo[size_t(r)];
            // A row is listed as soon as one of its four settings differs from the values tested
            // here; load gives the unlisted rows a default RowInfo.
            if (info.height < 0 && !info.hidden && !info.pageBreak && info.data == 0)
                continue;
            json.beginObject();
            json.key("data");
            json.integer(info.data);
            json.key("height");
            json.number(info.height);
            json.key("hidden");
            json.boolean(info.hidden);
            json.key("pageBreak");
            json.boolean(info.pageBreak);
            json.key("r");
            json.integer(r);
            json.endObject();
        }
        json.endArray();

        json.key("sheetTemplate");
        json.integer(sheetTemplate);
        json.key("spans");
        json.beginArray();
        // Four bare numbers in a fixed order that load reads by position. [2, 3, 2, 1] covers
        // columns 2 and 3 of row 3.
        for (const CellSpan &s : grid.m_spans) {
            json.beginArray();
            json.integer(s.col);
            json.integer(s.row);
            json.integer(s.cols);
            json.integer(s.rows);
            json.endArray();
        }
        json.endArray();
    }
    json.key("version");
    json.integer(THIS_FILE::kVersion);
    if (!dataOnly) {
        json.key("view");
        json.beginObject();
        json.key("autoCalc");
        json.boolean(grid.m_autoCalc);
        json.key("buttonDrawMode");
        json.integer(grid.m_buttonDrawMode);
        json.key("colHeaders");
        json.boolean(grid.m_displayColHeaders);
        json.key("colWidth");
        json.number(grid.m_defaultColWidth);
        json.key("fontName");
        json.string(grid.m_defaultFontName);
        json.key("fontSize");
        json.number(grid.m_defaultFontSize);
        json.key("gridHoriz");
        json.boolean(grid.m_gridShowHoriz);
        json.key("gridVert");
        json.boolean(grid.m_gridShowVert);
        json.key("overflow");
        json.boolean(grid.m_allowCellOverflow);
        json.key("protect");
        json.boolean(grid.m_protect);
        json.key("rowHeaders");
        json.boolean(grid.m_displayRowHeaders);
        json.endObject();
    }
    json.endObject();
    return json.take();
}

// Works in stages: header and sizes, format table, cells, templates, then a new grid, then the
// move into the target. The target is only read until the last stage, so any new check that can
// fail belongs before the move.
bool GridFile::load(Grid &grid, const QByteArray &bytes, QString *error,
                    const std::function<bool(int maxRows, int maxCols)> &sizeAccepted)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (doc.isNull() || !doc.isObject())
        return THIS_FILE::fail(error, parseError.errorString());
    const QJsonObject root = doc.object();
    if (root[QStringLiteral("format")].toString() != THIS_FILE::kFormatName)
        return THIS_FILE::fail(error, QStringLiteral("formato sconosciuto"));
    if (root[QStringLiteral("version")].toInt() > THIS_FILE::kVersion)
        return THIS_FILE::fail(error, QStringLiteral("versione più recente del programma"));
    const bool dataOnly = root[QStringLiteral("dataOnly")].toBool();
    // The fallback of -1 makes a missing, non-numeric or fractional size fail the test below.
    const int maxCols = root[QStringLiteral("maxCols")].toInt(-1);
    const int maxRows = root[QStringLiteral("maxRows")].toInt(-1);
    if (maxCols < 0 || maxRows < 0)
        return THIS_FILE::fail(error, QStringLiteral("dimensioni non valide"));
    // A reader that names the sizes it takes says so first, in its own words.
    if (sizeAccepted && !sizeAccepted(maxRows, maxCols))
        return THIS_FILE::fail(error, QStringLiteral("%1 righe e %2 colonne, dimensioni non ammesse").arg(maxRows).arg(maxCols));
    // Multiplying in 64 bits keeps huge sizes from wrapping round to a small product. 50,000 rows
    // by 40 columns is exactly 2,000,000 and passes; a 41st column gives 2,050,000 and is refused.
    // Passing this test also keeps the int additions of 1 further down from overflowing.
    if ((qint64(maxCols) + 1) * (qint64(maxRows) + 1) > THIS_FILE::kMaxCells)
        return THIS_FILE::fail(error, QStringLiteral("dimensioni non valide"));

    // Read and check everything first.
    std::vector<QSharedDataPointer<CellFormat>> formats;
    for (const QJsonValue &v : root[QStringLiteral("formats")].toArray()) {
        QSharedDataPointer<CellFormat> f(new CellFormat);
        if (!THIS_FILE::formatFromJson(v, *f))
            return THIS_FILE::fail(error, QStringLiteral("formato di cella non valido"));
        // The vector holds shared pointers, so cells given the same entry later share one format
        // object instead of each holding a copy.
        formats.push_back(f);
    }
    // Tests the sign before the cast to size_t, since a negative number would turn into a huge
    // one. The output is written even on failure, so callers use it only after a true result.
    auto formatAt = [&](const QJsonValue &v, int &out) {
        out = v.toInt(-1);
        return out >= 0 && size_t(out) < formats.size();
    };

    // The cells are most of the file: each key is looked up once, by its Latin-1 name.
    const QJsonArray cellArray = root[QStringLiteral("cells")].toArray();
    std::vector<THIS_FILE::LoadedCell> cells;
    cells.reserve(size_t(cellArray.size()));
    for (const QJsonValue &v : cellArray) {
        const QJsonObject o = v.toObject();
        THIS_FILE::LoadedCell cell;
        cell.col = o.value(QLatin1StringView("c")).toInt(-1);
        cell.row = o.value(QLatin1StringView("r")).toInt(-1);
        // The later fresh.at call relies on this test, because by then the position is no longer
        // checked.
        if (cell.col < 0 || cell.row < 0 || cell.col > maxCols || cell.row > maxRows)
            return THIS_FILE::fail(error, QStringLiteral("cella fuori dalla griglia"));
        const QJsonValue format = o.value(QLatin1StringView("f"));
        // A missing "f" is normal and means the column's format. One that is present but null, not
        // a whole number or beyond the table refuses the file.
        if (!format.isUndefined() && !formatAt(format, cell.format))
            return THIS_FILE::fail(error, QStringLiteral("riferimento a un formato inesistente"));
        cell.text = o.value(QLatin1StringView("t")).toString();
        const QJsonValue number = o.value(QLatin1StringView("n"));
        // Kept optional so that a stored 0 and no number at all stay different.
        if (!number.isUndefined())
            cell.number = number.toDouble();
        cell.listIndex = o.value(QLatin1StringView("i")).toInt(-1);
        const QString formula = o.value(QLatin1StringView("x")).toString();
        if (!formula.isEmpty()) {
            cell.formula = FormulaExpr::parse(formula, cell.col, cell.row);
            if (!cell.formula)
                return THIS_FILE::fail(error, QStringLiteral("formula non valida"));
        }
        cells.push_back(std::move(cell));
    }

    int sheetTemplate = -1;
    std::vector<int> colTemplates;
    if (!dataOnly) {
        if (!formatAt(root[QStringLiteral("sheetTemplate")], sheetTemplate))
            return THIS_FILE::fail(error, QStringLiteral("formato di base mancante"));
        const QJsonArray templates = root[QStringLiteral("colTemplates")].toArray();
        // One template for each column, counting column 0: maxCols 3 needs exactly 4 entries.
        if (templates.size() != maxCols + 1)
            return THIS_FILE::fail(error, QStringLiteral("formati di colonna mancanti"));
        for (const QJsonValue &v : templates) {
            int i = -1;
            if (!formatAt(v, i))
                return THIS_FILE::fail(error, QStringLiteral("formato di colonna non valido"));
            colTemplates.push_back(i);
        }
    }

    // Build the new content apart, then move it into the grid in one step.
    Grid fresh;
    if (dataOnly) {
        // Data alone: the grid keeps its formats and takes the new counts and contents.
        fresh.m_sheetTemplate = grid.m_sheetTemplate;
        fresh.m_colTemplate = grid.m_colTemplate;
        // Columns that exist already keep their template, added ones take the sheet's, and surplus
        // ones are cut from the right. Going from 4 columns to 6, columns 4 and 5 get the sheet's.
        fresh.m_colTemplate.resize(size_t(maxCols) + 1, grid.m_sheetTemplate);
        fresh.m_cells.clear();
        fresh.m_maxCols = maxCols;
        fresh.m_maxRows = maxRows;
        fresh.m_cells.reserve(size_t(maxCols + 1) * size_t(maxRows + 1));
        for (int r = 0; r <= maxRows; ++r)
            for (int c = 0; c <= maxCols; ++c) {
                Cell cell = fresh.newCell(c);
                // Only the format is taken from the old cell. Text, number and formula are not
                // copied, so a cell the file doesn't mention ends up empty.
                if (c <= grid.m_maxCols && r <= grid.m_maxRows)
                    cell.format = grid.at(c, r).format;
                fresh.m_cells.push_back(cell);
            }
        fresh.m_colInfo = grid.m_colInfo;
        fresh.m_rowInfo = grid.m_rowInfo;
        fresh.m_colInfo.resize(size_t(maxCols) + 1);
        fresh.m_rowInfo.resize(size_t(maxRows) + 1);
        fresh.m_spans = grid.m_spans;
        // Drops spans that would reach past the new edge. One at column 3 that is 2 wide ends at 3
        // + 2 - 1 = 4, so it stays when maxCols is 4 and goes when it is 3.
        std::erase_if(fresh.m_spans, [&](const CellSpan &s) {
            return qint64(s.col) + s.cols - 1 > maxCols || qint64(s.row) + s.rows - 1 > maxRows;
        });
    } else {
        fresh.m_sheetTemplate.format = formats[size_t(sheetTemplate)];
        fresh.m_colTemplate.clear();
        // Cell is filled by position, so adding or moving a member in its declaration changes
        // where these values land.
        for (int i : colTemplates)
            fresh.m_colTemplate.push_back(Cell{formats[size_t(i)], {}, {}, -1, {}, {}, -1, 0});
        fresh.m_cells.clear();
        fresh.m_maxCols = maxCols;
        fresh.m_maxRows = maxRows;
        fresh.m_cells.reserve(size_t(maxCols + 1) * size_t(maxRows + 1));
        for (int r = 0; r <= maxRows; ++r)
            for (int c = 0; c <= maxCols; ++c)
                fresh.m_cells.push_back(fresh.newCell(c));
        // Everything starts at its default because the file lists only the columns and rows that
        // differ. If an index appears twice, the later entry replaces the earlier one.
        fresh.m_colInfo.assign(size_t(maxCols) + 1, ColumnInfo{});
        fresh.m_rowInfo.assign(size_t(maxRows) + 1, RowInfo{});
        for (const QJsonValue &v : root[QStringLiteral("columns")].toArray()) {
            const QJsonObject o = v.toObject();
            const int c = o[QStringLiteral("c")].toInt(-1);
            if (c < 0 || c > maxCols)
                return THIS_FILE::fail(error, QStringLiteral("colonna fuori dalla griglia"));
            fresh.m_colInfo[size_t(c)] = ColumnInfo{o[QStringLiteral("width")].toDouble(-1),
                                                    o[QStringLiteral("hidden")].toBool()};
        }
        for (const QJsonValue &v : root[QStringLiteral("rows")].toArray()) {
            const QJsonObject o = v.toObject();
            const int r = o[QStringLiteral("r")].toInt(-1);
            if (r < 0 || r > maxRows)
                return THIS_FILE::fail(error, QStringLiteral("riga fuori dalla griglia"));
            fresh.m_rowInfo[size_t(r)] = RowInfo{o[QStringLiteral("height")].toDouble(-1),
                                                 o[QStringLiteral("hidden")].toBool(),
                                                 o[QStringLiteral("pageBreak")].toBool(),
                                                 qint32(o[QStringLiteral("data")].toInteger())};
        }
        for (const QJsonValue &v : root[QStringLiteral("spans")].toArray()) {
            const QJsonArray s = v.toArray();
            // The fallbacks, -1 for a position and 0 for a size, make an incomplete span fail the
            // next test.
            const CellSpan span{s[0].toInt(-1), s[1].toInt(-1), s[2].toInt(0), s[3].toInt(0)};
            if (span.col < 0 || span.row < 0 || span.cols < 1 || span.rows < 1
                || qint64(span.col) + span.cols - 1 > maxCols || qint64(span.row) + span.rows - 1 > maxRows)
                return THIS_FILE::fail(error, QStringLiteral("unione di celle non valida"));
            fresh.m_spans.push_back(span);
        }
        const QJsonObject p = root[QStringLiteral("print")].toObject();
        // Filled by position, so the order must follow the declaration of PrintSettings. If
        // "print" is missing the object is empty and each setting takes its fallback; a negative
        // titleCols becomes 0.
        fresh.m_print = PrintSettings{p[QStringLiteral("color")].toBool(true),
                                      p[QStringLiteral("type")].toInt(PrintAll),
                                      p[QStringLiteral("pageStart")].toInt(1),
                                      p[QStringLiteral("pageEnd")].toInt(1),
                                      p[QStringLiteral("header")].toString(),
                                      p[QStringLiteral("footer")].toString(),
                                      p[QStringLiteral("jobName")].toString(),
                                      p[QStringLiteral("grid")].toBool(true),
                                      p[QStringLiteral("smartPrint")].toBool(false),
                                      p[QStringLiteral("orientation")].toInt(Portrait),
                                      std::max(0, p[QStringLiteral("titleCols")].toInt(0))};
        // A missing view object or key isn't an error: each setting falls back to the value on its
        // line.
        const QJsonObject view = root[QStringLiteral("view")].toObject();
        fresh.m_displayColHeaders = view[QStringLiteral("colHeaders")].toBool(true);
        fresh.m_displayRowHeaders = view[QStringLiteral("rowHeaders")].toBool(true);
        fresh.m_gridShowHoriz = view[QStringLiteral("gridHoriz")].toBool(true);
        fresh.m_gridShowVert = view[QStringLiteral("gridVert")].toBool(true);
        fresh.m_allowCellOverflow = view[QStringLiteral("overflow")].toBool(false);
        fresh.m_buttonDrawMode = view[QStringLiteral("buttonDrawMode")].toInt(0);
        fresh.m_protect = view[QStringLiteral("protect")].toBool(true);
        fresh.m_autoCalc = view[QStringLiteral("autoCalc")].toBool(true);
        fresh.m_defaultFontName = view[QStringLiteral("fontName")].toString(QStringLiteral("Verdana"));
        fresh.m_defaultFontSize = view[QStringLiteral("fontSize")].toDouble(8);
        fresh.m_defaultColWidth = view[QStringLiteral("colWidth")].toDouble(8);
    }

    // Runs last because it needs the finished cell array. Text and formula are moved out, so the
    // parsed list is spent after this loop.
    for (THIS_FILE::LoadedCell &lc : cells) {
        Cell &cell = fresh.at(lc.col, lc.row);
        if (lc.format >= 0)
            cell.format = formats[size_t(lc.format)];
        cell.text = std::move(lc.text);
        cell.number = lc.number;
        cell.listIndex = lc.listIndex;
        if (lc.formula) {
            cell.formula = std::move(lc.formula);
            fresh.m_hasFormulas = true;
        }
    }

    // Move the new content in; the grid keeps its connections, addressing and engine.
    grid.m_maxCols = fresh.m_maxCols;
    grid.m_maxRows = fresh.m_maxRows;
    grid.m_cells = std::move(fresh.m_cells);
    grid.m_colInfo = std::move(fresh.m_colInfo);
    grid.m_rowInfo = std::move(fresh.m_rowInfo);
    grid.m_colTemplate = std::move(fresh.m_colTemplate);
    grid.m_sheetTemplate = fresh.m_sheetTemplate;
    grid.m_spans = std::move(fresh.m_spans);
    grid.m_hasFormulas = fresh.m_hasFormulas;
    // Set exactly when the new content holds a formula, so nothing of the old cells' state carries
    // over.
    grid.m_formulasDirty = fresh.m_hasFormulas;
    // Print blocks and print names are not stored in the file and belong to the content being
    // replaced, so a full load empties them. A data-only load leaves them, and the print and view
    // settings, as they were.
    if (!dataOnly) {
        grid.m_printBlocks.clear();
        grid.m_printBlockColumnsApart = false;
        grid.m_printBlocksFillPages = false;
        grid.m_printNameCols.clear();
        grid.m_printNameRows.clear();
        grid.m_print = fresh.m_print;
        grid.m_displayColHeaders = fresh.m_displayColHeaders;
        grid.m_displayRowHeaders = fresh.m_displayRowHeaders;
        grid.m_gridShowHoriz = fresh.m_gridShowHoriz;
        grid.m_gridShowVert = fresh.m_gridShowVert;
        grid.m_allowCellOverflow = fresh.m_allowCellOverflow;
        grid.m_buttonDrawMode = fresh.m_buttonDrawMode;
        grid.m_protect = fresh.m_protect;
        grid.m_autoCalc = fresh.m_autoCalc;
        grid.m_defaultFontName = fresh.m_defaultFontName;
        grid.m_defaultFontSize = fresh.m_defaultFontSize;
        grid.m_defaultColWidth = fresh.m_defaultColWidth;
    }
    // Keeps the active cell within the new size and never below 1: with maxCols 4, an active
    // column of 7 becomes 4.
    grid.m_activeCol = std::min(std::max(grid.m_activeCol, 1), std::max(maxCols, 1));
    grid.m_activeRow = std::min(std::max(grid.m_activeRow, 1), std::max(maxRows, 1));
    // Has to come after all the moves, so that the layout is worked out from the new sizes, widths
    // and cells.
    grid.relayout();
    return true;
}

// The three steps run in order and stop at the first failure, so the commit is reached only when
// every byte was accepted. Otherwise the QSaveFile drops its temporary file when it goes out of
// scope, and the file at path is left alone.
bool GridFile::writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !fs::commitSaved(file)) {
        if (error)
            *error = QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Callable on a const grid although a failure stores its message in the grid. Success does not
// clear an earlier message, so callers should go by the return value.
bool Grid::SaveToFile(const QString &file, bool dataOnly) const
{
    return GridFile::writeAtomically(file, GridFile::save(*this, dataOnly), &m_lastError);
}

// Reads the whole file into memory and passes no size test of its own, so only the general cell
// limit applies. Messages from opening and from load both end up in m_lastError.
bool Grid::LoadFromFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("Impossibile leggere il file %1: %2").arg(file, f.errorString());
        return false;
    }
    return GridFile::load(*this, f.readAll(), &m_lastError);
}

} // namespace qvr::grid
