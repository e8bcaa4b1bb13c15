#pragma once
// SQLite's default file system with an observer of the flushes and writes of its files,
// installed as the default one while an object of this class lives: only the connections
// opened meanwhile go through it, and they must be closed before it ends (or the process ends
// first). One at a time.
#include <QString>

#include <functional>

namespace qvr::test {

class SistemaFileOsservato
{
public:
    enum class Evento {
        PrimaDelFlush,
        DopoIlFlush,
        DopoLaScrittura,
    };
    // A file as the observer knows it: its path and the flags SQLite opened it with
    // (SQLITE_OPEN_MAIN_DB, SQLITE_OPEN_SUPER_JOURNAL, ...).
    struct File
    {
        QString percorso;
        int flags = 0;
    };
    using Osservatore = std::function<void(Evento, const File &)>;

    explicit SistemaFileOsservato(Osservatore osservatore);
    ~SistemaFileOsservato();
    SistemaFileOsservato(const SistemaFileOsservato &) = delete;
    SistemaFileOsservato &operator=(const SistemaFileOsservato &) = delete;
};

} // namespace qvr::test
