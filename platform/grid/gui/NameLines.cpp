#include "platform/grid/gui/NameLines.h"

#include "platform/grid/Grid.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// A name of the text as the words it may break between: the dash that joins it to the next
// name stays with its last word ("A.S.D -").
struct Name
{
    QStringList words;
    QString text() const { return words.join(u' '); }
    // Its length as a person counts it, without the dash.
    qsizetype length() const
    {
        const QString t = text();
        return t.endsWith(QLatin1String(" -")) ? t.size() - 2 : t.size();
    }
    bool ordinary() const { return length() <= kOrdinaryNameLength; }
};

// The names of a text: a lone dash ends the name before it, an opening bracket starts one.
std::vector<Name> namesOf(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<Name> names;
    bool closed = true;
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts)) {
        if (word == QLatin1String("-") && !closed) {
            names.back().words.back() += QLatin1String(" -");
            closed = true;
            continue;
        }
        if (closed || word.startsWith(u'('))
            names.emplace_back();
        names.back().words << word;
        closed = false;
    }
    return names;
}

} // namespace THIS_FILE
} // namespace

bool printedName(const Grid &grid, int col, int row)
{
    const auto holds = [](const std::vector<int> &list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    return row > 0 && (holds(grid.PrintNameRows(), row) || holds(grid.PrintNameCols(), col));
}

QStringList nameLines(const QString &text, double width, const QFontMetricsF &metrics)
{
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    QStringList lines;
    for (const THIS_FILE::Name &name : THIS_FILE::namesOf(text)) {
        if (name.ordinary()) {
            lines << name.text();
            continue;
        }
        QString line;
        for (const QString &word : name.words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

double leastNameWidth(const QString &text, const QFontMetricsF &metrics)
{
    double least = 0;
    for (const THIS_FILE::Name &name : THIS_FILE::namesOf(text)) {
        if (name.ordinary()) {
            least = std::max(least, metrics.horizontalAdvance(name.text()));
            continue;
        }
        for (const QString &word : name.words)
            least = std::max(least, metrics.horizontalAdvance(word));
    }
    return least;
}

double ordinaryNameWidth(const QString &text, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (const THIS_FILE::Name &name : THIS_FILE::namesOf(text))
        if (!name.ordinary())
            widest = std::max(widest, metrics.horizontalAdvance(name.text().left(kOrdinaryNameLength)));
    return widest;
}

} // namespace qvr::grid
