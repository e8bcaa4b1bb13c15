#include "platform/grid/gui/QtPrintEngine.h"

#include "platform/fs/SaveFile.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPages.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace qvr::grid {

namespace {
namespace THIS_FILE {

// Once shown, the dialog grows wide enough for its output file's whole path (its field is
// Qt's "filename"), as far as the screen allows.
void widenToShowTheFile(QDialog &dialog)
{
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!file)
            return;
        const int needed = QFontMetrics(file->font()).horizontalAdvance(file->text()) + 16 - file->width();
        if (needed <= 0)
            return;
        const QScreen *screen = dialog.screen();
        const int room = screen ? screen->availableGeometry().width() - 40 : dialog.width() + needed;
        dialog.resize(std::max(dialog.width(), std::min(dialog.width() + needed, room)), dialog.height());
    });
}

// Puts the printer's output file back as it was when the scope ends: a file the engine
// proposes is one printout's only, and the printer keeps only the file the user chose.
class KeepOutputFile
{
public:
    explicit KeepOutputFile(QPrinter &printer) : m_printer(printer), m_file(printer.outputFileName()) {}
    ~KeepOutputFile()
    {
        if (m_printer.outputFileName() != m_file)
            m_printer.setOutputFileName(m_file);
    }
    KeepOutputFile(const KeepOutputFile &) = delete;
    KeepOutputFile &operator=(const KeepOutputFile &) = delete;

private:
    QPrinter &m_printer;
    const QString m_file;
};

// An unnamed file in memory, which Qt's PDF writer opens by its path as any file.
class PagesInMemory
{
public:
    PagesInMemory()
        : m_fd(::memfd_create("qvr-stampa", MFD_CLOEXEC))
    {
    }
    ~PagesInMemory()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PagesInMemory(const PagesInMemory &) = delete;
    PagesInMemory &operator=(const PagesInMemory &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    // Every byte written there; empty when they cannot all be read back.
    QByteArray bytes() const
    {
        QFile file;
        if (!file.open(m_fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            return {};
        const QByteArray all = file.readAll();
        return all.size() == file.size() ? all : QByteArray();
    }

private:
    const int m_fd;
};

} // namespace THIS_FILE
} // namespace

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

void QtPrintEngine::setDocumentName(const QString &name)
{
    // A bare file name: nothing in it reaches another folder.
    QString bare = name.trimmed();
    for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        bare.replace(c, u'_');
    m_documentName = bare == QLatin1String(".") || bare == QLatin1String("..") ? QString() : bare;
}

QString QtPrintEngine::proposedPdf() const
{
    if (m_proposedPdf.isEmpty() || m_documentName.isEmpty())
        return m_proposedPdf;
    return QFileInfo(m_proposedPdf).dir().filePath(m_documentName + QStringLiteral(".pdf"));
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
        return proposedPdf();
    return {};
}

bool QtPrintEngine::print(const Grid &grid)
{
    QPrinter &p = *m_printer;
    const QString pdf = pdfInUse();
    if (pdf.isEmpty())
        return paint(grid);
    // Qt's PDF writer writes straight over the file and never says that the disk refused its
    // bytes: the pages are made in memory, then written beside the file, which they replace
    // once they are all on the disk. A printout that cannot be written leaves the file as it was.
    const THIS_FILE::PagesInMemory pages;
    if (!pages.isOpen())
        return false;
    {
        // Left set, the file of the pages would read as the user's own choice of a file
        // (pdfInUse), and every later printout would go into it.
        const THIS_FILE::KeepOutputFile keep(p);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pages.path());
        p.setPageSize(QPageSize(QPageSize::A4));
        if (!paint(grid))
            return false;
    }
    const QByteArray bytes = pages.bytes();
    return !bytes.isEmpty() && fs::saveDurably(pdf, bytes);
}

bool QtPrintEngine::paint(const Grid &grid)
{
    QPrinter &p = *m_printer;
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

QString QtPrintEngine::outputFile() const
{
    return pdfInUse();
}

std::optional<PrinterIdentity> QtPrintEngine::currentPrinter() const
{
    if (const QString pdf = pdfInUse(); !pdf.isEmpty())
        return PrinterIdentity{QStringLiteral("PDF"), pdf, pdf};
    QPrinterInfo info = m_printer->printerName().isEmpty() ? QPrinterInfo::defaultPrinter()
                                                           : QPrinterInfo::printerInfo(m_printer->printerName());
    if (info.isNull())
        return std::nullopt;
    return PrinterIdentity{info.printerName(), info.location().trimmed()};
}

bool QtPrintEngine::runSetupDialog(QWidget *parent)
{
    QPrinter &p = *m_printer;
    // Without a file of its own the dialog would offer a bare folder: it offers the file the
    // printout goes into now, or, where it goes to a printer, a file of its name (the dialog
    // puts the document's name in the folder when print to file is chosen there).
    const QString before = p.outputFileName();
    QString offered;
    if (before.isEmpty()) {
        offered = pdfInUse();
        if (!offered.isEmpty())
            p.setOutputFileName(offered);
        else if (!m_documentName.isEmpty())
            p.setDocName(m_documentName);
    }
    QPrintDialog dialog(&p, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    THIS_FILE::widenToShowTheFile(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // The file offered and kept is no choice: the next printout's proposal follows its own name.
    if (!offered.isEmpty() && (!chosen || p.outputFileName() == offered))
        p.setOutputFileName(before);
    return chosen;
}

} // namespace qvr::grid
