#include "platform/fs/Md5File.h"

#include <QCryptographicHash>
#include <QFile>

namespace qvr::fs {

QString Md5File(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!md5.addData(&file))
        return {};
    return QString::fromLatin1(md5.result().toHex());
}

} // namespace qvr::fs
