// The program start run in the test process, with a scripted ui: the running marker, the
// refusal of a second copy, the locale check and the steps after an installation.
#include "app/ContestoApplicazione.h"
#include "app/gui/Avvio.h"
#include "app/gui/IstanzaSingola.h"
#include "app/gui/frmQVR2000.h"
#include "common/SostituzioneFile.h"
#include "platform/locale/UserLocale.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/ApritoreDiProva.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace qvr;

namespace {

// Each test gets its own folder tree, its own context and a ui that answers from a queue, so a
// start meets only the files the test wrote beforehand. The context outlives a single start: a
// test calling avvia() twice keeps the same contesto and the same files, which is how one run's
// leftovers reach the next.
class AvvioTest : public ::testing::Test
{
protected:
    // The folders and QVR.ini are on disk before the context is built on them. The two hooks only
    // record that they were called, so no help window or loader offer really opens during a test.
    AvvioTest()
    {
        QDir().mkpath(dir.file(QStringLiteral("prog")));
        QDir().mkpath(dati() + QStringLiteral("/DATA"));
        dir.write(QStringLiteral("doc/Quorvane/QVR.ini"), "[Quorvane 2006]\r\nRecuperaStatoFinestre=False\r\n");
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = dir.file(QStringLiteral("prog"));
        imp.cartellaDocumenti = dir.file(QStringLiteral("doc"));
        imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
        contesto = std::make_unique<ContestoApplicazione>(ui, imp);
        ganci.GuidaRisoluzioneProblemi = [this](bool errore) { guida << errore; };
        ganci.OffertaQuickLoader = [this] { ++offerte; };
    }

    // The start goes first, while the symbols set by the test still stand. The locale symbols are
    // set through free functions and belong to no fixture member, so without the reset a test that
    // changed them would pass them on to the next one.
    ~AvvioTest() override
    {
        avvio.reset();
        locale::resetToProgramSymbols();
    }

    QString dati() const { return dir.file(QStringLiteral("doc/Quorvane")); }

    // One league in DATA; its file name.
    QString unaLega()
    {
        // The league is made in the factory's own data folder, then copied with its archive, since
        // a league is a pair of files. QFile::copy does not overwrite, so an existing file of the
        // same name in DATA would stay as it was.
        test::LeagueFactory fabbrica;
        const test::TestLeague lega;
        fabbrica.createLeague(lega);
        QFile::copy(fabbrica.dataFile(lega.fileLega()), dati() + QStringLiteral("/DATA/") + lega.fileLega());
        QFile::copy(fabbrica.dataFile(lega.fileArchivio()), dati() + QStringLiteral("/DATA/") + lega.fileArchivio());
        return lega.fileLega();
    }

    bool avvia(const QStringList &argomenti = {})
    {
        // The new Avvio is built before the assignment destroys the previous one, and esegui()
        // runs when only the new one is left. A test that starts twice therefore closes the main
        // window, or resets avvio, before calling this again.
        avvio = std::make_unique<Avvio>(*contesto, ganci);
        return avvio->esegui(argomenti);
    }

    // The declaration order matters: members are destroyed in reverse, so the start goes before
    // the context it refers to, the context before its ui, and the folder last.
    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    Avvio::Ganci ganci;
    std::unique_ptr<Avvio> avvio;
    // One entry for each call of the guided help hook, holding its argument, so a comparison
    // checks both the number of calls and the value.
    QList<bool> guida;
    int offerte = 0;
};

} // namespace

TEST_F(AvvioTest, ACleanStartLeavesAnEmptyMarkerAndOpensNoLeague)
{
    ASSERT_TRUE(avvia());
    EXPECT_EQ(dir.read(QStringLiteral("doc/Quorvane/avviato.dat")), QByteArray());
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_FALSE(contesto->lega.legaAperta());
    // Closing the main window is what ends a run properly; the marker must then be gone, not just
    // empty, because an empty one still counts as a crash.
    avvio->finestraPrincipale()->close();
    EXPECT_FALSE(QFile::exists(dati() + QStringLiteral("/avviato.dat")));
}

TEST_F(AvvioTest, ADamagedLeagueFileIsReportedOnceAndLeftOutOfTheList)
{
    const QString buona = unaLega();
    dir.write(QStringLiteral("doc/Quorvane/DATA/Rotta-1-2006.qvr"), "non è un file di lega");
    ASSERT_TRUE(avvia());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Errore nel caricamento della lega Rotta-1-2006.qvr. Tale lega "
                                                     "verrà ignorata e non sarà presente nella lista.")});
    // One good league gives two entries, with the league at index 1; the damaged file would have
    // made three. Both names are upper-cased, so letter case does not matter.
    ASSERT_EQ(contesto->lega.ElencoLeghe().size(), 2);
    EXPECT_EQ(contesto->lega.ElencoLeghe()[1].FileLega.toUpper(), (QStringLiteral("data\\") + buona).toUpper());
}

