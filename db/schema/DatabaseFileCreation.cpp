#include "db/schema/DatabaseFileCreation.h"

#include "platform/dao/Dao.h"
#include "platform/fs/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace qvr::schema {

namespace {
namespace THIS_FILE {

// The target's absolute path, each existing part spelled as on disk, so that a file whose
// name differs only in letter case counts as the same file.
QString resolveTarget(const QString &path)
{
    QString p = path.trimmed();
    p.replace(u'\\', u'/');
    if (p.startsWith(u'/'))
        return fs::resolvePath(QStringLiteral("/"), p);
    return fs::resolvePath(QDir::currentPath(), p);
}

// A name beside the target that no entry uses: hidden, so that no list of league files or
// archives ever shows a file under construction.
QString temporaryBeside(const QFileInfo &target)
{
    for (;;) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!fs::findEntry(target.absolutePath(), name))
            return target.absolutePath() + u'/' + name;
    }
}

// Drops the half-made database and removes its file with the journal.
void discard(dao::Workspace &workspace, dao::Database &database, const QString &temporary)
{
    dao::onErrorResumeNext([&] { workspace.Close(); });   // rolls back and closes
    dao::onErrorResumeNext([&] { database.Close(); });
    QFile::remove(temporary);
    QFile::remove(temporary + QStringLiteral("-journal"));
}

} // namespace THIS_FILE
} // namespace

bool creaFileDatabase(dao::DBEngine &engine, const QString &path, const QList<SchemaStep> &steps, QString &errorText,
                      int options)
{
    const QFileInfo target(THIS_FILE::resolveTarget(path));
    if (path.trimmed().isEmpty() || target.fileName().isEmpty()) {
        errorText = dao::jetDescription(dao::jet::kFileNotFound, path);
        return false;
    }
    if (target.exists() || target.isSymLink()) {
        errorText = dao::jetDescription(dao::jet::kDatabaseExists);
        return false;
    }

    const QString temporary = THIS_FILE::temporaryBeside(target);
    // The file is built on a workspace of its own, in one transaction: nothing the program has
    // open on the default workspace (a transaction included) takes part, and the file is
    // written to disk once instead of once per object.
    dao::Workspace workspace = engine.CreateWorkspace(QString());
    dao::Database database;
    try {
        database = workspace.CreateDatabase(temporary, QString::fromLatin1(dao::dbLangGeneral), options);
        workspace.BeginTrans();
    } catch (const dao::DaoError &e) {
        // A missing folder or a file that cannot be written: the engine leaves no file.
        // (A missing folder is reported under the name the caller gave, not the temporary one.)
        errorText = e.number() == dao::jet::kFileNotFound ? dao::jetDescription(dao::jet::kFileNotFound, path)
                                                         : e.description();
        THIS_FILE::discard(workspace, database, temporary);
        return false;
    }

    for (const SchemaStep &step : steps) {
        if (!step(database, errorText)) {
            THIS_FILE::discard(workspace, database, temporary);
            return false;
        }
    }

    try {
        workspace.CommitTrans();
        database.Close();
        workspace.Close();
    } catch (const dao::DaoError &e) {
        errorText = e.description();
        THIS_FILE::discard(workspace, database, temporary);
        return false;
    }

    // The rename refuses to replace a file that appeared at the target meanwhile.
    QFile built(temporary);
    if (!built.rename(target.absoluteFilePath())) {
        errorText = QFileInfo::exists(target.absoluteFilePath()) ? dao::jetDescription(dao::jet::kDatabaseExists)
                                                                 : built.errorString();
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace qvr::schema
