#include "tests/support/FlushContati.h"

#include <sqlite3.h>

#include <numeric>

namespace qvr::test {

namespace {

// The one counter living, with the file system it stands on.
struct Stato
{
    sqlite3_vfs *reale = nullptr;
    sqlite3_vfs vfs{};
    QMap<QString, int> flush;
};
Stato *g_stato = nullptr;

struct File
{
    sqlite3_file base;
    sqlite3_file *reale;
    QString percorso;
};

sqlite3_file *reale(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->reale;
}

int chiudi(sqlite3_file *f)
{
    File *file = reinterpret_cast<File *>(f);
    const int rc = file->reale->pMethods->xClose(file->reale);
    file->percorso.~QString();
    return rc;
}

int leggi(sqlite3_file *f, void *p, int n, sqlite3_int64 da)
{
    return reale(f)->pMethods->xRead(reale(f), p, n, da);
}

int scrivi(sqlite3_file *f, const void *p, int n, sqlite3_int64 da)
{
    return reale(f)->pMethods->xWrite(reale(f), p, n, da);
}

int tronca(sqlite3_file *f, sqlite3_int64 dimensione)
{
    return reale(f)->pMethods->xTruncate(reale(f), dimensione);
}

int sincronizza(sqlite3_file *f, int come)
{
    if (g_stato)
        ++g_stato->flush[reinterpret_cast<File *>(f)->percorso];
    return reale(f)->pMethods->xSync(reale(f), come);
}

int dimensione(sqlite3_file *f, sqlite3_int64 *d)
{
    return reale(f)->pMethods->xFileSize(reale(f), d);
}

int blocca(sqlite3_file *f, int livello)
{
    return reale(f)->pMethods->xLock(reale(f), livello);
}

int sblocca(sqlite3_file *f, int livello)
{
    return reale(f)->pMethods->xUnlock(reale(f), livello);
}

int riservato(sqlite3_file *f, int *out)
{
    return reale(f)->pMethods->xCheckReservedLock(reale(f), out);
}

int controllo(sqlite3_file *f, int op, void *arg)
{
    return reale(f)->pMethods->xFileControl(reale(f), op, arg);
}

int settore(sqlite3_file *f)
{
    return reale(f)->pMethods->xSectorSize(reale(f));
}

int caratteristiche(sqlite3_file *f)
{
    return reale(f)->pMethods->xDeviceCharacteristics(reale(f));
}

// Version 1: no shared memory nor mapped pages, which the rollback journal does not use.
const sqlite3_io_methods kMetodi = {1,       &chiudi,  &leggi,     &scrivi,    &tronca,  &sincronizza,     &dimensione,
                                    &blocca, &sblocca, &riservato, &controllo, &settore, &caratteristiche, nullptr,
                                    nullptr, nullptr,  nullptr,    nullptr,    nullptr};

int apri(sqlite3_vfs *, sqlite3_filename nome, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = reinterpret_cast<File *>(f);
    file->reale = reinterpret_cast<sqlite3_file *>(file + 1);
    const int rc = g_stato->reale->xOpen(g_stato->reale, nome, file->reale, flags, outFlags);
    if (!file->reale->pMethods) {
        file->base.pMethods = nullptr;
        return rc;
    }
    new (&file->percorso) QString(nome ? QString::fromUtf8(nome) : QString());
    file->base.pMethods = &kMetodi;
    return rc;
}

} // namespace

FlushContati::FlushContati()
{
    Q_ASSERT(!g_stato);
    g_stato = new Stato;
    g_stato->reale = sqlite3_vfs_find(nullptr);
    g_stato->vfs = *g_stato->reale;
    g_stato->vfs.zName = "flush-contati";
    g_stato->vfs.pNext = nullptr;
    g_stato->vfs.szOsFile = int(sizeof(File)) + g_stato->reale->szOsFile;
    g_stato->vfs.xOpen = &apri;
    sqlite3_vfs_register(&g_stato->vfs, 1);
}

FlushContati::~FlushContati()
{
    sqlite3_vfs_unregister(&g_stato->vfs);
    sqlite3_vfs_register(g_stato->reale, 1);
    delete g_stato;
    g_stato = nullptr;
}

int FlushContati::di(const QString &percorso) const
{
    return g_stato->flush.value(percorso) + g_stato->flush.value(percorso + QStringLiteral("-journal"));
}

const QMap<QString, int> &FlushContati::tutti() const
{
    return g_stato->flush;
}

int FlushContati::totale() const
{
    return std::accumulate(g_stato->flush.cbegin(), g_stato->flush.cend(), 0);
}

} // namespace qvr::test
