/*
 * Wraps SQLite's default file system in one that passes each operation on to the real file,
 * stepping in at reads, writes and flushes. The constructor fills g_stato, which every function
 * here shares, and registers the wrapper as the default. From then on apri puts a FileAperto in
 * front of each real file, and SQLite reaches the other functions through kMetodi. The fault
 * callbacks are asked before a read or a write, the observer is told after a write and around a
 * flush. The destructor gives the default back and empties the callbacks.
 */
#include "tests/support/SistemaFileOsservato.h"

#include <sqlite3.h>

#include <memory>

namespace qvr::test {

namespace {

// The file system, with the one it stands on and the observer of the object living. Never
// freed: a connection opened through it may outlive the object, and then opens its files
// through it unobserved.
struct Stato
{
    // Null until the first object is made: the constructor tells by it whether vfs still has to be
    // filled.
    sqlite3_vfs *reale = nullptr;
    sqlite3_vfs vfs{};
    SistemaFileOsservato::Osservatore osservatore;
    SistemaFileOsservato::Guasto guasto;
    SistemaFileOsservato::GuastoInLettura guastoInLettura;
    bool senzaFlush = false;
};
Stato g_stato;

// Each file opened is the real one's, kept after ours, its methods called through ours.
struct FileAperto
{
    // Has to stay the first member: SQLite holds a pointer to it, which file() casts back to the
    // whole object.
    sqlite3_file base;
    SistemaFileOsservato::File conosciuto;
    // Both objects share one block, sized by szOsFile: were this one 48 bytes and the real one
    // 120, SQLite would allocate 168 and the real file would begin at byte 48.
    sqlite3_file *reale() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

FileAperto *file(sqlite3_file *f)
{
    return reinterpret_cast<FileAperto *>(f);
}

sqlite3_file *reale(sqlite3_file *f)
{
    return file(f)->reale();
}

void osserva(SistemaFileOsservato::Evento evento, sqlite3_file *f)
{
    if (g_stato.osservatore)
        g_stato.osservatore(evento, file(f)->conosciuto);
}

int chiudi(sqlite3_file *f)
{
    const int rc = reale(f)->pMethods->xClose(reale(f));
    // SQLite releases the block as raw memory, so the path built in apri is destroyed here,
    // whatever the real close returned.
    std::destroy_at(&file(f)->conosciuto);
    return rc;
}
int leggi(sqlite3_file *f, void *b, int n, sqlite3_int64 da)
{
    if (g_stato.guastoInLettura)
        if (const int guasto = g_stato.guastoInLettura(file(f)->conosciuto, da); guasto != SQLITE_OK)
            return guasto;
    return reale(f)->pMethods->xRead(reale(f), b, n, da);
}
int scrivi(sqlite3_file *f, const void *b, int n, sqlite3_int64 da)
{
    if (g_stato.guasto)
        if (const int guasto = g_stato.guasto(file(f)->conosciuto); guasto != SQLITE_OK)
            return guasto;
    const int rc = reale(f)->pMethods->xWrite(reale(f), b, n, da);
    // Told whatever the real write returned; a write refused by `guasto` has left above and gives
    // no event.
    osserva(SistemaFileOsservato::Evento::DopoLaScrittura, f);
    return rc;
}
int tronca(sqlite3_file *f, sqlite3_int64 n)
{
    return reale(f)->pMethods->xTruncate(reale(f), n);
}
int sincronizza(sqlite3_file *f, int modo)
{
    osserva(SistemaFileOsservato::Evento::PrimaDelFlush, f);
    // Without flushes SQLite is told of a success, and both events still come.
    const int rc = g_stato.senzaFlush ? SQLITE_OK : reale(f)->pMethods->xSync(reale(f), modo);
    osserva(SistemaFileOsservato::Evento::DopoIlFlush, f);
    return rc;
}
int dimensione(sqlite3_file *f, sqlite3_int64 *n)
{
    return reale(f)->pMethods->xFileSize(reale(f), n);
}
int blocca(sqlite3_file *f, int l)
{
    return reale(f)->pMethods->xLock(reale(f), l);
}
int sblocca(sqlite3_file *f, int l)
{
    return reale(f)->pMethods->xUnlock(reale(f), l);
}
int riservato(sqlite3_file *f, int *r)
{
    return reale(f)->pMethods->xCheckReservedLock(reale(f), r);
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
int mappaShm(sqlite3_file *f, int i, int n, int e, void volatile **p)
{
    return reale(f)->pMethods->xShmMap(reale(f), i, n, e, p);
}
int bloccaShm(sqlite3_file *f, int da, int n, int flag)
{
    return reale(f)->pMethods->xShmLock(reale(f), da, n, flag);
}
void barrieraShm(sqlite3_file *f)
{
    reale(f)->pMethods->xShmBarrier(reale(f));
}
int smappaShm(sqlite3_file *f, int elimina)
{
    return reale(f)->pMethods->xShmUnmap(reale(f), elimina);
}
int prendi(sqlite3_file *f, sqlite3_int64 da, int n, void **p)
{
    return reale(f)->pMethods->xFetch(reale(f), da, n, p);
}
int rendi(sqlite3_file *f, sqlite3_int64 da, void *p)
{
    return reale(f)->pMethods->xUnfetch(reale(f), da, p);
}

// The order is that of the members of sqlite3_io_methods; version 3 tells SQLite that the shared
// memory and fetch methods are there.
const sqlite3_io_methods kMetodi = {
    3,         chiudi,  leggi,           scrivi,   tronca,    sincronizza, dimensione, blocca, sblocca, riservato,
    controllo, settore, caratteristiche, mappaShm, bloccaShm, barrieraShm, smappaShm,  prendi, rendi,
};

int apri(sqlite3_vfs *, sqlite3_filename nome, sqlite3_file *f, int flags, int *uscita)
{
    FileAperto *aperto = file(f);
    aperto->base.pMethods = nullptr;
    const int rc = g_stato.reale->xOpen(g_stato.reale, nome, aperto->reale(), flags, uscita);
    // A file SQLite could not open is not closed: it gets no methods.
    if (aperto->reale()->pMethods) {
        // The block is raw memory, so the description is built in place. A temporary file has a
        // null name and gets an empty path.
        new (&aperto->conosciuto) SistemaFileOsservato::File{nome ? QString::fromUtf8(nome) : QString(), flags};
        aperto->base.pMethods = &kMetodi;
    }
    return rc;
}

} // namespace

SistemaFileOsservato::SistemaFileOsservato(Osservatore osservatore, Guasto guasto, bool senzaFlush,
                                           GuastoInLettura guastoInLettura)
{
    Q_ASSERT(!g_stato.osservatore);
    if (!g_stato.reale) {
        g_stato.reale = sqlite3_vfs_find(nullptr);
        // The copy keeps the real system's other methods and its data, so only opening differs.
        g_stato.vfs = *g_stato.reale;
        g_stato.vfs.zName = "qvr-osservato";
        g_stato.vfs.pNext = nullptr;
        g_stato.vfs.szOsFile = int(sizeof(FileAperto)) + g_stato.reale->szOsFile;
        g_stato.vfs.xOpen = &apri;
    }
    g_stato.osservatore = std::move(osservatore);
    g_stato.guasto = std::move(guasto);
    g_stato.guastoInLettura = std::move(guastoInLettura);
    g_stato.senzaFlush = senzaFlush;
    // Registered last, as the default, when the callbacks are already in place.
    sqlite3_vfs_register(&g_stato.vfs, 1);
}

SistemaFileOsservato::~SistemaFileOsservato()
{
    // This only takes it off SQLite's list: connections still open keep using g_stato.vfs.
    sqlite3_vfs_unregister(&g_stato.vfs);
    sqlite3_vfs_register(g_stato.reale, 1);
    g_stato.osservatore = nullptr;
    g_stato.guasto = nullptr;
    g_stato.guastoInLettura = nullptr;
    g_stato.senzaFlush = false;
}

} // namespace qvr::test
