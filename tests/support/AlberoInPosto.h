#pragma once
// A folder's files kept, and put back each in its own place: a file still there under its
// name is written again in place (the same inode), so that a process that holds it open, as
// SQLite holds a league, reads it as it was; one taken away or replaced comes back as a new
// file, and what was made since goes. Times are put back with the bytes, so that the next
// opening trusts the files as the first one did.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace qvr::test {

class AlberoInPosto
{
public:
    explicit AlberoInPosto(const QString &cartella);

    // Puts the folder back as it was; the paths of the files it had to make anew (a file that
    // this process holds open under one of them now reads another file).
    QStringList ripristina();

    // The files below the folder that this process holds open, by path.
    QStringList fileAperti() const;

private:
    struct File
    {
        QByteArray byte;
        ino_t inode = 0;
        mode_t modo = 0;
        timespec modifica{};
        timespec cambio{};
    };

    QString m_cartella;
    QSet<QString> m_cartelle;
    QHash<QString, File> m_file;
};

} // namespace qvr::test
