/*
 * Empties, creates, lists and removes four fixed sub-folders of the data folder. The public
 * functions pair a folder name with prepare or removeFolder, and those work by moving the
 * process's current folder, which is shared state: names are resolved from wherever the last
 * change left it. The order of the changes therefore matters, and code that depends on the current
 * folder cannot run alongside these routines on another thread.
 */
#include "common/WorkFolders.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "platform/fs/FileNames.h"

#include <QDir>
#include <QFile>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kExpTemp = QStringLiteral("ExpTemp");
const QString kCompTemp = QStringLiteral("CompTemp");
const QString kExtractTemp = QStringLiteral("ExtractTemp");
const QString kExtractTemp2 = QStringLiteral("ExtractTemp2");

// Deletes the visible files of the current folder; a file that cannot go stays.
void deleteFilesOfCurrentFolder()
{
    // Taken as an absolute path, and the names listed below are removed relative to it. The result
    // of each removal is ignored, so one locked file does not stop the rest.
    QDir here = QDir::current();
    for (const QString &name : listFiles(here.path(), QStringLiteral("*.*")))
        here.remove(name);
}

QString prepare(const QString &cartellaDati, const QString &folder)
{
    // Entered first because the existence test and mkdir below take the bare folder name, which is
    // looked up in the current folder.
    CambiaCartella(cartellaDati);
    if (!EsisteCartella(folder) && !QDir::current().mkdir(folder))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    CambiaCartella(folder);
    deleteFilesOfCurrentFolder();
    CambiaCartella(cartellaDati);
    return folder;
}

void removeFolder(const QString &cartellaDati, const QString &folder)
{
    CambiaCartella(cartellaDati);
    if (!EsisteCartella(folder))
        return;
    // An error on the way in or while deleting must not skip the return to the data folder below.
    try {
        CambiaCartella(folder);
        deleteFilesOfCurrentFolder();
    } catch (const RuntimeError &) {
        // Removal is best effort: what cannot go stays.
    }
    // The process has to leave the folder before removing it, since some systems refuse to delete
    // a current folder, and rmdir below needs the parent as its base. As rmdir takes empty folders
    // only, one with a sub-folder or an undeletable file remains.
    CambiaCartella(cartellaDati);
    if (const auto onDisk = fs::findEntry(QDir::currentPath(), folder))
        QDir::current().rmdir(*onDisk);
}

} // namespace THIS_FILE
} // namespace

void PreparaExpTemp(const QString &cartellaDati)
{
    THIS_FILE::prepare(cartellaDati, THIS_FILE::kExpTemp);
}

QString PreparaCompTemp(const QString &cartellaDati)
{
    return THIS_FILE::prepare(cartellaDati, THIS_FILE::kCompTemp);
}

QString PreparaExtractTemp(const QString &cartellaDati)
{
    return THIS_FILE::prepare(cartellaDati, THIS_FILE::kExtractTemp);
}

QString PreparaExtractTemp2(const QString &cartellaDati)
{
    return THIS_FILE::prepare(cartellaDati, THIS_FILE::kExtractTemp2);
}

void RimuoviExpTemp(const QString &cartellaDati)
{
    THIS_FILE::removeFolder(cartellaDati, THIS_FILE::kExpTemp);
}

void RimuoviCompTemp(const QString &cartellaDati)
{
    THIS_FILE::removeFolder(cartellaDati, THIS_FILE::kCompTemp);
}

void RimuoviExtractTemp(const QString &cartellaDati)
{
    THIS_FILE::removeFolder(cartellaDati, THIS_FILE::kExtractTemp);
}

void RimuoviExtractTemp2(const QString &cartellaDati)
{
    THIS_FILE::removeFolder(cartellaDati, THIS_FILE::kExtractTemp2);
}

void ElencaFileExpTemp(const QString &cartellaDati, QStringList &list)
{
    CambiaCartella(cartellaDati);
    // Entering the folder doubles as the test that it exists; a throw here comes before `list` is
    // reset, so the caller's list is unchanged.
    CambiaCartella(THIS_FILE::kExpTemp);
    const QString folder = QDir::currentPath();
    CambiaCartella(cartellaDati);
    // The folder as it is spelt on disk, so the paths name real files.
    const QString spelt = fs::findEntry(cartellaDati, THIS_FILE::kExpTemp).value_or(THIS_FILE::kExpTemp);
    list = QStringList{QString()};
    for (const QString &name : listFiles(folder, QStringLiteral("*.*")))
        list.append(AggiungiBackslash(cartellaDati) + spelt + u'/' + name.trimmed());
}

} // namespace qvr
