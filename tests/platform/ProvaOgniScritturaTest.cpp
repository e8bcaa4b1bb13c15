// The sweep of failed writes itself (tests/support/ScrittureGuaste.h) on a job that changes a
// late row of a table of 43,000 and adds a row to another in a league file: a job that keeps a
// part of itself when a write fails, or says done when nothing of it was kept, is found by the
// sweep; a job that rolls back whole passes.
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

namespace {

using qvr::test::ScrittureGuaste;

struct Lavoro
{
    const char *nome;
    // The job's statements, each run on its own, each said when it fails.
    QList<const char *> istruzioni;
    bool ditoFattoComunque; // says done whatever failed
    const char *trovato;    // what the sweep says of the job (empty: nothing)
};

const Lavoro kLavori[] = {
    {"a job of one transaction",
     {"BEGIN; UPDATE Voto SET Voto = 4 WHERE ID = 30000; INSERT INTO Squadra VALUES (21, 'Nuova'); COMMIT;"},
     false,
     ""},
    // Its first part kept is seen in the large table's late row alone.
    {"a job of two transactions",
     {"UPDATE Voto SET Voto = 4 WHERE ID = 30000;", "INSERT INTO Squadra VALUES (21, 'Nuova');"},
     false,
     "a part of the job was kept"},
    {"a job that says done whatever failed",
     {"BEGIN; UPDATE Voto SET Voto = 4 WHERE ID = 30000; INSERT INTO Squadra VALUES (21, 'Nuova'); COMMIT;"},
     true,
     "said done, but nothing of it was kept"},
};

TEST(ProvaOgniScrittura, AJobThatKeepsAPartOfItselfOrSaysDoneWhenNotIsFound)
{
    if (!ScrittureGuaste::nelProcesso())
        return qvr::test::RipetiSottoGuasto();
    for (const Lavoro &caso : kLavori) {
        SCOPED_TRACE(caso.nome);
        const qvr::test::TempDir cartella;
        const QByteArray file = QFile::encodeName(cartella.file(QStringLiteral("Lega.qvr")));
        QStringList detto;
        qvr::test::LavoroDaGuastare l;
        l.nome = QString::fromLatin1(caso.nome);
        l.prepara = [&] {
            QFile::remove(QString::fromLocal8Bit(file));
            sqlite3 *db = nullptr;
            sqlite3_open(file.constData(), &db);
            sqlite3_exec(db,
                         "CREATE TABLE Squadra (ID INTEGER PRIMARY KEY, Nome TEXT);"
                         "CREATE TABLE Voto (ID INTEGER PRIMARY KEY, Voto REAL);"
                         "INSERT INTO Squadra VALUES (1, 'Prima');"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 43000)"
                         " INSERT INTO Voto SELECT i, 5.5 + (i % 5) / 2.0 FROM n;",
                         nullptr, nullptr, nullptr);
            sqlite3_close(db);
            detto.clear();
        };
        l.esegui = [&] {
            sqlite3 *db = nullptr;
            bool fatto = sqlite3_open(file.constData(), &db) == SQLITE_OK;
            for (const char *sql : caso.istruzioni) {
                if (fatto && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
                    detto << QStringLiteral("Errore: ") + QString::fromUtf8(sqlite3_errmsg(db));
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                    fatto = false;
                }
            }
            sqlite3_close(db);
            return fatto || caso.ditoFattoComunque;
        };
        l.stato = [&] { return qvr::test::ContenutoFileDati(cartella.path()); };
        l.detto = [&] { return detto; };
        ::testing::TestPartResultArray fallimenti;
        {
            const ::testing::ScopedFakeTestPartResultReporter raccolta(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
            qvr::test::ProvaOgniScrittura(l);
        }
        std::string detti;
        for (int i = 0; i < fallimenti.size(); ++i)
            detti += std::string(fallimenti.GetTestPartResult(i).message()) + '\n';
        if (*caso.trovato == '\0')
            EXPECT_EQ(detti, "");
        else
            EXPECT_NE(detti.find(caso.trovato), std::string::npos) << detti;
    }
}

} // namespace
