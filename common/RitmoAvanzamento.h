#pragma once
// When a progress bar that a job moves is drawn. Redrawing a bar for every value a job reports
// costs more than the job itself (a grade file of 600 lines read in 40 ms, drawn 600 times in
// 400 ms), so a bar is drawn only when its figure moves, and at most once every
// kIntervalloMs. Its two ends are drawn at once, so that a job's start and finish always
// show; a value that has to wait is drawn when the interval is over, unless a newer one
// replaced it first.
#include <QtGlobal>

#include <optional>

namespace qvr {

class RitmoAvanzamento
{
public:
    static constexpr qint64 kIntervalloMs = 50;

    enum class Disegno {
        Nessuno, // the bar shows that value already
        Ora,     // draw it now
        Dopo,    // draw it once attesa() has passed
    };

    // What to do with `valore`, reported at `adessoMs` (a monotonic clock) for a bar running
    // from `minimo` to `massimo`. "Ora" counts as drawn; "Dopo" keeps the value as pending.
    Disegno valore(int valore, int minimo, int massimo, qint64 adessoMs);
    // The pending value, drawn when its time comes; none once it was drawn or replaced.
    std::optional<int> inAttesa() const { return m_inAttesa; }
    // The milliseconds from `adessoMs` until the pending value may be drawn.
    qint64 attesa(qint64 adessoMs) const;
    // The pending value drawn at `adessoMs`.
    void disegnaInAttesa(qint64 adessoMs);
    // The bar was set by someone else (or is not on view): its figure is `valore` and nothing
    // waits.
    void impostato(int valore);

private:
    void disegnato(int valore, qint64 adessoMs);

    std::optional<int> m_mostrato;
    std::optional<qint64> m_ultimoDisegno;
    std::optional<int> m_inAttesa;
};

} // namespace qvr
