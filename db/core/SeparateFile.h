#pragma once
// A database file opened for a moment on a connection of its own: a league file of DATA
// read by a scan, another league's file, a new league being filled. Neither the open
// league's handles nor a transaction pending on the default workspace see it, and it is
// closed when this object ends.
#include "platform/dao/Dao.h"

#include <QString>

namespace qvr {

class FileSeparato
{
public:
    // Throws DaoError when the file cannot be opened (3024 when it is missing).
    explicit FileSeparato(const QString &percorso);
    ~FileSeparato();
    FileSeparato(const FileSeparato &) = delete;
    FileSeparato &operator=(const FileSeparato &) = delete;

    dao::Database &db() { return m_db; }
    dao::Workspace &workspace() { return m_workspace; }

private:
    dao::Workspace m_workspace;
    dao::Database m_db;
};

} // namespace qvr
