// The write log of the power-cut tests, preloaded (LD_PRELOAD) into a job and the programs it
// starts. Every change a process makes below the folder QVR_REGISTRO_RADICE is appended to
// the file QVR_REGISTRO_FILE as one record: the files created, their writes with the bytes
// written, truncations, flushes, renames, links, removals and new folders. The test replays
// the records to rebuild what a disk could hold after a cut at any point
// (tests/support/TaglioCorrente.h).
//
// A record is one write(2) of the log opened with O_APPEND, so records of several processes
// never mix. Its layout: u32 length of what follows, u8 kind, then the kind's fields, where a
// number is a u64 and a text or a byte string a u32 length and its bytes:
//   'C' ino path    a file created          'T' ino         a file created without a name
//   'W' ino off data  bytes written at off  'X' ino size    the file cut to size
//   'S' ino         a file flushed          'D' path        a folder flushed
//   'R' from to     a rename                'L' ino path    a new name for a file
//   'U' path        a file removed          'M' path        a folder made
//   'Q' path        a folder removed
// Paths are absolute, with "." and ".." resolved by their text (the tests' folders have no
// links).
//
// With QVR_GUASTO_FILE in the environment it also makes writes below the root fail on demand
// (GuastoScritture.h), with or without the log; without it, the flushes of files below the
// root are then not made.
#define _GNU_SOURCE
#include "GuastoScritture.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define REAL(name) ((__typeof__(&name))reale(#name))

// The body of a wrapper over a call that answers 0 on success: the real call under the lock,
// then `registra` when it succeeded; errno as the call left it.
#define CHIAMA_E_REGISTRA(chiamata, registra)                                                                          \
    do {                                                                                                               \
        pthread_mutex_lock(&blocco);                                                                                   \
        prepara();                                                                                                     \
        const int esito = chiamata;                                                                                    \
        const int e = errno;                                                                                           \
        if (esito == 0)                                                                                                \
            registra;                                                                                                  \
        pthread_mutex_unlock(&blocco);                                                                                 \
        errno = e;                                                                                                     \
        return esito;                                                                                                  \
    } while (0)

static pthread_mutex_t blocco = PTHREAD_MUTEX_INITIALIZER;
static int registro = -1;
static int pronto = 0;
static char radice[PATH_MAX];
static size_t lunghezzaRadice = 0;
static QvrGuastoScritture *guasto = NULL;

static void *reale(const char *nome)
{
    return dlsym(RTLD_NEXT, nome);
}

