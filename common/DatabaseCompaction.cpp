/*
 * Compacts a database into a temporary file beside the original and then renames that file over
 * it. The engine step is passed in as a function, and its outcome, returned or thrown, is gathered
 * into one result record. Every later check can turn that record into a failure, and all recorded
 * failures share one exit that removes the temporary file and warns the user.
 */
#include "common/DatabaseCompaction.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "platform/dao/Database.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace qvr {

namespace {
namespace THIS_FILE {

// "$$$TempCompactingRand", a number from 1 to 99999999999999, ".mdb".
QString temporaryName()
{
    // bounded() yields 0 up to one less than its argument, so adding 1 gives the range 1 to
    // 99999999999999.
    const quint64 n = QRandomGenerator::global()->bounded(quint64(99999999999999)) + 1;
    return QStringLiteral("$$$TempCompactingRand") + QString::number(n) + QStringLiteral(".mdb");
}

void removeIfPresent(const QString &path)
{
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace THIS_FILE
} // namespace

// Turns the engine's exception into a result record; exceptions of other types pass through to the
// caller.
EsitoCompattazione CompattaConMotore(const QString &origine, const QString &destinazione)
{
    try {
        dao::CompactDatabase(origine, destinazione);
        return {true, 0, {}};
    } catch (const dao::DaoError &e) {
        return {false, e.number(), e.description()};
    }
}

bool CompattaDatabase(const QString &percorso, const QString &cartellaDati,
                      const CompattaFileDatabase &compatta, ui::Ui &ui)
{
    const QString dataFolder = fs::resolvePath(cartellaDati, QStringLiteral("data"));
    const QString original = fs::resolvePath(dataFolder, EstraiNomeFile(percorso));
    // Kept in the original's folder so that the rename stays within one file system, which an
    // atomic replacement needs.
    const QString temporary = QDir(dataFolder).filePath(THIS_FILE::temporaryName());
    // A copy left by an earlier run under the same name goes first.
    THIS_FILE::removeIfPresent(temporary);

    EsitoCompattazione esito;
    // Exceptions are caught here so that the temporary file is still removed. A RuntimeError keeps
    // its number; other standard exceptions are reported as number 0.
    try {
        esito = compatta(original, temporary);
    } catch (const RuntimeError &e) {
        esito = {false, e.number(), e.description()};
    } catch (const std::exception &e) {
        esito = {false, 0, QString::fromLocal8Bit(e.what())};
    }
    // A reported success without a file counts as a failure, before the original is touched.
    if (esito.riuscita && !QFileInfo(temporary).isFile())
        esito = {false, RuntimeError::FileNotFound, RuntimeError::of(RuntimeError::FileNotFound).description()};
    if (esito.riuscita) {
        // The copy takes the original's permissions, is flushed, and replaces it atomically.
        QFile::setPermissions(temporary, QFile::permissions(original));
        // The flush comes before the rename, so the original's name cannot come to stand for data
        // not yet on disk. If the flush fails, the rename is not tried.
        if (!fs::syncToDisk(temporary) || std::rename(QFile::encodeName(temporary).constData(),
                                                  QFile::encodeName(original).constData()) != 0) {
            esito = {false, RuntimeError::PathFileAccess,
                     RuntimeError::of(RuntimeError::PathFileAccess).description()};
        } else {
            // Flushing the folder makes the rename itself durable. Its result is not checked
            // because the replacement has already taken place.
            fs::syncToDisk(dataFolder);
            return true;
        }
    }

    THIS_FILE::removeIfPresent(temporary);
    ui.exclamation(QStringLiteral("Non è stato possibile compattare un archivio, probabilmente per mancanza di "
                                  "spazio su disco. Questo non pregiudica il normale funzionamento del programma. "
                                  "Errore numero ")
                   + QString::number(esito.numeroErrore).trimmed() + QStringLiteral(": ")
                   + esito.descrizione.trimmed());
    return false;
}

} // namespace qvr
