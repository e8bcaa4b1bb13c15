#pragma once
// The bound on reading a file's schema that every connection on a file this program did not
// write keeps: the engine's openings, the check of a file as it is, the conversion of its
// text encoding, the compaction.
#include <QElapsedTimer>
#include <QtGlobal>

struct sqlite3;

namespace qvr::dao::internal {

// While it lives, every statement of the connection ends (SQLITE_INTERRUPT) once the engine
// has worked past a budget of steps or of time. Reading a file's schema (its first statement
// does) can meet a b-tree that reaches the same pages along billions of paths, none of them
// breaking a rule SQLite checks on the way: a league's schema takes a few thousand steps, so
// a file past the budget is taken for the damaged file it is. The connection must have no
// other progress handler meanwhile.
class SchemaReadBound
{
public:
    explicit SchemaReadBound(sqlite3 *db);
    ~SchemaReadBound();
    SchemaReadBound(const SchemaReadBound &) = delete;
    SchemaReadBound &operator=(const SchemaReadBound &) = delete;

    bool exceeded() const { return m_exceeded; }

private:
    static int look(void *self);

    sqlite3 *m_db;
    QElapsedTimer m_clock;
    qint64 m_steps = 0;
    bool m_exceeded = false;
};

} // namespace qvr::dao::internal
