#include "platform/fs/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace qvr::fs {

namespace {
namespace THIS_FILE {

bool statOf(const QString &path, struct stat &info)
{
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace THIS_FILE
} // namespace

bool isRegularFile(const QString &path)
{
    struct stat info {};
    return THIS_FILE::statOf(path, info) && S_ISREG(info.st_mode);
}

bool sameFile(const QString &a, const QString &b)
{
    struct stat first {}, second {};
    // The device and the file number: equal for every name of one file, links included.
    return THIS_FILE::statOf(a, first) && THIS_FILE::statOf(b, second) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace qvr::fs
