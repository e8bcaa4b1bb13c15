#include "platform/dao/internal/WalMode.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace qvr::dao::internal {

bool readsThroughWal(sqlite3 *db)
{
    const char *path = sqlite3_db_filename(db, "main");
    if (!path || !*path)
        return false;
    // SQLite reads any file through a WAL of its name, even an empty one.
    if (QFileInfo::exists(QFile::decodeName(path) + QStringLiteral("-wal")))
        return true;
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    // Bytes 18 and 19, the versions that write and read the file: 2 in WAL mode.
    unsigned char header[20] = {};
    return file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK
           && std::memcmp(header, "SQLite format 3", 16) == 0 && (header[18] == 2 || header[19] == 2);
}

} // namespace qvr::dao::internal
