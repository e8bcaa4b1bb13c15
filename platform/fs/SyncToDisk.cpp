/*
 * Pushes files, folders and renames through to the disk with fsync, all by way of one open, flush
 * and close. Failures come back as false and nothing is rolled back, so a false result can still
 * leave folders made or a rename done.
 */
#include "platform/fs/SyncToDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace qvr::fs {

bool syncToDisk(const QString &path)
{
    // Read-only is enough for fsync, and a folder cannot be opened for writing at all.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFolderOf(const QString &path)
{
    return syncToDisk(QFileInfo(path).absolutePath());
}

bool syncTree(const QString &folder)
{
    bool ok = true;
    // The folder itself last, once what its entries name is flushed.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.nextFileInfo());
        // Opening a link would flush its target, perhaps outside the tree, or fail when it
        // dangles.
        if (!entry.isSymLink())
            ok = syncToDisk(entry.filePath()) && ok;
    }
    return syncToDisk(folder) && ok;
}

bool makeFoldersDurably(const QString &folder)
{
    // The folders missing, the outermost first.
    QStringList missing;
    // With /a alone there, /a/b/c collects /a/b, then /a/b/c. This must run before mkpath, after
    // which none is missing.
    for (QString f = QFileInfo(folder).absoluteFilePath(); !QFileInfo::exists(f); f = QFileInfo(f).absolutePath()) {
        missing.prepend(f);
        // The root is its own parent, so the climb would not end without this.
        if (QFileInfo(f).absolutePath() == f)
            break;
    }
    if (!QDir().mkpath(folder))
        return false;
    bool ok = true;
    for (const QString &made : std::as_const(missing))
        ok = syncFolderOf(made) && ok;
    return ok;
}

bool renameDurably(const QString &from, const QString &to)
{
    if (!syncToDisk(from) || std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    const QString fromFolder = QFileInfo(from).absolutePath();
    const QString toFolder = QFileInfo(to).absolutePath();
    return syncToDisk(toFolder) && (fromFolder == toFolder || syncToDisk(fromFolder));
}

} // namespace qvr::fs
