#pragma once
// The printer the program prints on, as the print dialog shows and changes it.
#include <QString>

#include <optional>

class QWidget;

namespace qvr::grid {

struct PrinterIdentity
{
    QString device; // the printer's name
    QString port;   // where it is reached
    QString file{}; // the PDF file the printouts go into; empty for a printer
};

class PrinterSetup
{
public:
    virtual ~PrinterSetup() = default;
    // The printer in use; nullopt when the system has none.
    virtual std::optional<PrinterIdentity> currentPrinter() const = 0;
    // The system's printer set-up dialog; false when it was cancelled or failed.
    virtual bool runSetupDialog(QWidget *parent) = 0;
    // The name of the printout about to be made ("Classifica"): the PDF file it goes into
    // without a printer, and the file the set-up dialog offers, are named after it.
    virtual void setDocumentName(const QString &name) { (void)name; }
};

} // namespace qvr::grid
