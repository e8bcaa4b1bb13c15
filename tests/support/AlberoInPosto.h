#pragma once
// A folder's files kept, and put back each in its own place: a file still there under its
// name is written again in place (the same inode), so that a process that holds it open, as
// SQLite holds a league, reads it as it was. One taken away or replaced under its name comes
// back as the same file too, from a link to it kept beside the folder, so that the process
// holding it open goes on reading it without opening it again; only where no such link can
// be made does it come back as a new file. What was made since goes. Times are put back with
// the bytes, so that the next opening trusts the files as the first one did.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

namespace qvr::test {

class AlberoInPosto
{
public:
    explicit AlberoInPosto(const QString &cartella);

    // Puts the folder back as it was; the paths of the files it had to make anew, having no
    // link kept to them (a file that this process holds open under one of them now reads
    // another file).
    QStringList ripristina();

    // The files below the folder that this process holds open, by path.
    QStringList fileAperti() const;

private:
    struct File
    {
        QByteArray byte;
        QByteArray tenuto; // a link to the file beside the folder, or empty
        ino_t inode = 0;
        mode_t modo = 0;
        timespec modifica{};
        timespec cambio{};
    };

    QString m_cartella;
    QTemporaryDir m_tenuti;
    QSet<QString> m_cartelle;
    QHash<QString, File> m_file;
};

} // namespace qvr::test
