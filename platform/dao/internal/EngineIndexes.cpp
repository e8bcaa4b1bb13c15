#include "platform/dao/internal/EngineIndexes.h"

#include "platform/dao/internal/Connection.h"

#include <QSet>

#include <algorithm>

namespace qvr::dao::internal {

const QList<EngineIndex> &engineIndexes()
{
    static const QList<EngineIndex> indexes{
        // A Serie A matchday's appearances, read whole for the line-ups of its matches.
        {"qvr_GiocaIn$Giornata", "GiocaIn", "Giornata", {"IDGiocatore", "IDSquadra", "IDPunteggio"}},
        // One team's line-up rows over the season, read for its statistics: every column of
        // the row.
        {"qvr_Formazione$IDSquadra", "Formazione", "IDSquadra",
         {"IDIncontro", "IDGioc", "Pos", "Rig", "Entrato", "EntratoRiserva", "Manuale", "IDLega", "IDSquadra"}},
    };
    return indexes;
}

namespace {

// Those of a stored table whose columns it has all: a field an index names may come only
// with an upgrade of the file.
QList<EngineIndex> indexesOf(const TableMeta &t)
{
    QList<EngineIndex> own;
    if (t.isLink())
        return own;
    for (const EngineIndex &ix : engineIndexes())
        if (sameName(t.name, QLatin1String(ix.table))
            && t.field(QLatin1String(ix.key))
            && std::all_of(ix.columns.cbegin(), ix.columns.cend(),
                           [&t](const char *column) { return t.field(QLatin1String(column)) != nullptr; }))
            own << ix;
    return own;
}

QString createSql(const QString &alias, const EngineIndex &ix)
{
    QStringList columns{QStringLiteral("(%1 + 0)").arg(quoteId(QLatin1String(ix.key)))};
    for (const char *column : ix.columns)
        columns << quoteId(QLatin1String(column));
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4)")
        .arg(quoteId(alias), quoteId(QLatin1String(ix.name)), quoteId(QLatin1String(ix.table)),
             columns.join(QStringLiteral(", ")));
}

} // namespace

QStringList engineIndexSql(const QString &alias, const TableMeta &t)
{
    QStringList sql;
    for (const EngineIndex &ix : indexesOf(t))
        sql << createSql(alias, ix);
    return sql;
}

void addMissingEngineIndexes(Connection &c, const QString &alias, const QList<TableMeta> &tables)
{
    QSet<QString> present;
    {
        Statement st = c.prepare(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index' AND name LIKE 'qvr\\_%' ESCAPE '\\'")
                                     .arg(quoteId(alias)));
        while (st.step())
            present.insert(st.text(0).toCaseFolded());
    }
    QStringList missing;
    for (const TableMeta &t : tables)
        for (const EngineIndex &ix : indexesOf(t))
            if (!present.contains(QString::fromLatin1(ix.name).toCaseFolded()))
                missing << createSql(alias, ix);
    if (missing.isEmpty())
        return;
    AtomicOp op(c);
    for (const QString &sql : missing)
        c.exec(sql);
    op.commit();
}

} // namespace qvr::dao::internal
