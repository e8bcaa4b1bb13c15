/*
 * Runs Jet SQL on a private in-memory SQLite database and returns the rows as text that tests can
 * compare. The object is also the catalogue for the translator, which asks it about stored queries
 * and table columns while run translates. The translated text is then prepared, given its
 * parameters and stepped, and the cells of each row are joined with "|". The constructor registers
 * the Jet functions on the connection before any statement runs. SQLite text that needs no
 * translation goes straight to exec or rows.
 */
#include "tests/platform/jetsql/JetSqlTestDb.h"

#include "platform/dao/JetFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {

namespace {

// A whole REAL such as 9.0 prints as "9", just like an integer, so expected rows cannot tell the
// two apart. A Null prints as "Null", the same as a text with those letters.
QString cellText(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QStringLiteral("Null");
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(statement, column), 'g', 15);
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

// The index counts from 1, as SQLite numbers its parameters.
void bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True is bound as -1, the value the sample tables store for it.
        sqlite3_bind_int(statement, index, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    default:
        if (value.isNull()) {
            sqlite3_bind_null(statement, index);
        } else {
            const QByteArray utf8 = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy: utf8 is gone when this block ends,
            // before the statement is stepped.
            sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
}

} // namespace

Texts texts(const QStringList &list)
{
    Texts result;
    for (const QString &text : list)
        result.push_back(text.toStdString());
    return result;
}

JetSqlTestDb::JetSqlTestDb()
{
    EXPECT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
    EXPECT_TRUE(dao::registerJetFunctions(m_db));
}

// SQLite refuses to close a connection that still has open statements, so every method here
// finalizes what it prepared.
JetSqlTestDb::~JetSqlTestDb()
{
    sqlite3_close(m_db);
}

void JetSqlTestDb::exec(const QString &sqliteText)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sqliteText.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sqliteText.toStdString();
    // error stays null when the call succeeds, and sqlite3_free does nothing with null.
    sqlite3_free(error);
}

// The rows are chosen for their edges: two teams tie on 10 points, 'Roma' and 'roma' differ only
// in case, Àlfa has Nulls and a letter outside ASCII, Baggio has no team, and Zoff's team does not
// exist. Many expected results depend on them, so a changed row can break tests in several files.
void JetSqlTestDb::createSampleTables()
{
    exec(QStringLiteral(
        "CREATE TABLE Squadra (ID INTEGER PRIMARY KEY, Nome TEXT COLLATE JETTEXT, Citta TEXT COLLATE JETTEXT,"
        " Punti INTEGER, Attiva INTEGER NOT NULL DEFAULT 0, Media REAL, Fondata REAL);"
        "INSERT INTO Squadra VALUES (1, 'Rossi', 'Roma', 10, -1, 6.5, 38367);"
        "INSERT INTO Squadra VALUES (2, 'bianchi', 'Milano', 7, 0, 5.25, 38368.5);"
        "INSERT INTO Squadra VALUES (3, 'Àlfa', NULL, 10, -1, NULL, NULL);"
        "INSERT INTO Squadra VALUES (4, 'Verdi', 'roma', 3, 0, 6, 2);"
        "CREATE TABLE Giocatore (ID INTEGER PRIMARY KEY, IDSquadra INTEGER, Nome TEXT COLLATE JETTEXT, Ruolo INTEGER);"
        "INSERT INTO Giocatore VALUES (1, 1, 'Totti', 4), (2, 1, 'De Rossi', 3), (3, 2, 'Maldini', 2),"
        " (4, NULL, 'Baggio', 4), (5, 99, 'Zoff', 1);"
        "CREATE TABLE Giornata (ID INTEGER PRIMARY KEY, \"Desc\" TEXT COLLATE JETTEXT, \"Default\" INTEGER,"
        " Position INTEGER);"
        "INSERT INTO Giornata VALUES (1, 'Prima', -1, 2), (2, 'Seconda', 0, 1);"));
}

std::optional<QString> JetSqlTestDb::storedQuerySql(const QString &name) const
{
    // The lookup is in lower case, so the keys of m_queries have to be stored that way too.
    const auto it = m_queries.constFind(name.toLower());
    if (it == m_queries.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<QStringList> JetSqlTestDb::tableColumns(const QString &name) const
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = "SELECT name FROM pragma_table_info(?1)";
    sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr);
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    QStringList columns;
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns << cellText(statement, 0);
    sqlite3_finalize(statement);
    // SQLite gives no rows for an unknown table, not an error, so an empty list means there is no
    // such table.
    if (columns.isEmpty())
        return std::nullopt;
    return columns;
}

// A result has three outcomes: translation.ok false, when SQLite is never called; ok true but ran
// false, with sqliteError set; or ran true. Rows read before an error in stepping stay in the
// result.
JetSqlTestDb::Result JetSqlTestDb::run(const QString &jetSql, const QVariantMap &parameters,
                                       const dao::JetSqlOptions &options)
{
    Result result;
    result.translation = dao::translateJetSql(jetSql, *this, options);
    if (!result.translation.ok)
        return result;
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = result.translation.sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        result.sqliteError = QString::fromUtf8(sqlite3_errmsg(m_db)) + QLatin1String("\n") + result.translation.sql;
        return result;
    }
    // The position in the translation's list, plus one, is the number of the parameter in the
    // statement. A name with no value given leaves the QVariant invalid and is bound as Null.
    for (int i = 0; i < result.translation.parameters.size(); ++i) {
        const QString &name = result.translation.parameters[i];
        QVariant value;
        // The map compares its keys with regard to case while Jet's names ignore it, hence the
        // search through all entries.
        for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                value = it.value();
        }
        bindValue(statement, i + 1, value);
    }
    const int columnCount = sqlite3_column_count(statement);
    for (int c = 0; c < columnCount; ++c)
        result.columns.push_back(sqlite3_column_name(statement, c));
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < columnCount; ++c)
            cells << cellText(statement, c);
        result.rows.push_back(cells.join(u'|').toStdString());
    }
    // The last code from sqlite3_step separates a finished statement from one that failed midway;
    // both end the loop.
    if (rc != SQLITE_DONE)
        result.sqliteError = QString::fromUtf8(sqlite3_errmsg(m_db)) + QLatin1String("\n") + result.translation.sql;
    else
        result.ran = true;
    // After a SELECT this is still the count of the last INSERT, UPDATE or DELETE on the
    // connection.
    result.changes = sqlite3_changes(m_db);
    sqlite3_finalize(statement);
    return result;
}

Texts JetSqlTestDb::rows(const QString &sqliteText)
{
    Texts rows;
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = sqliteText.toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(m_db);
    // After a failed prepare the statement is null and the EXPECT above does not stop the
    // function, so the loop has to check for it.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            cells << cellText(statement, c);
        rows.push_back(cells.join(u'|').toStdString());
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace qvr::test
