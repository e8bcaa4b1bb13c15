#pragma once
// The record a dated backup folder keeps of its own archives, in its "Backup.INI":
//   - section "Backup": each archive's name and the MD5 digest of the file it holds, as every
//     version writes it;
//   - section "Archivi": each archive's name, its own MD5 digest and that of the file it
//     holds, once that archive is known to give the file back: it was made from the file, the
//     file having the same digest before and after, or it was expanded and gave the file back.
//     An archive of the next backup whose bytes still have that digest is the same archive,
//     and needs no expansion;
//   - section "Verificati": each league file's or archive's name and the digest of the bytes
//     that SQLite's full check found whole, so that the next backup checks a file only when
//     its bytes are others.
// A folder of an older version has the first section only, and its files and archives are
// proved anew.
#include <QList>
#include <QString>

#include <utility>

namespace qvr::backup {

// Whether two MD5 digests in hexadecimal name the same bytes: in either case of letters, and
// never when either is missing (a file that could not be read, a key the record lacks).
bool StessoDigest(const QString &a, const QString &b);

class RegistroCartella
{
public:
    // The record of the dated folder `cartella`; an empty one when there is none.
    static RegistroCartella leggi(const QString &cartella);

    // Whether the record gives `digestFile` as the digest of the file the archive holds.
    bool contiene(const QString &archivio, const QString &digestFile) const;
    // Whether the archive with the bytes of `digestArchivio` is known to give back the file
    // of `digestFile`.
    bool provato(const QString &archivio, const QString &digestArchivio, const QString &digestFile) const;
    // Whether the full check found whole the bytes of `digest` of the file `nome`.
    bool verificato(const QString &nome, const QString &digest) const;
    // Whether the full check found whole the bytes the folder holds of the file `nome`.
    bool haIntegro(const QString &nome) const;

    // The archive holds the file of `digestFile`; `digestArchivio` is its own digest when it
    // is known to give the file back, else empty.
    void aggiungiArchivio(const QString &archivio, const QString &digestFile, const QString &digestArchivio);
    // The full check found whole the bytes of `digest` of the file `nome`.
    void aggiungiVerificato(const QString &nome, const QString &digest);

    // The record into the folder's "Backup.INI"; false when it cannot be written.
    bool scrivi(const QString &cartella) const;

private:
    using Voci = QList<std::pair<QString, QString>>;
    static QString valore(const Voci &voci, const QString &chiave);

    Voci m_file;
    Voci m_archivi;
    Voci m_verificati;
};

} // namespace qvr::backup
