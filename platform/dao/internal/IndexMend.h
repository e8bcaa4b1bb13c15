#pragma once
// An index that no longer matches the rows of its table, and its mend. A byte a disk flips in
// an index entry leaves every page readable and every row whole: SQLite's full check says the
// row is missing from the index, and rebuilding the index from its rows (REINDEX) mends the
// file. The same words come when the byte flipped is in the row, and then the index holds
// the value the row had: rebuilt from the row, the index would take the damage for good. So
// an index is offered for its mend only where the row's values are borne out by another copy
// of them (another index of the table that holds them as the row does), or where the index
// holds no entry of the row at all.
#include <QString>
#include <QStringList>

namespace qvr::dao::internal {

class Connection;

namespace indexMend {

// SQLite's full check of the attached file `alias`: every finding, at most a hundred; empty
// when it finds nothing wrong. SQLite's words as the one finding when it cannot run.
QStringList fullCheck(Connection &c, const QString &alias);

// The indexes the findings of fullCheck name, when every finding is of an index out of step
// with rows the file's other copies of their values bear out; empty when any finding is of
// another kind (a page, a row against its table's rules, a unique index two rows break) or
// names a row whose values no other index bears out.
QStringList outOfStep(Connection &c, const QString &alias, const QStringList &findings);

// Builds the indexes of `alias` again from their rows, in one transaction that commits only
// when the full check then finds the file whole. Empty when it does; else what the check
// found, or why the indexes could not be built: the file is then as it was. Only outside a
// transaction.
QString rebuild(Connection &c, const QString &alias, const QStringList &indexes);

} // namespace indexMend
} // namespace qvr::dao::internal
