// Writes the disk refuses in the middle of a transaction of nested levels across a league file
// and its archive: no room left (SQLITE_FULL) or an I/O error (SQLITE_IOERR_WRITE), as SQLite's
// file system answers a write(2) that fails with ENOSPC or EIO. Each write of the job fails in
// turn, alone or with every write after it. SQLite may then roll back the whole transaction
// itself: the workspace must notice, write nothing more, refuse the commit, end the levels
// with their rollbacks without an error, leave both files at their last commit, and commit the
// next job as ever.
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/SistemaFileOsservato.h"

#include <QFile>

#include <sqlite3.h>

#include <optional>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// The writes of the file system, counted, and the ones the test makes fail.
struct Guasto
{
    int scritture = 0; // writes asked for since the count began, failed ones too
    int primo = 0;     // the first that fails (1 for the first counted); 0: none
    bool poiTutte = false;
    int codice = SQLITE_FULL;

    int esito()
    {
        ++scritture;
        const bool fallisce = primo > 0 && (scritture == primo || (poiTutte && scritture > primo));
        return fallisce ? codice : SQLITE_OK;
    }
};

Guasto g_guasto;

class FailedWritesTest : public DaoTest
{
protected:
    void SetUp() override
    {
        {
            Database archive = create(QStringLiteral("archive.qva"));
            makeTable(archive, QStringLiteral("GiocatoreA"), {{"ID", dbLong}, {"Nome", dbText, 40}});
            Database league = create();
            makeTable(league, QStringLiteral("Tesserato"), {{"IDGiocatore", dbLong}, {"Dati", dbMemo}});
            Workspace ws = engine.Workspaces(0);
            ws.BeginTrans();
            for (int i = 1; i <= 12; ++i)
                league.Execute(QStringLiteral("INSERT INTO Tesserato (IDGiocatore, Dati) VALUES (%1, '%2')")
                                   .arg(i)
                                   .arg(QString(1500, QLatin1Char('a'))));
            archive.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID, Nome) VALUES (1, 'Totti')"));
            ws.CommitTrans();
            archive.Close();
            league.Close();
        }
        for (const QString &nome : {QStringLiteral("league.qvr"), QStringLiteral("archive.qva")}) {
            QFile f(path(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            m_copie.insert(nome, f.readAll());
        }
        m_prima = suDisco();
    }

    // Both files as they were after the set-up, with nothing beside them.
    void ripristina()
    {
        for (auto it = m_copie.cbegin(); it != m_copie.cend(); ++it) {
            QFile f(path(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(it.value());
            QFile::remove(path(it.key()) + QStringLiteral("-journal"));
        }
    }

    // What both files hold, as another program's next reading finds them (a journal left hot
    // is played back first).
    QStringList suDisco()
    {
        DBEngine altro;
        Database archive = altro.OpenDatabase(path(QStringLiteral("archive.qva")));
        Database league = altro.OpenDatabase(path(QStringLiteral("league.qvr")));
        QStringList righe;
        Recordset rs =
            league.OpenRecordset(QStringLiteral("SELECT IDGiocatore, Dati FROM Tesserato ORDER BY IDGiocatore"));
        for (; !rs.Eof(); rs.MoveNext())
            righe << rs[0].Value().toString() + u':' + QString::number(rs[1].Value().toString().size());
        Recordset a = league.OpenRecordset(QStringLiteral("SELECT ID, Nome FROM GiocatoreA ORDER BY ID"));
        for (; !a.Eof(); a.MoveNext())
            righe << a[0].Value().toString() + u'=' + a[1].Value().toString();
        return righe;
    }

    // The job: two levels, rows of both files changed one statement at a time, committed.
    // The first error ends it: what comes back is its number, 0 when it was committed.
    struct Esito
    {
        int errore = 0;
        bool finita = false;          // the workspace says the engine ended the transaction
        int scrittureDopo = 0;        // writes asked for by what ran after the error
        QList<int> erroriDopo;        // the numbers of the statements tried after it
        int livelliAllErrore = 0;     // the levels open when the error came
        int livelliDopoIlCommit = -1; // the depth once the refused commit came back
    };
    Esito lavoro()
    {
        DBEngine motore;
        Database archive = motore.OpenDatabase(path(QStringLiteral("archive.qva")));
        Database league = motore.OpenDatabase(path(QStringLiteral("league.qvr")));
        Workspace ws = motore.Workspaces(0);
        g_guasto.scritture = 0;
        Esito esito;
        ws.BeginTrans();
        ws.BeginTrans();
        const auto istruzione = [&](int n) {
            if (n % 4 == 3)
                archive.Execute(
                    QStringLiteral("INSERT INTO GiocatoreA (ID, Nome) VALUES (%1, 'Nuovo %1')").arg(n + 10));
            else
                league.Execute(QStringLiteral("UPDATE Tesserato SET Dati = '%1' WHERE IDGiocatore = %2")
                                   .arg(QString(1000 + n, QLatin1Char('b')))
                                   .arg(n % 12 + 1));
        };
        int n = 0;
        try {
            for (; n < 8; ++n)
                istruzione(n);
            ws.CommitTrans();
            ws.CommitTrans();
            EXPECT_EQ(ws.TransactionDepth(), 0);
            return esito;
        } catch (const DaoError &e) {
            esito.errore = e.number();
        }
        esito.finita = ws.TransactionEnded();
        esito.livelliAllErrore = ws.TransactionDepth();
        const int scrittureAllErrore = g_guasto.scritture;
        // The job goes on as code that passes over a failed statement would.
        for (++n; n < 8; ++n)
            esito.erroriDopo << errorOf([&] { istruzione(n); });
        while (ws.TransactionDepth() > 0 && esito.livelliDopoIlCommit < 0) {
            if (errorOf([&] { ws.CommitTrans(); }) != 0)
                esito.livelliDopoIlCommit = ws.TransactionDepth();
        }
        esito.scrittureDopo = g_guasto.scritture - scrittureAllErrore;
        while (ws.TransactionDepth() > 0)
            ws.Rollback();
        EXPECT_FALSE(ws.TransactionEnded());
        return esito;
    }

    qvr::test::SistemaFileOsservato m_sistema{
        {}, [](const qvr::test::SistemaFileOsservato::File &) { return g_guasto.esito(); }, true};
    QMap<QString, QByteArray> m_copie;
    QStringList m_prima;
};

struct Modo
{
    int codice;
    bool poiTutte;
    int numero; // the engine's error number the job meets
};

TEST_F(FailedWritesTest, EveryWriteOfAJobFailingLeavesBothFilesAtTheirLastCommitAndTheNextJobCommits)
{
    g_guasto = {};
    ripristina();
    ASSERT_EQ(lavoro().errore, 0);
    const int scritture = g_guasto.scritture;
    const QStringList dopo = suDisco();
    ASSERT_NE(dopo, m_prima);
    ASSERT_GT(scritture, 10);

    const Modo modi[] = {
        {SQLITE_FULL, false, jet::kDiskFull},
        {SQLITE_FULL, true, jet::kDiskFull},
        {SQLITE_IOERR_WRITE, false, jet::kDiskIO},
        {SQLITE_IOERR_WRITE, true, jet::kDiskIO},
    };
    int finite = 0;
    for (const Modo &modo : modi) {
        for (int k = 1; k <= scritture; ++k) {
            SCOPED_TRACE(testing::Message() << "SQLite code " << modo.codice << ", write " << k << " of " << scritture
                                            << (modo.poiTutte ? " and every one after it" : " alone") << " failing");
            ripristina();
            g_guasto = {0, k, modo.poiTutte, modo.codice};
            const Esito esito = lavoro();
            g_guasto.primo = 0;
            EXPECT_EQ(esito.errore, modo.numero);
            if (esito.finita) {
                ++finite;
                // Nothing ran outside the levels: no write was even tried, every statement and
                // the commit failed with the cause, and the commit left its level open.
                EXPECT_EQ(esito.scrittureDopo, 0);
                for (int numero : esito.erroriDopo)
                    EXPECT_EQ(numero, modo.numero);
                EXPECT_EQ(esito.livelliDopoIlCommit, esito.livelliAllErrore);
            }
            EXPECT_EQ(suDisco(), m_prima);
            // With room again, the same job on the same files commits whole.
            EXPECT_EQ(lavoro().errore, 0);
            EXPECT_EQ(suDisco(), dopo);
        }
    }
    // The cases that matter here are those where the transaction ended with the failure.
    EXPECT_GT(finite, scritture);
    std::printf("%d writes of the job, each failing in 4 ways; the transaction ended in %d of them\n", scritture,
                finite);
}

// The outermost commit writes the pages of both files: one of them refused ends the
// transaction in the middle of the commit, the level stays for its owner's rollback, and a
// journal SQLite could not play back (every write failing) is played back by the next reader.
TEST_F(FailedWritesTest, ACommitTheDiskRefusesKeepsItsLevelForTheRollbackWhichEndsIt)
{
    for (const bool poiTutte : {false, true}) {
        SCOPED_TRACE(poiTutte ? "every write failing from the commit on" : "one write of the commit failing");
        ripristina();
        g_guasto = {};
        DBEngine motore;
        Database archive = motore.OpenDatabase(path(QStringLiteral("archive.qva")));
        Database league = motore.OpenDatabase(path(QStringLiteral("league.qvr")));
        Workspace ws = motore.Workspaces(0);
        ws.BeginTrans();
        league.Execute(QStringLiteral("UPDATE Tesserato SET Dati = 'x'"));
        archive.Execute(QStringLiteral("DELETE FROM GiocatoreA"));
        g_guasto = {0, 1, poiTutte, SQLITE_IOERR_WRITE};
        EXPECT_EQ(errorOf([&] { ws.CommitTrans(); }), jet::kDiskIO);
        EXPECT_EQ(ws.TransactionDepth(), 1);
        EXPECT_TRUE(ws.TransactionEnded());
        EXPECT_EQ(errorOf([&] { league.Execute(QStringLiteral("DELETE FROM Tesserato")); }), jet::kDiskIO);
        ws.Rollback();
        EXPECT_EQ(ws.TransactionDepth(), 0);
        EXPECT_FALSE(ws.TransactionEnded());
        g_guasto.primo = 0;
        EXPECT_EQ(suDisco(), m_prima);
        // The same workspace goes on.
        ws.BeginTrans();
        league.Execute(QStringLiteral("DELETE FROM Tesserato WHERE IDGiocatore > 1"));
        ws.CommitTrans();
        EXPECT_EQ(suDisco().size(), 2);
    }
}

} // namespace
