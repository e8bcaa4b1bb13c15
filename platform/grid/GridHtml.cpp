// The HTML export of a grid: one table of what the grid shows.
//
// Each cell is written on a line of its own and opens with its WIDTH, so the shared HTML
// fix-up that rewrites a calendar's title line ("WIDTH ... Calendario") meets one cell per
// line. The file is plain ASCII: every other character is written as a numeric entity, so
// the text survives whatever encoding a reader assumes. Pictures are written beside the
// file as "SPRnnnnn.jpg" (the bytes as the owner gave them: JPEG from gui/GridPicture) and
// referenced by name alone.
#include "platform/grid/Grid.h"

#include "platform/grid/GridFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <unordered_map>

namespace qvr::grid {

namespace {

constexpr double kPixelsPerChar = 7.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QString escapeHtml(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        switch (ch.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\r': break;
        case u'\n': out += QStringLiteral("<BR>"); break;
        default:
            if (ch.unicode() < 0x80) {
                out += ch;
            } else if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(ch, text[i + 1]));
                ++i;
            } else {
                out += QStringLiteral("&#%1;").arg(ch.unicode());
            }
        }
    }
    return out;
}

QString htmlColour(Colour c)
{
    return QStringLiteral("#%1%2%3")
        .arg(redOf(c), 2, 16, QChar(u'0'))
        .arg(greenOf(c), 2, 16, QChar(u'0'))
        .arg(blueOf(c), 2, 16, QChar(u'0'))
        .toUpper();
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
    QString attributes;
    QString open;
    QString close;
};

