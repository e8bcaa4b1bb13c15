#pragma once
// Page header and footer texts with their codes:
//   /fz"7"       font size in points for the text that follows
//   /fn"Verdana" font name for the text that follows
//   /fb1 /fb0    bold on, off          /fi1 /fi0   italic on, off
//   /c           the text that follows is centred; /r right-aligned (else it starts left)
//   /p           the current page number; /pc the number of pages
//   //           one "/" of the text (how a name with a slash is written, so it starts no code)
// Any other "/" stays as written.
#include <QString>

#include <vector>

namespace qvr::grid {

struct HeaderRun
{
    QString text;
    QString fontName;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const HeaderRun &) const = default;
};

struct HeaderLine
{
    std::vector<HeaderRun> left, center, right;
    bool empty() const { return left.empty() && center.empty() && right.empty(); }
};

// The runs of `codes` for page `page` of `pages`, starting in the given font. Adjacent text
// in one style is one run.
HeaderLine parseHeaderFooter(const QString &codes, int page, int pages,
                             const QString &fontName, double size);

} // namespace qvr::grid
