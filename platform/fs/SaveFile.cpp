#include "platform/fs/SaveFile.h"

#include "platform/fs/SyncToDisk.h"

#include <QFile>
#include <QTemporaryFile>

namespace qvr::fs {

bool commitSaved(QSaveFile &file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool saveDurably(const QString &path, const QByteArray &bytes)
{
    // A name of its own beside the file ("<name>.XXXXXX"), so no other file is written over.
    QTemporaryFile beside(path);
    if (!beside.open())
        return false;
    // Without the flush the last bytes would be written on close, where a refusal goes unseen.
    const bool written = beside.write(bytes) == bytes.size() && beside.flush();
    beside.close();
    // A temporary file is the owner's alone: the file takes the permissions it had, or those
    // of a new file.
    const QFileDevice::Permissions permissions =
        QFile::exists(path)
            ? QFile::permissions(path)
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!written || !beside.setPermissions(permissions) || !renameDurably(beside.fileName(), path))
        return false;
    beside.setAutoRemove(false); // it is the file now
    return true;
}

} // namespace qvr::fs
