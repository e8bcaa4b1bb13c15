// The Excel export: a workbook written with libxlsxwriter, one sheet holding the data cells
// (rows 1..MaxRows, columns 1..MaxCols) with their fonts, colours, alignment, borders,
// spans, widths and heights. Numbers go in as numbers with the grid's number format, and so do
// the texts that show a number; hidden rows and columns stay hidden.
#include "platform/grid/Grid.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <cmath>
#include <optional>
#include <utility>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// Excel sheet names: at most 31 characters, none of []:*?/\ and no apostrophe at the ends.
QString safeSheetName(const QString &name)
{
    QString out;
    for (QChar ch : name)
        if (!QStringLiteral("[]:*?/\\").contains(ch) && ch.unicode() >= 0x20)
            out += ch;
    out = out.left(31).trimmed();
    while (out.startsWith(u'\''))
        out.remove(0, 1);
    while (out.endsWith(u'\''))
        out.chop(1);
    return out.isEmpty() ? QStringLiteral("Foglio1") : out;
}

uint32_t excelColour(Colour c)
{
    return (uint32_t(redOf(c)) << 16) | (uint32_t(greenOf(c)) << 8) | uint32_t(blueOf(c));
}

uint8_t excelBorder(int style)
{
    switch (style) {
    case 0: return LXW_BORDER_NONE;
    case 2: return LXW_BORDER_DASHED;
    case 3: return LXW_BORDER_DOTTED;
    default: return LXW_BORDER_THIN;
    }
}

// One workbook format per distinct look; libxlsxwriter keeps them until the workbook closes.
class FormatCache
{
public:
    FormatCache(lxw_workbook *book, const Grid &grid) : m_book(book), m_grid(grid) {}

    // `numberFormat` stands for the cell's own number format when given: that of a text
    // that reads as a number.
    lxw_format *get(int col, int row, const QString &numberFormat = {})
    {
        const CellFormat &f = m_grid.cell(col, row).fmt();
        // Cells that share one format object look alike: the key is built once for them.
        // Those with an empty font take the grid's default, the same for every cell.
        const QPair<const CellFormat *, QString> chiave{&f, numberFormat};
        if (auto it = m_perFormato.constFind(chiave); it != m_perFormato.constEnd())
            return *it;
        lxw_format *x = perChiave(col, row, f, numberFormat.isEmpty() ? FormatCache::numberFormat(f) : numberFormat);
        m_perFormato.insert(chiave, x);
        return x;
    }

private:
    lxw_format *perChiave(int col, int row, const CellFormat &f, const QString &numFmtKey)
    {
        const QString font = m_grid.fontNameAt(col, row);
        const double size = m_grid.fontSizeAt(col, row);
        // The look as bytes: every field that reaches the workbook's format.
        QByteArray key;
        key.reserve(128);
        const auto add = [&key](const auto &value) { key.append(reinterpret_cast<const char *>(&value), sizeof value); };
        key.append(reinterpret_cast<const char *>(font.constData()), font.size() * qsizetype(sizeof(QChar)));
        key.append('\0');
        add(size);
        add(f.bold);
        add(f.italic);
        add(f.underline);
        add(f.fore);
        add(f.back);
        add(f.hAlign);
        add(f.vAlign);
        add(f.locked);
        key.append(numFmtKey.toLatin1());
        key.append('\0');
        for (const Border &b : f.borders) {
            add(b.style);
            add(b.colour);
        }
        auto it = m_formats.constFind(key);
        if (it != m_formats.constEnd())
            return *it;
        lxw_format *x = workbook_add_format(m_book);
        const QByteArray fontName = font.toUtf8();
        format_set_font_name(x, fontName.constData());
        format_set_font_size(x, size);
        if (f.bold)
            format_set_bold(x);
        if (f.italic)
            format_set_italic(x);
        if (f.underline)
            format_set_underline(x, LXW_UNDERLINE_SINGLE);
        format_set_font_color(x, excelColour(f.fore));
        if (f.back != colour::White) {
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, excelColour(f.back));
        }
        format_set_align(x, f.hAlign == AlignRight ? LXW_ALIGN_RIGHT
                            : f.hAlign == AlignCenter ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
        format_set_align(x, f.vAlign == AlignTop ? LXW_ALIGN_VERTICAL_TOP
                            : f.vAlign == AlignBottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                      : LXW_ALIGN_VERTICAL_CENTER);
        if (!f.locked)
            format_set_unlocked(x);
        const QByteArray numFmt = numFmtKey.toLatin1();
        if (!numFmt.isEmpty())
            format_set_num_format(x, numFmt.constData());
        const Border &left = f.borders[0], &right = f.borders[1], &top = f.borders[2], &bottom = f.borders[3];
        if (left.style) {
            format_set_left(x, excelBorder(left.style));
            format_set_left_color(x, excelColour(left.colour));
        }
        if (right.style) {
            format_set_right(x, excelBorder(right.style));
            format_set_right_color(x, excelColour(right.colour));
        }
        if (top.style) {
            format_set_top(x, excelBorder(top.style));
            format_set_top_color(x, excelColour(top.colour));
        }
        if (bottom.style) {
            format_set_bottom(x, excelBorder(bottom.style));
            format_set_bottom_color(x, excelColour(bottom.colour));
        }
        m_formats.insert(key, x);
        return x;
    }

public:
    static QString decimalsFormat(int decimals)
    {
        return decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    }

