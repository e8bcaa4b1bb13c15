#pragma once
// The resize rules of a window laid out by hand: each registered control carries four
// fractions (move across, move down, grow across, grow down). When the window is dW wider
// and dH taller than its base size, a control's place is its base place moved by the first
// two fractions of dW and dH and grown by the other two. Controls not registered keep their
// place within their container.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace qvr {

class LayoutMgr
{
public:
    // The base size the rules are measured from; registering takes each control's current
    // geometry as its base place.
    void impostaBase(QSize base) { m_base = base; }
    QSize base() const { return m_base; }
    void registra(QWidget *controllo, double mx, double my, double gx, double gy);
    // Places every registered control for a window of size `attuale`.
    void applica(QSize attuale) const;

private:
    struct Regola
    {
        QPointer<QWidget> controllo;
        QRect base;
        double mx, my, gx, gy;
    };
    QSize m_base;
    QList<Regola> m_regole;
};

} // namespace qvr
