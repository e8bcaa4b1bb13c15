#include "platform/grid/GridFile.h"

#include "platform/grid/Formula.h"
#include "platform/grid/Grid.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QSaveFile>

#include <unordered_map>

namespace qvr::grid {

namespace {

const QString kFormatName = QStringLiteral("quorvane-grid");
constexpr int kVersion = 1;
// Far above any grid of the program; a file asking for more is damaged.
constexpr qint64 kMaxCells = 20'000'000;

QJsonObject formatToJson(const CellFormat &f)
{
    QJsonObject o;
    o[QStringLiteral("type")] = int(f.type);
    o[QStringLiteral("h")] = f.hAlign;
    o[QStringLiteral("v")] = f.vAlign;
    if (!f.fontName.isEmpty())
        o[QStringLiteral("font")] = f.fontName;
    if (f.fontSize > 0)
        o[QStringLiteral("size")] = f.fontSize;
    if (f.bold)
        o[QStringLiteral("bold")] = true;
    if (f.italic)
        o[QStringLiteral("italic")] = true;
    if (f.underline)
        o[QStringLiteral("underline")] = true;
    o[QStringLiteral("fore")] = qint64(f.fore);
    o[QStringLiteral("back")] = qint64(f.back);
    if (f.locked)
        o[QStringLiteral("locked")] = true;
    o[QStringLiteral("decimals")] = f.decimals;
    o[QStringLiteral("min")] = f.minimum;
    o[QStringLiteral("max")] = f.maximum;
    if (!f.list.isEmpty())
        o[QStringLiteral("list")] = QJsonArray::fromStringList(f.list);
    if (!f.buttonText.isEmpty())
        o[QStringLiteral("button")] = f.buttonText;
    o[QStringLiteral("buttonColour")] = qint64(f.buttonColour);
    if (!f.picture.isEmpty())
        o[QStringLiteral("picture")] = QString::fromLatin1(f.picture.toBase64());
    o[QStringLiteral("pictCenter")] = f.pictCenter;
    o[QStringLiteral("pictScale")] = f.pictMaintainScale;
    o[QStringLiteral("pictStretch")] = f.pictStretch;
    QJsonArray borders;
    for (const Border &b : f.borders)
        borders.append(QJsonArray{b.style, qint64(b.colour)});
    o[QStringLiteral("borders")] = borders;
    return o;
}

bool formatFromJson(const QJsonValue &value, CellFormat &f)
{
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    const int type = o[QStringLiteral("type")].toInt(1);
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
    f.fore = Colour(o[QStringLiteral("fore")].toInteger()) & 0xFFFFFF;
    f.back = Colour(o[QStringLiteral("back")].toInteger(0xFFFFFF)) & 0xFFFFFF;
    f.locked = o[QStringLiteral("locked")].toBool();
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
    for (int s = 0; s < 4 && s < borders.size(); ++s) {
        const QJsonArray b = borders[s].toArray();
        f.borders[size_t(s)] = Border{b[0].toInt(), Colour(b[1].toInteger()) & 0xFFFFFF};
    }
    return true;
}

struct LoadedCell
{
    int col = 0, row = 0;
    int format = -1;
    QString text;
    std::optional<double> number;
    int listIndex = -1;
    QString formula;
};

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = QStringLiteral("File di griglia non valido: %1").arg(why);
    return false;
}

} // namespace

