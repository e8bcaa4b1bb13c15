// The nested transactions of the open league and the shared database error report: levels
// stay paired with their owners, at most five are open, an error undoes the innermost
// level's work without ending it, and nothing written after an error is committed.
#include "db/core/LeagueDb.h"
#include "db/core/LivelloComando.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SistemaFileOsservato.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>

namespace qvr::test {

namespace {

const QString kTroppe = QStringLiteral("TROPPE TRANSAZIONI APERTE! Chiudere il programma e contattare l'autore!");

// A fixture with an open league; rows are written as divisions, through the league layer's
// own handle, and counted through the query layer's handle. The league's files are reached
// through a file system whose writes can be made to fail as a full disk or a failing one
// fails them (no flush is made: nothing here needs to outlive a power cut).
int g_guasto = SQLITE_OK; // the answer to every write from now on

// The engine's error number of what `fai` meets, 0 when it succeeds.
template <class F>
int erroreDi(F &&fai)
{
    try {
        fai();
        return 0;
    } catch (const dao::DaoError &e) {
        return e.number();
    }
}

class Transactions : public ::testing::Test
{
protected:
    ~Transactions() override { g_guasto = SQLITE_OK; }
    SistemaFileOsservato sistema{{}, [](const SistemaFileOsservato::File &) { return g_guasto; }, true};
    LeagueFactory f;
    LeagueDb &db = f.openLeague();

    void scrivi(const QString &nome) { addRow(db.leagueRecordHandle(), QStringLiteral("Divisione"), {{QStringLiteral("Nome"), nome}}); }
    // The same, with the engine's error thrown to the caller.
    void aggiungi(const QString &nome)
    {
        dao::Recordset rs = db.leagueRecordHandle().OpenRecordset(QStringLiteral("Divisione"), dao::dbOpenTable);
        rs.AddNew();
        rs[QStringLiteral("Nome")].SetValue(nome);
        rs.Update();
    }
    QStringList divisioni()
    {
        QStringList nomi;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Nome FROM Divisione ORDER BY ID;"),
                                                            dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            nomi << rs[0].Value().toString();
        rs.Close();
        return nomi;
    }
    int livelliMotore() { return f.engine.Workspaces(0).TransactionDepth(); }
};

} // namespace

TEST_F(Transactions, InnerRollbackAndOuterCommitKeepOnlyTheOuterWork)
{
    db.IniziaTransazione();
    scrivi(QStringLiteral("esterno"));
    db.IniziaTransazione();
    scrivi(QStringLiteral("interno"));
    // Both handles see the pending rows at once.
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("esterno"), QStringLiteral("interno")}));
    db.AnnullaTransazione();
    db.ConfermaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_EQ(divisioni(), QStringList{QStringLiteral("esterno")});
}

TEST_F(Transactions, CommitAndRollbackWithNoLevelOpenDoNothing)
{
    db.ConfermaTransazione();
    db.AnnullaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_TRUE(f.ui.boxes().isEmpty());
}

TEST_F(Transactions, SixthBeginIsRefusedAndItsEndLeavesTheFifthLevelToItsOwner)
{
    for (int i = 1; i <= 5; ++i) {
        db.IniziaTransazione();
        scrivi(QStringLiteral("livello %1").arg(i));
    }
    db.IniziaTransazione(); // refused
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].text, kTroppe);
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(f.ui.boxes()[0].title, ui::appTitle());
    EXPECT_EQ(db.ProfonditaTransazioni(), 5);

    // The refused caller writes inside the fifth level and cancels: the fifth level, which
    // belongs to another window, stays open with its work.
    scrivi(QStringLiteral("dal sesto"));
    db.AnnullaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 5);
    EXPECT_EQ(divisioni().size(), 6);

    // Its owner commits it; the outer levels end as their owners choose.
    db.ConfermaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 4);
    db.AnnullaTransazione(); // level 4 and everything committed into it
    for (int i = 0; i < 3; ++i)
        db.ConfermaTransazione();
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("livello 1"), QStringLiteral("livello 2"), QStringLiteral("livello 3")}));
}

