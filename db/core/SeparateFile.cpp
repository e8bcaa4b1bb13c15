#include "db/core/SeparateFile.h"

#include "common/Paths.h"
#include "platform/dao/FirstStoredRow.h"
#include "platform/dao/LastCommit.h"

#include <QDir>
#include <QFileInfo>

namespace qvr {

FileSeparato::FileSeparato(const QString &percorso, bool comEra)
    // A workspace that belongs to no engine's list is a connection of its own.
    : m_workspace(dao::DBEngine().CreateWorkspace(QString()))
{
    m_db = comEra ? ApriFileComEra(m_workspace, percorso) : m_workspace.OpenDatabase(percorso);
}

FileSeparato::~FileSeparato()
{
    dao::onErrorResumeNext([&] {
        while (m_workspace.TransactionDepth() > 0)
            m_workspace.Rollback();
    });
    dao::onErrorResumeNext([&] { m_db.Close(); });
}

dao::Database ApriFileComEra(dao::Workspace ws, const QString &percorso)
{
    if (QFileInfo::exists(percorso + QStringLiteral("-journal")))
        dao::RollBackUnfinishedCommit(percorso);
    // The engine reads a file through its WAL only once its opening for writing has written the
    // WAL into it; read-only, it would leave the WAL's index beside the file and refuse it.
    if (dao::ReadThroughWal(percorso))
        throw dao::DaoError(dao::jet::kCannotOpen,
                            QStringLiteral("Il file %1 è stato lasciato da un altro programma nel modo WAL, con le sue "
                                           "ultime modifiche in un file accanto: lo riporta al modo del programma la "
                                           "prima apertura della sua lega, che va aperta una volta prima che un'altra "
                                           "lega possa leggerlo. Il file è stato lasciato com'era.")
                                .arg(EstraiNomeFile(QDir::toNativeSeparators(percorso))));
    try {
        return ws.OpenDatabase(percorso, false, true);
    } catch (const dao::DaoError &e) {
        if (e.detail() != dao::JetDetail::OtherTextEncoding)
            throw;
        throw dao::DaoError(dao::jet::kCannotOpen,
                            QStringLiteral("Il file %1 non è ancora stato convertito nella codifica dei testi del "
                                           "programma (UTF-16): lo converte la prima apertura della sua lega, che va "
                                           "aperta una volta prima che un'altra lega possa leggerlo. Il file è stato "
                                           "lasciato com'era.")
                                .arg(EstraiNomeFile(QDir::toNativeSeparators(percorso))));
    }
}

} // namespace qvr
