/*
 * Holds three lists of name and value pairs, read from a folder's sections or grown by the add
 * methods, and answers by looking a name up and comparing digests. A name not found yields an
 * empty value, and an empty value matches nothing, so lacking information reads as not proved. The
 * add methods change memory only: nothing reaches the folder until scrivi stores the three lists
 * together.
 */
#include "exchange/backup/RegistroCartella.h"

#include "common/settings/BackupIni.h"

namespace qvr::backup {

namespace {
namespace THIS_FILE {

// The section every version reads, that of the backup folder's own "Backup.INI" too.
const QString kFile = QStringLiteral("Backup");
const QString kArchivi = QStringLiteral("Archivi");
const QString kVerificati = QStringLiteral("Verificati");

// An archive's own digest and that of the file it gives back, as one value: the two are
// known together or not at all.
QString prova(const QString &digestArchivio, const QString &digestFile)
{
    return digestArchivio.toLower() + u' ' + digestFile.toLower();
}

} // namespace THIS_FILE
} // namespace

bool StessoDigest(const QString &a, const QString &b)
{
    // One test on `a` is enough: once it is not empty, an empty `b` differs from it.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

RegistroCartella RegistroCartella::leggi(const QString &cartella)
{
    RegistroCartella r;
    r.m_file = LeggiSezioneBackupIni(cartella, THIS_FILE::kFile);
    r.m_archivi = LeggiSezioneBackupIni(cartella, THIS_FILE::kArchivi);
    r.m_verificati = LeggiSezioneBackupIni(cartella, THIS_FILE::kVerificati);
    return r;
}

QString RegistroCartella::valore(const Voci &voci, const QString &chiave)
{
    // The first match wins and the add methods only append, so a name added twice keeps answering
    // with its earlier value.
    for (const auto &[k, v] : voci)
        if (k.compare(chiave.trimmed(), Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool RegistroCartella::contiene(const QString &archivio, const QString &digestFile) const
{
    return StessoDigest(valore(m_file, archivio), digestFile);
}

bool RegistroCartella::provato(const QString &archivio, const QString &digestArchivio, const QString &digestFile) const
{
    // Without the first test an empty archive digest would still make a value, a blank followed by
    // the file's digest, which is not empty and could be compared.
    return !digestArchivio.isEmpty() && contiene(archivio, digestFile)
           && StessoDigest(valore(m_archivi, archivio), THIS_FILE::prova(digestArchivio, digestFile));
}

bool RegistroCartella::verificato(const QString &nome, const QString &digest) const
{
    return StessoDigest(valore(m_verificati, nome), digest);
}

bool RegistroCartella::haIntegro(const QString &nome) const
{
    return !valore(m_verificati, nome).isEmpty();
}

void RegistroCartella::aggiungiArchivio(const QString &archivio, const QString &digestFile,
                                        const QString &digestArchivio)
{
    m_file.append({archivio, digestFile});
    if (!digestArchivio.isEmpty())
        m_archivi.append({archivio, THIS_FILE::prova(digestArchivio, digestFile)});
}

void RegistroCartella::aggiungiVerificato(const QString &nome, const QString &digest)
{
    m_verificati.append({nome, digest});
}

bool RegistroCartella::scrivi(const QString &cartella) const
{
    return ScriviSezioniBackupIni(
        cartella,
        {{THIS_FILE::kFile, m_file}, {THIS_FILE::kArchivi, m_archivi}, {THIS_FILE::kVerificati, m_verificati}});
}

} // namespace qvr::backup
