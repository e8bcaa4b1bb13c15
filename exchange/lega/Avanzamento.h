#pragma once
// What the export, import, backup and restore jobs tell their progress window: a control of
// the window by its name and a value (a percentage for a bar, 1 or 0 to show or hide a
// label, a count for a count bar). A job runs without a window too: then nothing listens.
#include <QString>

#include <functional>

namespace qvr::esportazione {

using Avanzamento = std::function<void(const QString &controllo, int valore)>;

inline void segnala(const Avanzamento &avanzamento, const QString &controllo, int valore)
{
    if (avanzamento)
        avanzamento(controllo, valore);
}

} // namespace qvr::esportazione