QByteArray GridFile::save(const Grid &grid, bool dataOnly)
{
    QJsonObject root;
    root[QStringLiteral("format")] = kFormatName;
    root[QStringLiteral("version")] = kVersion;
    root[QStringLiteral("dataOnly")] = dataOnly;
    root[QStringLiteral("maxCols")] = grid.m_maxCols;
    root[QStringLiteral("maxRows")] = grid.m_maxRows;

    // Formats are written once per distinct value, not once per cell that holds a copy of
    // its own: a grid restyled cell by cell (a role colour on each of 600 rows) repeats a few
    // formats thousands of times.
    std::unordered_map<const CellFormat *, int> index;
    QMultiHash<size_t, int> byValue;
    std::vector<const CellFormat *> distinct;
    QJsonArray formats;
    auto formatIndex = [&](const Cell &cell) {
        const CellFormat *f = cell.format.constData();
        auto it = index.find(f);
        if (it != index.end())
            return it->second;
        const size_t key = qHashMulti(0, int(f->type), f->hAlign, f->fore, f->back, f->bold, f->locked, f->decimals,
                                      f->list.size());
        int found = -1;
        for (auto h = byValue.constFind(key); h != byValue.cend() && h.key() == key; ++h)
            if (*distinct[size_t(h.value())] == *f) {
                found = h.value();
                break;
            }
        if (found < 0) {
            found = int(formats.size());
            distinct.push_back(f);
            byValue.insert(key, found);
            formats.append(formatToJson(*f));
        }
        index.emplace(f, found);
        return found;
    };

    if (!dataOnly) {
        root[QStringLiteral("sheetTemplate")] = formatIndex(grid.m_sheetTemplate);
        QJsonArray templates;
        for (const Cell &t : grid.m_colTemplate)
            templates.append(formatIndex(t));
        root[QStringLiteral("colTemplates")] = templates;

        QJsonArray cols;
        for (int c = 0; c <= grid.m_maxCols; ++c) {
            const ColumnInfo &info = grid.m_colInfo[size_t(c)];
            if (info.width >= 0 || info.hidden)
                cols.append(QJsonObject{{QStringLiteral("c"), c},
                                        {QStringLiteral("width"), info.width},
                                        {QStringLiteral("hidden"), info.hidden}});
        }
        root[QStringLiteral("columns")] = cols;
        QJsonArray rows;
        for (int r = 0; r <= grid.m_maxRows; ++r) {
            const RowInfo &info = grid.m_rowInfo[size_t(r)];
            if (info.height >= 0 || info.hidden || info.pageBreak || info.data != 0)
                rows.append(QJsonObject{{QStringLiteral("r"), r},
                                        {QStringLiteral("height"), info.height},
                                        {QStringLiteral("hidden"), info.hidden},
                                        {QStringLiteral("pageBreak"), info.pageBreak},
                                        {QStringLiteral("data"), info.data}});
        }
        root[QStringLiteral("rows")] = rows;
        QJsonArray spans;
        for (const CellSpan &s : grid.m_spans)
            spans.append(QJsonArray{s.col, s.row, s.cols, s.rows});
        root[QStringLiteral("spans")] = spans;

        const PrintSettings &p = grid.m_print;
        root[QStringLiteral("print")] = QJsonObject{
            {QStringLiteral("color"), p.color}, {QStringLiteral("type"), p.type},
            {QStringLiteral("pageStart"), p.pageStart}, {QStringLiteral("pageEnd"), p.pageEnd},
            {QStringLiteral("header"), p.header}, {QStringLiteral("footer"), p.footer},
            {QStringLiteral("jobName"), p.jobName}, {QStringLiteral("grid"), p.grid},
            {QStringLiteral("smartPrint"), p.smartPrint}, {QStringLiteral("orientation"), p.orientation}};
        root[QStringLiteral("view")] = QJsonObject{
            {QStringLiteral("colHeaders"), grid.m_displayColHeaders},
            {QStringLiteral("rowHeaders"), grid.m_displayRowHeaders},
            {QStringLiteral("gridHoriz"), grid.m_gridShowHoriz},
            {QStringLiteral("gridVert"), grid.m_gridShowVert},
            {QStringLiteral("overflow"), grid.m_allowCellOverflow},
            {QStringLiteral("buttonDrawMode"), grid.m_buttonDrawMode},
            {QStringLiteral("protect"), grid.m_protect},
            {QStringLiteral("autoCalc"), grid.m_autoCalc},
            {QStringLiteral("fontName"), grid.m_defaultFontName},
            {QStringLiteral("fontSize"), grid.m_defaultFontSize},
            {QStringLiteral("colWidth"), grid.m_defaultColWidth}};
    }

    QJsonArray cells;
    for (int r = 0; r <= grid.m_maxRows; ++r) {
        for (int c = 0; c <= grid.m_maxCols; ++c) {
            const Cell &cell = grid.at(c, r);
            const bool hasContent = !cell.text.isEmpty() || cell.number || cell.listIndex != -1 || cell.formula;
            const bool ownFormat = !dataOnly && cell.format.constData() != grid.m_colTemplate[size_t(c)].format.constData();
            if (!hasContent && !ownFormat)
                continue;
            QJsonObject o{{QStringLiteral("c"), c}, {QStringLiteral("r"), r}};
            if (ownFormat)
                o[QStringLiteral("f")] = formatIndex(cell);
            if (!cell.text.isEmpty())
                o[QStringLiteral("t")] = cell.text;
            if (cell.number)
                o[QStringLiteral("n")] = *cell.number;
            if (cell.listIndex != -1)
                o[QStringLiteral("i")] = cell.listIndex;
            if (cell.formula)
                o[QStringLiteral("x")] = cell.formula->text(c, r);
            cells.append(o);
        }
    }
    root[QStringLiteral("cells")] = cells;
    if (!dataOnly)
        root[QStringLiteral("formats")] = formats;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool GridFile::load(Grid &grid, const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (doc.isNull() || !doc.isObject())
        return fail(error, parseError.errorString());
    const QJsonObject root = doc.object();
    if (root[QStringLiteral("format")].toString() != kFormatName)
        return fail(error, QStringLiteral("formato sconosciuto"));
    if (root[QStringLiteral("version")].toInt() > kVersion)
        return fail(error, QStringLiteral("versione più recente del programma"));
    const bool dataOnly = root[QStringLiteral("dataOnly")].toBool();
    const int maxCols = root[QStringLiteral("maxCols")].toInt(-1);
    const int maxRows = root[QStringLiteral("maxRows")].toInt(-1);
    if (maxCols < 0 || maxRows < 0 || (qint64(maxCols) + 1) * (qint64(maxRows) + 1) > kMaxCells)
        return fail(error, QStringLiteral("dimensioni non valide"));

    // Read and check everything first.
    std::vector<QSharedDataPointer<CellFormat>> formats;
    for (const QJsonValue &v : root[QStringLiteral("formats")].toArray()) {
        QSharedDataPointer<CellFormat> f(new CellFormat);
        if (!formatFromJson(v, *f))
            return fail(error, QStringLiteral("formato di cella non valido"));
        formats.push_back(f);
    }
    auto formatAt = [&](const QJsonValue &v, int &out) {
        out = v.toInt(-1);
        return out >= 0 && size_t(out) < formats.size();
    };

    std::vector<LoadedCell> cells;
    for (const QJsonValue &v : root[QStringLiteral("cells")].toArray()) {
        const QJsonObject o = v.toObject();
        LoadedCell cell;
        cell.col = o[QStringLiteral("c")].toInt(-1);
        cell.row = o[QStringLiteral("r")].toInt(-1);
        if (cell.col < 0 || cell.row < 0 || cell.col > maxCols || cell.row > maxRows)
            return fail(error, QStringLiteral("cella fuori dalla griglia"));
        if (o.contains(QStringLiteral("f")) && !formatAt(o[QStringLiteral("f")], cell.format))
            return fail(error, QStringLiteral("riferimento a un formato inesistente"));
        cell.text = o[QStringLiteral("t")].toString();
        if (o.contains(QStringLiteral("n")))
            cell.number = o[QStringLiteral("n")].toDouble();
        cell.listIndex = o[QStringLiteral("i")].toInt(-1);
        cell.formula = o[QStringLiteral("x")].toString();
        if (!cell.formula.isEmpty() && !FormulaExpr::parse(cell.formula, cell.col, cell.row))
            return fail(error, QStringLiteral("formula non valida"));
        cells.push_back(std::move(cell));
    }

    int sheetTemplate = -1;
    std::vector<int> colTemplates;
    if (!dataOnly) {
        if (!formatAt(root[QStringLiteral("sheetTemplate")], sheetTemplate))
            return fail(error, QStringLiteral("formato di base mancante"));
        const QJsonArray templates = root[QStringLiteral("colTemplates")].toArray();
        if (templates.size() != maxCols + 1)
            return fail(error, QStringLiteral("formati di colonna mancanti"));
        for (const QJsonValue &v : templates) {
            int i = -1;
            if (!formatAt(v, i))
                return fail(error, QStringLiteral("formato di colonna non valido"));
            colTemplates.push_back(i);
        }
    }

    // Build the new content apart, then move it into the grid in one step.
    Grid fresh;
    if (dataOnly) {
        // Data alone: the grid keeps its formats and takes the new counts and contents.
        fresh.m_sheetTemplate = grid.m_sheetTemplate;
        fresh.m_colTemplate = grid.m_colTemplate;
        fresh.m_colTemplate.resize(size_t(maxCols) + 1, grid.m_sheetTemplate);
        fresh.m_cells.clear();
        fresh.m_maxCols = maxCols;
        fresh.m_maxRows = maxRows;
        fresh.m_cells.reserve(size_t(maxCols + 1) * size_t(maxRows + 1));
        for (int r = 0; r <= maxRows; ++r)
            for (int c = 0; c <= maxCols; ++c) {
                Cell cell = fresh.newCell(c);
                if (c <= grid.m_maxCols && r <= grid.m_maxRows)
                    cell.format = grid.at(c, r).format;
                fresh.m_cells.push_back(cell);
            }
        fresh.m_colInfo = grid.m_colInfo;
        fresh.m_rowInfo = grid.m_rowInfo;
        fresh.m_colInfo.resize(size_t(maxCols) + 1);
        fresh.m_rowInfo.resize(size_t(maxRows) + 1);
        fresh.m_spans = grid.m_spans;
        std::erase_if(fresh.m_spans, [&](const CellSpan &s) {
            return qint64(s.col) + s.cols - 1 > maxCols || qint64(s.row) + s.rows - 1 > maxRows;
        });
    } else {
        fresh.m_sheetTemplate.format = formats[size_t(sheetTemplate)];
        fresh.m_colTemplate.clear();
        for (int i : colTemplates)
            fresh.m_colTemplate.push_back(Cell{formats[size_t(i)], {}, {}, -1, {}, {}});
        fresh.m_cells.clear();
        fresh.m_maxCols = maxCols;
        fresh.m_maxRows = maxRows;
        fresh.m_cells.reserve(size_t(maxCols + 1) * size_t(maxRows + 1));
        for (int r = 0; r <= maxRows; ++r)
            for (int c = 0; c <= maxCols; ++c)
                fresh.m_cells.push_back(fresh.newCell(c));
        fresh.m_colInfo.assign(size_t(maxCols) + 1, ColumnInfo{});
        fresh.m_rowInfo.assign(size_t(maxRows) + 1, RowInfo{});
        for (const QJsonValue &v : root[QStringLiteral("columns")].toArray()) {
            const QJsonObject o = v.toObject();
            const int c = o[QStringLiteral("c")].toInt(-1);
            if (c < 0 || c > maxCols)
                return fail(error, QStringLiteral("colonna fuori dalla griglia"));
            fresh.m_colInfo[size_t(c)] = ColumnInfo{o[QStringLiteral("width")].toDouble(-1),
                                                    o[QStringLiteral("hidden")].toBool()};
        }
        for (const QJsonValue &v : root[QStringLiteral("rows")].toArray()) {
            const QJsonObject o = v.toObject();
            const int r = o[QStringLiteral("r")].toInt(-1);
            if (r < 0 || r > maxRows)
                return fail(error, QStringLiteral("riga fuori dalla griglia"));
            fresh.m_rowInfo[size_t(r)] = RowInfo{o[QStringLiteral("height")].toDouble(-1),
                                                 o[QStringLiteral("hidden")].toBool(),
                                                 o[QStringLiteral("pageBreak")].toBool(),
                                                 qint32(o[QStringLiteral("data")].toInteger())};
        }
        for (const QJsonValue &v : root[QStringLiteral("spans")].toArray()) {
            const QJsonArray s = v.toArray();
            const CellSpan span{s[0].toInt(-1), s[1].toInt(-1), s[2].toInt(0), s[3].toInt(0)};
            if (span.col < 0 || span.row < 0 || span.cols < 1 || span.rows < 1
                || qint64(span.col) + span.cols - 1 > maxCols || qint64(span.row) + span.rows - 1 > maxRows)
                return fail(error, QStringLiteral("unione di celle non valida"));
            fresh.m_spans.push_back(span);
        }
        const QJsonObject p = root[QStringLiteral("print")].toObject();
        fresh.m_print = PrintSettings{p[QStringLiteral("color")].toBool(true),
                                      p[QStringLiteral("type")].toInt(PrintAll),
                                      p[QStringLiteral("pageStart")].toInt(1),
                                      p[QStringLiteral("pageEnd")].toInt(1),
                                      p[QStringLiteral("header")].toString(),
                                      p[QStringLiteral("footer")].toString(),
                                      p[QStringLiteral("jobName")].toString(),
                                      p[QStringLiteral("grid")].toBool(true),
                                      p[QStringLiteral("smartPrint")].toBool(false),
                                      p[QStringLiteral("orientation")].toInt(Portrait)};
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

    for (const LoadedCell &lc : cells) {
        Cell &cell = fresh.at(lc.col, lc.row);
        if (lc.format >= 0)
            cell.format = formats[size_t(lc.format)];
        cell.text = lc.text;
        cell.number = lc.number;
        cell.listIndex = lc.listIndex;
        if (!lc.formula.isEmpty()) {
            cell.formula = FormulaExpr::parse(lc.formula, lc.col, lc.row);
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
    grid.m_formulasDirty = fresh.m_hasFormulas;
    if (!dataOnly) {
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
    grid.m_activeCol = std::min(std::max(grid.m_activeCol, 1), std::max(maxCols, 1));
    grid.m_activeRow = std::min(std::max(grid.m_activeRow, 1), std::max(maxRows, 1));
    grid.relayout();
    return true;
}

bool GridFile::writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool Grid::SaveToFile(const QString &file, bool dataOnly) const
{
    return GridFile::writeAtomically(file, GridFile::save(*this, dataOnly), &m_lastError);
}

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
