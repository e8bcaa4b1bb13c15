#include "output/gui/frmPreview.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/grid/gui/GridPreview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The zoom list: its entries in order, and the view each one sets.
struct ZoomEntry
{
    const char *text;
    int mode;
    int zoom;    // percentage entries
    int across;  // several-pages entries
    int down;
};
constexpr ZoomEntry kZoom[] = {
    {"Pagina intera", grid::GridPreview::WholePage, 0, 0, 0},
    {"Dimensione reale", grid::GridPreview::ActualSize, 0, 0, 0},
    {"Larghezza pagina", grid::GridPreview::PageWidth, 0, 0, 0},
    {"Altezza pagina", grid::GridPreview::PageHeight, 0, 0, 0},
    {"150%", grid::GridPreview::Percentage, 150, 0, 0},
    {"200%", grid::GridPreview::Percentage, 200, 0, 0},
    {"2 pagine", grid::GridPreview::MultiplePages, 0, 2, 1},
    {"4 pagine", grid::GridPreview::MultiplePages, 0, 2, 2},
    {"6 pagine", grid::GridPreview::MultiplePages, 0, 3, 2},
    {"8 pagine", grid::GridPreview::MultiplePages, 0, 4, 2},
};

} // namespace THIS_FILE
} // namespace

frmPreview::frmPreview(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : QDialog(parent), m_placement(placement), m_ui(ui)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setModal(true);

    m_sprPreview = named(new grid::GridPreview(this), "sprPreview");
    m_cmbPage = named(new QComboBox(this), "cmbPage");
    for (const THIS_FILE::ZoomEntry &entry : THIS_FILE::kZoom)
        m_cmbPage->addItem(QString::fromUtf8(entry.text));
    auto *zoomLabel = new QLabel(QStringLiteral("&Zoom:"), this);
    zoomLabel->setBuddy(m_cmbPage);
    m_btnStampa = named(new QPushButton(QStringLiteral("&Stampa"), this), "btnStampa");
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_txtRetval = named(new QLineEdit(this), "txtRetval");
    m_txtRetval->hide();

    // The preview stretches with the window; the buttons keep to the bottom-right corner.
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(zoomLabel);
    bottom->addWidget(m_cmbPage);
    bottom->addStretch();
    bottom->addWidget(m_btnStampa);
    bottom->addWidget(m_btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_sprPreview, 1);
    layout->addLayout(bottom);
    resize(760, 600);

    connect(m_cmbPage, &QComboBox::activated, this, &frmPreview::applicaZoom);
    connect(m_btnStampa, &QPushButton::clicked, this, [this] { rispondi(QStringLiteral("True")); });
    connect(m_btnAnnulla, &QPushButton::clicked, this, [this] { rispondi(QStringLiteral("False")); });

    m_cmbPage->setCurrentIndex(0);
    applicaZoom(0);
    WidgetPlacement w(this);
    m_placement.RipristinaPosizioneForm(w);
}

frmPreview::~frmPreview()
{
    WidgetPlacement w(this);
    m_placement.SalvaPosizioneForm(w);
}

void frmPreview::collega(const grid::Grid &sheet)
{
    m_sprPreview->setGrid(&sheet);
}

bool frmPreview::mostra(const grid::Grid &sheet)
{
    collega(sheet);
    exec();
    m_sprPreview->setGrid(nullptr); // the sheet may go before the window
    return m_txtRetval->text() == QLatin1String("True");
}

void frmPreview::applicaZoom(int entry)
{
    if (entry < 0 || entry >= int(std::size(THIS_FILE::kZoom)))
        return;
    MouseInAttesa attesa(m_ui);
    const THIS_FILE::ZoomEntry &z = THIS_FILE::kZoom[entry];
    // Zoom and page counts go in before the mode that uses them.
    if (z.mode == grid::GridPreview::Percentage)
        m_sprPreview->setZoom(z.zoom);
    if (z.mode == grid::GridPreview::MultiplePages) {
        m_sprPreview->setPagesAcross(z.across);
        m_sprPreview->setPagesDown(z.down);
    }
    m_sprPreview->setViewMode(z.mode);
}

void frmPreview::rispondi(const QString &retval)
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    WidgetPlacement w(this);
    m_placement.SalvaPosizioneForm(w);
    m_txtRetval->setText(retval);
    hide();
}

void frmPreview::closeEvent(QCloseEvent *event)
{
    // Closing the window by its frame counts as cancelling.
    rispondi(QStringLiteral("False"));
    event->ignore();
}

void frmPreview::reject()
{
    rispondi(QStringLiteral("False"));
}

} // namespace qvr