TEST_F(Transactions, ErrorReportShowsItsBoxAndUndoesOnlyTheInnermostLevelWhichStaysOpen)
{
    db.IniziaTransazione();
    scrivi(QStringLiteral("esterno"));
    db.IniziaTransazione();
    scrivi(QStringLiteral("prima dell'errore"));
    db.IniziaTransazione();
    scrivi(QStringLiteral("fallito"));

    db.GestisciErroreDB(3022, QStringLiteral("  Valore duplicato.  "), QStringLiteral("AggiungiDivisione"), 12);
    ASSERT_EQ(f.ui.boxes().size(), 1);
    const ui::Box box = f.ui.boxes()[0];
    EXPECT_EQ(box.title, QStringLiteral("Errore rilevato"));
    EXPECT_EQ(box.icon, ui::Icon::None);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(box.text, QStringLiteral("Errore numero 3022 (Valore duplicato.) nel modulo AggiungiDivisione alla linea 12.\r\n\r\n"
                                       "E' stata annullata l'ultima operazione al database per mantenere uno stato "
                                       "coerente dei dati, ma è consigliabile riavviare il programma."));

    // Three levels open still: the failed one keeps its place, its work is gone.
    EXPECT_EQ(db.ProfonditaTransazioni(), 3);
    EXPECT_TRUE(db.LivelloInternoFallito());
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("esterno"), QStringLiteral("prima dell'errore")}));

    // What the failed level's owner writes afterwards is not kept, even by its commit.
    scrivi(QStringLiteral("dopo l'errore"));
    db.ConfermaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 2);
    EXPECT_FALSE(db.LivelloInternoFallito());
    db.ConfermaTransazione();
    db.ConfermaTransazione();
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("esterno"), QStringLiteral("prima dell'errore")}));
}

TEST(ErrorReport, ShowsEveryValueAsGivenWithNoLevelOpen)
{
    LeagueFactory f;
    f.db.GestisciErroreDB(QStringLiteral("91"), QStringLiteral(" x "), QString(), QStringLiteral("0"));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    // An empty source leaves two blanks between the words around it.
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral("Errore numero 91 (x) nel modulo  alla linea 0.\r\n\r\n")));
    EXPECT_EQ(f.db.ProfonditaTransazioni(), 0);
}

// What a window's catch of every exception hands on: the engine's error, caught as any other,
// is the shared report and undoes the innermost level's work; another failure is said by its own
// text and undoes nothing.
TEST_F(Transactions, ACaughtExceptionIsTheReportForTheEnginesErrorAndItsOwnTextForAnother)
{
    db.IniziaTransazione();
    scrivi(QStringLiteral("esterno"));
    db.IniziaTransazione();
    scrivi(QStringLiteral("fallito"));
    try {
        db.leagueHandle().Execute(QStringLiteral("UPDATE Lega SET NomeArchivio = ''"));
        ADD_FAILURE() << "an empty archive name was stored";
    } catch (const std::exception &e) {
        db.GestisciEccezione(e, QStringLiteral("SalvaLega"));
    }
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].title, QStringLiteral("Errore rilevato"));
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral("Errore numero 3315 (")));
    EXPECT_TRUE(f.ui.boxes()[0].text.contains(QStringLiteral(" nel modulo SalvaLega alla linea 0.\r\n")));
    EXPECT_TRUE(db.LivelloInternoFallito());
    EXPECT_EQ(divisioni(), QStringList{QStringLiteral("esterno")});
    db.ConfermaTransazione();

    f.ui.clear();
    scrivi(QStringLiteral("dopo"));
    db.GestisciEccezione(std::runtime_error("Il file delle note non si legge."), QStringLiteral("LeggiNote"));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].text, QStringLiteral("Il file delle note non si legge."));
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_FALSE(db.LivelloInternoFallito());
    db.ConfermaTransazione();
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("esterno"), QStringLiteral("dopo")}));
}

