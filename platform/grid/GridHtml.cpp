// The HTML export of a grid: one table of what the grid shows.
//
// Each cell is written on a line of its own and opens with its WIDTH, so the shared HTML
// fix-up that rewrites a calendar's title line ("WIDTH ... Calendario") meets one cell per
// line. The file is plain ASCII: every other character is written as a numeric entity, so
// the text survives whatever encoding a reader assumes. Pictures are written beside the
// file as "SPRnnnnn.jpg" (the bytes as the owner gave them: JPEG from gui/GridPicture) and
// referenced by name alone.
//
// A full grades register is some 35,000 cells: the file is written as bytes as it goes, what
// every cell of one look or one column writes alike is made once, and the texts of numbers,
// which repeat a great deal, are formatted once each.
#include "platform/grid/Grid.h"

#include "platform/grid/GridFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

constexpr double kPixelsPerChar = 7.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The bytes of the file as they are made: plain copies into one buffer grown by doubling,
// handed over without a further copy.
class Bytes
{
public:
    void reserve(size_t n) { m_buffer.resize(qsizetype(n)); }
    Bytes &operator+=(const char *text)
    {
        append(text, std::strlen(text));
        return *this;
    }
    Bytes &operator+=(char ch)
    {
        *grow(1) = ch;
        return *this;
    }
    Bytes &operator+=(const QByteArray &bytes)
    {
        append(bytes.constData(), size_t(bytes.size()));
        return *this;
    }
    void append(const char *data, size_t n) { std::memcpy(grow(n), data, n); }
    // Room for `n` more bytes, to be written at the pointer returned.
    char *grow(size_t n)
    {
        if (m_size + qsizetype(n) > m_buffer.size())
            m_buffer.resize(std::max(2 * m_buffer.size(), m_size + qsizetype(n)));
        char *at = m_buffer.data() + m_size;
        m_size += qsizetype(n);
        return at;
    }
    QByteArray take()
    {
        m_buffer.resize(m_size);
        m_size = 0;
        return std::exchange(m_buffer, QByteArray());
    }

private:
    QByteArray m_buffer;
    qsizetype m_size = 0;
};

// Appends `text` as ASCII: markup characters as entities, line breaks as <BR>, carriage
// returns dropped, every character above ASCII as a numeric entity (a pair of surrogates as
// the one character it encodes).
template <class Out>
void appendEscaped(Out &out, QStringView text)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // The run of characters written as they are, in one append.
        qsizetype j = i;
        while (j < n && p[j] < 0x80 && p[j] != u'&' && p[j] != u'<' && p[j] != u'>' && p[j] != u'"' && p[j] != u'\r'
               && p[j] != u'\n')
            ++j;
        if (j > i) {
            char *d = out.grow(size_t(j - i));
            for (qsizetype k = i; k < j; ++k)
                *d++ = char(p[k]);
            i = j;
            if (i == n)
                break;
        }
        const char16_t ch = p[i];
        switch (ch) {
        case u'&': out += "&amp;"; break;
        case u'<': out += "&lt;"; break;
        case u'>': out += "&gt;"; break;
        case u'"': out += "&quot;"; break;
        case u'\r': break;
        case u'\n': out += "<BR>"; break;
        default: {
            char32_t code = ch;
            if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                code = QChar::surrogateToUcs4(ch, p[i + 1]);
                ++i;
            }
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, quint32(code)).ptr;
            out += "&#";
            out.append(digits, size_t(end - digits));
            out += ';';
        }
        }
        ++i;
    }
}

QByteArray escapeHtml(const QString &text)
{
    Bytes out;
    out.reserve(size_t(text.size()) + 8);
    appendEscaped(out, text);
    return out.take();
}

void appendNumber(Bytes &out, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, size_t(end - digits));
}

// True when the text has nothing but white space, as QString::trimmed() sees it.
bool blank(QStringView text)
{
    for (const QChar ch : text)
        if (!ch.isSpace())
            return false;
    return true;
}

// "#RRGGBB" in capital hexadecimal digits.
QString htmlColour(Colour c)
{
    static const char kCifre[] = "0123456789ABCDEF";
    const char testo[7] = {'#',
                           kCifre[redOf(c) >> 4],   kCifre[redOf(c) & 15],
                           kCifre[greenOf(c) >> 4], kCifre[greenOf(c) & 15],
                           kCifre[blueOf(c) >> 4],  kCifre[blueOf(c) & 15]};
    return QString::fromLatin1(testo, 7);
}

