// Windows open where the user sees them: the options window, the guided help and the quick
// loader offer are centred on the screen and lie wholly on it, also when their remembered
// place is off the screen; the main window at its first run fills the screen's free room.
// The check runs on the screen the test program has, and again in a copy of this program
// given a 1280x800 and a 1400x900 screen with window frames.
#include "app/ContestoApplicazione.h"
#include "app/gui/frmAddQuickLoad.h"
#include "app/gui/frmAiuto.h"
#include "app/gui/frmOpzioni.h"
#include "app/gui/frmQVR2000.h"
#include "messaging/gui/frmAbout.h"
#include "messaging/gui/frmAddCollegamento.h"
#include "platform/shell/ShellLink.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/CopiaSulloSchermo.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qvr;

namespace {

class FinestreSulloSchermo : public ::testing::Test
{
protected:
    FinestreSulloSchermo()
    {
        QDir().mkpath(dir.file(QStringLiteral("prog")));
        QDir().mkpath(dir.file(QStringLiteral("dati/DATA")));
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = dir.file(QStringLiteral("prog"));
        imp.cartellaDocumenti = dir.file(QStringLiteral("doc"));
        imp.fileChiaveUtente = dir.file(QStringLiteral("chiave/user.key"));
        contesto = std::make_unique<ContestoApplicazione>(ui, imp);
        contesto->fissaCartellaDati(CartellaDati(dir.file(QStringLiteral("dati"))));
        contesto->posizioni->ImpostaMemorizzaPosizioni(true);
    }

    // Shows the window, lets the window system place it, and checks its frame against the
    // screen: wholly on it when it fits, its top left corner on it otherwise; centred when
    // `centrata`.
    void controlla(QWidget &finestra, bool centrata, const char *caso)
    {
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra)) << caso;
        QApplication::processEvents();
        const QRect area = AreaSchermo(&finestra);
        const QRect cornice = finestra.frameGeometry();
        SCOPED_TRACE(testing::Message() << caso << ": frame " << cornice.x() << ',' << cornice.y() << ' '
                                        << cornice.width() << 'x' << cornice.height() << " on " << area.width() << 'x'
                                        << area.height());
        EXPECT_TRUE(area.contains(cornice.topLeft()));
        const QSize bordo = cornice.size() - finestra.size();
        if (finestra.minimumSize().width() + bordo.width() <= area.width()
            && finestra.minimumSize().height() + bordo.height() <= area.height()) {
            EXPECT_TRUE(area.contains(cornice));
            if (centrata) {
                EXPECT_LE(qAbs(cornice.center().x() - area.center().x()), 16);
                EXPECT_LE(qAbs(cornice.center().y() - area.center().y()), 16);
            }
        }
        finestra.hide();
    }

    // Opens a dialog (made by `crea`) with nothing remembered, then again after it was left
    // off the screen's right and bottom edges.
    void dialogo(const std::function<std::unique_ptr<QWidget>()> &crea, const char *caso)
    {
        {
            std::unique_ptr<QWidget> prima = crea();
            controlla(*prima, true, caso);
            const QRect area = AreaSchermo(prima.get());
            prima->move(area.right() - 40, area.bottom() - 30);
        }
        std::unique_ptr<QWidget> seconda = crea();
        controlla(*seconda, false, caso);
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
};

} // namespace

TEST_F(FinestreSulloSchermo, DialogsAndTheMainWindowOpenCentredAndWhollyOnTheScreen)
{
    test::DichiaraSchermo();

    dialogo([&] { return std::make_unique<frmOpzioni>(*contesto); }, "frmOpzioni");
    dialogo([&] { return std::make_unique<frmAiuto>(*contesto, [](const QString &) { return true; }); }, "frmAiuto");
    dialogo([&] { return std::make_unique<frmAddQuickLoad>(*contesto); }, "frmAddQuickLoad");
    const cShellLink collegamenti;
    const DatiCollegamento lega{QStringLiteral("Lega"), QStringLiteral("Lega.qvr"), dir.file(QStringLiteral("dati")),
                                dir.file(QStringLiteral("prog"))};
    dialogo([&] { return std::make_unique<frmAddCollegamento>(collegamenti, lega, ui, contesto->posizioni.get()); },
            "frmAddCollegamento");
    dialogo([&] { return std::make_unique<frmAbout>(DatiInformazioni{8, 5, 0, {}}, contesto->registro, ui,
                                                    contesto->posizioni.get()); },
            "frmAbout");

    // The main window at the program's first run takes the whole room the screen offers.
    auto principale = std::make_unique<frmQVR2000>(*contesto);
    principale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
    QApplication::processEvents();
    EXPECT_EQ(principale->frameGeometry(), AreaSchermo(principale.get()));
    controlla(*principale, true, "frmQVR2000");
}

// The same check in a copy of this program on the two screens the program is used on most.
TEST(SchermiDiversi, OnA1280x800AndA1400x900ScreenEveryWindowOpensWhollyOnIt)
{
    for (const QSize schermo : {QSize(1280, 800), QSize(1400, 900)}) {
        const test::EsitoCopia esito = test::EseguiInUnaCopia(
            QStringLiteral("FinestreSulloSchermo.DialogsAndTheMainWindowOpenCentredAndWhollyOnTheScreen"), schermo, 120000);
        EXPECT_TRUE(test::PassataSulloSchermo(esito, schermo)) << qPrintable(esito.uscita);
    }
}
