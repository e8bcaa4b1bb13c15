#pragma once
// The windows of other subsystems that the scheme editor's windows open, as slots filled by
// whoever owns them. An empty slot means the window is not part of the program yet, and the
// command that opens it stays disabled.
#include <QtGlobal>

#include <functional>

class QWidget;

namespace qvr {

struct FinestreSchema
{
    // "Auto generazione incontri" (frmAutoIncontri) for a group with this many positions,
    // shown modally over `proprietario`; it opens and ends its own transaction level, and the
    // caller reads nothing back.
    std::function<void(qint16 posizioni, qint32 idGirone, QWidget *proprietario)> AutoIncontri;
};

} // namespace qvr
