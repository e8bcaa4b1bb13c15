#include "tests/support/OrdineTesto.h"

#include "platform/dao/JetFunctions.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace qvr::test {

int ordineRovesciato(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    return dao::compareJetText(static_cast<const char16_t *>(b), bBytes / 2, static_cast<const char16_t *>(a), aBytes / 2);
}

int ordineMaiuscole(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    const int ordine =
        dao::compareJetText(static_cast<const char16_t *>(a), aBytes / 2, static_cast<const char16_t *>(b), bBytes / 2);
    if (ordine != 0)
        return ordine;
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
    const QByteArray cerca = QStringLiteral("SELECT count(*) FROM \"%1\" INDEXED BY \"%2\" WHERE Nome = ?1").arg(tabella, indice).toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, cerca.constData(), -1, &st, nullptr);
    for (const QString &nome : nomi) {
        const QString maiuscolo = nome.toUpper();
        sqlite3_bind_text16(st, 1, maiuscolo.utf16(), int(maiuscolo.size() * 2), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0)
            ++l.trovati;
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

} // namespace qvr::test
