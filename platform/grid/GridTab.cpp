// The tab-separated text of a grid: the data cells row by row, hidden rows and columns
// left out, lines ended by CR LF, Windows-1252 as every text file the program exchanges.
// A tab or line break inside a cell would split it, so it is written as a blank.
#include "platform/grid/Grid.h"

#include "platform/codec/Cp1252.h"
#include "platform/grid/GridFile.h"

namespace qvr::grid {

bool Grid::SaveTabFile(const QString &file) const
{
    QString out;
    for (int r = 1; r <= m_maxRows; ++r) {
        if (isRowHidden(r))
            continue;
        bool first = true;
        for (int c = 1; c <= m_maxCols; ++c) {
            if (isColHidden(c))
                continue;
            if (!first)
                out += u'\t';
            first = false;
            const CellType type = at(c, r).fmt().type;
            QString text = type == CellType::Button || type == CellType::Picture ? shownText(c, r) : GetText(c, r);
            for (QChar &ch : text)
                if (ch == u'\t' || ch == u'\r' || ch == u'\n')
                    ch = u' ';
            out += text;
        }
        out += QStringLiteral("\r\n");
    }
    return GridFile::writeAtomically(file, codec::toCp1252(out), &m_lastError);
}

} // namespace qvr::grid
