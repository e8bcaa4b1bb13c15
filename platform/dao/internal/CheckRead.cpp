#include "platform/dao/internal/CheckRead.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

struct FaultOutsideTheFile
{
    int primaryCode;
    int number;
};

// The full check sorts in temporary files, which a full disk refuses: SQLITE_FULL is a refused
// read too.
constexpr FaultOutsideTheFile kFaults[] = {
    {SQLITE_BUSY, jet::kLocked},   {SQLITE_LOCKED, jet::kLocked},     {SQLITE_IOERR, jet::kDiskIO},
    {SQLITE_FULL, jet::kDiskFull}, {SQLITE_NOMEM, jet::kOutOfMemory}, {SQLITE_INTERRUPT, jet::kCanceled},
};

} // namespace THIS_FILE
} // namespace

std::optional<int> faultOutsideTheFile(int primaryCode)
{
    for (const THIS_FILE::FaultOutsideTheFile &f : THIS_FILE::kFaults) {
        if (f.primaryCode == primaryCode)
            return f.number;
    }
    return std::nullopt;
}

bool isFaultOutsideTheFile(const DaoError &error)
{
    for (const THIS_FILE::FaultOutsideTheFile &f : THIS_FILE::kFaults) {
        if (f.number == error.number())
            return true;
    }
    return false;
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
