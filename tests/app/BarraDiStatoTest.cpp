// The main window's status bar as a person reads it: the league's three panels while it is
// open and empty once it has closed (a restore closes it); on its left what the last command
// did, with no box to answer, whole or shortened in its middle with the whole text as tip,
// until some seconds have passed or the next command starts.
#include "app/gui/CollegaProgramma.h"
#include "app/gui/ComandiLega.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/frmSelezione.h"
#include "exchange/backup/Backup.h"
#include "exchange/gui/ComandiScambio.h"
#include "tests/app/PrincipaleDiProva.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

class BarraDiStatoTest : public ::testing::Test, public PrincipaleDiProva
{
protected:
    QStringList pannelli()
    {
        QStringList testi;
        for (int i = 1; i <= 3; ++i)
            testi << finestra->findChild<QLabel *>(QStringLiteral("Panel%1").arg(i))->text();
        return testi;
    }
    EtichettaAccorciata *messaggio() { return finestra->findChild<EtichettaAccorciata *>(QStringLiteral("lblMessaggio")); }
    // The message as the status bar paints it: what fits of it, wholly beside the panels.
    QString mostrato()
    {
        EtichettaAccorciata *m = messaggio();
        EXPECT_TRUE(m->isVisible());
        EXPECT_LE(m->fontMetrics().horizontalAdvance(m->testoMostrato()), m->contentsRect().width());
        EXPECT_LE(m->geometry().right(), finestra->findChild<QLabel *>(QStringLiteral("Panel1"))->geometry().left());
        EXPECT_EQ(m->toolTip(), m->text());
        return m->testoMostrato();
    }
};

} // namespace

TEST_F(BarraDiStatoTest, ABackupAndARestoreSayWhatTheyDidUntilTheirTimeOrTheNextCommand)
{
    aggiungiLega();
    contesto->opzioni.CompBackup = 11; // zlib: no outside archiver needed
    // A home folder as long as a person may have, at 1024x768.
    const QString cartellaBackup = dir.file(QStringLiteral("home/amministratore della lega degli amici del giovedi/"
                                                           "Documenti condivisi/Fantacalcio/copie di sicurezza"));
    QDir().mkpath(cartellaBackup);
    contesto->opzioni.BackupCartella = cartellaBackup;
    apri(true);
    finestra->resize(1024, 768);
    CollegaProgramma(*finestra, *contesto);
    apriPrimaLega();
    ASSERT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(pannelli(), (QStringList{QStringLiteral("Lega di prova"), QStringLiteral("2006/2007 "),
                                       QStringLiteral("Archivio Standard")}));
    QApplication::processEvents();

    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileBackupLega")));
    QApplication::processEvents();
    const QStringList fatte = backup::CartelleBackup(cartellaBackup);
    ASSERT_EQ(fatte.size(), 1);
    const QString fatta = QDir(cartellaBackup).filePath(fatte[0]);
    EXPECT_EQ(messaggio()->text(), QStringLiteral("Backup eseguito nella cartella ") + fatta);
    EXPECT_TRUE(ui.boxes().isEmpty()) << qPrintable(ui.texts().join(u'\n'));
    // Too long for its room: the middle of the path goes, the dated folder's name stays.
    const QString backupMostrato = mostrato();
    EXPECT_NE(backupMostrato, messaggio()->text());
    EXPECT_TRUE(backupMostrato.startsWith(QStringLiteral("Backup eseguito nella cartella "))) << qPrintable(backupMostrato);
    EXPECT_TRUE(backupMostrato.endsWith(u'/' + fatte[0])) << qPrintable(backupMostrato);
    // The message stands beside the panels, which still name the league.
    EXPECT_EQ(pannelli().first(), QStringLiteral("Lega di prova"));

    // Some seconds later it is gone.
    auto *tempo = finestra->findChild<QTimer *>(QStringLiteral("tmrMessaggio"));
    ASSERT_TRUE(tempo);
    EXPECT_TRUE(tempo->isActive());
    EXPECT_GE(tempo->interval(), 5000);
    QMetaObject::invokeMethod(tempo, "timeout");
    EXPECT_TRUE(messaggio()->text().isEmpty());
    EXPECT_TRUE(messaggio()->toolTip().isEmpty());

    // Or as the next command starts.
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileBackupLega")));
    EXPECT_FALSE(messaggio()->text().isEmpty());
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("ID_CalendarioFast")));
    EXPECT_TRUE(messaggio()->text().isEmpty());

    // The backups the other commands run by the options (after a matchday's results, before
    // a recalculation, after the market or a new league) say nothing of themselves.
    ASSERT_FALSE(ComandiLega::di(*finestra)->Backup().isEmpty());
    QApplication::processEvents();
    EXPECT_TRUE(messaggio()->text().isEmpty());

    // The restore: Yes to its question, the only backup chosen in its list. It closes the
    // league and says which backup it put back.
    ui.queueAnswer(ui::Answer::Yes);
    QTimer scelta;
    QObject::connect(&scelta, &QTimer::timeout, [] {
        if (auto *lista = qobject_cast<frmSelezione *>(QApplication::activeModalWidget())) {
            lista->findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(0);
            lista->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }
    });
    scelta.start(20);
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileRestoreLega")));
    scelta.stop();
    QApplication::processEvents();
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_EQ(pannelli(), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(messaggio()->text(),
              QStringLiteral("Restore eseguito: lega riportata al backup del %1 alle %2 (1 lega, "
                             "cartella %3). Nessuna lega è aperta: sceglierne una dall'elenco.")
                  .arg(backup::DataCartellaBackup(fatte[0]), backup::OraCartellaBackup(fatte[0]), fatta));
    const QString restoreMostrato = mostrato();
    EXPECT_TRUE(restoreMostrato.startsWith(QStringLiteral("Restore eseguito: lega riportata al backup del ")))
        << qPrintable(restoreMostrato);
    EXPECT_TRUE(restoreMostrato.endsWith(QStringLiteral("sceglierne una dall'elenco."))) << qPrintable(restoreMostrato);
}

