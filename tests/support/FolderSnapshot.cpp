/*
 * Turns a folder tree into sorted text lines, so that two states can be compared as plain lists.
 */
#include "tests/support/FolderSnapshot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace qvr::test {

QStringList fotografiaCartella(const QString &folder)
{
    QStringList righe;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QString riga = QDir(folder).relativeFilePath(percorso);
        if (QFileInfo(percorso).isDir()) {
            // The slash tells a folder from a file, and gives an empty folder a line too.
            riga += u'/';
        } else {
            QFile file(percorso);
            QCryptographicHash md5(QCryptographicHash::Md5);
            if (file.open(QIODevice::ReadOnly) && md5.addData(&file))
                riga += u' ' + QString::fromLatin1(md5.result().toHex());
            else
                riga += QStringLiteral(" <illeggibile>");
        }
        righe << riga;
    }
    // QDirIterator promises no order, so without the sort two equal folders could give different
    // lists.
    righe.sort();
    return righe;
}

} // namespace qvr::test
