#include "tests/support/CommitInterrotto.h"

#include <sqlite3.h>

#include <csignal>
#include <cstring>

namespace qvr::test {

namespace {

// SQLite's own file system, with a count of the moments of a commit: each file opened is
// SQLite's own file, kept after ours, its methods called through ours.
sqlite3_vfs *g_sistema = nullptr;
sqlite3_vfs g_contato;
sqlite3_io_methods g_metodi;
MomentoDelCommit g_momento = MomentoDelCommit::FlushDiUnDatabase;
int g_volte = 0; // how many of the moment are still to come, the last ending the process; 0 when none

struct File
{
    sqlite3_file base;
    int flags;
    sqlite3_file *sistema() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

void momento(sqlite3_file *f, MomentoDelCommit m, int flag)
{
    if (g_volte > 0 && g_momento == m && (reinterpret_cast<File *>(f)->flags & flag) != 0 && --g_volte == 0)
        std::raise(SIGKILL);
}

sqlite3_file *sistema(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->sistema();
}

int chiudi(sqlite3_file *f)
{
    return sistema(f)->pMethods->xClose(sistema(f));
}
int leggi(sqlite3_file *f, void *b, int n, sqlite3_int64 da)
{
    return sistema(f)->pMethods->xRead(sistema(f), b, n, da);
}
int scrivi(sqlite3_file *f, const void *b, int n, sqlite3_int64 da)
{
    const int rc = sistema(f)->pMethods->xWrite(sistema(f), b, n, da);
    momento(f, MomentoDelCommit::ScritturaDiUnDatabase, SQLITE_OPEN_MAIN_DB);
    return rc;
}
int tronca(sqlite3_file *f, sqlite3_int64 n)
{
    return sistema(f)->pMethods->xTruncate(sistema(f), n);
}
int sincronizza(sqlite3_file *f, int modo)
{
    momento(f, MomentoDelCommit::FlushDiUnDatabase, SQLITE_OPEN_MAIN_DB);
    const int rc = sistema(f)->pMethods->xSync(sistema(f), modo);
    momento(f, MomentoDelCommit::SuperGiornaleSulDisco, SQLITE_OPEN_SUPER_JOURNAL);
    return rc;
}
int dimensione(sqlite3_file *f, sqlite3_int64 *n)
{
    return sistema(f)->pMethods->xFileSize(sistema(f), n);
}
int blocca(sqlite3_file *f, int l)
{
    return sistema(f)->pMethods->xLock(sistema(f), l);
}
int sblocca(sqlite3_file *f, int l)
{
    return sistema(f)->pMethods->xUnlock(sistema(f), l);
}
int riservato(sqlite3_file *f, int *r)
{
    return sistema(f)->pMethods->xCheckReservedLock(sistema(f), r);
}
int controllo(sqlite3_file *f, int op, void *arg)
{
    return sistema(f)->pMethods->xFileControl(sistema(f), op, arg);
}
int settore(sqlite3_file *f)
{
    return sistema(f)->pMethods->xSectorSize(sistema(f));
}
int caratteristiche(sqlite3_file *f)
{
    return sistema(f)->pMethods->xDeviceCharacteristics(sistema(f));
}
int mappaShm(sqlite3_file *f, int i, int n, int e, void volatile **p)
{
    return sistema(f)->pMethods->xShmMap(sistema(f), i, n, e, p);
}
int bloccaShm(sqlite3_file *f, int da, int n, int flag)
{
    return sistema(f)->pMethods->xShmLock(sistema(f), da, n, flag);
}
void barrieraShm(sqlite3_file *f)
{
    sistema(f)->pMethods->xShmBarrier(sistema(f));
}
int smappaShm(sqlite3_file *f, int elimina)
{
    return sistema(f)->pMethods->xShmUnmap(sistema(f), elimina);
}
int prendi(sqlite3_file *f, sqlite3_int64 da, int n, void **p)
{
    return sistema(f)->pMethods->xFetch(sistema(f), da, n, p);
}
int rendi(sqlite3_file *f, sqlite3_int64 da, void *p)
{
    return sistema(f)->pMethods->xUnfetch(sistema(f), da, p);
}

int apri(sqlite3_vfs *, sqlite3_filename nome, sqlite3_file *f, int flags, int *uscita)
{
    File *file = reinterpret_cast<File *>(f);
    file->base.pMethods = nullptr;
    file->flags = flags;
    const int rc = g_sistema->xOpen(g_sistema, nome, file->sistema(), flags, uscita);
    // A file SQLite could not open is not closed: it gets no methods.
    if (file->sistema()->pMethods)
        file->base.pMethods = &g_metodi;
    return rc;
}

} // namespace

void PreparaUccisioneNelCommit()
{
    if (g_sistema)
        return;
    g_sistema = sqlite3_vfs_find(nullptr);
    g_contato = *g_sistema;
    g_contato.zName = "qvr-commit-interrotto";
    g_contato.szOsFile = int(sizeof(File)) + g_sistema->szOsFile;
    g_contato.xOpen = apri;
    g_metodi = sqlite3_io_methods{
        3,         chiudi,  leggi,           scrivi,   tronca,    sincronizza, dimensione, blocca, sblocca, riservato,
        controllo, settore, caratteristiche, mappaShm, bloccaShm, barrieraShm, smappaShm,  prendi, rendi,
    };
    sqlite3_vfs_register(&g_contato, 1);
}

void UccidiNelCommit(MomentoDelCommit momento, int volta)
{
    g_momento = momento;
    g_volte = volta;
}

} // namespace qvr::test