static void prepara(void)
{
    if (pronto)
        return;
    pronto = 1;
    const char *r = getenv("QVR_REGISTRO_RADICE");
    const char *f = getenv("QVR_REGISTRO_FILE");
    const char *g = getenv("QVR_GUASTO_FILE");
    if (!r || strlen(r) >= sizeof radice)
        return;
    strcpy(radice, r);
    lunghezzaRadice = strlen(radice);
    while (lunghezzaRadice > 1 && radice[lunghezzaRadice - 1] == '/')
        radice[--lunghezzaRadice] = 0;
    if (f)
        registro = ((int (*)(const char *, int, ...))reale("open"))(f, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (g) {
        const int fd = ((int (*)(const char *, int, ...))reale("open"))(g, O_RDWR | O_CLOEXEC);
        void *m = fd >= 0 ? mmap(NULL, sizeof *guasto, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
        if (m != MAP_FAILED)
            guasto = (QvrGuastoScritture *)m;
        if (fd >= 0)
            close(fd);
    }
}

// ---- records

typedef struct
{
    char *dati;
    size_t usati, capacita;
} Record;

static void aggiungi(Record *r, const void *p, size_t n)
{
    if (r->usati + n > r->capacita) {
        size_t c = r->capacita ? r->capacita : 256;
        while (c < r->usati + n)
            c *= 2;
        r->dati = realloc(r->dati, c);
        r->capacita = c;
    }
    memcpy(r->dati + r->usati, p, n);
    r->usati += n;
}

static void inizia(Record *r, char tipo)
{
    memset(r, 0, sizeof *r);
    const uint32_t zero = 0;
    aggiungi(r, &zero, 4);
    aggiungi(r, &tipo, 1);
}

static void numero(Record *r, uint64_t v)
{
    aggiungi(r, &v, 8);
}

static void byte(Record *r, const void *p, size_t n)
{
    const uint32_t l = (uint32_t)n;
    aggiungi(r, &l, 4);
    aggiungi(r, p, n);
}

static void testo(Record *r, const char *s)
{
    byte(r, s, strlen(s));
}

static void scrivi(Record *r)
{
    const uint32_t l = (uint32_t)(r->usati - 4);
    memcpy(r->dati, &l, 4);
    if (registro >= 0)
        ((ssize_t(*)(int, const void *, size_t))reale("write"))(registro, r->dati, r->usati);
    free(r->dati);
}

// ---- paths

// `nome` made absolute against the folder `dirfd` names, "." and ".." resolved.
static int assoluto(int dirfd, const char *nome, char *fuori)
{
    char base[PATH_MAX * 2];
    if (nome[0] == '/')
        snprintf(base, sizeof base, "%s", nome);
    else {
        char cartella[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(cartella, sizeof cartella))
                return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t n = readlink(link, cartella, sizeof cartella - 1);
            if (n < 0)
                return 0;
            cartella[n] = 0;
        }
        snprintf(base, sizeof base, "%s/%s", cartella, nome);
    }
    size_t o = 0;
    const char *p = base;
    while (*p) {
        while (*p == '/')
            ++p;
        const char *fine = p;
        while (*fine && *fine != '/')
            ++fine;
        const size_t n = (size_t)(fine - p);
        if (n == 0)
            break;
        if (n == 1 && p[0] == '.') {
        } else if (n == 2 && p[0] == '.' && p[1] == '.') {
            while (o > 0 && fuori[o - 1] != '/')
                --o;
            if (o > 0)
                --o;
        } else {
            if (o + n + 2 >= PATH_MAX)
                return 0;
            fuori[o++] = '/';
            memcpy(fuori + o, p, n);
            o += n;
        }
        p = fine;
    }
    if (o == 0)
        fuori[o++] = '/';
    fuori[o] = 0;
    return 1;
}

static int sottoRadice(const char *percorso)
{
    return lunghezzaRadice > 0 && strncmp(percorso, radice, lunghezzaRadice) == 0
           && (percorso[lunghezzaRadice] == '/' || percorso[lunghezzaRadice] == 0);
}

static int percorsoDi(int fd, char *fuori)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, fuori, PATH_MAX - 1);
    if (n < 0)
        return 0;
    fuori[n] = 0;
    return 1;
}

// The inode of a regular file below the root open as `fd`, 0 for any other.
static uint64_t fileSottoRadice(int fd)
{
    char percorso[PATH_MAX];
    struct stat st;
    if (lunghezzaRadice == 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    if (!percorsoDi(fd, percorso))
        return 0;
    // A file without a name (O_TMPFILE) reads as "<folder>/#<inode> (deleted)".
    return sottoRadice(percorso) ? (uint64_t)st.st_ino : 0;
}

// The same, when the log is kept.
static uint64_t fileSeguito(int fd)
{
    return registro >= 0 ? fileSottoRadice(fd) : 0;
}

// The errno the write about to be made to `fd` fails with, 0 when it goes through (see
// GuastoScritture.h). Called under the lock.
static int scritturaGuasta(int fd)
{
    if (!guasto || !__atomic_load_n(&guasto->attivo, __ATOMIC_SEQ_CST) || !fileSottoRadice(fd))
        return 0;
    const int64_t n = __atomic_add_fetch(&guasto->contate, 1, __ATOMIC_SEQ_CST);
    const int64_t primo = __atomic_load_n(&guasto->primo, __ATOMIC_SEQ_CST);
    if (primo <= 0 || n < primo || n > __atomic_load_n(&guasto->ultimo, __ATOMIC_SEQ_CST))
        return 0;
    __atomic_add_fetch(&guasto->fallite, 1, __ATOMIC_SEQ_CST);
    return (int)__atomic_load_n(&guasto->errore, __ATOMIC_SEQ_CST);
}

// The start of a wrapper of a write: a write that fails ends it with -1, nothing written.
#define SE_GUASTA_ESCI(fd)                                                                                             \
    do {                                                                                                               \
        const int g = scritturaGuasta(fd);                                                                             \
        if (g != 0) {                                                                                                  \
            pthread_mutex_unlock(&blocco);                                                                             \
            errno = g;                                                                                                 \
            return -1;                                                                                                 \
        }                                                                                                              \
    } while (0)

// ---- creation

static int aperto(int dirfd, const char *nome, int flags, int fd, int esisteva)
{
    if (fd < 0 || registro < 0)
        return fd;
    char percorso[PATH_MAX];
    struct stat st;
    if (!assoluto(dirfd, nome, percorso) || !sottoRadice(percorso) || fstat(fd, &st) != 0)
        return fd;
    Record r;
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        inizia(&r, 'T');
        numero(&r, (uint64_t)st.st_ino);
        scrivi(&r);
    } else if (S_ISREG(st.st_mode) && !esisteva) {
        inizia(&r, 'C');
        numero(&r, (uint64_t)st.st_ino);
        testo(&r, percorso);
        scrivi(&r);
    } else if (S_ISREG(st.st_mode) && (flags & O_TRUNC) && (flags & O_ACCMODE) != O_RDONLY) {
        inizia(&r, 'X');
        numero(&r, (uint64_t)st.st_ino);
        numero(&r, 0);
        scrivi(&r);
    }
    return fd;
}

