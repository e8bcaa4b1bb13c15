/*
 * Expands backup archives to see which league files they give back. One function unpacks a 7z
 * archive into a folder and lists the results; the other checks an archive against one expected
 * name and digest, using the first for 7z and hashing zlib content as it is expanded. The 7z path
 * switches the process's current folder meanwhile, so other threads must not rely on relative
 * paths then.
 */
#include "exchange/backup/ContenutoBackup.h"

#include "common/Compression.h"
#include "common/RuntimeError.h"
#include "common/ZlibFile.h"
#include "exchange/backup/Backup.h"
#include "exchange/backup/RegistroCartella.h"
#include "platform/fs/Md5File.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace qvr::backup {

namespace {
namespace THIS_FILE {

// The compression routines work in the current folder; their caller's stays as it was.
struct CartellaCorrente
{
    // Runs on a throw too, so a failed expansion still leaves the caller in its own folder.
    ~CartellaCorrente() { QDir::setCurrent(salvata); }
    QString salvata = QDir::currentPath();
};

} // namespace THIS_FILE
} // namespace

QStringList Espandi7z(const Compressione &compressione, const QString &archivio, const QString &cartella)
{
    THIS_FILE::CartellaCorrente ritorno;
    const QString nome = QFileInfo(archivio).fileName();
    // 7za expands a copy beside what it gives, and the copy goes afterwards.
    if (!QDir::setCurrent(cartella) || !QFile::copy(archivio, nome))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    compressione.EstraiBackup(nome);
    QStringList dati;
    // Lists the whole folder, so a .qva already there would be reported as the archive's.
    for (const QString &f : QDir(cartella).entryList(QDir::Files, QDir::Name)) {
        const QString estensione = QFileInfo(f).suffix().toLower();
        if (estensione == u"qvr" || estensione == u"qva")
            dati << f;
    }
    return dati;
}

bool RestituisceIlFile(const Compressione &compressione, const QString &archivio, const QString &nome,
                       const QString &digest, const QString &cartellaLavoro)
{
    bool setteZip = false;
    const std::optional<QString> restituito = NomeRipristinato(QFileInfo(archivio).fileName(), setteZip);
    try {
        if (setteZip) {
            QTemporaryDir fuori(QDir(cartellaLavoro).filePath(QStringLiteral(".prova-XXXXXX")));
            // The list must equal `nome` alone: an archive giving A.qvr and B.qvr fails for A.qvr
            // before any hashing.
            return fuori.isValid() && Espandi7z(compressione, archivio, fuori.path()) == QStringList{nome}
                   && StessoDigest(fs::Md5File(fuori.filePath(nome)), digest);
        }
        // A nullopt differs from every name, so it is refused here too.
        if (restituito != nome)
            return false;
        QCryptographicHash md5(QCryptographicHash::Md5);
        expandZlib(archivio, [&md5](QByteArrayView pezzo) { md5.addData(pezzo); });
        return StessoDigest(QString::fromLatin1(md5.result().toHex()), digest);
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace qvr::backup
