#include "common/Folders.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr {

namespace {
namespace THIS_FILE {

// The absolute path `path` names on disk: "\" of stored texts read as "/", relative paths
// taken from the current folder, each existing part in the spelling it has on disk.
QString onDisk(const QString &path)
{
    QString p = path.trimmed();
    p.replace(u'\\', u'/');
    if (!QDir::isAbsolutePath(p))
        p = QDir::currentPath() + u'/' + p;
    return fs::resolvePath(QStringLiteral("/"), QDir::cleanPath(p));
}

// Entries of a folder, "." and ".." excepted, hidden ones included, in name order.
QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

bool isRealFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// A file whose owner may not write it is read-only: it is not replaced or deleted.
bool isReadOnly(const QFileInfo &info)
{
    return info.isFile() && !info.isSymLink() && !info.permission(QFile::WriteOwner);
}

RuntimeError errorOf(int number)
{
    return RuntimeError::of(number);
}

// The error number of a failed copy, as the user reads it in the box.
int copyErrorNumber(const QFile &source, const QString &target)
{
    if (!source.exists())
        return RuntimeError::FileNotFound;
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return RuntimeError::PathNotFound;
    if (source.error() == QFileDevice::PermissionsError)
        return RuntimeError::PermissionDenied;
    return RuntimeError::PathFileAccess;
}

// Deletes an existing target, or tells why it cannot be (0: deleted or absent).
int removeTarget(const QString &target)
{
    const QFileInfo info(target);
    if (!info.exists() && !info.isSymLink())
        return 0;
    if (isReadOnly(info) || !QFile::remove(target))
        return RuntimeError::PathFileAccess;
    return 0;
}

} // namespace THIS_FILE
} // namespace

bool CreaCartella(const QString &base, const QString &nome)
{
    const QString saved = QDir::currentPath();
    const QString folder = THIS_FILE::onDisk(base);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return false;
    const QString name = nome.trimmed();
    if (name.isEmpty())
        return true;
    try {
        CambiaCartella(folder);
        if (!EsisteCartella(name) && !QDir().mkdir(name))
            throw THIS_FILE::errorOf(RuntimeError::PathFileAccess);
        CambiaCartella(name);
        return true;
    } catch (const RuntimeError &) {
        QDir::setCurrent(saved);
        return false;
    }
}

void CopiaFilesInCartella(const QStringList &files, const QString &destinazione)
{
    const QString destination = THIS_FILE::onDisk(destinazione);
    for (qsizetype i = 1; i < files.size(); ++i) {
        const QString target = fs::resolvePath(destination, EstraiNomeFile(files[i]));
        if (const int error = THIS_FILE::removeTarget(target))
            throw THIS_FILE::errorOf(error);
        QFile source(THIS_FILE::onDisk(files[i]));
        if (!source.copy(target))
            throw THIS_FILE::errorOf(THIS_FILE::copyErrorNumber(source, target));
    }
}

Cartelle::Cartelle(ui::Ui &ui)
    : m_ui(ui)
{
}

void Cartelle::recordError(int number, const QString &description)
{
    m_numero = number;
    m_descrizione = description;
}

void Cartelle::reportCopyError(const QString &fileName)
{
    m_ui.exclamation(QStringLiteral("Si è verificato un errore durante un'operazione sul file '") + fileName
                     + QStringLiteral("'.\r\nL'operazione di copia di file proseguirà, ma verificare questo file.\r\n"
                                      "[Errore N.")
                     + QString::number(m_numero) + QStringLiteral(": ") + m_descrizione + u']');
}

void Cartelle::CopiaCartella(const QString &sorgente, const QString &destinazione, bool mantieniEsistenti)
{
    const QString saved = QDir::currentPath();
    copyTree(THIS_FILE::onDisk(sorgente), THIS_FILE::onDisk(destinazione), mantieniEsistenti);
    QDir::setCurrent(saved);
}

void Cartelle::copyTree(const QString &source, const QString &destination, bool keepExisting)
{
    if (!QFileInfo(source).isDir() || (!QFileInfo(destination).isDir() && !CreaCartella(destination, QString()))) {
        // Nothing of this tree can be copied: one warning, not one per file.
        const RuntimeError e = THIS_FILE::errorOf(RuntimeError::PathNotFound);
        recordError(e.number(), e.description());
        reportCopyError(QString());
        return;
    }
    QFileInfoList subFolders;
    for (const QFileInfo &entry : THIS_FILE::entriesOf(source)) {
        if (THIS_FILE::isRealFolder(entry))
            subFolders << entry;
        else if (entry.isFile()) // links to folders and special files are not copied
            copyOneFile(entry.absoluteFilePath(), fs::resolvePath(destination, entry.fileName()), keepExisting);
    }
    for (const QFileInfo &sub : subFolders)
        copyTree(sub.absoluteFilePath(), fs::resolvePath(destination, sub.fileName()), false);
}

void Cartelle::copyOneFile(const QString &source, const QString &target, bool keepExisting)
{
    const QString name = QFileInfo(source).fileName();
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        if (keepExisting)
            return;
        if (const int error = THIS_FILE::removeTarget(target)) {
            recordError(error, THIS_FILE::errorOf(error).description());
            reportCopyError(name);
            return;
        }
    }
    // The copy takes the source's spelling, also when it replaced a file spelt otherwise.
    const QString copy = QFileInfo(target).absolutePath() + u'/' + name;
    QFile file(source);
    if (!file.copy(copy)) {
        const int error = THIS_FILE::copyErrorNumber(file, copy);
        recordError(error, THIS_FILE::errorOf(error).description());
        reportCopyError(name);
    }
}

bool Cartelle::EliminaCartella(const QString &percorso)
{
    const QString saved = QDir::currentPath();
    const QString folder = THIS_FILE::onDisk(percorso);
    auto fail = [this](int number) {
        const RuntimeError e = THIS_FILE::errorOf(number);
        recordError(e.number(), e.description());
        return false;
    };
    // Only a folder is deleted: a file path never takes its folder's content with it.
    if (!QFileInfo(folder).isDir())
        return fail(RuntimeError::PathNotFound);
    if (!QDir::setCurrent(folder))
        return fail(RuntimeError::PathFileAccess);

    const QFileInfoList entries = THIS_FILE::entriesOf(folder);
    for (const QFileInfo &entry : entries) {
        if (!THIS_FILE::isRealFolder(entry) && (THIS_FILE::isReadOnly(entry) || !QFile::remove(entry.absoluteFilePath())))
            return fail(RuntimeError::PathFileAccess);
    }
    for (const QFileInfo &entry : entries) {
        if (THIS_FILE::isRealFolder(entry) && !EliminaCartella(AggiungiBackslash(QDir::currentPath()) + entry.fileName()))
            return false;
    }

    if (!QDir::setCurrent(saved))
        return fail(RuntimeError::PathNotFound);
    // The current folder itself is emptied but kept.
    if (QFileInfo(saved).canonicalFilePath() != QFileInfo(folder).canonicalFilePath() && !QDir().rmdir(folder))
        return fail(RuntimeError::PathFileAccess);
    return true;
}

} // namespace qvr
