/*
 * Packs and unpacks files by testing which range of ten a compression code falls in, with a
 * separate routine for each method. The routines share the process's current folder, and many
 * archive names are relative to it, so the order of resolving paths and entering folders matters.
 * Packing a document visits a work folder and comes back through a guard, while packing
 * attachments stays in ExpTemp until the archive is done and then enters the data folder. Failures
 * travel as exceptions, so clean-up that must also follow an error sits in destructors.
 */
#include "common/Compression.h"

#include "common/Folders.h"
#include "common/Paths.h"
#include "common/RandomNumbers.h"
#include "common/RuntimeError.h"
#include "common/SevenZip.h"
#include "common/WorkFolders.h"
#include "common/ZipArchive.h"
#include "common/ZlibFile.h"
#include "common/settings/Opzioni.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kAllegati7z = QStringLiteral("Allegati.7z");
const QString kAllegatiZip = QStringLiteral("Allegati.zip");

// "arch", a fresh number from 1 to 9999999, and the extension.
QString archiveName(const QString &extension)
{
    return QStringLiteral("arch") + QString::number(NumeroCasuale(9999999)) + extension;
}

// The 7z level: the code's second digit.
int levelDigit(int code)
{
    // The sign is dropped first, so 25 and -25 both give 5. The tens play no part, so CompBackup
    // works here without a range check.
    return std::abs(code) % 10;
}

bool inRange(int code, int first, int last)
{
    return code >= first && code <= last;
}

// Sets the current folder back when a routine that moves it ends, also by an error.
struct CurrentFolderGuard
{
    // The folder restored is the one current when the guard was built, so the guard must be
    // declared before the first step that may move it.
    ~CurrentFolderGuard() { QDir::setCurrent(saved); }
    QString saved = QDir::currentPath();
};

// A relative path is read against the folder current at the time of the call, so this has to run
// before a routine changes folder.
QString absolute(const QString &path)
{
    return QFileInfo(path.trimmed()).absoluteFilePath();
}

// Copies a file over any file of the target name.
void copyReplacing(const QString &source, const QString &target)
{
    // exists() follows links and is false for a link whose target is gone, hence the second test.
    // QFile::copy refuses to overwrite, so whatever holds the name must go first.
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        QFile::remove(target);
    QFile file(source);
    // After a failed copy, a source that is still there means an access problem; otherwise the
    // source itself was missing.
    if (!file.copy(target))
        throw RuntimeError::of(file.exists() ? RuntimeError::PathFileAccess : RuntimeError::FileNotFound);
}

// The name a stored document is expanded under: the bare file name of its stored name, so a
// name carrying folders or ".." cannot place the file outside the folder it is expanded in.
QString bareDocumentName(const QString &nomefile)
{
    const QString name = EstraiNomeFile(nomefile);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        throw RuntimeError::of(RuntimeError::InvalidArgument);
    return name;
}

// The file of the current folder with that name, in the spelling it has on disk.
QString inCurrentFolder(const QString &name)
{
    return fs::resolvePath(QDir::currentPath(), name);
}

} // namespace THIS_FILE
} // namespace

Compressione::Compressione(const QString &cartellaDati, const QString &cartellaProgramma, const Opzioni &opzioni)
    : m_cartellaDati(cartellaDati)
    , m_cartellaProgramma(cartellaProgramma)
    , m_opzioni(opzioni)
{
}

// ---- Documents ----

std::optional<QString> Compressione::ComprimiDocumento(const QString &sorgente) const
{
    const int code = m_opzioni.CompDoc;
    if (THIS_FILE::inRange(code, 20, 29))
        return ComprimiDocumento7z(sorgente);
    if (THIS_FILE::inRange(code, 10, 19))
        return ComprimiDocumentoZlib(sorgente);
    // Codes such as 0 or 35 end here: zip is not a method for documents.
    return std::nullopt;
}

QString Compressione::ComprimiDocumento7z(const QString &sorgente) const
{
    // Resolved while the caller's folder is still current; after CambiaCartella a relative name
    // would point into the work folder.
    const QString source = THIS_FILE::absolute(sorgente);
    THIS_FILE::CurrentFolderGuard keep;
    const QString folder = fs::resolvePath(m_cartellaDati, PreparaCompTemp(m_cartellaDati));
    const QString name = EstraiNomeFile(source);
    // With a copy in the work folder, 7za can be given a bare name, so no source folder goes into
    // the archive.
    THIS_FILE::copyReplacing(source, QDir(folder).filePath(name));
    const QString archive = THIS_FILE::archiveName(QStringLiteral(".7z"));
    CambiaCartella(folder);
    SevenZip(m_cartellaProgramma).add(archive, {name}, THIS_FILE::levelDigit(m_opzioni.CompDoc));
    // The guard puts the old folder back on return, so a bare archive name would no longer lead to
    // the file.
    return QDir(folder).filePath(archive);
}

