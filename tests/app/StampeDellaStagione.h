#pragma once
// A copy of the season open in the main window, whose printouts go into one PDF file, for the
// tests that print from the program's windows: the print dialog, the preview and a modal
// window that prints are answered as a user answers them, from a timer, while the command
// runs.
//
//     test::StampeDellaStagione t;
//     t.opzioni = [](frmStampa &d) { d.optTutteRose->setChecked(true); };
//     t.finestraModale(QStringLiteral("id_SquadreMercatolibero"), "frmCalciomercato");
//     const test::StampaLetta stampa(t.pdf);
//
// The dialog is told "Stampa" with the preview, in colour or not (`colore`), and whatever
// `opzioni` sets; the preview prints. A window or a view can print again in the same test.
#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/VistaFinestra.h"
#include "messaging/ComposizioneRegistrata.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPreview.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"
#include "views/gui/frmTop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qvr::test {

class StampeDellaStagione
{
public:
    StampeDellaStagione()
    {
        contesto = ContestoStagione(dir, ui);
        finestra = std::make_unique<frmQVR2000>(*contesto);
        contesto->composizione = &posta;
        finestra->show();
        finestra->selezionaLega(0);
        pdf = dir.file(QStringLiteral("stampa.pdf"));
        if (ComandiArchivio *comandi = ComandiArchivio::di(*finestra))
            comandi->stampante().setPdfOutput(pdf);
        copione.setInterval(20);
        QObject::connect(&copione, &QTimer::timeout, [this] { guarda(); });
        copione.start();
    }

    ~StampeDellaStagione()
    {
        copione.stop();
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StampeDellaStagione(const StampeDellaStagione &) = delete;
    StampeDellaStagione &operator=(const StampeDellaStagione &) = delete;

    // A view window opened through the window manager, in front, printed by the main
    // window's print command.
    void vista(const std::function<VistaFinestra *(WindowManager &)> &apri,
               const std::function<void(VistaFinestra &)> &prepara = {})
    {
        VistaFinestra *v = apri(finestra->finestre());
        ASSERT_TRUE(v);
        QApplication::processEvents();
        ASSERT_EQ(finestra->findChild<QMdiArea *>()->currentSubWindow()->widget(), v);
        if (prepara)
            prepara(*v);
        ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileStampa")));
        QApplication::processEvents();
    }

    // A window the command shows modally: its "btnStampa" is clicked once it shows, its
    // "btnAnnulla" once the printout is done.
    void finestraModale(const QString &comando, const char *nomeFinestra)
    {
        modale = QString::fromLatin1(nomeFinestra);
        stampata = false;
        attese = 0;
        ASSERT_TRUE(finestra->EseguiComando(comando));
        QApplication::processEvents();
        modale.clear();
    }

    TempDir dir;
    ui::ScriptedUi ui;
    ComposizioneRegistrata posta;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
    QString pdf;
    // What the dialog is told besides "Stampa" with the preview.
    std::function<void(frmStampa &)> opzioni;
    bool colore = true;
    // What the last preview showed: the rows of the sheet that printed.
    QList<QStringList> righe;
    int anteprime = 0;

private:
    // Answers the print dialog, the preview and the modal window as a user would.
    void guarda()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *d = qobject_cast<frmStampa *>(w)) {
                d->cmbSel->setCurrentIndex(0);
                d->chkAnte->setChecked(true);
                d->chkColore->setChecked(colore);
                if (opzioni)
                    opzioni(*d);
                d->btnOk->click();
                return;
            }
            if (auto *p = qobject_cast<frmPreview *>(w)) {
                if (const grid::Grid *g = p->sprPreview()->grid())
                    righe = RigheStampate(*g);
                ++anteprime;
                p->btnStampa()->click();
                return;
            }
        }
        if (modale.isEmpty())
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->objectName() != modale || QApplication::activeModalWidget() != w)
                continue;
            // Once the preview has printed, or when no preview came in ten seconds, the window
            // is left.
            if (stampata && anteprime == anteprimePrima && ++attese < 500)
                return;
            const char *pulsante = stampata ? "btnAnnulla" : "btnStampa";
            if (!stampata)
                anteprimePrima = anteprime;
            stampata = true;
            // Clicked once this timer's turn is over: the window's own dialogs then run their
            // loops with the timer still going.
            if (auto *b = w->findChild<QPushButton *>(QLatin1String(pulsante)))
                QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
            return;
        }
    }

    QTimer copione;
    QString modale;
    bool stampata = false;
    int attese = 0;
    int anteprimePrima = 0; // the previews shown before the window's print button was clicked
};

// The statistics query window's every column for its first 40 results.
inline void PrimiQuarantaRisultati(frmTop &top)
{
    top.btnTutte->click();
    top.chkLimita->setChecked(true);
    top.txtNumRis->setText(QStringLiteral("40"));
    top.Genera();
    top.Esegui();
    ASSERT_GT(top.grdDati->grid().MaxRows(), 0);
}

} // namespace qvr::test
