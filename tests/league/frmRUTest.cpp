// The official rule-book edition chooser, driven through its controls.
#include "common/WindowPlacement.h"
#include "league/gui/frmRU.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/gui/QtUi.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qvr::test {

// Checks the chooser of the rule-book edition, first as a dialog opened with show() and then
// through the function that runs it modally. The first tests read the dialog object after it has
// closed; the later ones catch it from a timer while the function waits, and look at what it
// returns. The last test uses the real interface instead of the scripted one, because it watches
// the application's mouse pointer.
class frmRUTest : public ::testing::Test
{
protected:
    // The controls are found by numbered object names. A missing one gives a null pointer, which
    // the first test rules out before using it.
    QRadioButton *opzione(frmRU &d, int i)
    {
        return d.findChild<QRadioButton *>(QStringLiteral("optRU_") + QString::number(i));
    }
    QLabel *descrizione(frmRU &d, int i) { return d.findChild<QLabel *>(QStringLiteral("lblDesc_") + QString::number(i)); }
    void clic(frmRU &d, const char *nome)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(nome)), Qt::LeftButton);
    }

    // Must stay above smart: members are built in the order they are declared, and smart takes its
    // path from this one.
    TempDir dir;
    SmartDialogs smart{dir.path(), [] { return QString(); }};
    ui::ScriptedUi ui;
};

TEST_F(frmRUTest, EveryOpeningStartsOnTheLatestEditionAndOkReturnsIt)
{
    frmRU d(smart, ui);
    d.show();
    ASSERT_NE(opzione(d, 5), nullptr);
    EXPECT_TRUE(opzione(d, 5)->isChecked());
    // In a Qt button text a single ampersand marks a shortcut key, so it is doubled to be
    // displayed. text() returns both.
    EXPECT_EQ(opzione(d, 5)->text(), QStringLiteral("Regolamento Ufficiale 2006/2007 && successive"));
    EXPECT_FALSE(descrizione(d, 5)->isHidden());
    clic(d, "btnOk");
    EXPECT_TRUE(d.isHidden());
    EXPECT_TRUE(d.confermato());
    EXPECT_EQ(d.Regolamento(), 5);
}

TEST_F(frmRUTest, OnlyTheChosenEditionsDescriptionShows)
{
    frmRU d(smart, ui);
    d.show();
    // Edition 0 is chosen first so that its description has to be hidden again when 4 is chosen.
    QTest::mouseClick(opzione(d, 0), Qt::LeftButton);
    QTest::mouseClick(opzione(d, 4), Qt::LeftButton);
    for (int i = 0; i < frmRU::kEdizioni; ++i)
        EXPECT_EQ(descrizione(d, i)->isHidden(), i != 4) << i;
    EXPECT_EQ(d.Regolamento(), 4);
}

TEST_F(frmRUTest, CancelTheCloseCommandAndEscCancel)
{
    enum class Come { Annulla, Chiusura, Esc };
    for (const Come come : {Come::Annulla, Come::Chiusura, Come::Esc}) {
        frmRU d(smart, ui);
        d.show();
        QTest::mouseClick(opzione(d, 2), Qt::LeftButton);
        if (come == Come::Chiusura)
            d.close();
        else if (come == Come::Esc)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            clic(d, "btnAnnulla");
        EXPECT_TRUE(d.isHidden()) << int(come);
        EXPECT_FALSE(d.confermato()) << int(come);
        // Cancelling does not reset the choice, so confermato() has to be asked before the edition
        // is used.
        EXPECT_EQ(d.Regolamento(), 2);
    }
}

TEST_F(frmRUTest, TheShortcutReturnsTheEditionOrNothing)
{
    for (const bool conferma : {true, false}) {
        // The zero timer fires once the modal call below runs its event loop. The references it
        // captures stay valid because that call waits for the dialog.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<frmRU *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            QTest::mouseClick(opzione(*d, 1), Qt::LeftButton);
            clic(*d, conferma ? "btnOk" : "btnAnnulla");
        });
        const std::optional<int> scelta = ScegliRegolamentoUfficiale(smart, ui);
        EXPECT_EQ(scelta, conferma ? std::optional<int>(1) : std::nullopt);
    }
}

// The pointer as a person sees it: the chooser waits under the normal pointer, whatever the
// command left on, and once it has its answer the pointer is the caller's again.
TEST_F(frmRUTest, TheChooserWaitsUnderTheNormalPointerAndGivesTheCallersBack)
{
    // Qt returns null when no override pointer is set, and the normal arrow is then what the user
    // sees.
    const auto puntatore = [] {
        const QCursor *c = QApplication::overrideCursor();
        return c ? c->shape() : Qt::ArrowCursor;
    };
    for (const bool comandoAlLavoro : {true, false}) {
        for (const char *pulsante : {"btnOk", "btnAnnulla"}) {
            ui::QtUi qt;
            qt.setBusy(comandoAlLavoro);
            // Starts empty, so the comparison below fails if the timer never reached the dialog.
            std::optional<Qt::CursorShape> mostrato;
            QTimer::singleShot(0, [&] {
                auto *d = qobject_cast<frmRU *>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                // Taken before the click, while the dialog is still waiting; afterwards the
                // caller's pointer is back.
                mostrato = puntatore();
                clic(*d, pulsante);
            });
            ScegliRegolamentoUfficiale(smart, qt);
            EXPECT_EQ(mostrato, std::optional(Qt::ArrowCursor)) << pulsante;
            EXPECT_EQ(qt.busy(), comandoAlLavoro) << pulsante;
            EXPECT_EQ(puntatore(), comandoAlLavoro ? Qt::WaitCursor : Qt::ArrowCursor) << pulsante;
            // Ends the busy state of this turn, so that the next one starts without an override
            // and the final check finds none left.
            qt.setBusy(false);
        }
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace qvr::test
