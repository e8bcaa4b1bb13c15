// File > Archivio Giocatori > Duplica... on the season, through the dialog's controls: the
// copy keeps the old season's grades, and the end of the duplication says so.
#include "app/ContestoApplicazione.h"
#include "app/gui/frmQVR2000.h"
#include "db/archive/gui/frmDuplicaArchivio.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;

TEST(DuplicaArchivioStagione, TheCopyOfAPlayedSeasonWarnsThatItKeepsItsGrades)
{
    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto = test::ContestoStagione(dir, ui);
    auto finestra = std::make_unique<frmQVR2000>(*contesto);
    finestra->show();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());

    // The next year and a name of its own, then OK, as a person does it.
    QTimer dialogo;
    QObject::connect(&dialogo, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<frmDuplicaArchivio *>(QApplication::activeModalWidget())) {
            d->txtNomeArchivio->setText(QStringLiteral("Nuova"));
            d->UpDown1->stepUp();
            d->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }
    });
    dialogo.start(20);
    ui.clear();
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileArchivioGiocatoriDuplica")));
    dialogo.stop();

    EXPECT_TRUE(QFile::exists(contesto->cartellaDati.percorso() + QStringLiteral("/DATA/ArchivioA2007Nuova.qva")));
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                  "L'archivio è stato duplicato nel file ArchivioA2007Nuova.qva.\n\nLa copia contiene anche i voti delle 38 "
                  "giornate giocate dell'archivio originale: una lega che la usa calcola una giornata con i voti della "
                  "stagione precedente finché non vi importa quelli della nuova (File > Aggiorna..., oppure Importa nella "
                  "finestra Inserimento Voti).")});

    finestra.reset();
    contesto->lega.ChiudiLegaCorrente();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