QString borderCss(const Border &b)
{
    const char *style = b.style == 2 ? "dashed" : b.style == 3 ? "dotted" : "solid";
    return QStringLiteral("1px %1 %2").arg(QLatin1String(style), htmlColour(b.colour));
}

// The classic 1-7 scale, for readers that ignore styles.
int htmlFontSize(double points)
{
    if (points <= 7.5) return 1;
    if (points <= 10) return 2;
    if (points <= 12) return 3;
    if (points <= 14) return 4;
    if (points <= 18) return 5;
    if (points <= 24) return 6;
    return 7;
}

// The attributes that end a cell's TD tag, and the tags around its text.
struct CellHtml
{
    QByteArray attributes;
    QByteArray open;
    QByteArray close;
};

// Everything a cell's look is made of: cells whose formats are equal share it, whether or not
// they share the format itself.
struct Look
{
    int hAlign = AlignLeft;
    int vAlign = AlignVCenter;
    Colour back = colour::White;
    Colour fore = colour::Black;
    std::array<Border, 4> borders{};
    QString font;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Look &) const = default;
};

size_t qHash(const Look &l, size_t seed)
{
    seed = qHashMulti(seed, l.hAlign, l.vAlign, l.back, l.fore, l.font, l.points, l.bold, l.italic, l.underline);
    for (const Border &b : l.borders)
        seed = qHashMulti(seed, b.style, b.colour);
    return seed;
}

Look lookOfCell(const CellFormat &f, bool header, bool centredHeader, const QString &font, double points)
{
    return Look{centredHeader ? int(AlignCenter) : f.hAlign,
                f.vAlign,
                header && f.back == colour::White ? colour::Silver : f.back,
                f.fore,
                f.borders,
                font,
                points,
                f.bold,
                f.italic,
                f.underline};
}

CellHtml makeLook(const Look &f)
{
    QString attributes;
    const int h = f.hAlign;
    attributes += h == AlignRight ? QStringLiteral(" ALIGN=RIGHT")
                  : h == AlignCenter ? QStringLiteral(" ALIGN=CENTER") : QStringLiteral(" ALIGN=LEFT");
    attributes += f.vAlign == AlignTop ? QStringLiteral(" VALIGN=TOP")
                  : f.vAlign == AlignBottom ? QStringLiteral(" VALIGN=BOTTOM") : QStringLiteral(" VALIGN=MIDDLE");
    attributes += QStringLiteral(" BGCOLOR=\"%1\" NOWRAP").arg(htmlColour(f.back));
    QStringList css;
    static const char *sides[] = {"left", "right", "top", "bottom"};
    for (int s = 0; s < 4; ++s)
        if (f.borders[size_t(s)].style > 0)
            css << QStringLiteral("border-%1:%2").arg(QLatin1String(sides[s]), borderCss(f.borders[size_t(s)]));
    if (!css.isEmpty())
        attributes += QStringLiteral(" STYLE=\"%1\"").arg(css.join(u';'));
    attributes += u'>';

    CellHtml look;
    look.attributes = attributes.toLatin1();
    look.open = "<FONT FACE=\"" + escapeHtml(f.font) + "\" SIZE=" + QByteArray::number(htmlFontSize(f.points))
                + " STYLE=\"font-size:" + numberText(f.points).replace(u',', u'.').toLatin1() + "pt\" COLOR=\""
                + htmlColour(f.fore).toLatin1() + "\">";
    if (f.bold) {
        look.open += "<B>";
        look.close.prepend("</B>");
    }
    if (f.italic) {
        look.open += "<I>";
        look.close.prepend("</I>");
    }
    if (f.underline) {
        look.open += "<U>";
        look.close.prepend("</U>");
    }
    look.close += "</FONT>";
    return look;
}

// The texts of numbers already written, by value and form (decimals, or -1 for the shortest
// form). A register repeats few values many times; a grid of distinct values stops adding
// once the table is full and formats the rest each time.
class NumberTexts
{
public:
    const QByteArray &text(double value, int decimals)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        const Key key{bits, decimals};
        const auto it = m_texts.constFind(key);
        if (it != m_texts.cend())
            return *it;
        m_scratch = (decimals < 0 ? numberText(value) : numberText(value, decimals)).toLatin1();
        if (m_texts.size() >= kMostTexts)
            return m_scratch;
        return *m_texts.insert(key, m_scratch);
    }

