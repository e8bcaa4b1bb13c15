#pragma once
// What prints a grid. The grid hands itself to its engine on ActionPrint; the Qt engine
// (gui/QtPrintEngine) paints the pages on a printer or a PDF file, and tests count calls.
#include <QString>

namespace qvr::grid {

class Grid;

class PrintEngine
{
public:
    virtual ~PrintEngine() = default;
    // Prints the grid once with its print settings. False when nothing could be printed.
    virtual bool print(const Grid &grid) = 0;
    // The file the next print goes into, where it goes into one (no printer, or a file chosen
    // as the printer's output); empty for a printer.
    virtual QString outputFile() const { return {}; }
};

} // namespace qvr::grid
