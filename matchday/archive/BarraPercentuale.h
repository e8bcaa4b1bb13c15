#pragma once
// A percentage bar (0 to 100) that a job shows and moves; a window adapts its own bar, a test
// or a benchmark records the values.
#include <QList>

namespace qvr {

class BarraPercentuale
{
public:
    virtual ~BarraPercentuale() = default;
    virtual void setValue(int percento) { valori.append(percento); }
    virtual void setVisible(bool visibile) { this->visibile = visibile; }

    QList<int> valori;
    bool visibile = false;
};

// value × 100 / maximum rounded to the nearest whole number, halves to the even one; 0 while
// the maximum is not above 0.
int Percentuale(qint64 valore, qint64 massimo);

} // namespace qvr
