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
    // Asked before each write: SQLITE_OK lets it through; a code of SQLite's file system
    // (SQLITE_FULL for a disk with no room left, SQLITE_IOERR_WRITE for an I/O error) fails
    // it with nothing written, as a write(2) refused by the disk does.
    using Guasto = std::function<int(const File &)>;
    using GuastoInLettura = std::function<int(const File &, qint64 da)>;

    // `senzaFlush`: the flushes are observed but not made, for a test that needs no file to
    // outlive a power cut and would otherwise wait for the disk at every commit.
    // `guastoInLettura`: asked before each read as `guasto` is before each write, with the
    // offset the read starts at (SQLITE_IOERR_READ for a read the disk refuses), nothing read then.
    explicit SistemaFileOsservato(Osservatore osservatore, Guasto guasto = {}, bool senzaFlush = false,
                                  GuastoInLettura guastoInLettura = {});
    ~SistemaFileOsservato();
    SistemaFileOsservato(const SistemaFileOsservato &) = delete;
    SistemaFileOsservato &operator=(const SistemaFileOsservato &) = delete;
};

} // namespace qvr::test
