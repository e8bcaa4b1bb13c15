// The main window's status bar as a person reads it: the league's three panels while it is
// open and empty once it has closed (a restore closes it), and after a backup the folder the
// backup went to, with no box to answer.
#include "app/gui/CollegaProgramma.h"
#include "common/gui/frmSelezione.h"
#include "exchange/backup/Backup.h"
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
};

} // namespace

TEST_F(BarraDiStatoTest, ABackupSaysWhereItWentAndARestoreLeavesThePanelsEmpty)
{
    aggiungiLega();
    contesto->opzioni.CompBackup = 11; // zlib: no outside archiver needed
    apri(true);
    CollegaProgramma(*finestra, *contesto);
    apriPrimaLega();
    ASSERT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(pannelli(), (QStringList{QStringLiteral("Lega di prova"), QStringLiteral("2006/2007 "),
                                       QStringLiteral("Archivio Standard")}));

    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileBackupLega")));
    const QString cartellaBackup = backup::CartellaBackupOpzioni(contesto->lega);
    const QStringList fatte = backup::CartelleBackup(cartellaBackup);
    ASSERT_EQ(fatte.size(), 1);
    EXPECT_EQ(finestra->statusBar()->currentMessage(),
              QStringLiteral("Backup eseguito nella cartella ") + QDir(cartellaBackup).filePath(fatte[0]));
    EXPECT_TRUE(ui.boxes().isEmpty()) << qPrintable(ui.texts().join(u'\n'));
    // The message stands beside the panels, which still name the league.
    EXPECT_EQ(pannelli().first(), QStringLiteral("Lega di prova"));

    // The restore: Yes to its question, the only backup chosen in its list.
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
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_EQ(pannelli(), (QStringList{QString(), QString(), QString()}));
}
