/*
 * Rebuilds a file's text indexes under a foreign collation and reads the file back with the
 * program's own, to show what the mismatch does to lookups and to SQLite's integrity check. The
 * two comparison functions are the foreign orders handed to IndiciInAltroOrdine. Every function
 * here opens its own plain SQLite connection and registers the program's functions on it before
 * running any SQL, because the indexes depend on that collation.
 */
#include "tests/support/OrdineTesto.h"

#include "platform/dao/JetFunctions.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace qvr::test {

int ordineRovesciato(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    // Swapping the arguments reverses the order. SQLite passes lengths in bytes, and a UTF-16 unit
    // takes two, hence the halving.
    return dao::compareJetText(static_cast<const char16_t *>(b), bBytes / 2, static_cast<const char16_t *>(a), aBytes / 2);
}

int ordineMaiuscole(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    const int ordine =
        dao::compareJetText(static_cast<const char16_t *>(a), aBytes / 2, static_cast<const char16_t *>(b), bBytes / 2);
    if (ordine != 0)
        return ordine;
    // Only texts the program's order calls equal get here. On a little-endian machine "NOME" sorts
    // before "Nome", as the bytes first differ at 4F against 6F; if one text is the beginning of
    // the other, the shorter comes first.
    const int comune = std::min(aBytes, bBytes);
    const int byte = std::memcmp(a, b, size_t(comune));
    return byte != 0 ? byte : aBytes - bBytes;
}

LetturaConOrdine leggiConOrdineDelProgramma(const QString &file, const QString &tabella, const QString &indice,
                                            const QStringList &nomi)
{
    LetturaConOrdine l;
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    dao::registerJetFunctions(h);
    // INDEXED BY makes SQLite refuse the statement when it cannot use that index, so a table scan
    // can never hide a damaged order.
    const QByteArray cerca = QStringLiteral("SELECT count(*) FROM \"%1\" INDEXED BY \"%2\" WHERE Nome = ?1").arg(tabella, indice).toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, cerca.constData(), -1, &st, nullptr);
    for (const QString &nome : nomi) {
        const QString maiuscolo = nome.toUpper();
        // The text is copied (SQLITE_TRANSIENT) because `maiuscolo` dies at the end of each turn,
        // while a binding outlives sqlite3_reset.
        sqlite3_bind_text16(st, 1, maiuscolo.utf16(), int(maiuscolo.size() * 2), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0)
            ++l.trovati;
        // A statement that has been stepped must be reset before the next name can be bound to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const auto testo = [h](const char *sql) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
        QStringList righe;
        while (sqlite3_step(s) == SQLITE_ROW)
            righe << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return righe.join(u'\n');
    };
    l.verifica = testo("PRAGMA integrity_check");
    l.chiave = testo("SELECT value FROM qvr_info WHERE key = 'collation'");
    sqlite3_close(h);
    return l;
}

void IndiciInAltroOrdine(const QString &file, OrdineTesti ordine, bool togliChiave)
{
    sqlite3 *h = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    dao::registerJetFunctions(h);
    // This replaces the program's collation under the same name, on this connection only, so it
    // must follow registerJetFunctions.
    sqlite3_create_collation(h, dao::kTextCollation, SQLITE_UTF16_ALIGNED, nullptr, ordine);
    // A null function removes the UTF-8 form of the collation; if one were left, SQLite could sort
    // a UTF-8 file with it instead of `ordine`.
    sqlite3_create_collation(h, dao::kTextCollation, SQLITE_UTF8, nullptr, nullptr);
    // Given a collation's name, REINDEX rebuilds every index that uses it and leaves the tables'
    // rows alone.
    const char *sql = togliChiave ? "REINDEX JETTEXT; DELETE FROM qvr_info WHERE key = 'collation'" : "REINDEX JETTEXT";
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

QStringList RilieviDellaVerificaCompleta(const QString &file)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    dao::registerJetFunctions(h);
    sqlite3_stmt *st = nullptr;
    QStringList rilievi;
    // The argument lifts the usual limit of 100 findings. If the check cannot even be prepared,
    // SQLite's error text becomes the finding, so the failure is not mistaken for "ok".
    if (sqlite3_prepare_v2(h, "PRAGMA integrity_check(2147483647)", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            rilievi << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    else
        rilievi << QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rilievi;
}

} // namespace qvr::test
