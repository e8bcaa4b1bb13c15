#include "app/gui/IstanzaSingola.h"
#include "app/gui/frmStartup.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qvr;

TEST(IstanzaSingola, ASecondCopyOnTheSameDataFolderHandsItsCommandLineToTheFirst)
{
    test::TempDir dati;
    IstanzaSingola prima(dati.path());
    ASSERT_TRUE(prima.acquisisci());
    QSignalSpy ricevute(&prima, &IstanzaSingola::rigaDiComandoRicevuta);

    IstanzaSingola seconda(dati.path());
    EXPECT_FALSE(seconda.acquisisci());
    // The server answers from the event loop; the client waits in its own thread-less way,
    // so the line is sent first and read when the loop runs.
    EXPECT_TRUE(seconda.inviaRigaDiComando(QStringLiteral("\"/x/DATA/Lega.qvr\" -ie7beta"), 2000));
    QElapsedTimer attesa;
    attesa.start();
    while (ricevute.isEmpty() && attesa.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(ricevute.size(), 1);
    EXPECT_EQ(ricevute.first().first().toString(), QStringLiteral("\"/x/DATA/Lega.qvr\" -ie7beta"));

    // Another data folder is another program's business.
    test::TempDir altri;
    IstanzaSingola altra(altri.path());
    EXPECT_TRUE(altra.acquisisci());

    // Once the first copy ends, the next start is the first again.
    prima.rilascia();
    EXPECT_TRUE(seconda.acquisisci());
}

TEST(frmStartup, ShowsThePhaseAndTheProgressItIsGiven)
{
    frmStartup splash;
    splash.show();
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("lblLoad"))->text(), QStringLiteral("...moduli..."));
    splash.impostaFase(QStringLiteral("Opzioni..."));
    splash.impostaProgresso(30);
    EXPECT_EQ(splash.fase(), QStringLiteral("Opzioni..."));
    auto *barra = splash.findChild<QProgressBar *>(QStringLiteral("prcLoad"));
    EXPECT_EQ(barra->value(), 30);
    EXPECT_EQ(barra->text(), QStringLiteral("Caricamento...30%"));
}