static int esiste(int dirfd, const char *nome)
{
    struct stat st;
    return fstatat(dirfd, nome, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

static int apri(int dirfd, const char *nome, int flags, mode_t modo)
{
    pthread_mutex_lock(&blocco);
    prepara();
    const int esisteva = (flags & O_CREAT) ? esiste(dirfd, nome) : 1;
    const int fd = ((int (*)(int, const char *, int, ...))reale("openat"))(dirfd, nome, flags, modo);
    const int e = errno;
    aperto(dirfd, nome, flags, fd, esisteva);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return fd;
}

static mode_t modoDi(int flags, va_list va)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(va, int) : 0;
}

int open(const char *nome, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const mode_t modo = modoDi(flags, va);
    va_end(va);
    return apri(AT_FDCWD, nome, flags, modo);
}

int open64(const char *nome, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const mode_t modo = modoDi(flags, va);
    va_end(va);
    return apri(AT_FDCWD, nome, flags, modo);
}

int openat(int dirfd, const char *nome, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const mode_t modo = modoDi(flags, va);
    va_end(va);
    return apri(dirfd, nome, flags, modo);
}

int openat64(int dirfd, const char *nome, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const mode_t modo = modoDi(flags, va);
    va_end(va);
    return apri(dirfd, nome, flags, modo);
}

int __open_2(const char *nome, int flags)
{
    return apri(AT_FDCWD, nome, flags, 0);
}

int __open64_2(const char *nome, int flags)
{
    return apri(AT_FDCWD, nome, flags, 0);
}

int __openat_2(int dirfd, const char *nome, int flags)
{
    return apri(dirfd, nome, flags, 0);
}

int __openat64_2(int dirfd, const char *nome, int flags)
{
    return apri(dirfd, nome, flags, 0);
}

int creat(const char *nome, mode_t modo)
{
    return apri(AT_FDCWD, nome, O_CREAT | O_WRONLY | O_TRUNC, modo);
}

int creat64(const char *nome, mode_t modo)
{
    return apri(AT_FDCWD, nome, O_CREAT | O_WRONLY | O_TRUNC, modo);
}

// ---- data

static void scritto(uint64_t ino, int64_t posizione, const void *dati, ssize_t n)
{
    if (ino == 0 || n <= 0 || posizione < 0)
        return;
    Record r;
    inizia(&r, 'W');
    numero(&r, ino);
    numero(&r, (uint64_t)posizione);
    byte(&r, dati, (size_t)n);
    scrivi(&r);
}

// Where the next write(2) of `fd` lands.
static int64_t posizioneDi(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_APPEND)) {
        struct stat st;
        return fstat(fd, &st) == 0 ? (int64_t)st.st_size : -1;
    }
    return (int64_t)lseek(fd, 0, SEEK_CUR);
}

ssize_t write(int fd, const void *dati, size_t n)
{
    pthread_mutex_lock(&blocco);
    prepara();
    SE_GUASTA_ESCI(fd);
    const uint64_t ino = fileSeguito(fd);
    const int64_t posizione = ino ? posizioneDi(fd) : -1;
    const ssize_t fatti = REAL(write)(fd, dati, n);
    const int e = errno;
    scritto(ino, posizione, dati, fatti);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return fatti;
}

static ssize_t scriviIn(int fd, const void *dati, size_t n, off_t posizione, const char *nome)
{
    pthread_mutex_lock(&blocco);
    prepara();
    SE_GUASTA_ESCI(fd);
    const uint64_t ino = fileSeguito(fd);
    const ssize_t fatti = ((ssize_t(*)(int, const void *, size_t, off_t))reale(nome))(fd, dati, n, posizione);
    const int e = errno;
    scritto(ino, (int64_t)posizione, dati, fatti);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return fatti;
}