QString Compressione::ComprimiDocumentoZlib(const QString &sorgente) const
{
    const QString source = THIS_FILE::absolute(sorgente);
    THIS_FILE::CurrentFolderGuard keep;
    const QString folder = fs::resolvePath(m_cartellaDati, PreparaCompTemp(m_cartellaDati));
    const QString archive = QDir(folder).filePath(THIS_FILE::archiveName(QStringLiteral(".zlb")));
    // Unlike the 7z route, this reads the source where it lies, with no copy in the work folder.
    compressFileZlib(source, archive);
    return archive;
}

// The method comes from the code passed in, not from the current CompDoc, so a document stored
// under another setting still expands.
QString Compressione::DecomprimiDocumento(int compressione, const QString &nomefile, const QString &archivio) const
{
    if (THIS_FILE::inRange(compressione, 20, 29))
        return EstraiDocumento7z(nomefile, archivio);
    if (THIS_FILE::inRange(compressione, 10, 19))
        return EstraiDocumentoZlib(nomefile, archivio);
    return {};
}

QString Compressione::EstraiDocumento7z(const QString &nomefile, const QString &archivio) const
{
    // Checked before extraction, so an unusable name throws while the folder and the archive are
    // still untouched.
    const QString name = THIS_FILE::bareDocumentName(nomefile);
    SevenZip(m_cartellaProgramma).extract(archivio, QDir::currentPath());
    // Reached after a successful extraction; when extract throws, the archive stays.
    QFile::remove(THIS_FILE::absolute(archivio));
    return name;
}

QString Compressione::EstraiDocumentoZlib(const QString &nomefile, const QString &archivio) const
{
    const QString name = THIS_FILE::bareDocumentName(nomefile);
    expandFileZlib(archivio, QDir::current().filePath(name));
    return name;
}

// ---- League exports ----

SevenZip Compressione::sevenZipLavoroLungo() const
{
    return SevenZip(m_cartellaProgramma, m_opzioni.BassaPriorita);
}

std::optional<QString> Compressione::ComprimiFilesEsportazione(const QStringList &files) const
{
    const int code = m_opzioni.CompExp;
    if (THIS_FILE::inRange(code, 20, 29))
        return ComprimiEsportazione7z(files);
    if (THIS_FILE::inRange(code, 30, 39))
        return ComprimiEsportazioneZip(files);
    return std::nullopt;
}

QString Compressione::ComprimiEsportazione7z(const QStringList &files) const
{
    const QString listName = QStringLiteral("lst") + QString::number(NumeroCasuale(9999999)) + QStringLiteral(".lst");
    // Deletes the list file on return and on any exception. It is declared outside the block below
    // because 7za still needs the list after that block closes.
    struct RemoveList
    {
        QString path;
        ~RemoveList() { QFile::remove(path); }
    } removeList{QDir::current().filePath(listName)};
    {
        // The inner block ends the writer's life before 7za starts. QSaveFile puts the content
        // under the final name at commit, so 7za cannot meet a half-written list.
        QSaveFile list(removeList.path);
        if (!list.open(QIODevice::WriteOnly))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        // Element 0 is skipped; each remaining name becomes one UTF-8 line ending in CR LF.
        for (qsizetype i = 1; i < files.size(); ++i)
            list.write(files[i].toUtf8() + "\r\n");
        if (!fs::commitSaved(list))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
    }
    const QString archive = THIS_FILE::archiveName(QStringLiteral(".7z"));
    sevenZipLavoroLungo().addFromList(archive, listName, THIS_FILE::levelDigit(m_opzioni.CompExp));
    return archive;
}

QString Compressione::ComprimiEsportazioneZip(const QStringList &files) const
{
    const QString archive = THIS_FILE::archiveName(QStringLiteral(".zip"));
    // Files are added one call at a time to the same archive. Code 36 gives level 6, and the range
    // test in the caller keeps the level within 0 to 9.
    for (qsizetype i = 1; i < files.size(); ++i)
        zipAdd(archive, files[i], m_opzioni.CompExp - 30);
    return archive;
}

void Compressione::EstraiEsportazione(const QString &archivio, const QString &tipo, qint64 massimo) const
{
    if (tipo == QLatin1String("Z"))
        EstraiEsportazioneZip(archivio, massimo);
    else
        EstraiEsportazione7z(archivio, massimo);
}

