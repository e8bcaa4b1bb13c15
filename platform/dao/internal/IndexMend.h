#pragma once
// Indexes that no longer match the rows of their tables, and their mend. A table's rows are the
// file's truth: where its pages read well, an index only derives from them, and building it
// again from them loses nothing of the league. SQLite's full check names every index in which a
// lookup of a row's values misses the row; each is then read through beside its table and is
// - in another order: it holds exactly its table's rows, sorted in another program's order of
//   texts (a REINDEX under a collation of the same name). Built again, it is as a new file's.
// - out of step: an entry lost, one too many, or one whose values are not its row's. A byte a
//   disk flips in an index entry changes the entry; flipped in the row, it changes the row, and
//   the index holds the value the row had. Another index of the table that holds the row's value
//   as the row does bears the row out; where none does, which of the two the disk changed cannot
//   be told, and the rebuild keeps the row's value: the row and its value are named.
// A finding of another kind (a page, a row against its table's rules, two rows a unique index
// keeps apart) is damage no rebuild of indexes mends.
#include "platform/dao/IndexesOutOfStep.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace qvr::dao::internal {

class Connection;

namespace indexMend {

// What SQLite's full check of the file attached as `schema` found, every finding of it read.
struct Judgement
{
    // SQLite's words for the first finding that is no index out of step with its rows, or for
    // the file's own fault that stopped the check: the file is damaged. Empty otherwise.
    QString damage;
    // SQLite's first finding; empty when it found the file whole.
    QString first;
    // The indexes found in another order, by SQLite's names, and those out of step.
    QStringList otherOrder;
    QList<IndexOutOfStep> outOfStep;
    // The rows out of step whose values no other index bears out, by table, row and field.
    QList<RowAgainstIndex> rowsNotBorneOut;
};
// A read that a lock, the disk or memory refuses throws its DaoError (see CheckRead.h).
Judgement judge(sqlite3 *db, const QString &schema);

// SQLite's first finding of its full check of `schema`, empty when the file is whole; SQLite's
// words when a fault of the file stops it. A refused read throws, as for judge.
QString firstFinding(sqlite3 *db, const QString &schema);

// Builds the indexes of `alias` again from their rows, in one transaction that commits only
// when the full check then finds the file whole. Empty when it does; else what the check found,
// or the rows that break a unique index built again: the file is then as it was. A write the
// disk or another program refuses (a lock, a full disk, an I/O error) throws its DaoError, the
// file as it was. Only outside a transaction.
QString rebuild(Connection &c, const QString &alias, const QStringList &indexes);

} // namespace indexMend
} // namespace qvr::dao::internal
