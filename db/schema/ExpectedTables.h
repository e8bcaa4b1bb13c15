#pragma once
// The tables a file of a league should have, with their fields and indexes: those its own
// definitions describe, and those a new league file and a new player archive have, as their
// table builders make them. The opening of a file that no record of a clean close vouches
// for compares the file with them.
#include "db/schema/DatabaseFileCreation.h"
#include "db/schema/TableLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::dao {
class Database;
}

namespace qvr::schema {

// The version a new league file and a new archive are made at: the version whose schema the
// tables of NewLeagueFileTables and NewArchiveTables are.
inline constexpr double kVersioneNuoviFile = 8;

// The table builders of each file, in the order its creation runs them (LeagueFile.cpp,
// ArchiveFile.cpp).
const QList<SchemaStep> &LeagueFileTableBuilders();
const QList<SchemaStep> &ArchiveTableBuilders();

struct ExpectedTable
{
    QString name;
    QStringList fields;
    QList<IndexLayout> indexes;
};

// The tables the file's definitions describe, links left out, in their order.
QList<ExpectedTable> DefinedTables(dao::Database &database);

// The tables `builders` make, in the order of their creation, as a file they build would hold
// them, read from the descriptions they hand CreaTabella: no file is made, nothing waits for
// the disk. Builders of tables only (a step that does anything else to its database is not
// one).
QList<ExpectedTable> TablesBuiltBy(const QList<SchemaStep> &builders);

// The tables of a new league file (of a new archive): TablesBuiltBy its builders, once per
// process.
const QList<ExpectedTable> &NewLeagueFileTables();
const QList<ExpectedTable> &NewArchiveTables();

} // namespace qvr::schema
