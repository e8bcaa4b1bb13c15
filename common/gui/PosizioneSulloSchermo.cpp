#include "common/gui/PosizioneSulloSchermo.h"

#include "common/WindowPlacement.h"
#include "common/gui/WidgetPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Brings the window onto the screen once more after its first show, when the window system
// has put its frame around it; then goes.
class GuardiaPrimaApparizione : public QObject
{
public:
    explicit GuardiaPrimaApparizione(QWidget *finestra)
        : QObject(finestra)
    {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            QPointer<QWidget> finestra = static_cast<QWidget *>(oggetto);
            QTimer::singleShot(0, finestra, [finestra] {
                if (finestra && finestra->isVisible() && !finestra->isMaximized() && !finestra->isFullScreen())
                    TieniNellArea(finestra, AreaSchermo(finestra));
            });
            oggetto->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

int entro(int posizione, int lunghezza, int inizio, int fine)
{
    // The far edge first, then the near one: a window too large keeps its top left inside.
    return std::max(inizio, std::min(posizione, fine - lunghezza));
}

} // namespace THIS_FILE
} // namespace

QRect AreaSchermo(const QWidget *finestra)
{
    const QScreen *schermo = finestra && finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TieniNellArea(QWidget *finestra, const QRect &area)
{
    if (!finestra || !area.isValid())
        return;
    // The frame's thickness, once the window system has drawn one; none before.
    const QRect cornice = finestra->frameGeometry();
    const QSize bordo = cornice.size() - finestra->size();
    QSize dimensione = finestra->size();
    const QSize massima = (area.size() - bordo).expandedTo(finestra->minimumSize());
    if (dimensione.width() > massima.width() || dimensione.height() > massima.height()) {
        dimensione = dimensione.boundedTo(massima);
        finestra->resize(dimensione);
    }
    const QSize esterna = dimensione + bordo;
    const int x = THIS_FILE::entro(cornice.x(), esterna.width(), area.left(), area.left() + area.width());
    const int y = THIS_FILE::entro(cornice.y(), esterna.height(), area.top(), area.top() + area.height());
    if (x != cornice.x() || y != cornice.y())
        finestra->move(x, y);
}

void RipristinaPosizioneSulloSchermo(SmartDialogs &posizioni, QWidget *finestra)
{
    // A window nobody has sized yet has Qt's default size until it is shown: its layout's
    // size is the one the placement must centre.
    if (!finestra->testAttribute(Qt::WA_Resized)) {
        if (QLayout *layout = finestra->layout())
            layout->activate();
        finestra->adjustSize();
    }
    WidgetPlacement posizione(finestra);
    posizioni.RipristinaPosizioneForm(posizione);
    TieniSulloSchermo(finestra);
}

void TieniSulloSchermo(QWidget *finestra)
{
    if (!finestra->isMaximized() && !finestra->isFullScreen())
        TieniNellArea(finestra, AreaSchermo(finestra));
    new THIS_FILE::GuardiaPrimaApparizione(finestra);
}

} // namespace qvr
