#pragma once
// Indexes the engine keeps for the program's own reads, beside those the catalog describes.
// Some reads go over thousands of rows of a table picked by one of its columns: each row found
// through an index of the catalog was then looked up in the table again. An index that also
// holds every column such a read asks for answers it alone. These indexes are SQLite's only:
// no catalog lists them, so TableDef.Indexes, the export of a file and every listing of a
// table's indexes stay as the schema describes them; no user index can take their names,
// which start with "qvr_" as the catalog's own tables do.
//
// The storage layer names them and asks for them (Database::AddEngineIndexes) when it makes a
// table and when it opens a file; the engine keeps each through every rebuild of its table,
// while the table has the columns it names, and through compaction. A file opened read-only,
// or made before an index, may lack it: a statement that names one (INDEXED BY) then fails, so
// the reader first asks whether the file has it (Database::HasEngineIndex).
#include <QList>

namespace qvr::dao {

// An index on `key` + 0, then `columns`. Only a statement that picks its rows by that very
// expression ("key+0 = ...") can read through it, and when every column it reads is among
// `columns`, `key` itself included, it reads the index alone; every other statement goes on
// through the table's own indexes.
struct EngineIndex
{
    const char *name;
    const char *table;
    const char *key;
    QList<const char *> columns;
};

} // namespace qvr::dao
