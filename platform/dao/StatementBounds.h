#pragma once
// The bounds of a statement the user may start from a file that came from someone else: a
// query of the statistics window, a statement line of a grade file. Such a statement can join
// a table with itself and run for hours, or sort until the memory is gone.
#include <QtGlobal>

#include <functional>

namespace qvr::dao {

struct StatementBounds
{
    // Asked now and then (a window lets its events through and answers whether Esc was
    // pressed); true stops the statement.
    std::function<bool()> stop;
    // The statement's time; 0 leaves it unbounded.
    qint64 timeMs = 120000;
    // How far the engine's memory may grow while the statement runs: a sort or a join of a
    // table with itself grows it by hundreds of megabytes a second.
    qint64 memoryBytes = qint64(256) * 1024 * 1024;
};

// Why a watched statement was stopped.
enum class StatementStop { None, Asked, Time, Memory };

} // namespace qvr::dao