    static QString numberFormat(const CellFormat &f)
    {
        if (f.type == CellType::Integer)
            return QStringLiteral("0");
        if (f.type == CellType::Number)
            return decimalsFormat(f.decimals);
        return {};
    }

private:
    lxw_workbook *m_book;
    const Grid &m_grid;
    QHash<QByteArray, lxw_format *> m_formats;
    QHash<QPair<const CellFormat *, QString>, lxw_format *> m_perFormato;
};

// A text written as the grid writes a number ("12", "-0,5", "60,000"), as a number and its
// decimals: a spreadsheet takes it for a number stored as text. Texts that only look like
// numbers stay texts: a code with leading zeros ("007"), a sign "+", digit grouping, or more
// digits than a number keeps.
std::optional<std::pair<double, int>> numberInText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(,[0-9]{1,6})?$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const qsizetype comma = t.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(t.size() - comma - 1);
    bool ok = false;
    const double value = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return std::pair{value, decimals};
}

// Why the workbook could not be written, in the user's words (the library's own are English).
QString motivoExcel(lxw_error errore)
{
    switch (errore) {
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("la cartella non esiste o non si hanno i permessi per scriverci");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE: return QStringLiteral("impossibile usare un file temporaneo");
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("memoria insufficiente");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return QStringLiteral("errore nella scrittura del file (disco pieno?)");
    default: return QStringLiteral("errore interno della libreria Excel (%1)").arg(int(errore));
    }
}

} // namespace THIS_FILE
} // namespace

