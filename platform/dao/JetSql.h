#pragma once
// Jet SQL to SQLite. Every path that runs SQL text (stored queries, Execute, recordsets
// opened from SQL) goes through translateJetSql; the stored text itself is never changed.
// Values never become SQL text: parameters stay parameters (?NNN) and are bound by the caller.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::dao {

// What the translator needs to know about the database a text runs against.
class JetSchema
{
public:
    virtual ~JetSchema() = default;
    // The Jet text of a stored query, when `name` is one (queries can be used as tables).
    virtual std::optional<QString> storedQuerySql(const QString &name) const = 0;
    // The column names of a table (of either attached file), when `name` is one.
    virtual std::optional<QStringList> tableColumns(const QString &name) const = 0;
};

struct SqlTranslation
{
    bool ok = false;
    QString error;     // why the text could not be translated, for the caller's error report
    QString sql;       // SQLite text; parameters appear as ?1, ?2, ...
    // parameters[i] is the Jet name (no brackets, as first written) bound to ?(i+1);
    // a name used several times is one parameter.
    QStringList parameters;
    // The PARAMETERS clause, in order: name and Jet type text ("Long", "Text", ...).
    QList<QPair<QString, QString>> declaredParameters;
    bool returnsRows = false; // a SELECT (or UNION); false for action queries
};

SqlTranslation translateJetSql(const QString &jetSql, const JetSchema &schema);

} // namespace qvr::dao
