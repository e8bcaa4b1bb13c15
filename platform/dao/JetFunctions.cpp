#include "platform/dao/JetFunctions.h"

#include <QString>

#include <sqlite3.h>

namespace qvr::dao {

namespace {

int collate(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    return compareJetText(static_cast<const char16_t *>(a), aBytes / 2,
                          static_cast<const char16_t *>(b), bBytes / 2);
}

} // namespace

// First cut: plain case-insensitive comparison. The full collation replaces this.
int compareJetText(const char16_t *a, int aLength, const char16_t *b, int bLength)
{
    return QStringView(a, aLength).compare(QStringView(b, bLength), Qt::CaseInsensitive);
}

bool registerJetFunctions(sqlite3 *db)
{
    return sqlite3_create_collation(db, kTextCollation, SQLITE_UTF16_ALIGNED, nullptr, collate) == SQLITE_OK;
}

} // namespace qvr::dao
