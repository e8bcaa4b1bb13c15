#include "platform/fs/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace qvr::fs {

namespace {

bool statOf(const QString &path, struct stat &info)
{
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

bool isRegularFile(const QString &path)
{
    struct stat info {};
    return statOf(path, info) && S_ISREG(info.st_mode);
}

bool sameFile(const QString &a, const QString &b)
{
    struct stat first {}, second {};
    // The device and the file number: equal for every name of one file, links included.
    return statOf(a, first) && statOf(b, second) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace qvr::fs