private:
    static constexpr qsizetype kMostTexts = 1 << 16;
    struct Key
    {
        quint64 bits;
        int decimals;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &k, size_t seed) { return qHashMulti(seed, k.bits, k.decimals); }
    QHash<Key, QByteArray> m_texts;
    QByteArray m_scratch;
};

} // namespace THIS_FILE
} // namespace

bool Grid::ExportToHTML(const QString &file, bool append, const QString &logFile) const
{
    auto log = [&](const QString &line) {
        if (logFile.isEmpty())
            return;
        QFile f(logFile);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(line.toUtf8() + '\n');
    };

    const QDir folder = QFileInfo(file).absoluteDir();
    int pictureNumber = 0;
    // A new file gets its head first, in the same bytes as the table.
    const bool appending = append && QFile::exists(file);
    THIS_FILE::Bytes table;
    table.reserve(size_t(m_maxRows + 1) * size_t(m_maxCols + 1) * 150);
    if (!appending) {
        table += "<HTML>\n<HEAD>\n"
                 "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\n"
                 "<TITLE>";
        THIS_FILE::appendEscaped(table, m_print.jobName.isEmpty() ? QFileInfo(file).completeBaseName() : m_print.jobName);
        table += "</TITLE>\n</HEAD>\n<BODY>\n";
    }

    const bool lines = m_gridShowHoriz || m_gridShowVert;
    table += "<TABLE BORDER=";
    table += lines ? "1" : "0";
    table += " CELLSPACING=0 CELLPADDING=2";
    table += lines && !m_gridShowVert ? " RULES=ROWS" : lines && !m_gridShowHoriz ? " RULES=COLS" : "";
    table += " STYLE=\"border-collapse:collapse\">\n";

    const int firstRow = m_displayColHeaders ? 0 : 1;
    const int firstCol = m_displayRowHeaders ? 0 : 1;
    auto visibleCols = [&](int from, int count) {
        int n = 0;
        for (int c = from; c < from + count; ++c)
            n += isColHidden(c) ? 0 : 1;
        return n;
    };
    auto visibleRows = [&](int from, int count) {
        int n = 0;
        for (int r = from; r < from + count; ++r)
            n += isRowHidden(r) ? 0 : 1;
        return n;
    };

    // What every cell of a column, and every cell of one look, writes alike, made once. A
    // cell's look is its format (which fixes its font too) and its header kind.
    std::vector<QByteArray> columnStart(size_t(m_maxCols) + 1);
    for (int c = 0; c <= m_maxCols; ++c)
        columnStart[size_t(c)] = "<TD WIDTH=" + QByteArray::number(qint64(std::lround(ColWidth(c) * THIS_FILE::kPixelsPerChar)));
    // Looks by what they are made of; cells side by side mostly share their format, and so
    // their look.
    QHash<THIS_FILE::Look, THIS_FILE::CellHtml> looks;
    QPair<quintptr, int> lastKey{0, -1};
    const THIS_FILE::CellHtml *lastLook = nullptr;
    auto lookOf = [&](const Cell &cell, int c, int r, bool header) -> const THIS_FILE::CellHtml & {
        const CellFormat &f = cell.fmt();
        const bool centredHeader = header && f.hAlign == AlignLeft && cell.text.isEmpty();
        const QPair<quintptr, int> key{quintptr(&f), (header ? 2 : 0) | (centredHeader ? 1 : 0)};
        if (key == lastKey && lastLook)
            return *lastLook;
        const THIS_FILE::Look look = THIS_FILE::lookOfCell(f, header, centredHeader, fontNameAt(c, r), fontSizeAt(c, r));
        auto it = looks.find(look);
        if (it == looks.end())
            it = looks.insert(look, THIS_FILE::makeLook(look));
        lastKey = key;
        lastLook = &*it;
        return *it;
    };
    THIS_FILE::NumberTexts numbers;

    for (int r = firstRow; r <= m_maxRows; ++r) {
        if (isRowHidden(r))
            continue;
        table += "<TR STYLE=\"height:";
        THIS_FILE::appendNumber(table, std::lround(RowHeight(r) * THIS_FILE::kPixelsPerPoint));
        table += "px\">\n";
        for (int c = firstCol; c <= m_maxCols; ++c) {
            if (isColHidden(c))
                continue;
            int colSpan = 1, rowSpan = 1;
            if (!m_spans.empty()) {
                if (const CellSpan *span = spanAt(c, r)) {
                    if (span->col != c || span->row != r)
                        continue; // covered by the span's first cell
                    colSpan = visibleCols(c, span->cols);
                    rowSpan = visibleRows(r, span->rows);
                }
            }
            const Cell &cell = at(c, r);
            const CellFormat &f = cell.fmt();
            const bool header = r == 0 || c == 0;
            const THIS_FILE::CellHtml &look = lookOf(cell, c, r, header);

            if (colSpan == 1) {
                table += columnStart[size_t(c)];
            } else {
                double width = 0;
                for (int k = c; k < c + colSpan; ++k)
                    width += isColHidden(k) ? 0 : ColWidth(k);
                table += "<TD WIDTH=";
                THIS_FILE::appendNumber(table, std::lround(width * THIS_FILE::kPixelsPerChar));
                table += " COLSPAN=";
                THIS_FILE::appendNumber(table, colSpan);
            }
            if (rowSpan > 1) {
                table += " ROWSPAN=";
                THIS_FILE::appendNumber(table, rowSpan);
            }
            table += look.attributes;

            if (!header && f.type == CellType::Picture && !f.picture.isEmpty()) {
                const QString name = QStringLiteral("SPR%1.jpg").arg(++pictureNumber, 5, 10, QChar(u'0'));
                QFile picture(folder.filePath(name));
                if (picture.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    picture.write(f.picture);
                table += "<IMG SRC=\"";
                table += name.toLatin1();
                table += "\">";
            } else if (!header && f.type == CellType::CheckBox) {
                table += GetText(c, r) == QLatin1String("1") ? "[X]" : "[&nbsp;]";
            } else if (!header && !cell.formula && cell.number
                       && (f.type == CellType::Number || f.type == CellType::Integer || f.type == CellType::Edit
                           || f.type == CellType::StaticText)) {
                // A number, written as GetText writes it; never blank.
                table += look.open;
                if (f.type == CellType::Integer)
                    THIS_FILE::appendNumber(table, std::llround(*cell.number));
                else
                    table += numbers.text(*cell.number, f.type == CellType::Number ? std::clamp(f.decimals, 0, 14) : -1);
                table += look.close;
            } else if (!header && !cell.formula && !cell.number
                       && (f.type == CellType::Number || f.type == CellType::Integer || f.type == CellType::Edit
                           || f.type == CellType::StaticText)) {
                // A text as it was written.
                if (THIS_FILE::blank(cell.text)) {
                    table += "&nbsp;";
                } else {
                    table += look.open;
                    THIS_FILE::appendEscaped(table, cell.text);
                    table += look.close;
                }
            } else {
                const QString text = shownText(c, r);
                if (THIS_FILE::blank(text)) {
                    table += "&nbsp;";
                } else {
                    table += look.open;
                    THIS_FILE::appendEscaped(table, text);
                    table += look.close;
                }
            }
            table += "</TD>\n";
        }
        table += "</TR>\n";
    }
    table += "</TABLE>\n";

    QByteArray document;
    if (appending) {
        QFile old(file);
        if (!old.open(QIODevice::ReadOnly)) {
            m_lastError = QStringLiteral("Impossibile leggere il file %1: %2").arg(file, old.errorString());
            log(m_lastError);
            return false;
        }
        // The file is read as Latin-1, where "</BODY>" in any letter case is the same bytes in
        // that case.
        document = old.readAll();
        const qsizetype end = document.toUpper().lastIndexOf("</BODY>");
        if (end >= 0)
            document.insert(end, table.take());
        else
            document += table.take();
    } else {
        table += "</BODY>\n</HTML>\n";
        document = table.take();
    }

    if (!GridFile::writeAtomically(file, document, &m_lastError)) {
        log(m_lastError);
        return false;
    }
    log(QStringLiteral("Esportazione HTML completata: %1").arg(file));
    return true;
}

} // namespace qvr::grid