ssize_t pwrite(int fd, const void *dati, size_t n, off_t posizione)
{
    return scriviIn(fd, dati, n, posizione, "pwrite");
}

ssize_t pwrite64(int fd, const void *dati, size_t n, off_t posizione)
{
    return scriviIn(fd, dati, n, posizione, "pwrite64");
}

ssize_t writev(int fd, const struct iovec *v, int quanti)
{
    pthread_mutex_lock(&blocco);
    prepara();
    SE_GUASTA_ESCI(fd);
    const uint64_t ino = fileSeguito(fd);
    int64_t posizione = ino ? posizioneDi(fd) : -1;
    const ssize_t fatti = REAL(writev)(fd, v, quanti);
    const int e = errno;
    ssize_t resto = fatti;
    for (int i = 0; i < quanti && resto > 0; ++i) {
        const ssize_t parte = (ssize_t)v[i].iov_len < resto ? (ssize_t)v[i].iov_len : resto;
        scritto(ino, posizione, v[i].iov_base, parte);
        posizione += parte;
        resto -= parte;
    }
    pthread_mutex_unlock(&blocco);
    errno = e;
    return fatti;
}

// The bytes a copy between files moved, read back from the source.
static void copiato(uint64_t ino, int64_t posizione, int da, int64_t daPosizione, ssize_t n)
{
    if (ino == 0 || n <= 0)
        return;
    char *dati = malloc((size_t)n);
    if (dati && pread(da, dati, (size_t)n, daPosizione) == n)
        scritto(ino, posizione, dati, n);
    free(dati);
}

ssize_t sendfile(int a, int da, off_t *posizione, size_t n)
{
    pthread_mutex_lock(&blocco);
    prepara();
    SE_GUASTA_ESCI(a);
    const uint64_t ino = fileSeguito(a);
    const int64_t dove = ino ? posizioneDi(a) : -1;
    const int64_t daDove = posizione ? (int64_t)*posizione : (int64_t)lseek(da, 0, SEEK_CUR);
    const ssize_t fatti = REAL(sendfile)(a, da, posizione, n);
    const int e = errno;
    copiato(ino, dove, da, daDove, fatti);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return fatti;
}

ssize_t sendfile64(int a, int da, off_t *posizione, size_t n)
{
    return sendfile(a, da, posizione, n);
}

ssize_t copy_file_range(int da, off_t *daPosizione, int a, off_t *aPosizione, size_t n, unsigned int flags)
{
    pthread_mutex_lock(&blocco);
    prepara();
    SE_GUASTA_ESCI(a);
    const uint64_t ino = fileSeguito(a);
    const int64_t dove = aPosizione ? (int64_t)*aPosizione : (ino ? posizioneDi(a) : -1);
    const int64_t daDove = daPosizione ? (int64_t)*daPosizione : (int64_t)lseek(da, 0, SEEK_CUR);
    const ssize_t fatti = REAL(copy_file_range)(da, daPosizione, a, aPosizione, n, flags);
    const int e = errno;
    copiato(ino, dove, da, daDove, fatti);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return fatti;
}

static int tagliato(int fd, off_t dimensione, int esito)
{
    const uint64_t ino = esito == 0 ? fileSeguito(fd) : 0;
    if (ino) {
        Record r;
        inizia(&r, 'X');
        numero(&r, ino);
        numero(&r, (uint64_t)dimensione);
        scrivi(&r);
    }
    return esito;
}

int ftruncate(int fd, off_t dimensione)
{
    pthread_mutex_lock(&blocco);
    prepara();
    const int esito = REAL(ftruncate)(fd, dimensione);
    const int e = errno;
    tagliato(fd, dimensione, esito);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return esito;
}

int ftruncate64(int fd, off_t dimensione)
{
    pthread_mutex_lock(&blocco);
    prepara();
    const int esito = ((int (*)(int, off_t))reale("ftruncate64"))(fd, dimensione);
    const int e = errno;
    tagliato(fd, dimensione, esito);
    pthread_mutex_unlock(&blocco);
    errno = e;
    return esito;
}

// ---- flushes

