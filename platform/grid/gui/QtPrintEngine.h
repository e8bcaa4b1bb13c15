#pragma once
// Prints grids through Qt's printing: on the printer the user chose (the system's default
// until then), or into a PDF file when one is set (tests, and "print to file"). A machine
// without printers prints into the proposed PDF file until a printer or another file is
// chosen in the set-up dialog.
#include "platform/grid/PrintEngine.h"
#include "platform/grid/gui/PrinterSetup.h"

#include <memory>

class QPrinter;

namespace qvr::grid {

class QtPrintEngine : public PrintEngine, public PrinterSetup
{
public:
    QtPrintEngine();
    ~QtPrintEngine() override;

    // From now on every printout goes into this PDF file, replaced at each print.
    void setPdfOutput(const QString &path);
    // The file printouts go into while the system has no printer and none was chosen; once
    // a printout is named (setDocumentName), the file of its name in the same folder.
    void setProposedPdf(const QString &path);

    // Into a PDF file, the pages replace the file only once they are all on the disk.
    bool print(const Grid &grid) override;
    QString outputFile() const override;
    std::optional<PrinterIdentity> currentPrinter() const override;
    // The dialog's output file offers the file the printout would go into, or one of the
    // printout's name, rather than a bare folder.
    bool runSetupDialog(QWidget *parent) override;
    void setDocumentName(const QString &name) override;

    QPrinter &printer() { return *m_printer; }

private:
    // Paints the pages where the printer's output is now.
    bool paint(const Grid &grid);
    // The PDF file the next printout goes into; empty when it goes to a printer.
    QString pdfInUse() const;
    // The proposed file, of the printout's name when it has one.
    QString proposedPdf() const;

    std::unique_ptr<QPrinter> m_printer;
    QString m_pdf;
    QString m_proposedPdf;
    QString m_documentName;
};

} // namespace qvr::grid
