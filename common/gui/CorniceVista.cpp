/*
 * Builds the side bar of a view window and manages the window's size inside its MDI frame.
 * DimensioniVista applies sizes through PiazzamentoVista, which resizes the frame rather than the
 * view when there is one. Sizes travel in twips through the placement interface and become pixels
 * where the frame is resized.
 */
#include "common/gui/CorniceVista.h"

#include "common/RandomNumbers.h"
#include "common/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

int pixel(double twips)
{
    return int(std::lround(twips / WidgetPlacement::kTwipsPerPixel));
}

} // namespace THIS_FILE
} // namespace

QWidget *BarraLaterale(QWidget *vista, int larghezza, QLabel *&picLogo, QProgressBar *&prcLoad)
{
    auto *barra = new QWidget(vista);
    barra->setFixedWidth(larghezza);
    auto *pila = new QGridLayout(barra);
    pila->setContentsMargins(0, 0, 0, 0);
    picLogo = new QLabel(barra);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    // Keeps the size of the picture from dictating the size of the bar.
    picLogo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    prcLoad = new QProgressBar(barra);
    prcLoad->setObjectName(QStringLiteral("prcLoad"));
    prcLoad->setOrientation(Qt::Vertical);
    prcLoad->setRange(0, 100);
    prcLoad->setTextVisible(false);
    prcLoad->hide();
    pila->addWidget(picLogo, 0, 0);
    // Same grid cell as the picture, so the progress bar lies over it; being created later, it is
    // stacked on top.
    pila->addWidget(prcLoad, 0, 0);
    return barra;
}

QString NuovoTestoCasuale(const QString &attuale)
{
    QString nuovo;
    // Draws again on a repeat, so the field's text really changes.
    do {
        nuovo = QString::number(NumeroCasuale(2147483000));
    } while (nuovo == attuale);
    return nuovo;
}

void PiazzamentoVista::setWidth(double width)
{
    // The frame grows by what the view lacks: a frame of 416 around a view of 400, asked for 500,
    // becomes 516 and keeps its 16 pixels of border. Without a QMdiSubWindow as direct parent, the
    // view itself is resized.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(m_vista->parentWidget()))
        cornice->resize(cornice->width() + THIS_FILE::pixel(width) - m_vista->width(), cornice->height());
    else
        WidgetPlacement::setWidth(width);
}

void PiazzamentoVista::setHeight(double height)
{
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(m_vista->parentWidget()))
        cornice->resize(cornice->width(), cornice->height() + THIS_FILE::pixel(height) - m_vista->height());
    else
        WidgetPlacement::setHeight(height);
}

void DimensioniVista::mostrata()
{
    // Runs once per window; later shows leave the size alone.
    if (m_ripristinate)
        return;
    m_ripristinate = true;
    PiazzamentoVista w(m_vista);
    // The initial size is in pixels, while setWidth() and setHeight() take twips.
    w.setWidth(m_iniziale.width() * WidgetPlacement::kTwipsPerPixel);
    w.setHeight(m_iniziale.height() * WidgetPlacement::kTwipsPerPixel);
    if (m_posizioni)
        m_posizioni->RipristinaDimensioniVista(w);
}

void DimensioniVista::ridimensionata()
{
    // Resizes before the first show come from building the window, not from the user, and are not
    // stored.
    if (!m_posizioni || !m_ripristinate)
        return;
    PiazzamentoVista w(m_vista);
    m_posizioni->MemorizzaDimensioniVista(w);
}

} // namespace qvr