// What the engine refuses reaches the box in its number and Italian words.
TEST_F(Transactions, AnEngineRefusalIsReportedInItalianWithItsNumber)
{
    db.IniziaTransazione();
    try {
        db.leagueHandle().Execute(QStringLiteral("UPDATE Lega SET NomeArchivio = ''"));
        ADD_FAILURE() << "an empty archive name was stored";
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("SalvaLega"), 40);
    }
    db.AnnullaTransazione();
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Errore numero 3315 (Il campo 'Lega.NomeArchivio' non può essere una stringa di lunghezza zero.) "
                       "nel modulo SalvaLega alla linea 40.\r\n\r\n")))
        << qPrintable(f.ui.boxes()[0].text);
}

TEST_F(Transactions, ClosingTheLeagueRollsBackEveryOpenLevel)
{
    db.IniziaTransazione();
    scrivi(QStringLiteral("mai confermato"));
    db.IniziaTransazione();
    db.ChiudiLegaCorrente();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(livelliMotore(), 0);

    ApriLegaPerNome(db, QStringLiteral("data\\") + TestLeague().fileLega());
    ASSERT_TRUE(db.legaAperta());
    EXPECT_TRUE(divisioni().isEmpty());
    // A commit after the close belongs to no level: it does nothing.
    db.ConfermaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(Transactions, SeparateWorkspaceIsMadeWithoutLogInAndIsNotCounted)
{
    // Another league's file, as the line-up loader opens it there.
    dao::Database altra = db.WorkspaceSeparato().OpenDatabase(f.dataFile(TestLeague().fileLega()));
    db.IniziaTransazioneSeparata();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(f.engine.Workspaces(QStringLiteral("wks")).TransactionDepth(), 1);
    db.AnnullaTransazioneSeparata();
    EXPECT_EQ(f.engine.Workspaces(QStringLiteral("wks")).TransactionDepth(), 0);
    EXPECT_EQ(livelliMotore(), 0);
    altra.Close();
}

// Work that must outlast the open levels (the record of a mail already sent) is written once
// the outermost level has ended, whatever its owner decided, and never inside a level that a
// rollback would take with it.
TEST_F(Transactions, WorkAfterTheLevelsOutlastsTheirRollback)
{
    const auto dopo = [&](const QString &nome) { db.DopoLeTransazioni([this, nome] { scrivi(nome); }); };
    dopo(QStringLiteral("subito"));
    EXPECT_EQ(divisioni(), QStringList{QStringLiteral("subito")});

    db.IniziaTransazione();
    scrivi(QStringLiteral("della finestra"));
    db.IniziaTransazione();
    dopo(QStringLiteral("posta 1"));
    dopo(QStringLiteral("posta 2"));
    db.ConfermaTransazione();
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("subito"), QStringLiteral("della finestra")}));
    db.AnnullaTransazione(); // the window's Annulla
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_EQ(divisioni(), (QStringList{QStringLiteral("subito"), QStringLiteral("posta 1"), QStringLiteral("posta 2")}));

    // A league closed with a level still open writes it after the rollback of the close.
    db.IniziaTransazione();
    dopo(QStringLiteral("alla chiusura"));
    db.ChiudiLegaCorrente();
    f.openLeague();
    EXPECT_TRUE(divisioni().contains(QStringLiteral("alla chiusura")));
}

