#include "platform/dao/internal/TextOrder.h"

#include "platform/dao/JetFunctions.h"
#include "platform/dao/internal/Connection.h"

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
    const QString clash = rebuild(c, file);
    if (!clash.isEmpty())
        throw jetError(jet::kDuplicateKey);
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
