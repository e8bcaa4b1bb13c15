/*
 * Reads the header and the fstat figures through one open handle, so both describe the same file
 * even if the path is replaced meanwhile.
 */
#include "platform/dao/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace qvr::dao {

QByteArray FileStamp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(28);
    struct stat st;
    // A file shorter than 28 bytes, an empty one included, gets no stamp.
    if (header.size() < 28 || ::fstat(file.handle(), &st) != 0)
        return {};
    return header.mid(24, 4) + '/' + QByteArray::number(quint64(st.st_dev)) + '/' + QByteArray::number(quint64(st.st_ino))
        + '/' + QByteArray::number(qint64(st.st_size)) + '/' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

} // namespace qvr::dao
