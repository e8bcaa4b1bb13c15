#include "db/core/SeparateFile.h"

namespace qvr {

FileSeparato::FileSeparato(const QString &percorso)
    // A workspace that belongs to no engine's list is a connection of its own.
    : m_workspace(dao::DBEngine().CreateWorkspace(QString()))
{
    m_db = m_workspace.OpenDatabase(percorso);
}

FileSeparato::~FileSeparato()
{
    dao::onErrorResumeNext([&] {
        while (m_workspace.TransactionDepth() > 0)
            m_workspace.Rollback();
    });
    dao::onErrorResumeNext([&] { m_db.Close(); });
}

} // namespace qvr