// The disk refuses a write of a command nested in a window's level, and SQLite ends the whole
// transaction: the exception leaves the command, whose level ends without an error on the
// way out (before, its rollback of a savepoint SQLite had dropped threw from a destructor and
// the program ended), nothing more is written, the window's OK rolls back, and the next job
// commits once the disk takes writes again.
TEST_F(Transactions, AWriteThatEndsTheTransactionLeavesTheCommandAndWritesNothingMore)
{
    for (const int guasto : {SQLITE_IOERR_WRITE, SQLITE_FULL}) {
        SCOPED_TRACE(guasto == SQLITE_FULL ? "no room left" : "an I/O error");
        f.ui.clear();
        bool confermata = false;
        {
            LivelloComando finestra(db);
            try {
                LivelloComando comando(db);
                g_guasto = guasto;
                aggiungi(QStringLiteral("del comando"));
                ADD_FAILURE() << "the write was stored";
            } catch (const dao::DaoError &e) {
                // The window's slot: its caller goes on, and so does the program.
                EXPECT_TRUE(f.engine.Workspaces(0).TransactionEnded());
                EXPECT_EQ(erroreDi([&] { aggiungi(QStringLiteral("dopo l'errore")); }), e.number());
                g_guasto = SQLITE_OK;
                EXPECT_EQ(erroreDi([&] { aggiungi(QStringLiteral("con spazio di nuovo")); }), e.number());
                db.GestisciErroreDB(e, QStringLiteral("onOk"));
            }
            EXPECT_TRUE(db.LivelloInternoFallito());
            confermata = finestra.Conferma();
        }
        EXPECT_FALSE(confermata);
        ASSERT_EQ(f.ui.boxes().size(), 1);
        EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral("Errore numero %1 (%2) nel modulo onOk")
                                                        .arg(guasto == SQLITE_FULL ? 3026 : 3043)
                                                        .arg(guasto == SQLITE_FULL
                                                                 ? QStringLiteral("Spazio insufficiente su disco.")
                                                                 : QStringLiteral("Errore del disco o della rete."))))
            << qPrintable(f.ui.boxes()[0].text);
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        EXPECT_EQ(livelliMotore(), 0);
        EXPECT_FALSE(f.engine.Workspaces(0).TransactionEnded());
        EXPECT_TRUE(divisioni().isEmpty());
    }
    LivelloComando finestra(db);
    EXPECT_TRUE(InLivelloProprio(db, QStringLiteral("comando"), [&] {
        scrivi(QStringLiteral("del comando"));
        return true;
    }));
    EXPECT_TRUE(finestra.Conferma());
    EXPECT_EQ(divisioni(), QStringList{QStringLiteral("del comando")});
}

// A job that passes over its failed statements (as code that reports nothing of its own does)
// learns at its commit that nothing was kept, and the user reads why.
TEST_F(Transactions, AJobThatPassesOverTheEndOfItsTransactionIsToldAtItsCommit)
{
    const bool riuscito = InLivelloProprio(db, QStringLiteral("comando"), [&] {
        g_guasto = SQLITE_IOERR_WRITE;
        dao::onErrorResumeNext([&] { aggiungi(QStringLiteral("prima")); });
        g_guasto = SQLITE_OK;
        dao::onErrorResumeNext([&] { aggiungi(QStringLiteral("seconda")); });
        return true;
    });
    EXPECT_FALSE(riuscito);
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Errore numero 3043 (Errore del disco o della rete.) nel modulo ConfermaTransazione")));
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_TRUE(divisioni().isEmpty());
}

// The outermost commit writes the files: a write refused then rolls the level back, the box
// says so once, and the league takes the next commit.
TEST_F(Transactions, ACommitTheDiskRefusesRollsItsLevelBackAndSaysSo)
{
    db.IniziaTransazione();
    db.IniziaTransazione();
    scrivi(QStringLiteral("mai sul disco"));
    EXPECT_TRUE(db.ConfermaTransazione());
    g_guasto = SQLITE_FULL;
    EXPECT_FALSE(db.ConfermaTransazione());
    g_guasto = SQLITE_OK;
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral(
        "Errore numero 3026 (Spazio insufficiente su disco.) nel modulo ConfermaTransazione alla linea 0.")));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(livelliMotore(), 0);
    EXPECT_TRUE(divisioni().isEmpty());

    db.IniziaTransazione();
    scrivi(QStringLiteral("sul disco"));
    EXPECT_TRUE(db.ConfermaTransazione());
    EXPECT_EQ(divisioni(), QStringList{QStringLiteral("sul disco")});
}

} // namespace qvr::test
