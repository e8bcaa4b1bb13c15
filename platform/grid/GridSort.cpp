// Sorting the rows of a block of the grid on several keys.
#include "platform/grid/Grid.h"

#include <algorithm>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

struct SortValue
{
    bool empty = true;
    bool isNumber = false;
    double number = 0;
    QString text;
};

// Negative, zero or positive as a sorts before, with or after b in ascending order, empty
// values aside (the caller puts them last whatever the direction).
int compareValues(const SortValue &a, const SortValue &b)
{
    if (a.isNumber && b.isNumber)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (a.isNumber != b.isNumber)
        return a.isNumber ? -1 : 1; // numbers before texts
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

} // namespace THIS_FILE
} // namespace

void Grid::Sort(int col, int row, int col2, int row2, const std::vector<SortKey> &keys)
{
    const int c1 = (col == -1 || col2 == -1) ? 1 : std::max(1, std::min(col, col2));
    const int c2 = (col == -1 || col2 == -1) ? m_maxCols : std::min(m_maxCols, std::max(col, col2));
    const int r1 = (row == -1 || row2 == -1) ? 1 : std::max(1, std::min(row, row2));
    const int r2 = (row == -1 || row2 == -1) ? m_maxRows : std::min(m_maxRows, std::max(row, row2));
    if (c1 > c2 || r1 >= r2 || keys.empty())
        return;
    if (m_formulasDirty)
        recalc(); // sort on what the cells show now

    // Read every key value once.
    const size_t count = size_t(r2 - r1 + 1);
    std::vector<std::vector<THIS_FILE::SortValue>> values(count);
    for (size_t i = 0; i < count; ++i) {
        const int r = r1 + int(i);
        for (const SortKey &key : keys) {
            THIS_FILE::SortValue v;
            if (exists(key.col, r)) {
                const Cell &cell = at(key.col, r);
                v.text = GetText(key.col, r).trimmed();
                v.empty = v.text.isEmpty();
                if (cell.fmt().type != CellType::ComboBox && !v.empty) {
                    const std::optional<double> n = GetNumber(key.col, r);
                    v.isNumber = n.has_value();
                    v.number = n.value_or(0);
                }
            }
            values[i].push_back(std::move(v));
        }
    }

    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const THIS_FILE::SortValue &va = values[a][k];
            const THIS_FILE::SortValue &vb = values[b][k];
            if (va.empty != vb.empty)
                return vb.empty; // empty values last
            if (va.empty)
                continue;
            int cmp = THIS_FILE::compareValues(va, vb);
            if (keys[k].descending)
                cmp = -cmp;
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    });

    // Move the cells of the block, and each row's data, into the new order.
    std::vector<Cell> moved;
    moved.reserve(count * size_t(c2 - c1 + 1));
    std::vector<qint32> data;
    for (size_t i = 0; i < count; ++i) {
        const int from = r1 + int(order[i]);
        for (int c = c1; c <= c2; ++c)
            moved.push_back(std::move(at(c, from)));
        data.push_back(m_rowInfo[size_t(from)].data);
    }
    size_t k = 0;
    for (size_t i = 0; i < count; ++i) {
        const int to = r1 + int(i);
        for (int c = c1; c <= c2; ++c)
            at(c, to) = std::move(moved[k++]);
        m_rowInfo[size_t(to)].data = data[i];
    }
    markFormulasDirty();
    changed(c1, r1, c2, r2);
}

} // namespace qvr::grid