// The first run opens the readme in the browser; when none can, the user is told where it is.
TEST_F(AvvioTest, AReadmeNoBrowserOpensIsSaidWithItsPath)
{
    const QString leggimi = dir.write(QStringLiteral("prog/leggimi.htm"), "<html></html>");
    const QString atteso = QStringLiteral("Non è stato possibile aprire \"") + leggimi + QStringLiteral("\"");
    // The empty optional is the round with no opener at all; the value 3 is the round with an
    // opener but no browser.
    for (const std::optional<int> uscita : {std::optional<int>(), std::optional<int>(3)}) {
        SCOPED_TRACE(uscita ? "no browser" : "no opener");
        ui.clear();
        // Written again in each round because a start deletes it, and without it the next start
        // would not count as a first run.
        dir.write(QStringLiteral("doc/Quorvane/firstex.exc"), "");
        QFile::remove(dati() + QStringLiteral("/avviato.dat")); // the run before ended as a run does
        test::ApritoreDiProva apritore(uscita);
        ASSERT_TRUE(avvia());
        // The box arrives after avvia() has returned, so the test must keep the event loop running
        // until it does.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.boxes().isEmpty(); }, 10000)) << "no box said it";
        QTest::qWait(500); // nothing else comes
        ASSERT_EQ(ui.texts().size(), 1);
        EXPECT_TRUE(ui.texts()[0].startsWith(atteso)) << qPrintable(ui.texts()[0]);
        EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
        avvio.reset();
    }
}

TEST_F(AvvioTest, AMarkerLeftByACrashOffersTheGuidedHelpAndTheLeagueThatWasOpen)
{
    const QString file = unaLega();
    dir.write(QStringLiteral("doc/Quorvane/avviato.dat"), "1\r\n");
    // Answers are used in the order they are queued: the first Yes calls the help hook with true,
    // the second reopens the league the marker's 1 refers to.
    ui.queueAnswer(ui::Answer::Yes); // guided help
    ui.queueAnswer(ui::Answer::Yes); // reopen the league
    ASSERT_TRUE(avvia());
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("Attenzione: l'ultima volta QVR non è stato chiuso")));
    EXPECT_EQ(ui.boxes()[1].text, QStringLiteral("Vuoi aprire la Lega che era caricata al momento dell'errore?"));
    EXPECT_EQ(contesto->lega.FileLegaCorrente(), QStringLiteral("data\\") + file);
    EXPECT_EQ(guida, QList<bool>{true});
    EXPECT_EQ(dir.read(QStringLiteral("doc/Quorvane/avviato.dat")), QByteArray("1\r\n"));
}

TEST_F(AvvioTest, AMarkerWithoutALeagueAsksOnlyForTheGuidedHelp)
{
    // The file's presence alone tells of the crash. Being empty it names no league, so the second
    // question is not asked.
    dir.write(QStringLiteral("doc/Quorvane/avviato.dat"), "");
    ui.queueAnswer(ui::Answer::No);
    ASSERT_TRUE(avvia());
    EXPECT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(guida.isEmpty());
}

TEST_F(AvvioTest, TheCommandLineLeagueOpensAndAnUnknownOneOpensTheFirst)
{
    const QString file = unaLega();
    // The folder in this path is not the test's data folder and the quotes are part of the
    // argument, yet the league opens: it is found by its file name.
    ASSERT_TRUE(avvia({QStringLiteral("\"/altrove/DATA/") + file + QStringLiteral("\""), QStringLiteral("-TRABMETHOD")}));
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_TRUE(contesto->ModoTrabMethod);
    EXPECT_FALSE(contesto->ModoIE7Beta);
    // Removes the marker; otherwise the next start would take this run for a crash and ask about
    // it.
    avvio->finestraPrincipale()->close();

    ASSERT_TRUE(avvia({QStringLiteral("nessuna.qvr")}));
    EXPECT_EQ(contesto->lega.FileLegaCorrente(), QStringLiteral("data\\") + file);
}

// A restore killed during its swap (the old files aside, no new one in) is finished before the
// start reads the leagues: the list holds the restored league, and the user is told.
TEST_F(AvvioTest, ARestoreKilledDuringItsSwapIsFinishedBeforeTheLeaguesAreListed)
{
    unaLega();
    const QString data = dati() + QStringLiteral("/DATA");
    const QString lavoro = dati() + QStringLiteral("/Restore-k1l2m3");
    test::TestLeague ripristinata;
    ripristinata.nome = QStringLiteral("Ripristinata");
    {
        test::LeagueFactory fabbrica;
        fabbrica.createLeague(ripristinata);
        QDir().mkpath(lavoro + QStringLiteral("/nuovi"));
        for (const QString &file : {ripristinata.fileLega(), ripristinata.fileArchivio()})
            QFile::copy(fabbrica.dataFile(file), lavoro + QStringLiteral("/nuovi/") + file);
    }
    // The swap is planned as two files out of DATA (the old league and its archive) and two in
    // from nuovi.
    backup::SostituzioneFile sostituzione(lavoro, data);
    for (const QString &file : QDir(data).entryList(QDir::Files))
        sostituzione.togli(file);
    for (const QString &file : {ripristinata.fileLega(), ripristinata.fileArchivio()})
        sostituzione.porta(QStringLiteral("nuovi/") + file, file);
    // Called before each move, counted from 0: moves 0 and 1 take the two old files away, and the
    // throw at 2 stops the first new file. DATA is then empty, as checked below.
    sostituzione.primaDiSpostare = [](int spostamento) {
        if (spostamento == 2)
            throw std::runtime_error("ucciso");
    };
    EXPECT_THROW(sostituzione.esegui(), std::runtime_error);
    ASSERT_EQ(QDir(data).entryList(QDir::Files), QStringList());

    ASSERT_TRUE(avvia());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Un Restore o un'importazione di Lega è stato interrotto prima della "
                                                     "fine: è stato completato ora.")});
    // QDir lists by name, which puts the archive first. The exact list also proves that the old
    // league did not come back.
    EXPECT_EQ(QDir(data).entryList(QDir::Files), (QStringList{ripristinata.fileArchivio(), ripristinata.fileLega()}));
    EXPECT_FALSE(QFileInfo::exists(lavoro));
    QComboBox *leghe = avvio->finestraPrincipale()->findChild<QComboBox *>(QStringLiteral("id_Leghe"));
    ASSERT_EQ(leghe->count(), 1);
    EXPECT_TRUE(leghe->itemText(0).startsWith(ripristinata.nome));
}

