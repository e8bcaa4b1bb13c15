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
    // Throws DaoError when the file cannot be opened (3024 when it is missing). With
    // `comEra`, opened as ApriFileComEra opens it.
    explicit FileSeparato(const QString &percorso, bool comEra = false);
    ~FileSeparato();
    FileSeparato(const FileSeparato &) = delete;
    FileSeparato &operator=(const FileSeparato &) = delete;

    dao::Database &db() { return m_db; }
    dao::Workspace &workspace() { return m_workspace; }

private:
    dao::Workspace m_workspace;
    dao::Database m_db;
};

// Another league's file opened on `ws` to be read as it is: read-only, so that nothing
// converts it, builds its indexes of text again or checkpoints it, as only its own league's
// opening may rewrite it (and may refuse it). A commit cut short is rolled back first, as any
// opening does. A file whose texts are in another encoding than the program's cannot be read
// so until its own opening has converted it, nor one another tool left in WAL mode until its
// own opening has written the WAL into it: DaoError 3049 says so, and the file and what lies
// beside it are left as they are.
dao::Database ApriFileComEra(dao::Workspace ws, const QString &percorso);

} // namespace qvr
