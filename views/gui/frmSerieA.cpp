#include "views/gui/frmSerieA.h"

#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {

constexpr qint32 kNero = 0;
constexpr qint32 kGiallo = 0x00FFFF; // RGB(255,255,0)
constexpr int kLarghezzaBarra = 24;

template <typename W>
W *nominato(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

} // namespace

frmSerieA::frmSerieA(ServiziViste &servizi, AmbienteViste ambiente, QWidget *parent)
    : VistaFinestra(tipo_vista::SerieA, QStringLiteral("frmSerieA"), parent)
    , m_servizi(servizi)
    , m_ambiente(ambiente)
{
    setWindowTitle(QStringLiteral("Serie A"));
    setMinimumSize(kLarghezzaMinimaVista, kAltezzaMinimaVista);
    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(2, 2, 2, 2);
    principale->setSpacing(4);

    auto *barra = new QWidget(this);
    barra->setFixedWidth(kLarghezzaBarra);
    auto *pila = new QGridLayout(barra);
    pila->setContentsMargins(0, 0, 0, 0);
    picLogo = nominato(new QLabel(barra), "picLogo");
    picLogo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    prcLoad = nominato(new QProgressBar(barra), "prcLoad");
    prcLoad->setOrientation(Qt::Vertical);
    prcLoad->setRange(0, 100);
    prcLoad->setTextVisible(false);
    prcLoad->hide();
    pila->addWidget(picLogo, 0, 0);
    pila->addWidget(prcLoad, 0, 0);
    principale->addWidget(barra);

    SSActiveTabs1 = nominato(new QTabWidget(this), "SSActiveTabs1");
    grdClass = nominato(new grid::GridView(SSActiveTabs1), "grdClass");
    PreparaGrigliaClassificaSerieA(grdClass->grid());
    grdCal = nominato(new grid::GridView(SSActiveTabs1), "grdCal");
    PreparaGrigliaCalendarioSerieA(grdCal->grid());
    SSActiveTabs1->addTab(grdClass, QStringLiteral("&Classifica"));
    SSActiveTabs1->addTab(grdCal, QStringLiteral("C&alendario"));
    principale->addWidget(SSActiveTabs1, 1);

    m_logo.InitSideBar(picLogo, QStringLiteral("Serie A"), kNero, kGiallo);
    m_logo.Draw();

    connect(txtStart(), &QLineEdit::textChanged, this, &frmSerieA::ricarica);
    connect(txtReStart(), &QLineEdit::textChanged, this, &frmSerieA::ricarica);
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool bloccato) {
        if (!bloccato)
            titoloScheda();
    });
    connect(SSActiveTabs1, &QTabWidget::currentChanged, this, &frmSerieA::titoloScheda);
    connect(grdClass, &grid::GridView::ButtonClicked, this, &frmSerieA::clicTitolo);
    connect(grdClass, &grid::GridView::DblClick, this, &frmSerieA::doppioClic);

    if (m_ambiente.posizioni) {
        QStringList ripristinate;
        PiazzamentoVista w(this);
        m_ambiente.posizioni->RipristinaGriglieForm(w, ripristinate);
    }
    resize(620, 480);
}

frmSerieA::~frmSerieA() = default;

void frmSerieA::ricarica()
{
    if (!eventiBloccati())
        RicaricaFinestra();
}

void frmSerieA::RicaricaFinestra()
{
    picLogo->hide();
    prcLoad->setValue(0);
    prcLoad->show();
    RiempiClassifica();
    RiempiCalendario();
    prcLoad->hide();
    picLogo->show();
    m_logo.Draw();
}

void frmSerieA::RiempiClassifica()
{
    MouseAttesa(m_ambiente.lega.ui());
    m_ordine = OrdineSerieA{};
    try {
        qvr::RiempiClassifica(m_ambiente.lega, grdClass->grid(), [this](int p) { prcLoad->setValue(p); });
    } catch (const std::exception &e) {
        riporta(QString::fromLocal8Bit(e.what()));
    }
}

void frmSerieA::RiempiCalendario()
{
    try {
        qvr::RiempiCalendario(m_ambiente.lega, grdCal->grid(), [this](int p) { prcLoad->setValue(p); });
    } catch (const std::exception &e) {
        riporta(QString::fromLocal8Bit(e.what()));
    }
}

void frmSerieA::clicTitolo(int colonna, int riga)
{
    if (riga != 1 || colonna < 1 || colonna > 18)
        return;
    m_ordine = OrdineDopoClic(m_ordine, colonna);
    OrdinaClassificaSerieA(grdClass->grid(), m_ordine);
}

void frmSerieA::doppioClic(int colonna, int riga)
{
    if (colonna != 0 || riga != 1)
        return;
    MouseAttesa(m_ambiente.lega.ui());
    RiempiClassifica();
    MouseNormale(m_ambiente.lega.ui());
}

void frmSerieA::titoloScheda()
{
    const QString titolo =
        SSActiveTabs1->currentIndex() == 0 ? QStringLiteral("Serie A: Classifica") : QStringLiteral("Serie A: Calendario");
    m_logo.InitSideBar(picLogo, titolo, kNero, kGiallo);
    m_servizi.AggiornaVoceElenco(*this, titolo);
    m_logo.Draw();
}

void frmSerieA::riporta(const QString &testo)
{
    ui::Box box;
    box.text = testo;
    box.icon = ui::Icon::Exclamation;
    m_ambiente.lega.ui().message(box);
}

void frmSerieA::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        if (!eventiBloccati()) {
            MouseAttesa(m_ambiente.lega.ui());
            txtReStart()->setText(NuovoTestoCasuale(txtReStart()->text()));
            MouseNormale(m_ambiente.lega.ui());
        }
        event->accept();
        return;
    }
    VistaFinestra::keyPressEvent(event);
}

void frmSerieA::resizeEvent(QResizeEvent *event)
{
    VistaFinestra::resizeEvent(event);
    m_logo.Draw();
    if (m_ambiente.posizioni && m_dimensioniRipristinate) {
        PiazzamentoVista w(this);
        m_ambiente.posizioni->MemorizzaDimensioniVista(w);
    }
}

void frmSerieA::showEvent(QShowEvent *event)
{
    VistaFinestra::showEvent(event);
    if (m_dimensioniRipristinate)
        return;
    m_dimensioniRipristinate = true;
    // A first window of the kind opens at a size that shows its contents; later ones take
    // the size the user last gave one.
    PiazzamentoVista w(this);
    w.setWidth(640 * WidgetPlacement::kTwipsPerPixel);
    w.setHeight(520 * WidgetPlacement::kTwipsPerPixel);
    if (m_ambiente.posizioni)
        m_ambiente.posizioni->RipristinaDimensioniVista(w);
}

} // namespace qvr
