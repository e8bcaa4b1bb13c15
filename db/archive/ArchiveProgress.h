#pragma once
// The progress bar a long archive job moves. The job sets its range and value; a window
// forwards them to its bar, a test or a benchmark reads them back.
namespace qvr {

class BarraAvanzamento
{
public:
    virtual ~BarraAvanzamento() = default;
    virtual void setMinimum(int valore) { minimo = valore; }
    virtual void setMaximum(int valore) { massimo = valore; }
    virtual void setValue(int valore) { this->valore = valore; }

    int minimo = 0;
    int massimo = 0;
    int valore = 0;
};

} // namespace qvr
