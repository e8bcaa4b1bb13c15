#pragma once
// Moves a progress bar that a job drives, drawing it as RitmoAvanzamento says: when its figure
// moves, at most every 50 ms, its two ends at once. A value that has to wait is shown when the
// interval is over, through the event loop, unless a newer one replaced it. A bar not on view
// takes every value at once: nothing is drawn.
//
// Every progress a job reports goes through here: QProgressBar::setValue draws the bar there
// and then for every value that moves it by a pixel.
class QProgressBar;

namespace qvr {

void MuoviBarra(QProgressBar *barra, int valore);

} // namespace qvr
