#pragma once
// Cell formulas, the small part of spreadsheet arithmetic the windows use: cell references
// in A1 form ("Q2", "$B$1"), numbers, + - * /, parentheses and SUM over ranges and values
// ("Q2-R2", "SUM(C1:C12)").
//
// References are kept relative to the cell that holds the formula, as a spreadsheet keeps
// them: a formula moves with its row when rows are sorted or inserted, and "Q2-R2" written
// in row 2 still reads its own row after the sort put it in row 7. "$" makes a part absolute.
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qvr::grid {

class FormulaExpr
{
public:
    // Parses `text` for the cell at (col, row); nullopt and `error` when it is not a formula
    // of the supported form. A leading "=" is allowed.
    static std::shared_ptr<FormulaExpr> parse(const QString &text, int col, int row,
                                              QString *error = nullptr);

    // The value for the formula held by the cell at (col, row). `valueAt` gives the numeric
    // value of another cell (0 for empty or text); references outside the grid read 0.
    // Division by zero gives nullopt.
    std::optional<double> evaluate(int col, int row,
                                   const std::function<double(int col, int row)> &valueAt) const;

    // The formula written out again in A1 form for the cell at (col, row).
    QString text(int col, int row) const;

    // The formula after rows or columns were inserted or deleted: the holder moved from
    // (oldCol, oldRow) to (newCol, newRow), and every cell it names moves as `mapCol` and
    // `mapRow` say, so each reference keeps naming the same cell.
    std::shared_ptr<FormulaExpr> remapped(int oldCol, int oldRow, int newCol, int newRow,
                                          const std::function<int(int)> &mapCol,
                                          const std::function<int(int)> &mapRow) const;

    struct Ref
    {
        int col = 0;       // absolute column, or offset from the holder when relative
        int row = 0;
        bool colAbsolute = false;
        bool rowAbsolute = false;
    };
    struct Node
    {
        enum Kind { Number, Reference, Range, Negate, Add, Subtract, Multiply, Divide, Sum } kind;
        double number = 0;
        Ref from, to;                 // Reference uses `from`; Range uses both
        std::vector<Node> children;   // operands, or the arguments of SUM
    };

private:
    Node m_root;
};

// "A" = 1, "Z" = 26, "AA" = 27; 0 for anything else.
int columnFromLetters(const QString &letters);
QString lettersFromColumn(int col);

} // namespace qvr::grid
