#pragma once
// A raw SQLite connection with the Jet functions registered, small tables declared as the
// engine declares them (text COLLATE JETTEXT, Booleans as -1/0) and stored queries held in
// memory: enough to run translated Jet SQL and look at what comes back.
#include "platform/dao/JetSql.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <string>
#include <vector>

struct sqlite3;

namespace qvr::test {

// Rows and names as standard strings, so that test failures print them readably.
using Texts = std::vector<std::string>;
Texts texts(const QStringList &list);

class JetSqlTestDb : public dao::JetSchema
{
public:
    JetSqlTestDb();
    ~JetSqlTestDb() override;
    JetSqlTestDb(const JetSqlTestDb &) = delete;
    JetSqlTestDb &operator=(const JetSqlTestDb &) = delete;

    // Runs raw SQLite text (DDL and rows of the fixture); fails the test on an error.
    void exec(const QString &sqliteText);
    // Squadra, Giocatore and Giornata with a few rows: the tables of the translation tests.
    void createSampleTables();
    void addQuery(const QString &name, const QString &jetSql) { m_queries.insert(name.toLower(), jetSql); }

    std::optional<QString> storedQuerySql(const QString &name) const override;
    std::optional<QStringList> tableColumns(const QString &name) const override;

    struct Result
    {
        dao::SqlTranslation translation;
        bool ran = false;        // prepared and stepped without an SQLite error
        QString sqliteError;
        Texts columns;           // output column names
        Texts rows;        // each row as "v1|v2|...": NULL as "Null", numbers without ".0"
        int changes = 0;         // rows written by an action query
    };
    // Translates the Jet text, prepares it, binds `parameters` by name (case ignored; a bool
    // is bound as -1/0) and steps through every row.
    Result run(const QString &jetSql, const QVariantMap &parameters = {}, const dao::JetSqlOptions &options = {});
    // The rows of a raw SQLite query, formatted as by run().
    Texts rows(const QString &sqliteText);

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QHash<QString, QString> m_queries;
};

} // namespace qvr::test
