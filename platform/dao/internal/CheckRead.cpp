#include "platform/dao/internal/CheckRead.h"

#include "platform/dao/DaoError.h"

#include <sqlite3.h>

namespace qvr::dao::internal {

void throwIfTheCheckCouldNotRead(sqlite3 *db)
{
    switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw jetError(jet::kLocked);
    case SQLITE_IOERR:
        throw jetError(jet::kDiskIO);
    // The full check sorts in temporary files, which a full disk refuses.
    case SQLITE_FULL:
        throw jetError(jet::kDiskFull);
    case SQLITE_NOMEM:
        throw jetError(jet::kOutOfMemory);
    case SQLITE_INTERRUPT:
        throw jetError(jet::kCanceled);
    default:
        return;
    }
}

} // namespace qvr::dao::internal