static int sincronizza(int fd, const char *nome)
{
    pthread_mutex_lock(&blocco);
    prepara();
    // Writes that fail on demand test no power cut: the disk's waits for the flushes of the
    // files below the root are spared (the flush of a folder is made).
    if (guasto && registro < 0 && fileSottoRadice(fd)) {
        pthread_mutex_unlock(&blocco);
        return 0;
    }
    const int esito = ((int (*)(int))reale(nome))(fd);
    const int e = errno;
    struct stat st;
    char percorso[PATH_MAX];
    if (esito == 0 && registro >= 0 && fstat(fd, &st) == 0) {
        Record r;
        if (S_ISREG(st.st_mode) && fileSeguito(fd)) {
            inizia(&r, 'S');
            numero(&r, (uint64_t)st.st_ino);
            scrivi(&r);
        } else if (S_ISDIR(st.st_mode) && percorsoDi(fd, percorso) && sottoRadice(percorso)) {
            inizia(&r, 'D');
            testo(&r, percorso);
            scrivi(&r);
        }
    }
    pthread_mutex_unlock(&blocco);
    errno = e;
    return esito;
}

int fsync(int fd)
{
    return sincronizza(fd, "fsync");
}

int fdatasync(int fd)
{
    return sincronizza(fd, "fdatasync");
}

// ---- names

static void nome1(char tipo, int dirfd, const char *nome)
{
    char percorso[PATH_MAX];
    if (registro < 0 || !assoluto(dirfd, nome, percorso) || !sottoRadice(percorso))
        return;
    Record r;
    inizia(&r, tipo);
    testo(&r, percorso);
    scrivi(&r);
}

static void rinominato(int daDir, const char *da, int aDir, const char *a)
{
    char p1[PATH_MAX], p2[PATH_MAX];
    if (registro < 0 || !assoluto(daDir, da, p1) || !assoluto(aDir, a, p2) || (!sottoRadice(p1) && !sottoRadice(p2)))
        return;
    Record r;
    inizia(&r, 'R');
    testo(&r, p1);
    testo(&r, p2);
    scrivi(&r);
}

int rename(const char *da, const char *a)
{
    CHIAMA_E_REGISTRA(REAL(rename)(da, a), rinominato(AT_FDCWD, da, AT_FDCWD, a));
}

int renameat(int daDir, const char *da, int aDir, const char *a)
{
    CHIAMA_E_REGISTRA(REAL(renameat)(daDir, da, aDir, a), rinominato(daDir, da, aDir, a));
}

int renameat2(int daDir, const char *da, int aDir, const char *a, unsigned int flags)
{
    CHIAMA_E_REGISTRA(REAL(renameat2)(daDir, da, aDir, a, flags), rinominato(daDir, da, aDir, a));
}

static void collegato(int daDir, const char *da, int aDir, const char *a, int flags)
{
    char p2[PATH_MAX];
    if (registro < 0 || !assoluto(aDir, a, p2) || !sottoRadice(p2))
        return;
    struct stat st;
    if (fstatat(daDir, da, &st, (flags & AT_SYMLINK_FOLLOW) ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return;
    Record r;
    inizia(&r, 'L');
    numero(&r, (uint64_t)st.st_ino);
    testo(&r, p2);
    scrivi(&r);
}

int linkat(int daDir, const char *da, int aDir, const char *a, int flags)
{
    CHIAMA_E_REGISTRA(REAL(linkat)(daDir, da, aDir, a, flags), collegato(daDir, da, aDir, a, flags));
}

int link(const char *da, const char *a)
{
    CHIAMA_E_REGISTRA(REAL(link)(da, a), collegato(AT_FDCWD, da, AT_FDCWD, a, 0));
}

int unlink(const char *nome)
{
    CHIAMA_E_REGISTRA(REAL(unlink)(nome), nome1('U', AT_FDCWD, nome));
}

int unlinkat(int dirfd, const char *nome, int flags)
{
    CHIAMA_E_REGISTRA(REAL(unlinkat)(dirfd, nome, flags), nome1((flags & AT_REMOVEDIR) ? 'Q' : 'U', dirfd, nome));
}

int rmdir(const char *nome)
{
    CHIAMA_E_REGISTRA(REAL(rmdir)(nome), nome1('Q', AT_FDCWD, nome));
}

int mkdir(const char *nome, mode_t modo)
{
    CHIAMA_E_REGISTRA(REAL(mkdir)(nome, modo), nome1('M', AT_FDCWD, nome));
}

int mkdirat(int dirfd, const char *nome, mode_t modo)
{
    CHIAMA_E_REGISTRA(REAL(mkdirat)(dirfd, nome, modo), nome1('M', dirfd, nome));
}
