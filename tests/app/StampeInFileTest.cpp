// Printouts on a machine without printers, through the main window's print command and the
// print dialog, on a copy of the season: each goes into the PDF file of its own name in the
// data folder, and a printout never writes over another's file; a file the user chooses in
// the printer set-up takes every printout until the user chooses again.
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/VistaFinestra.h"
#include "output/gui/frmStampa.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>

using namespace qvr;

namespace {

class StampeInFile : public ::testing::Test
{
protected:
    StampeInFile()
    {
        contesto = test::ContestoStagione(dir, ui);
        finestra = std::make_unique<frmQVR2000>(*contesto);
        finestra->show();
        finestra->selezionaLega(0);
        cartella = contesto->cartellaDati.percorso();
        copione.setInterval(20);
        QObject::connect(&copione, &QTimer::timeout, [this] { guarda(); });
        copione.start();
    }

    ~StampeInFile() override
    {
        copione.stop();
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The view opened through the window manager and printed by the main window's print
    // command, the print dialog confirmed without preview. With `fileScelto`, the user first
    // chooses that file as the printer's output in the printer set-up. Returns what the
    // dialog said the printer was when it was confirmed.
    std::string stampa(const std::function<VistaFinestra *(WindowManager &)> &apri, const QString &fileScelto = {})
    {
        VistaFinestra *v = apri(finestra->finestre());
        EXPECT_TRUE(v);
        QApplication::processEvents();
        daScegliere = fileScelto;
        stampante.clear();
        EXPECT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileStampa")));
        QApplication::processEvents();
        EXPECT_TRUE(daScegliere.isEmpty()) << "the set-up dialog was not shown";
        return stampante.toStdString();
    }

    // The file's bytes, empty when it is missing.
    static QByteArray contenuto(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
    QString cartella; // the data folder, with its "/"
    QString fileOfferto; // what the set-up dialog offered as its output file

private:
    // Answers the print dialog and the printer set-up as a user would.
    void guarda()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *dialogo = qobject_cast<QPrintDialog *>(w)) {
                auto *file = dialogo->findChild<QLineEdit *>(QStringLiteral("filename"));
                auto *pulsanti = dialogo->findChild<QDialogButtonBox *>();
                if (!file || !pulsanti || !pulsanti->button(QDialogButtonBox::Ok)) {
                    dialogo->reject();
                    return;
                }
                fileOfferto = file->text();
                file->setText(daScegliere);
                daScegliere.clear();
                pulsanti->button(QDialogButtonBox::Ok)->click();
                return;
            }
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<frmStampa *>(w);
            if (!d || !d->isVisible() || QApplication::activeModalWidget() != d)
                continue;
            d->cmbSel->setCurrentIndex(0);
            d->chkAnte->setChecked(false);
            if (!daScegliere.isEmpty()) {
                // Clicked once this timer's turn is over: the set-up dialog runs its loop with
                // the timer still going.
                QMetaObject::invokeMethod(d->btnImposta, &QPushButton::click, Qt::QueuedConnection);
                return;
            }
            stampante = d->lblStamp->text();
            d->btnOk->click();
            return;
        }
    }

    QTimer copione;
    QString daScegliere;
    QString stampante;
};

// What the print dialog says of a printer that writes this file.
std::string pdfSu(const QString &file)
{
    return QString(QStringLiteral("PDF su ") + file).toStdString();
}

VistaFinestra *calendario(WindowManager &m)
{
    return m.ApriFinestraCalendario();
}

VistaFinestra *classifica(WindowManager &m)
{
    return m.ApriFinestraClassifica();
}

TEST_F(StampeInFile, EachPrintoutGoesIntoTheFileOfItsNameAndAChosenFileStays)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const QString fileCalendario = cartella + QStringLiteral("Calendario.pdf");
    const QString fileClassifica = cartella + QStringLiteral("Classifica.pdf");
    // Whether the file reads as the calendar (its first matchday's heading) and as the
    // standings (their page header).
    const auto stampato = [](const QString &file) {
        const test::StampaLetta stampa(file);
        return std::pair{stampa.inUnaRiga({QStringLiteral("Giornata di A: 1")}),
                         stampa.inUnaRiga({QStringLiteral("Quorvane 2006 - Vantor Edition - Classifica")})};
    };
    const std::pair soloCalendario{true, false}, soloClassifica{false, true};

    // The calendar, then the standings: two files of their names, the first as it was.
    EXPECT_EQ(stampa(calendario), pdfSu(fileCalendario));
    const QByteArray primoCalendario = contenuto(fileCalendario);
    ASSERT_FALSE(primoCalendario.isEmpty()) << "the calendar went nowhere";
    EXPECT_EQ(stampato(fileCalendario), soloCalendario);
    EXPECT_EQ(stampa(classifica), pdfSu(fileClassifica));
    const QByteArray primaClassifica = contenuto(fileClassifica);
    ASSERT_FALSE(primaClassifica.isEmpty()) << "no " << fileClassifica.toStdString();
    EXPECT_EQ(stampato(fileClassifica), soloClassifica);
    EXPECT_EQ(contenuto(fileCalendario), primoCalendario) << "the calendar's file was written again";

    // A file chosen in the printer set-up takes the standings, and the calendar after them;
    // the set-up offered the standings' own file, and offers the chosen one the next time.
    const QString mio = dir.file(QStringLiteral("le mie stampe.pdf"));
    EXPECT_EQ(stampa(classifica, mio), pdfSu(mio));
    EXPECT_EQ(fileOfferto.toStdString(), fileClassifica.toStdString());
    EXPECT_EQ(stampato(mio), soloClassifica);
    EXPECT_EQ(stampa(calendario), pdfSu(mio));
    const QByteArray mioCalendario = contenuto(mio);
    EXPECT_EQ(stampato(mio), soloCalendario);
    EXPECT_EQ(contenuto(fileCalendario), primoCalendario);
    EXPECT_EQ(contenuto(fileClassifica), primaClassifica);

    // Chosen again: the new file takes the printouts from then on.
    const QString altro = dir.file(QStringLiteral("altre stampe.pdf"));
    EXPECT_EQ(stampa(classifica, altro), pdfSu(altro));
    EXPECT_EQ(fileOfferto.toStdString(), mio.toStdString());
    EXPECT_EQ(stampato(altro), soloClassifica);
    EXPECT_EQ(contenuto(mio), mioCalendario) << "the file chosen first was written again";
    EXPECT_EQ(contenuto(fileClassifica), primaClassifica);
}

} // namespace