TEST_F(AvvioTest, ASecondCopyLeavesTheRunningCopysMarkerAlone)
{
    QDir().mkpath(dati());
    // Holds the data folder as a running copy would, and must stay alive until avvia() has been
    // refused.
    IstanzaSingola inEsecuzione(dati());
    ASSERT_TRUE(inEsecuzione.acquisisci());
    // A start that got past the instance check would read this as a crash marker and ask; the
    // single box and the unchanged 3 show that it stopped earlier.
    dir.write(QStringLiteral("doc/Quorvane/avviato.dat"), "3\r\n");
    EXPECT_FALSE(avvia({QStringLiteral("lega.qvr")}));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Quorvane 2006 - Vantor Edition è già in esecuzione.")});
    EXPECT_EQ(dir.read(QStringLiteral("doc/Quorvane/avviato.dat")), QByteArray("3\r\n"));
    EXPECT_EQ(avvio->finestraPrincipale(), nullptr);
}

TEST_F(AvvioTest, ChangedLocaleSymbolsEndTheStartUnlessForceint)
{
    locale::setDecimalSymbol(QStringLiteral("."));
    locale::setGroupingSymbol(QStringLiteral(","));
    EXPECT_FALSE(avvia());
    EXPECT_EQ(avvio->codiceUscita(), 1);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral("perché le modifiche abbiano effetto.")));
    // The refused start has already put the comma back itself, so that the next start can pass.
    EXPECT_EQ(locale::decimalSymbol(), QStringLiteral(","));

    ui.clear();
    locale::setDecimalSymbol(QStringLiteral("."));
    EXPECT_TRUE(avvia({QStringLiteral("-forceint")}));
    EXPECT_TRUE(ui.boxes().isEmpty());
    // Only the first character counts.
    locale::setDecimalSymbol(QStringLiteral(",x"));
    // With "." for grouping and a decimal symbol beginning with a comma the check passes, and ",x"
    // is left as it is, not replaced by ",".
    locale::setGroupingSymbol(QStringLiteral("."));
    avvio->finestraPrincipale()->close();
    ASSERT_TRUE(avvia());
    EXPECT_EQ(locale::decimalSymbol(), QStringLiteral(",x"));
}

TEST_F(AvvioTest, AfterAnInstallationTheSavedViewsGoAndTheQuickLoaderIsOffered)
{
    dir.write(QStringLiteral("doc/Quorvane/install.exc"), "");
    dir.write(QStringLiteral("doc/Quorvane/firstex.exc"), "");
    dir.write(QStringLiteral("doc/Quorvane/newex.ini"), "[Eseguiti]\r\nx=1\r\n");
    dir.write(QStringLiteral("doc/Quorvane/QVR.LAY"), "layout");
    // The file lies two folders deep, so winsave goes only if it is removed with all its contents.
    dir.write(QStringLiteral("doc/Quorvane/winsave/Lega.qvr/Winsave.ini"), "[MaxWin]\r\nMaxWin=0\r\n");
    ASSERT_TRUE(avvia());
    EXPECT_EQ(offerte, 1);
    EXPECT_FALSE(QFile::exists(dati() + QStringLiteral("/install.exc")));
    EXPECT_FALSE(QFile::exists(dati() + QStringLiteral("/firstex.exc")));
    EXPECT_FALSE(QFile::exists(dati() + QStringLiteral("/QVR.LAY")));
    EXPECT_FALSE(QDir(dati() + QStringLiteral("/winsave")).exists());
    // The content of newex.ini ends up here unchanged; the test creates neither dl nor dispo, so
    // the start has to make both.
    EXPECT_EQ(dir.read(QStringLiteral("doc/Quorvane/dl/executed.ini")), QByteArray("[Eseguiti]\r\nx=1\r\n"));
    EXPECT_TRUE(QDir(dati() + QStringLiteral("/dispo")).exists());
}