bool Grid::ExportToExcel(const QString &file, const QString &sheetName, const QString &logFile) const
{
    auto finish = [&](bool ok, const QString &message) {
        if (!ok)
            m_lastError = message;
        if (!logFile.isEmpty()) {
            QFile log(logFile);
            if (log.open(QIODevice::Append | QIODevice::Text))
                log.write(message.toUtf8() + '\n');
        }
        return ok;
    };

    const QByteArray path = QFile::encodeName(file);
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    lxw_workbook *book = workbook_new_opt(path.constData(), &options);
    if (!book)
        return finish(false, QStringLiteral("Impossibile creare il file Excel %1").arg(file));
    const QByteArray name = THIS_FILE::safeSheetName(sheetName).toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(book, name.constData());
    if (!sheet) {
        workbook_close(book);
        QFile::remove(file);
        return finish(false, QStringLiteral("Nome di foglio non valido: %1").arg(sheetName));
    }

    THIS_FILE::FormatCache formats(book, *this);
    for (int c = 1; c <= m_maxCols; ++c) {
        lxw_row_col_options colOptions{};
        colOptions.hidden = isColHidden(c) ? 1 : 0;
        worksheet_set_column_opt(sheet, lxw_col_t(c - 1), lxw_col_t(c - 1), ColWidth(c), nullptr, &colOptions);
    }
    for (int r = 1; r <= m_maxRows; ++r) {
        lxw_row_col_options rowOptions{};
        rowOptions.hidden = isRowHidden(r) ? 1 : 0;
        worksheet_set_row_opt(sheet, lxw_row_t(r - 1), RowHeight(r), nullptr, &rowOptions);
    }

    for (int r = 1; r <= m_maxRows; ++r) {
        for (int c = 1; c <= m_maxCols; ++c) {
            const CellSpan *span = spanAt(c, r);
            if (span && (span->col != c || span->row != r))
                continue;
            const lxw_row_t xr = lxw_row_t(r - 1);
            const lxw_col_t xc = lxw_col_t(c - 1);
            const Cell &cell = at(c, r);
            const CellType type = cell.fmt().type;
            // A cell of blanks (the filler of a calendar's empty cells) is an empty cell.
            QString text = shownText(c, r);
            if (text.trimmed().isEmpty())
                text.clear();
            std::optional<double> number;
            const bool numeric = type == CellType::Number || type == CellType::Integer || cell.formula
                                 || (cell.number && type != CellType::ComboBox && type != CellType::Button
                                     && type != CellType::CheckBox);
            // A text cell that shows a number goes out as that number, with as many decimals as
            // it shows.
            QString textFormat;
            if (numeric) {
                number = GetNumber(c, r);
            } else if (type == CellType::Edit || type == CellType::StaticText) {
                if (const auto n = THIS_FILE::numberInText(text)) {
                    number = n->first;
                    textFormat = THIS_FILE::FormatCache::decimalsFormat(n->second);
                }
            }
            lxw_format *format = formats.get(c, r, textFormat);
            if (span) {
                const QByteArray utf8 = number ? QByteArray() : text.toUtf8();
                worksheet_merge_range(sheet, xr, xc, lxw_row_t(r - 1 + span->rows - 1),
                                      lxw_col_t(c - 1 + span->cols - 1), utf8.constData(), format);
                if (number)
                    worksheet_write_number(sheet, xr, xc, number.value_or(0), format);
            } else if (type == CellType::Picture && !cell.fmt().picture.isEmpty()) {
                const QByteArray &picture = cell.fmt().picture;
                worksheet_write_blank(sheet, xr, xc, format);
                lxw_image_options imageOptions{};
                imageOptions.object_position = LXW_OBJECT_MOVE_AND_SIZE;
                worksheet_insert_image_buffer_opt(sheet, xr, xc,
                                                  reinterpret_cast<const unsigned char *>(picture.constData()),
                                                  size_t(picture.size()), &imageOptions);
            } else if (number) {
                worksheet_write_number(sheet, xr, xc, number.value_or(0), format);
            } else if (type == CellType::CheckBox) {
                worksheet_write_number(sheet, xr, xc, GetText(c, r).toInt(), format);
            } else if (!text.isEmpty()) {
                const QByteArray utf8 = text.toUtf8();
                worksheet_write_string(sheet, xr, xc, utf8.constData(), format);
            } else if (format) {
                worksheet_write_blank(sheet, xr, xc, format);
            }
        }
    }
    if (m_protect)
        worksheet_protect(sheet, nullptr, nullptr);

    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        return finish(false, QStringLiteral("Impossibile scrivere il file Excel %1: %2")
                                 .arg(file, THIS_FILE::motivoExcel(result)));
    return finish(true, QStringLiteral("Esportazione Excel completata: %1").arg(file));
}

} // namespace qvr::grid