CellHtml makeLook(const CellFormat &f, bool header, bool centredHeader, const QString &font, double points)
{
    CellHtml look;
    const int h = centredHeader ? AlignCenter : f.hAlign;
    look.attributes += h == AlignRight ? QStringLiteral(" ALIGN=RIGHT")
                       : h == AlignCenter ? QStringLiteral(" ALIGN=CENTER") : QStringLiteral(" ALIGN=LEFT");
    look.attributes += f.vAlign == AlignTop ? QStringLiteral(" VALIGN=TOP")
                       : f.vAlign == AlignBottom ? QStringLiteral(" VALIGN=BOTTOM") : QStringLiteral(" VALIGN=MIDDLE");
    const Colour back = header && f.back == colour::White ? colour::Silver : f.back;
    look.attributes += QStringLiteral(" BGCOLOR=\"%1\" NOWRAP").arg(htmlColour(back));
    QStringList css;
    static const char *sides[] = {"left", "right", "top", "bottom"};
    for (int s = 0; s < 4; ++s)
        if (f.borders[size_t(s)].style > 0)
            css << QStringLiteral("border-%1:%2").arg(QLatin1String(sides[s]), borderCss(f.borders[size_t(s)]));
    if (!css.isEmpty())
        look.attributes += QStringLiteral(" STYLE=\"%1\"").arg(css.join(u';'));
    look.attributes += u'>';

    look.open = QStringLiteral("<FONT FACE=\"%1\" SIZE=%2 STYLE=\"font-size:%3pt\" COLOR=\"%4\">")
                    .arg(escapeHtml(font))
                    .arg(htmlFontSize(points))
                    .arg(numberText(points).replace(u',', u'.'))
                    .arg(htmlColour(f.fore));
    if (f.bold) {
        look.open += QStringLiteral("<B>");
        look.close.prepend(QStringLiteral("</B>"));
    }
    if (f.italic) {
        look.open += QStringLiteral("<I>");
        look.close.prepend(QStringLiteral("</I>"));
    }
    if (f.underline) {
        look.open += QStringLiteral("<U>");
        look.close.prepend(QStringLiteral("</U>"));
    }
    look.close += QStringLiteral("</FONT>");
    return look;
}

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
    QString table;
    table.reserve(size_t(m_maxRows + 1) * size_t(m_maxCols + 1) * 80);

    const bool lines = m_gridShowHoriz || m_gridShowVert;
    table += QStringLiteral("<TABLE BORDER=%1 CELLSPACING=0 CELLPADDING=2%2 STYLE=\"border-collapse:collapse\">\n")
                 .arg(lines ? 1 : 0)
                 .arg(lines && !m_gridShowVert ? QStringLiteral(" RULES=ROWS")
                      : lines && !m_gridShowHoriz ? QStringLiteral(" RULES=COLS") : QString());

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

    // What every cell of a column, and every cell of one look, writes alike, made once.
    std::vector<QString> columnStart(size_t(m_maxCols) + 1);
    for (int c = 0; c <= m_maxCols; ++c)
        columnStart[size_t(c)] = QStringLiteral("<TD WIDTH=") + QString::number(std::lround(ColWidth(c) * kPixelsPerChar));
    std::unordered_map<QString, CellHtml> looks;
    auto lookOf = [&](const Cell &cell, bool header, const QString &font, double points) -> const CellHtml & {
        const CellFormat &f = cell.fmt();
        const bool centredHeader = header && f.hAlign == AlignLeft && cell.text.isEmpty();
        QString key = QString::number(quintptr(&f), 16) + u'|' + font + u'|' + QString::number(points)
                      + (header ? u'h' : u'c') + (centredHeader ? u'1' : u'0');
        auto it = looks.find(key);
        if (it == looks.end())
            it = looks.emplace(std::move(key), makeLook(f, header, centredHeader, font, points)).first;
        return it->second;
    };

    for (int r = firstRow; r <= m_maxRows; ++r) {
        if (isRowHidden(r))
            continue;
        table += QStringLiteral("<TR STYLE=\"height:%1px\">\n")
                     .arg(std::lround(RowHeight(r) * kPixelsPerPoint));
        for (int c = firstCol; c <= m_maxCols; ++c) {
            if (isColHidden(c))
                continue;
            int colSpan = 1, rowSpan = 1;
            if (const CellSpan *span = spanAt(c, r)) {
                if (span->col != c || span->row != r)
                    continue; // covered by the span's first cell
                colSpan = visibleCols(c, span->cols);
                rowSpan = visibleRows(r, span->rows);
            }
            const Cell &cell = at(c, r);
            const CellFormat &f = cell.fmt();
            const bool header = r == 0 || c == 0;
            const CellHtml &look = lookOf(cell, header, fontNameAt(c, r), fontSizeAt(c, r));

            if (colSpan == 1) {
                table += columnStart[size_t(c)];
            } else {
                double width = 0;
                for (int k = c; k < c + colSpan; ++k)
                    width += isColHidden(k) ? 0 : ColWidth(k);
                table += QStringLiteral("<TD WIDTH=") + QString::number(std::lround(width * kPixelsPerChar))
                         + QStringLiteral(" COLSPAN=") + QString::number(colSpan);
            }
            if (rowSpan > 1)
                table += QStringLiteral(" ROWSPAN=") + QString::number(rowSpan);
            table += look.attributes;

            if (!header && f.type == CellType::Picture && !f.picture.isEmpty()) {
                const QString name = QStringLiteral("SPR%1.jpg").arg(++pictureNumber, 5, 10, QChar(u'0'));
                QFile picture(folder.filePath(name));
                if (picture.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    picture.write(f.picture);
                table += QStringLiteral("<IMG SRC=\"") + name + QStringLiteral("\">");
            } else if (!header && f.type == CellType::CheckBox) {
                table += GetText(c, r) == QLatin1String("1") ? QStringLiteral("[X]") : QStringLiteral("[&nbsp;]");
            } else {
                const QString text = shownText(c, r);
                if (text.trimmed().isEmpty())
                    table += QStringLiteral("&nbsp;");
                else
                    table += look.open + escapeHtml(text) + look.close;
            }
            table += QStringLiteral("</TD>\n");
        }
        table += QStringLiteral("</TR>\n");
    }
    table += QStringLiteral("</TABLE>\n");

    QString document;
    if (append && QFile::exists(file)) {
        QFile old(file);
        if (!old.open(QIODevice::ReadOnly)) {
            m_lastError = QStringLiteral("Impossibile leggere il file %1: %2").arg(file, old.errorString());
            log(m_lastError);
            return false;
        }
        document = QString::fromLatin1(old.readAll());
        const int end = document.lastIndexOf(QStringLiteral("</BODY>"), -1, Qt::CaseInsensitive);
        if (end >= 0)
            document.insert(end, table);
        else
            document += table;
    } else {
        const QString title = escapeHtml(m_print.jobName.isEmpty() ? QFileInfo(file).completeBaseName()
                                                                   : m_print.jobName);
        document = QStringLiteral("<HTML>\n<HEAD>\n"
                                  "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\n"
                                  "<TITLE>%1</TITLE>\n</HEAD>\n<BODY>\n%2</BODY>\n</HTML>\n")
                       .arg(title, table);
    }

    if (!GridFile::writeAtomically(file, document.toLatin1(), &m_lastError)) {
        log(m_lastError);
        return false;
    }
    log(QStringLiteral("Esportazione HTML completata: %1").arg(file));
    return true;
}

} // namespace qvr::grid
