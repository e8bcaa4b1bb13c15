#pragma once
// What every view window shares of its frame: the side bar, and what it does with its size: a size given to the view goes to its frame in
// the main window's MDI area (PiazzamentoVista), a first window opens at its kind's own size
// and later ones at the size the user last gave one of its kind, which the window stores on
// every resize (DimensioniVista); and the new random text a reload field is given.
#include "common/gui/WidgetPlacement.h"
#include "common/gui/WidgetsFwd.h"

#include <QSize>
#include <QString>

namespace qvr {

// The side bar of a view: the picture box `picLogo` (the gradient with the caption) and the
// progress bar `prcLoad` laid over it, hidden. Returns the bar, to be put in the layout.
QWidget *BarraLaterale(QWidget *vista, int larghezza, QLabel *&picLogo, QProgressBar *&prcLoad);

class SmartDialogs;

// The placement of a view window inside the main window's MDI area: a size given to the
// view is given to its frame, so the frame and the view keep their difference.
class PiazzamentoVista : public WidgetPlacement
{
public:
    explicit PiazzamentoVista(QWidget *vista)
        : WidgetPlacement(vista)
        , m_vista(vista)
    {
    }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    QWidget *m_vista;
};

// The size memory of one view window; `posizioni` none: nothing is remembered.
class DimensioniVista
{
public:
    DimensioniVista(QWidget *vista, SmartDialogs *posizioni, QSize iniziale)
        : m_vista(vista)
        , m_posizioni(posizioni)
        , m_iniziale(iniziale)
    {
    }
    // From the window's first show: its own size, then the stored size of its kind.
    void mostrata();
    // From every resize after that: the size becomes its kind's.
    void ridimensionata();

private:
    QWidget *m_vista;
    SmartDialogs *m_posizioni;
    QSize m_iniziale;
    bool m_ripristinate = false;
};

// A new random number as text, never `attuale`: what F5 writes into a reload field.
QString NuovoTestoCasuale(const QString &attuale);

} // namespace qvr
