/*
 * Computes MD5 digests of files, either by reading alone or while copying block by block, with an
 * empty string for failure.
 */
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

QString CopiaConMd5(const QString &da, const QString &a)
{
    QFile sorgente(da);
    QFile copia(a);
    // The source is opened first, so one that cannot be read leaves an existing target untouched.
    if (!sorgente.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray blocco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = sorgente.read(blocco.data(), blocco.size());
        if (letti == 0)
            break;
        // A short write counts as a failure too, so the digest never covers bytes the copy did not
        // take.
        if (letti < 0 || copia.write(blocco.constData(), letti) != letti) {
            copia.remove();
            return {};
        }
        md5.addData(QByteArrayView(blocco.constData(), letti));
    }
    // Bytes still buffered may be refused only here, so the digest waits for the flush.
    if (!copia.flush()) {
        copia.remove();
        return {};
    }
    return QString::fromLatin1(md5.result().toHex());
}

} // namespace qvr::fs
