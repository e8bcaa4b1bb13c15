#include "docs/Digest.h"

#include <QCryptographicHash>
#include <QFile>

namespace qvr::documenti {

std::optional<QString> DigestFile(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!md5.addData(&file))
        return std::nullopt;
    return QString::fromLatin1(md5.result().toHex());
}

bool DigestUguali(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace qvr::documenti
