#include "platform/dao/internal/TextOrder.h"

#include "platform/dao/FileCheck.h"
#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/Connection.h"
#include "platform/dao/internal/FileAsItIs.h"
#include "platform/dao/internal/FirstRowPages.h"
#include "platform/dao/internal/PlainConnection.h"
#include "platform/dao/internal/SchemaReadBound.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace qvr::dao::internal::textOrder {

namespace {
namespace THIS_FILE {

const QString kKey = QStringLiteral("collation");

// The file's indexes that order text by JETTEXT: those of its Text and Memo columns, the
// unique ones included. SQLite's REINDEX JETTEXT would rebuild them in every attached file.
QStringList textIndexes(Connection &c, const QString &alias)
{
    Statement st = c.prepare(QStringLiteral("SELECT DISTINCT i.name FROM %1.sqlite_schema AS i, pragma_index_xinfo(i.name, ?1) AS x "
                                            "WHERE i.type = 'index' AND x.coll = ?2 COLLATE NOCASE ORDER BY i.name")
                                 .arg(quoteId(alias)));
    st.bindText(1, alias);
    st.bindText(2, QLatin1String(kTextCollation));
    QStringList names;
    while (st.step())
        names << st.text(0);
    return names;
}

} // namespace THIS_FILE
} // namespace

int recordedVersion(Connection &c, const QString &alias)
{
    Statement st = c.prepare(QStringLiteral("SELECT value FROM %1.qvr_info WHERE key = ?1").arg(quoteId(alias)));
    st.bindText(1, THIS_FILE::kKey);
    return st.step() ? int(st.int64(0)) : 1;
}

void record(Connection &c, const QString &alias)
{
    Statement st = c.prepare(QStringLiteral("INSERT OR REPLACE INTO %1.qvr_info (key, value) VALUES (?1, ?2)").arg(quoteId(alias)));
    st.bindText(1, THIS_FILE::kKey);
    st.bindText(2, QString::number(kTextOrderVersion));
    st.step();
}

void bringUpToDate(Connection &c, const FileState &file)
{
    const int version = recordedVersion(c, file.alias);
    if (version == kTextOrderVersion)
        return;
    if (file.readOnly) {
        qWarning("%s: indexes of text in order %d, not %d; the file is read-only and stays so", qPrintable(file.path),
                 version, kTextOrderVersion);
        return;
    }
    // A transaction of its own, so that a failure leaves every byte (a savepoint rolled back
    // and released alone would still commit a new change counter). The version read again
    // inside it holds the file's read lock until the end: no one writes the file between its
    // judgement and its reindexing.
    c.exec(QStringLiteral("BEGIN"));
    try {
        if (recordedVersion(c, file.alias) != kTextOrderVersion) {
            // Judged as it is first, as a file of another encoding is before its conversion:
            // a file the opening would refuse is not written.
            const QString refused = asItIs::refusal(CheckAsItIs(file.path));
            if (!refused.isEmpty()) {
                qWarning("%s not reindexed: %s", qPrintable(file.path), qPrintable(refused));
                throw jetError(jet::kCannotOpen, QDir::toNativeSeparators(file.path));
            }
            if (!rebuild(c, file).isEmpty())
                throw jetError(jet::kDuplicateKey);
        }
        c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (!sqlite3_get_autocommit(c.db()))
            sqlite3_exec(c.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        c.invalidateCatalogs();
        throw;
    }
}

std::optional<int> recordedVersionAsItIs(const QString &path)
{
    // Read only, and never through a journal: rolling it back would write the file.
    if (QFile::exists(path + QStringLiteral("-journal")))
        return std::nullopt;
    // From the file's pages, as the first-row reader reads a league's settings: a connection
    // that compiled the file's schema to read one row would cost an opening as much again.
    try {
        QList<Variant> values;
        const StoredKey key{QStringLiteral("key"), Variant(THIS_FILE::kKey)};
        switch (readRowUnderReadLock(path, QStringLiteral("qvr_info"), {QStringLiteral("value")}, &key, values)) {
        case FirstRowReading::Row:
            return int(values.value(0).toLongLong());
        case FirstRowReading::NoRow:
            return 1;
        case FirstRowReading::UnfinishedCommit:
            return std::nullopt;
        case FirstRowReading::NotPlain:
        case FirstRowReading::ThroughWal:
            break; // read by SQLite itself, below
        }
    } catch (const DaoError &) {
        return std::nullopt; // held by a writer past the wait
    }
    PlainConnection plain;
    if (!plain.open(path, SQLITE_OPEN_READONLY).isEmpty())
        return std::nullopt;
    // The first statement reads the schema, within an opening's bound.
    const SchemaReadBound bound(plain.db());
    sqlite3_stmt *st = nullptr;
    std::optional<int> version;
    if (sqlite3_prepare_v2(plain.db(), "SELECT value FROM qvr_info WHERE key = 'collation'", -1, &st, nullptr)
        == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            version = int(sqlite3_column_int64(st, 0));
        else if (rc == SQLITE_DONE)
            version = 1;
    }
    sqlite3_finalize(st);
    return version;
}

QString rebuild(Connection &c, const FileState &file)
{
    AtomicOp op(c);
    for (const QString &index : THIS_FILE::textIndexes(c, file.alias)) {
        try {
            c.exec(QStringLiteral("REINDEX %1.%2").arg(quoteId(file.alias), quoteId(index)));
        } catch (const DaoError &e) {
            if (e.number() == jet::kDuplicateKey)
                return index;
            throw;
        }
    }
    record(c, file.alias);
    op.commit();
    return {};
}

} // namespace qvr::dao::internal::textOrder
