/*
 * Keeps a folder's regular files as they are at construction and brings the folder back to that
 * state on demand, any number of times. The constructor holds each file's bytes in memory and a
 * hard link to it in m_tenuti: the bytes mend the content, the link recovers the inode. ripristina
 * removes what was added, remakes the folders, then goes through m_file and rewrites only files
 * whose metadata differ from those kept.
 */
#include "tests/support/AlberoInPosto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvr::test {

namespace {

bool stesseOre(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// What lies below `cartella` now, folders and the rest apart, by absolute path.
void elenca(const QString &cartella, QStringList &cartelle, QStringList &altro)
{
    // Symbolic links are not followed, and lstat reads the link itself, so a link to a folder
    // lands in `altro`.
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(percorso).constData(), &st) != 0)
            continue;
        (S_ISDIR(st.st_mode) ? cartelle : altro) << percorso;
    }
}

// Writes `byte` over the file open at `fd`, the blocks that hold them already left alone: a
// job rolled back leaves most of a league's bytes as they were.
bool riscriviDiverso(int fd, const QByteArray &byte)
{
    // With 150000 bytes the blocks start at 0, 65536 and 131072, the last 18928 long; one byte
    // changed at 70000 rewrites the second alone. A short read, from a file that has shrunk,
    // counts as different.
    constexpr qsizetype kBlocco = 1 << 16;
    QByteArray letto(kBlocco, Qt::Uninitialized);
    for (qsizetype inizio = 0; inizio < byte.size(); inizio += kBlocco) {
        const qsizetype lunghezza = qMin(kBlocco, byte.size() - inizio);
        const ssize_t n = ::pread(fd, letto.data(), size_t(lunghezza), off_t(inizio));
        if (n == lunghezza && std::memcmp(letto.constData(), byte.constData() + inizio, size_t(lunghezza)) == 0)
            continue;
        for (qsizetype scritti = 0; scritti < lunghezza;) {
            const ssize_t w =
                ::pwrite(fd, byte.constData() + inizio + scritti, size_t(lunghezza - scritti), off_t(inizio + scritti));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            scritti += w;
        }
    }
    return true;
}

} // namespace

AlberoInPosto::AlberoInPosto(const QString &cartella)
    : m_cartella(QDir(cartella).absolutePath())
    // Beside the folder, on its file system, and out of what is put back.
    , m_tenuti(m_cartella + QStringLiteral(".tenuti-XXXXXX"))
{
    QStringList cartelle, altro;
    elenca(m_cartella, cartelle, altro);
    m_cartelle = QSet<QString>(cartelle.begin(), cartelle.end());
    for (const QString &percorso : std::as_const(altro)) {
        const QByteArray nome = QFile::encodeName(percorso);
        struct stat st;
        if (::lstat(nome.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot keep " << percorso.toStdString();
            continue;
        }
        QByteArray tenuto;
        if (m_tenuti.isValid()) {
            // The count of files kept so far names the link, so names in m_tenuti never clash.
            tenuto = QFile::encodeName(m_tenuti.filePath(QString::number(m_file.size())));
            if (::link(nome.constData(), tenuto.constData()) != 0)
                tenuto.clear();
        }
        // The bytes are needed beside the link, since both names share one inode and a write in
        // place shows through either.
        m_file.insert(percorso, {f.readAll(), tenuto, st.st_ino, st.st_mode, st.st_mtim, st.st_ctim});
    }
}

QStringList AlberoInPosto::ripristina()
{
    QStringList cartelle, altro;
    elenca(m_cartella, cartelle, altro);
    // The longest first, so that a folder made since goes with what it holds before its parent.
    std::sort(cartelle.begin(), cartelle.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &percorso : std::as_const(altro)) {
        if (!m_file.contains(percorso))
            QFile::remove(percorso);
    }
    for (const QString &percorso : std::as_const(cartelle)) {
        if (!m_cartelle.contains(percorso))
            QDir(percorso).removeRecursively();
    }
    // This follows the removals, so a file that took a folder's name is already gone; mkpath also
    // makes missing parents, so the set's order is harmless.
    for (const QString &percorso : std::as_const(m_cartelle))
        QDir().mkpath(percorso);

    QStringList nuovi;
    for (auto it = m_file.begin(); it != m_file.end(); ++it) {
        File &file = it.value();
        const QByteArray nome = QFile::encodeName(it.key());
        struct stat st;
        const bool c = ::lstat(nome.constData(), &st) == 0;
        bool stesso = c && S_ISREG(st.st_mode) && st.st_ino == file.inode;
        // The ctime is compared too, because a program can set the mtime back after a change but
        // not the ctime.
        if (stesso && st.st_size == file.byte.size() && st.st_mode == file.modo && stesseOre(st.st_mtim, file.modifica)
            && stesseOre(st.st_ctim, file.cambio))
            continue;
        // The name must be free first: both link and O_EXCL fail on an existing one.
        if (c && !stesso) {
            if (S_ISDIR(st.st_mode))
                QDir(it.key()).removeRecursively();
            else
                ::unlink(nome.constData());
        }
        // The file taken away comes back under its name from the link kept, its bytes then
        // written again in place.
        if (!stesso && !file.tenuto.isEmpty() && ::link(file.tenuto.constData(), nome.constData()) == 0)
            stesso = true;
        const int fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC | (stesso ? 0 : O_CREAT | O_EXCL), 0600);
        const timespec ore[2] = {{0, UTIME_OMIT}, file.modifica};
        struct stat dopo;
        // The times come after the writes, the cut and the mode, since writing would move the
        // mtime again; fstat is last, to read the ctime these steps leave.
        if (fd < 0 || !riscriviDiverso(fd, file.byte) || ::ftruncate(fd, file.byte.size()) != 0
            || ::fchmod(fd, file.modo & 07777) != 0 || ::futimens(fd, ore) != 0 || ::fstat(fd, &dopo) != 0) {
            ADD_FAILURE() << "cannot put back " << it.key().toStdString() << ": " << std::strerror(errno);
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        ::close(fd);
        // Without the new ctime, the next call would take this file for changed and go through it
        // again.
        file.cambio = dopo.st_ctim;
        // The kept link still leads to the old inode, so it is made again to the new file for the
        // next call.
        if (!stesso) {
            file.inode = dopo.st_ino;
            nuovi << it.key();
            if (!file.tenuto.isEmpty()
                && (::unlink(file.tenuto.constData()) != 0 || ::link(nome.constData(), file.tenuto.constData()) != 0))
                file.tenuto.clear();
        }
    }
    return nuovi;
}

QStringList AlberoInPosto::fileAperti() const
{
    QStringList aperti;
    const QDir descrittori(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : descrittori.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString percorso = QFile::symLinkTarget(descrittori.filePath(fd));
        // The slash keeps out siblings sharing the prefix, such as the ".tenuti-" folder.
        if (percorso.startsWith(m_cartella + u'/'))
            aperti << percorso;
    }
    return aperti;
}

} // namespace qvr::test
