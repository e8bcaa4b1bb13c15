#include "db/schema/ExpectedTables.h"

#include "platform/dao/Dao.h"

#include <QDir>
#include <QTemporaryDir>

namespace qvr::schema {

// The builders' tables as they stand in a file of their own, made on an engine of its own and
// thrown away: the file is read while it is made, once its last table is in. Nothing of it is
// flushed: the first opening that compares a file with it waits for no disk.
QList<ExpectedTable> TablesBuiltBy(const QList<SchemaStep> &builders)
{
    const QTemporaryDir folder;
    QList<ExpectedTable> tables;
    QString error = folder.errorString();
    bool made = folder.isValid();
    if (made) {
        dao::DBEngine engine;
        const SchemaStep read = [&](dao::Database &database, QString &) {
            tables = DefinedTables(database);
            return true;
        };
        made = creaFileDatabase(engine, QDir(folder.path()).filePath(QStringLiteral("schema")),
                                builders + QList<SchemaStep>{read}, error, dao::dbThrowAwayFile);
    }
    if (!made) {
        qWarning("The schema of a new file could not be made: %s", qPrintable(error));
        return {};
    }
    return tables;
}

QList<ExpectedTable> DefinedTables(dao::Database &database)
{
    QList<ExpectedTable> tables;
    for (const dao::TableDef &t : database.TableDefs()) {
        if (t.Attributes() & dao::dbAttachedTable)
            continue;
        ExpectedTable table{t.Name(), {}, {}};
        for (const dao::Field &f : t.Fields())
            table.fields << f.Name();
        for (const dao::Index &ix : t.Indexes()) {
            IndexLayout index{ix.Name(), {}, ix.Primary(), ix.Unique()};
            for (const dao::Field &f : ix.Fields())
                index.fields << f.Name();
            table.indexes << index;
        }
        tables << table;
    }
    return tables;
}

const QList<ExpectedTable> &NewLeagueFileTables()
{
    static const QList<ExpectedTable> tables = TablesBuiltBy(LeagueFileTableBuilders());
    return tables;
}

const QList<ExpectedTable> &NewArchiveTables()
{
    static const QList<ExpectedTable> tables = TablesBuiltBy(ArchiveTableBuilders());
    return tables;
}

} // namespace qvr::schema
