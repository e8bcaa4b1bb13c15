#include "platform/grid/gui/QtPrintEngine.h"

#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPages.h"

#include <QAbstractPrintDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace qvr::grid {

QtPrintEngine::QtPrintEngine() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

QtPrintEngine::~QtPrintEngine() = default;

void QtPrintEngine::setPdfOutput(const QString &path)
{
    m_pdf = path;
}

bool QtPrintEngine::print(const Grid &grid)
{
    QPrinter &p = *m_printer;
    if (!m_pdf.isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(m_pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
    }
    p.setDocName(grid.PrintJobName());
    p.setColorMode(grid.PrintColor() ? QPrinter::Color : QPrinter::GrayScale);
    p.setPageOrientation(grid.PrintOrientation() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setCopyCount(1); // copies are the caller's repeated prints
    p.setFullPage(true);

    const QSizeF paper = p.pageLayout().fullRect(QPageLayout::Point).size();
    const GridPages pages(grid, paper);
    const std::vector<int> selected = pages.pagesToPrint();

    QPainter painter;
    if (!painter.begin(&p))
        return false;
    const double dpi = p.resolution();
    painter.scale(dpi / 72.0, dpi / 72.0);
    bool first = true;
    for (int index : selected) {
        if (!first && !p.newPage())
            break;
        first = false;
        pages.paintPage(painter, index, 72.0 / dpi);
    }
    return painter.end();
}

std::optional<PrinterIdentity> QtPrintEngine::currentPrinter() const
{
    if (!m_pdf.isEmpty())
        return PrinterIdentity{QStringLiteral("PDF"), m_pdf};
    // "Print to file" chosen in the set-up dialog: a machine without printers can still print.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        return PrinterIdentity{QStringLiteral("PDF"), m_printer->outputFileName()};
    QPrinterInfo info = m_printer->printerName().isEmpty() ? QPrinterInfo::defaultPrinter()
                                                           : QPrinterInfo::printerInfo(m_printer->printerName());
    if (info.isNull())
        return std::nullopt;
    return PrinterIdentity{info.printerName(), info.location().trimmed()};
}

bool QtPrintEngine::runSetupDialog(QWidget *parent)
{
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qvr::grid
