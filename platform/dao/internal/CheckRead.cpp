#include "platform/dao/internal/CheckRead.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace qvr::dao::internal {

std::optional<int> faultOutsideTheFile(int primaryCode)
{
    switch (primaryCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return jet::kLocked;
    case SQLITE_IOERR:
        return jet::kDiskIO;
    // The full check sorts in temporary files, which a full disk refuses.
    case SQLITE_FULL:
        return jet::kDiskFull;
    case SQLITE_NOMEM:
        return jet::kOutOfMemory;
    case SQLITE_INTERRUPT:
        return jet::kCanceled;
    default:
        return std::nullopt;
    }
}

std::optional<DaoError> readRefusedBy(sqlite3 *db)
{
    if (const std::optional<int> number = faultOutsideTheFile(sqlite3_extended_errcode(db) & 0xff))
        return jetError(*number);
    return std::nullopt;
}

void throwIfTheCheckCouldNotRead(sqlite3 *db)
{
    if (std::optional<DaoError> refused = readRefusedBy(db))
        throw *refused;
}

std::optional<DaoError> readRefusedIn(const QString &finding)
{
    static const QRegularExpression refused(QStringLiteral("unable to get the page\\. error code=(\\d+)"));
    const QRegularExpressionMatch m = refused.match(finding);
    if (!m.hasMatch())
        return std::nullopt;
    if (const std::optional<int> number = faultOutsideTheFile(m.captured(1).toInt() & 0xff))
        return jetError(*number);
    return std::nullopt;
}

void throwIfAFindingIsAReadRefused(const QString &finding)
{
    if (std::optional<DaoError> refused = readRefusedIn(finding))
        throw *refused;
}

} // namespace qvr::dao::internal