void Compressione::EstraiEsportazione7z(const QString &archivio, qint64 massimo) const
{
    // A file of that name already in the current folder is used as it stands; otherwise the
    // archive is copied in first. The final delete therefore removes the caller's own archive when
    // it lay here, and just the copy when it came from elsewhere.
    const QString local = THIS_FILE::inCurrentFolder(EstraiNomeFile(archivio));
    if (!QFileInfo(local).isFile())
        THIS_FILE::copyReplacing(THIS_FILE::absolute(archivio), local);
    sevenZipLavoroLungo().extract(local, QDir::currentPath(), massimo);
    QFile::remove(local);
}

void Compressione::EstraiEsportazioneZip(const QString &archivio, qint64 massimo) const
{
    // The zip is read from its own place: no local copy is made and the archive is not deleted.
    zipExtract(archivio, QDir::currentPath(), massimo);
}

// ---- E-mail attachments ----

void Compressione::ComprimiAllegati(const QStringList &allegati) const
{
    if (THIS_FILE::inRange(m_opzioni.CompAllegati, 20, 29))
        ComprimiAllegati7z(allegati);
    else
        ComprimiAllegatiZip(allegati);
}

void Compressione::gatherAttachments(const QStringList &allegati, const QString &archiveName) const
{
    QStringList sources;
    // All paths are made absolute before CreaCartella, which leaves ExpTemp as the current folder
    // and would change the meaning of relative ones.
    for (const QString &allegato : allegati)
        sources << THIS_FILE::absolute(allegato);
    if (!CreaCartella(m_cartellaDati, QStringLiteral("ExpTemp")))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    for (const QString &source : sources) {
        // Exports made for this message already lie here and are not copied again.
        const QString target = THIS_FILE::inCurrentFolder(EstraiNomeFile(source));
        if (!EsisteFileCompleto(target))
            THIS_FILE::copyReplacing(source, target);
    }
    const QString archive = THIS_FILE::inCurrentFolder(archiveName);
    // An archive left from an earlier run would match the "*.*" pattern and be packed into the new
    // one, so failing to remove it stops the job.
    if (QFileInfo::exists(archive) && !QFile::remove(archive))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

// Call this with ExpTemp current and the archive finished, since it deletes by name whatever else
// the current folder holds. Hidden files go too; sub-folders stay.
void Compressione::keepOnlyArchive(const QString &archiveName) const
{
    QDir here = QDir::current();
    for (const QString &name : here.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != archiveName)
            here.remove(name);
    }
    CambiaCartella(m_cartellaDati);
}

void Compressione::ComprimiAllegati7z(const QStringList &allegati) const
{
    // Must come first: it enters ExpTemp, and the listing below reads the current folder. That
    // listing is complete before add creates the archive, so the archive is not in it.
    gatherAttachments(allegati, THIS_FILE::kAllegati7z);
    SevenZip(m_cartellaProgramma)
        .add(THIS_FILE::kAllegati7z, listFiles(QDir::currentPath(), QStringLiteral("*.*")), THIS_FILE::levelDigit(m_opzioni.CompAllegati));
    keepOnlyArchive(THIS_FILE::kAllegati7z);
}

void Compressione::ComprimiAllegatiZip(const QStringList &allegati) const
{
    gatherAttachments(allegati, THIS_FILE::kAllegatiZip);
    // A code outside 30-39 (the option's 0 with compression ticked anyway) takes the
    // library's default level.
    zipAdd(THIS_FILE::kAllegatiZip, QStringLiteral("*.*"), m_opzioni.CompAllegati - 30);
    keepOnlyArchive(THIS_FILE::kAllegatiZip);
}

// ---- Backups ----

QString Compressione::ComprimiBackup(const QString &file) const
{
    const QString archive = THIS_FILE::archiveName(QStringLiteral(".7z"));
    // Just the last digit of CompBackup counts: 27 packs at level 7, and 0 at level 0.
    sevenZipLavoroLungo().add(archive, {file.trimmed()}, THIS_FILE::levelDigit(m_opzioni.CompBackup));
    return archive;
}

void Compressione::EstraiBackup(const QString &archivio) const
{
    // Any folder part of the argument is dropped, and unlike a league export the archive is not
    // fetched from elsewhere. It is deleted once extraction has succeeded.
    const QString local = THIS_FILE::inCurrentFolder(EstraiNomeFile(archivio));
    sevenZipLavoroLungo().extract(local, QDir::currentPath());
    QFile::remove(local);
}

} // namespace qvr
