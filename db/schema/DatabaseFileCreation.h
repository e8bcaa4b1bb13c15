#pragma once
// Making a new database file from a list of schema steps, without ever destroying a file.
//
// The file is created under a temporary name in the folder of the target, every step runs on
// it, it is closed, and only then does it take the target's name, by a rename that refuses to
// replace a file. So an existing file is never touched, and a creation that fails half-way
// leaves nothing behind: no half-made file under either name.
#include <QList>
#include <QString>

#include <functional>

namespace qvr::dao {
class Database;
class DBEngine;
} // namespace qvr::dao

namespace qvr::schema {

// One step: True when its objects are in the database, else False with the engine's
// description of the error in the error text (the builder contract).
using SchemaStep = std::function<bool(dao::Database &, QString &)>;

// Creates the file at `path` (absolute or relative to the current folder, "/" or "\" as
// separator) and runs `steps` on it in order, stopping at the first that returns False. The
// file is built on a workspace of its own, so the databases and any transaction open on the
// default workspace are left exactly as they were. True when every step succeeded and the
// file stands complete and closed at `path`; `errorText` is then unchanged. False otherwise, with the error text of
// the failing step, or the engine's description of what failed around the steps:
// "Database already exists." when a file of that name exists in any letter case.
// `options` are CreateDatabase's: dao::dbThrowAwayFile for a file that is only read while it
// is made, then thrown away, which then costs no flush to the disk.
bool creaFileDatabase(dao::DBEngine &engine, const QString &path, const QList<SchemaStep> &steps, QString &errorText,
                      int options = 0);

} // namespace qvr::schema
