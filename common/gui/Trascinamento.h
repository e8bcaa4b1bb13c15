#pragma once
// Two small window helpers: moving a control inside its container with the mouse (the
// competition scheme editor's group boxes and labels), and choosing between a long and a
// short caption for a label by whether the long one fits (the player card).
//
// One drag at a time exists in the whole program: the drag state is one object, owned by
// the application context and handed to the windows that drag.
#include <QPointF>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace qvr {

class Trascinamento
{
public:
    // From the control's mouse-down, with the point in the control's own coordinates: the
    // container receives the mouse until the drag ends.
    void IniziaTrascinamento(QWidget *contenitore, QWidget *controllo, double x, double y);
    // From the container's mouse-move, in the container's coordinates.
    void TrascinaControllo(double x, double y);
    // From the container's mouse-up: a control left beyond the left or top edge comes back
    // to 0 on that axis. Nothing without a drag under way.
    void TerminaTrascinamento();

    bool inCorso() const { return m_inCorso; }

private:
    bool m_inCorso = false;
    QPointF m_presa;
    QPointer<QWidget> m_controllo;
    QPointer<QWidget> m_contenitore;
};

// The long caption when the label's width less `margine` is at least the long caption's width
// in the window's font, else the short one. Widths in pixels (50 twips are about 3 pixels).
void AdattaEtichetta(QLabel *etichetta, const QString &lunga, const QString &corta, const QWidget *finestra,
                     int margine = 3);

} // namespace qvr