// The restore's message agrees with the number of leagues it put back.
TEST_F(BarraDiStatoTest, TheRestoresMessageSaysOneLeagueOrSeveralLeagues)
{
    const QString cartella = dir.file(QStringLiteral("copie/Backup200612311405"));
    const struct
    {
        int leghe;
        QString testo;
    } casi[] = {
        {1,
         QStringLiteral("Restore eseguito: lega riportata al backup del 31/12/2006 alle 14:05 (1 lega, cartella %1).")},
        {2, QStringLiteral(
                "Restore eseguito: leghe riportate al backup del 31/12/2006 alle 14:05 (2 leghe, cartella %1).")},
        {3, QStringLiteral(
                "Restore eseguito: leghe riportate al backup del 31/12/2006 alle 14:05 (3 leghe, cartella %1).")},
    };
    int aggiunte = 0;
    for (const auto &caso : casi) {
        while (aggiunte < caso.leghe) {
            TestLeague lega;
            lega.nome = QStringLiteral("Lega %1").arg(++aggiunte);
            aggiungiLega(lega);
        }
        contesto->lega.CaricaElencoLeghe();
        EXPECT_EQ(MessaggioRestore(contesto->lega, cartella),
                  caso.testo.arg(QDir::toNativeSeparators(cartella))
                      + QStringLiteral(" Nessuna lega è aperta: sceglierne una dall'elenco."));
    }
}

// File > Importa Lega...: the imported league is not opened; the status bar names it and
// says how to open it.
TEST_F(BarraDiStatoTest, AnImportSaysWhichLeagueItBroughtAndHowToOpenIt)
{
    const QString fileLega = aggiungiLega();
    contesto->opzioni.CompExp = 33; // zip: no outside archiver needed
    apri(true);
    CollegaProgramma(*finestra, *contesto);
    apriPrimaLega();
    ASSERT_TRUE(contesto->lega.legaAperta());
    const QString esportazioni = dir.file(QStringLiteral("esportazioni"));
    QDir().mkpath(esportazioni);
    ui.queueFolder(esportazioni);
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileEsporta")));
    const QStringList esportati = QDir(esportazioni).entryList({QStringLiteral("*.exp")}, QDir::Files);
    ASSERT_EQ(esportati.size(), 1) << qPrintable(ui.texts().join(u'\n') + QDir(esportazioni).entryList().join(u','));
    // The league and its archive gone from DATA: the import brings both back.
    contesto->lega.ChiudiLegaCorrente();
    QDir data(dati() + QStringLiteral("/DATA"));
    for (const QString &file : data.entryList({QStringLiteral("*.qv?")}, QDir::Files))
        ASSERT_TRUE(data.remove(file)) << qPrintable(file);
    finestra->CaricaComboLeghe();

    ui.clear();
    ui.queueFile(QDir(esportazioni).filePath(esportati.first()));
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileImporta")));
    QApplication::processEvents();
    EXPECT_TRUE(data.exists(fileLega));
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_TRUE(ui.boxes().isEmpty()) << qPrintable(ui.texts().join(u'\n'));
    EXPECT_EQ(messaggio()->text(), QStringLiteral("Lega \"Lega di prova\" importata nel file ") + fileLega
                                       + QStringLiteral(": per aprirla, sceglierla dall'elenco delle leghe."));
    EXPECT_EQ(mostrato(), messaggio()->text());
}
