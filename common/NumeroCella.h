#pragma once
// The number cells of the windows' tables: what a cell shows and what a text typed into it
// means. Both follow the program's decimal symbol (platform/locale), as the text boxes do, so
// "0,5" typed in a cell is one half wherever it is typed. The grids of the grid component
// (platform/grid) read their cells the same way.
#include <QString>

#include <optional>

namespace qvr {

// `valore` with exactly `decimali` decimals (0: a whole number), the program's decimal
// symbol and no digit grouping; never "-0".
QString TestoNumeroCella(double valore, int decimali);

// The number a cell's text holds: blanks around it, an optional sign, digits and at most one
// decimal sign, which is the program's decimal symbol or "." (the numeric keypad's). nullopt
// for anything else, an empty text included.
std::optional<double> LeggiNumeroCella(const QString &testo);

// How far a text typed into a cell has come, for the cell's editor: a number or the start of
// one, and how many decimals it has typed.
struct FormaNumeroCella
{
    bool valida = false;   // digits, sign and decimal sign where they may stand
    bool completa = false; // LeggiNumeroCella reads a number from it
    bool negativa = false;
    bool segnoDecimale = false;
    int decimali = 0;
};
FormaNumeroCella EsaminaNumeroCella(const QString &testo);

} // namespace qvr
