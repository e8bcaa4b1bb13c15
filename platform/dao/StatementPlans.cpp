/*
 * Hooks SQLite's trace callback on the workspace's connection and collects the texts of the
 * statements that start there. The constructor registers the object, noted() fills m_statements,
 * and plans() explains each text on the same connection. The destructor unhooks the callback.
 */
#include "platform/dao/StatementPlans.h"

#include "platform/dao/internal/Objects.h"

#include <sqlite3.h>

namespace qvr::dao {

StatementPlans::StatementPlans(const Database &database)
{
    if (!database.m_impl)
        throw jetError(jet::kObjectInvalid);
    database.m_impl->checkOpen();
    m_workspace = database.m_impl->workspace;
    if (sqlite3 *db = m_workspace->conn->db())
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementPlans::noted, this);
}

StatementPlans::~StatementPlans()
{
    // SQLite holds a bare pointer to this object, so the callback must go before the object does.
    if (sqlite3 *db = m_workspace->conn->db())
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

int StatementPlans::noted(unsigned, void *self, void *statement, void *text)
{
    // A trigger's statements come as comments ("-- TRIGGER ..."): they are planned with the
    // statement that fires them.
    if (qstrncmp(static_cast<const char *>(text), "--", 2) == 0)
        return 0;
    auto *plans = static_cast<StatementPlans *>(self);
    // This text keeps its parameter markers, so runs with different bound values count as one
    // statement.
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    if (!plans->m_statements.contains(sql))
        plans->m_statements << sql;
    return 0;
}

QList<StatementPlans::Plan> StatementPlans::plans() const
{
    QList<Plan> plans;
    sqlite3 *db = m_workspace->conn->db();
    if (!db)
        return plans;
    for (const QString &sql : m_statements) {
        Plan plan{sql, {}};
        const QByteArray explain = "EXPLAIN QUERY PLAN " + sql.toUtf8();
        sqlite3_stmt *st = nullptr;
        // A text that fails to prepare keeps its entry, with no steps; column 3 is the step's
        // description.
        if (sqlite3_prepare_v2(db, explain.constData(), int(explain.size()), &st, nullptr) == SQLITE_OK && st) {
            while (sqlite3_step(st) == SQLITE_ROW)
                plan.steps << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
        }
        sqlite3_finalize(st);
        plans << plan;
    }
    return plans;
}

} // namespace qvr::dao
