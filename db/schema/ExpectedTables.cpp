/*
 * Puts tables into one comparable form, ExpectedTable, from two sources: the definitions of an
 * open database, and table builders run only for the layouts they describe. The builders' layouts
 * are brought to the order a file would give them, so that both sides can be compared.
 */
#include "db/schema/ExpectedTables.h"

#include "db/schema/TableLayout.h"
#include "platform/dao/Dao.h"

#include <algorithm>

namespace qvr::schema {

namespace {
namespace THIS_FILE {

// The table as a file holds it: its fields in the order of their positions, those of one
// position in the order of their creation.
ExpectedTable asStored(const TableLayout &layout)
{
    QList<FieldLayout> fields = layout.fields;
    // The sort must be stable: fields a, b, c at positions 2, 1, 1 come out as b, c, a, with b
    // still before c.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const FieldLayout &a, const FieldLayout &b) { return a.ordinalPosition < b.ordinalPosition; });
    // Only the fields are reordered; the indexes keep the layout's order.
    ExpectedTable table{layout.name, {}, layout.indexes};
    for (const FieldLayout &f : fields)
        table.fields << f.name;
    return table;
}

} // namespace THIS_FILE
} // namespace

QList<ExpectedTable> TablesBuiltBy(const QList<SchemaStep> &builders)
{
    TableLayoutCollector collected;
    // The collector has to exist before the first builder runs, since it gathers the layouts they
    // hand over.
    dao::Database none; // collected, no table reaches a database
    for (const SchemaStep &builder : builders) {
        QString error;
        builder(none, error);
    }
    QList<ExpectedTable> tables;
    for (const TableLayout &layout : collected.tables)
        tables << THIS_FILE::asStored(layout);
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
    // Built on the first call; later calls get the same list.
    static const QList<ExpectedTable> tables = TablesBuiltBy(LeagueFileTableBuilders());
    return tables;
}

const QList<ExpectedTable> &NewArchiveTables()
{
    static const QList<ExpectedTable> tables = TablesBuiltBy(ArchiveTableBuilders());
    return tables;
}

} // namespace qvr::schema
