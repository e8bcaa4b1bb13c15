/*
 * Gives a view window its side bar: a logo box painted with a captioned gradient, and a progress
 * bar that takes the box's place during a load. The bar has to be built before it is drawn or any
 * progress is shown, because those calls use the box and the progress bar directly. A load then
 * goes through mostraAvanzamento(), avanzamento() and nascondiAvanzamento(). F5, resizing and
 * showing are handled here too, each with the base window's own handling kept.
 */
#include "views/gui/VistaConBarra.h"

#include "common/MouseInAttesa.h"
#include "common/WindowPlacement.h"
#include "common/gui/MuoviBarra.h"
#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kLarghezzaBarra = 24;

} // namespace THIS_FILE
} // namespace

void BarraVista::setMinimum(int v)
{
    BarraAvanzamento::setMinimum(v);
    m_barra->setMinimum(v);
}

void BarraVista::setMaximum(int v)
{
    // With v = 0 the base class still receives 0 but the widget gets 1: a QProgressBar whose
    // minimum and maximum are both 0 shows a busy indicator, not a fraction.
    BarraAvanzamento::setMaximum(v);
    // A job over nothing leaves a range the bar can draw.
    m_barra->setMaximum(std::max(v, 1));
}

void BarraVista::setValue(int v)
{
    BarraAvanzamento::setValue(v);
    MuoviBarra(m_barra, v);
}

VistaConBarra::VistaConBarra(const QString &tipo, const QString &formName, AmbienteViste ambiente,
                             QSize dimensioneIniziale, QWidget *parent)
    : VistaFinestra(tipo, formName, parent)
    , m_ambiente(ambiente)
    , m_dimensioni(this, ambiente.posizioni, dimensioneIniziale)
{
    setMinimumSize(kLarghezzaMinimaVista, kAltezzaMinimaVista);
}

QWidget *VistaConBarra::barraLaterale()
{
    QWidget *barra = BarraLaterale(this, THIS_FILE::kLarghezzaBarra, picLogo, prcLoad);
    // The gradient is a picture of the box's size: a box resized after the window (a
    // maximised frame, the bar hidden during a load) paints it again.
    picLogo->installEventFilter(this);
    return barra;
}

QHBoxLayout *VistaConBarra::layoutConBarra()
{
    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(2, 2, 2, 2);
    principale->setSpacing(4);
    principale->addWidget(barraLaterale());
    return principale;
}

bool VistaConBarra::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == picLogo && evento->type() == QEvent::Resize)
        m_logo.Draw();
    // The resize is passed on, not consumed, so the box can still handle it itself.
    return VistaFinestra::eventFilter(oggetto, evento);
}

void VistaConBarra::disegnaBarra(const QString &didascalia, qint32 coloreIniziale, qint32 coloreFinale)
{
    m_logo.InitSideBar(picLogo, didascalia, coloreIniziale, coloreFinale);
    m_logo.Draw();
}

std::optional<StatoBarraLaterale> VistaConBarra::statoBarra() const
{
    // The same three values ripristinaBarra() needs to paint the bar again.
    return StatoBarraLaterale{m_logo.didascalia(), m_logo.coloreIniziale(), m_logo.coloreFinale()};
}

void VistaConBarra::ripristinaBarra(const StatoBarraLaterale &barra)
{
    disegnaBarra(barra.didascalia, barra.coloreIniziale, barra.coloreFinale);
}

void VistaConBarra::riporta(const QString &testo)
{
    ui::Box box;
    box.text = testo;
    box.icon = ui::Icon::Exclamation;
    m_ambiente.lega.ui().message(box);
}

void VistaConBarra::mostraAvanzamento()
{
    picLogo->hide();
    // Reset while still hidden, so the previous load's last value does not flash up.
    prcLoad->setValue(0);
    prcLoad->show();
}

void VistaConBarra::avanzamento(int valore)
{
    MuoviBarra(prcLoad, valore);
}

void VistaConBarra::nascondiAvanzamento()
{
    prcLoad->hide();
    picLogo->show();
}

void VistaConBarra::ripristinaGriglie()
{
    // The placement store is optional; without it the grids stay as they are.
    if (!m_ambiente.posizioni)
        return;
    PiazzamentoVista w(this);
    QStringList ripristinate;
    m_ambiente.posizioni->RipristinaGriglieForm(w, ripristinate);
}

void VistaConBarra::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F5) {
        VistaFinestra::keyPressEvent(event);
        return;
    }
    if (ricaricabile()) {
        MouseInAttesa attesa(m_ambiente.lega.ui());
        // QLineEdit emits textChanged only when the text differs, so setting the same text again
        // would notify nobody. Slots connected directly run inside this call, under the hourglass.
        campoRicarica()->setText(NuovoTestoCasuale(campoRicarica()->text()));
    }
    // F5 is consumed even when the view cannot reload, so it does not travel on to the parent
    // widget.
    event->accept();
}

void VistaConBarra::resizeEvent(QResizeEvent *event)
{
    VistaFinestra::resizeEvent(event);
    m_logo.Draw();
    m_dimensioni.ridimensionata();
}

void VistaConBarra::showEvent(QShowEvent *event)
{
    VistaFinestra::showEvent(event);
    // Reached at every show event, not just the first: Qt also sends one when a minimised window
    // is restored.
    m_dimensioni.mostrata();
}

} // namespace qvr
