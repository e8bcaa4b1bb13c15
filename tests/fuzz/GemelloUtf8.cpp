/*
 * Copies a database through two SQLite connections, replaying the source's schema statements on
 * the new file and moving the rows table by table. Values are bound as SQLite values, so the
 * library itself converts text to the new encoding. The copy is filled in a single transaction,
 * committed once the whole schema has been walked.
 */
#include "tests/fuzz/GemelloUtf8.h"

#include "platform/dao/JetFunctions.h"

#include <QByteArray>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace qvr::fuzz {

void EseguiSql(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
}

namespace {

sqlite3 *apri(const QString &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK || !dao::registerJetFunctions(db))
        std::abort();
    return db;
}

} // namespace

void GemelloUtf8(const QString &da, const QString &a)
{
    sqlite3 *sorgente = apri(da);
    sqlite3 *copia = apri(a);
    // Both settings must come before the first table: SQLite fixes the encoding when the database
    // is created.
    EseguiSql(copia, "PRAGMA encoding = 'UTF-8'; PRAGMA page_size = 512; BEGIN");
    sqlite3_stmt *schema = nullptr;
    // The comparison is 0 for tables and 1 for the rest, so tables are created and filled first;
    // triggers then cannot fire on the copied rows. Automatic indexes have no SQL and come back
    // with their tables.
    sqlite3_prepare_v2(sorgente,
                       "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite%'"
                       " ORDER BY type <> 'table', rowid",
                       -1, &schema, nullptr);
    while (sqlite3_step(schema) == SQLITE_ROW) {
        EseguiSql(copia, reinterpret_cast<const char *>(sqlite3_column_text(schema, 2)));
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(schema, 0)), "table") != 0)
            continue;
        const QByteArray tabella =
            QByteArray("\"") + reinterpret_cast<const char *>(sqlite3_column_text(schema, 1)) + '"';
        sqlite3_stmt *righe = nullptr;
        sqlite3_prepare_v2(sorgente, QByteArray("SELECT * FROM " + tabella).constData(), -1, &righe, nullptr);
        QByteArray segni;
        for (int c = 0; c < sqlite3_column_count(righe); ++c)
            segni += c == 0 ? "?" : ",?";
        sqlite3_stmt *scrivi = nullptr;
        const QByteArray inserisci = "INSERT INTO " + tabella + " VALUES (" + segni + ")";
        sqlite3_prepare_v2(copia, inserisci.constData(), -1, &scrivi, nullptr);
        while (sqlite3_step(righe) == SQLITE_ROW) {
            // Columns count from 0, parameters from 1.
            for (int c = 0; c < sqlite3_column_count(righe); ++c)
                sqlite3_bind_value(scrivi, c + 1, sqlite3_column_value(righe, c));
            if (sqlite3_step(scrivi) != SQLITE_DONE)
                std::abort();
            // A statement that has been stepped must be reset before it takes new values.
            sqlite3_reset(scrivi);
        }
        sqlite3_finalize(righe);
        sqlite3_finalize(scrivi);
    }
    // sqlite3_close() refuses a connection that still has open statements.
    sqlite3_finalize(schema);
    EseguiSql(copia, "COMMIT");
    sqlite3_close(sorgente);
    sqlite3_close(copia);
}

void PagineDa512(const QString &file)
{
    sqlite3 *db = apri(file);
    // On an existing file the new page size takes effect only when VACUUM rebuilds it.
    EseguiSql(db, "PRAGMA page_size = 512; VACUUM");
    sqlite3_close(db);
}

} // namespace qvr::fuzz
