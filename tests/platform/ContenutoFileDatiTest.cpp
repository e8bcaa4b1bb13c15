// The state the sweeps of failed writes judge a job by (tests/support/ScrittureGuaste.h): a
// league file and an archive read table by table. A change to any row of any table, or to the
// rows a table holds, is a change of the state, and the file put back reads as before.
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

using qvr::test::ContenutoFileDati;

void esegui(sqlite3 *db, const char *sql)
{
    char *errore = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &errore), SQLITE_OK) << sql << ": " << errore;
}

// A league file with a table of 20 rows and one of 43,000, and an archive beside it.
void scriviDati(const QString &cartella)
{
    for (const char *nome : {"Lega.qvr", "Lega.qva"}) {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(cartella + u'/' + QString::fromLatin1(nome)).constData(), &db),
                  SQLITE_OK);
        esegui(db, "CREATE TABLE Squadra (ID INTEGER PRIMARY KEY, Nome TEXT, Punti, Note);"
                   "CREATE TABLE Voto (ID INTEGER PRIMARY KEY, IDGiocatore INTEGER, Voto REAL);"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)"
                   " INSERT INTO Squadra SELECT i, 'Squadra ' || i, i * 3, NULL FROM n;"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 43000)"
                   " INSERT INTO Voto SELECT i, i % 600, 5.5 + (i % 5) / 2.0 FROM n;");
        sqlite3_close(db);
    }
}

struct Cambio
{
    const char *nome;
    const char *file;
    const char *sql;
};

const Cambio kCambi[] = {
    {"the first row of a small table", "Lega.qvr", "UPDATE Squadra SET Nome = 'Altra' WHERE ID = 1"},
    {"a later row of a small table", "Lega.qvr", "UPDATE Squadra SET Punti = 0 WHERE ID = 13"},
    {"the last row of a large table", "Lega.qvr", "UPDATE Voto SET Voto = 4 WHERE ID = 43000"},
    {"a later row of the archive", "Lega.qva", "UPDATE Voto SET IDGiocatore = 1 WHERE ID = 21000"},
    {"a row removed", "Lega.qvr", "DELETE FROM Voto WHERE ID = 30000"},
    {"a row added", "Lega.qvr", "INSERT INTO Voto VALUES (43001, 1, 6)"},
    {"a number stored as a text", "Lega.qvr", "UPDATE Squadra SET Punti = '30' WHERE ID = 10"},
    {"a null stored as the text it reads as", "Lega.qvr", "UPDATE Squadra SET Note = '<null>' WHERE ID = 20"},
};

TEST(ContenutoFileDati, AChangeToAnyRowOfAnyTableIsAChangeOfTheState)
{
    for (const Cambio &c : kCambi) {
        SCOPED_TRACE(c.nome);
        const qvr::test::TempDir cartella;
        scriviDati(cartella.path());
        const QString prima = ContenutoFileDati(cartella.path());
        EXPECT_TRUE(prima.contains(QStringLiteral("Lega.qvr Squadra: 20 rows "))) << prima.toStdString();
        EXPECT_TRUE(prima.contains(QStringLiteral("Lega.qva Voto: 43000 rows "))) << prima.toStdString();
        EXPECT_FALSE(prima.contains(QStringLiteral("unreadable"))) << prima.toStdString();
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(cartella.file(QString::fromLatin1(c.file))).constData(), &db),
                  SQLITE_OK);
        const QByteArray originale = cartella.read(QString::fromLatin1(c.file));
        esegui(db, c.sql);
        sqlite3_close(db);
        EXPECT_NE(ContenutoFileDati(cartella.path()).toStdString(), prima.toStdString());
        // The file's bytes as they were: the state as it was.
        cartella.write(QString::fromLatin1(c.file), originale);
        EXPECT_EQ(ContenutoFileDati(cartella.path()).toStdString(), prima.toStdString());
    }
}

} // namespace
