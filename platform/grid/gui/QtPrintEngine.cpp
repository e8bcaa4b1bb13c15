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

void QtPrintEngine::setProposedPdf(const QString &path)
{
    m_proposedPdf = path;
}

QString QtPrintEngine::pdfInUse() const
{
    if (!m_pdf.isEmpty())
        return m_pdf;
    // "Print to file" chosen in the set-up dialog.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        return m_printer->outputFileName();
    const bool printerChosen = !m_printer->printerName().isEmpty() && m_printer->outputFormat() == QPrinter::NativeFormat;
    if (!printerChosen && QPrinterInfo::defaultPrinter().isNull())
        return m_proposedPdf;
    return {};
}

bool QtPrintEngine::print(const Grid &grid)
{
    QPrinter &p = *m_printer;
    const QString pdf = pdfInUse();
    if (!pdf.isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
    }
    p.setDocName(grid.PrintJobName());
    p.setColorMode(grid.PrintColor() ? QPrinter::Color : QPrinter::GrayScale);
    p.setPageOrientation(grid.PrintOrientation() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setCopyCount(1); // copies are the caller's repeated prints
    p.setFullPage(true);

    const QSizeF paper = p.pageLayout().fullRect(QPageLayout::Point).size();
    const GridPages pages(grid, paper);
    if (pages.landscape())
        p.setPageOrientation(QPageLayout::Landscape);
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
    if (const QString pdf = pdfInUse(); !pdf.isEmpty())
        return PrinterIdentity{QStringLiteral("PDF"), pdf};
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
