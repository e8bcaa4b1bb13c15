/*
 * Deletes one grade record directly through SQLite, dropping the triggers on the two tables and
 * recreating them from their stored SQL inside the same transaction.
 */
#include "tests/support/ArchivioDanneggiato.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace qvr::test {

namespace {

// A failing statement is reported with its SQL and the run goes on. Freeing the message is
// harmless on success, when it is still null.
void esegui(sqlite3 *file, const QString &sql)
{
    char *errore = nullptr;
    EXPECT_EQ(sqlite3_exec(file, sql.toUtf8().constData(), nullptr, nullptr, &errore), SQLITE_OK)
        << sql.toStdString() << ": " << (errore ? errore : "");
    sqlite3_free(errore);
}

} // namespace

void TogliPunteggioDiGiornata(const QString &fileArchivio, qint32 idGiocatore, int giornata)
{
    sqlite3 *file = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(fileArchivio).constData(), &file), SQLITE_OK);
    esegui(file, QStringLiteral("BEGIN IMMEDIATE;"));
    QStringList nomi, testi;
    sqlite3_stmt *trigger = nullptr;
    sqlite3_prepare_v2(file,
                       "SELECT name, sql FROM sqlite_master WHERE type='trigger' AND tbl_name IN "
                       "('Punteggio', 'GiocaIn');",
                       -1, &trigger, nullptr);
    while (sqlite3_step(trigger) == SQLITE_ROW) {
        nomi << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(trigger, 0)));
        testi << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(trigger, 1)));
    }
    // The query must be finished before the drops, as SQLite refuses to drop a trigger while a
    // statement is still reading.
    sqlite3_finalize(trigger);
    for (const QString &nome : nomi)
        esegui(file, QStringLiteral("DROP TRIGGER \"%1\";").arg(nome));
    esegui(file, QStringLiteral("DELETE FROM Punteggio WHERE ID IN (SELECT IDPunteggio FROM GiocaIn WHERE "
                                "IDGiocatore=%1 AND Giornata=%2);")
                     .arg(idGiocatore)
                     .arg(giornata));
    // Exactly one record must go; 0 means that the player has no graded row for that matchday.
    EXPECT_EQ(sqlite3_changes(file), 1);
    // SQLite stores a trigger's text without its closing semicolon.
    for (const QString &testo : testi)
        esegui(file, testo + u';');
    esegui(file, QStringLiteral("COMMIT;"));
    sqlite3_close(file);
}

} // namespace qvr::test
