#pragma once
// The plans of the statements run on a workspace: while a StatementPlans lives, every
// statement that runs on its database's workspace is noted; plans() then gives, for each, the
// steps SQLite's planner chose for it (EXPLAIN QUERY PLAN: "SEARCH Formazione USING COVERING
// INDEX ...", "SCAN Incontro ..."). For the tests that hold a tuned statement to the index it
// is written for. Plans do not nest: the last one made is the one that notes.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace qvr::dao {

class Database;

namespace internal {
struct WorkspaceImpl;
}

class StatementPlans
{
public:
    explicit StatementPlans(const Database &database);
    ~StatementPlans();
    StatementPlans(const StatementPlans &) = delete;
    StatementPlans &operator=(const StatementPlans &) = delete;

    struct Plan
    {
        QString sql;        // the statement as SQLite ran it
        QStringList steps;  // its plan's steps, in order
    };
    // Each statement noted so far, once, in the order they first ran; asked while the files
    // they read are open.
    QList<Plan> plans() const;

private:
    static int noted(unsigned kind, void *self, void *statement, void *text);

    std::shared_ptr<internal::WorkspaceImpl> m_workspace;
    QStringList m_statements;
};

} // namespace qvr::dao
