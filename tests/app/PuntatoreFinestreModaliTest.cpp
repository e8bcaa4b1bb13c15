// The windows the main window's commands open, as a person meets them: the command works under
// the hourglass, the window then waits for the user under the normal pointer, and the pointer
// is the normal one again once the command is over.
#include "app/ContestoApplicazione.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/gui/QtUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace qvr;

namespace {

Qt::CursorShape puntatore()
{
    const QCursor *c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

} // namespace

TEST(PuntatoreFinestreModali, ACommandsWindowWaitsForTheUserUnderTheNormalPointer)
{
    test::TempDir dir;
    ui::QtUi ui;
    std::unique_ptr<ContestoApplicazione> contesto = test::ContestoStagione(dir, ui);
    auto finestra = std::make_unique<frmQVR2000>(*contesto);
    finestra->show();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());

    struct Caso
    {
        const char *comando;
        const char *finestra;
    };
    // Windows of each kind: plain ones, a generic dialog, editors that load as they open.
    const Caso casi[] = {
        {"ID_Albod'Oro", "frmAlbodoro"},
        {"ID_OpzioniQVR...", "frmOpzioni"},
        {"id_SquadreCalciomercato", "frmCalciomercato"},
        {"id_CompetizioneImpostazioni", "frmSetupCompetizione"},
        {"id_CompetizioneSchemacompetizione", "frmCreazioneCompetizione"},
        {"ID_GestioneDivisioni", "frmDivisioni"},
    };
    for (const Caso &caso : casi) {
        // The pointer the window showed when it came up; any box on the way is answered too.
        std::optional<Qt::CursorShape> mostrato;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *modale = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modale)
                return;
            if (modale->objectName() == QLatin1String(caso.finestra) && !mostrato)
                mostrato = puntatore();
            // The windows close through their own Annulla, some of them only so.
            auto *annulla = modale->findChild<QPushButton *>(QStringLiteral("btnAnnulla"));
            if (annulla && annulla->isVisible() && annulla->isEnabled())
                annulla->click();
            else
                modale->reject();
        });
        timer.start(20);
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(caso.comando))) << caso.comando;
        timer.stop();
        ASSERT_TRUE(mostrato.has_value()) << caso.finestra << " did not come up";
        EXPECT_EQ(*mostrato, Qt::ArrowCursor) << caso.finestra << " opened under the hourglass";
        EXPECT_FALSE(ui.busy()) << caso.comando;
        EXPECT_EQ(puntatore(), Qt::ArrowCursor) << caso.comando;
    }
    finestra.reset();
    contesto->lega.ChiudiLegaCorrente();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
