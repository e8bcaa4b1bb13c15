/*
 * Checks the scope objects that show the hourglass while a command runs and put the pointer back
 * when the scope ends. MouseInAttesa turns it on, MouseNormaleDurante turns it off for a while,
 * and both restore what they found; MouseNormale turns it off at once. The first two tests read
 * the busy state of a scripted interface, the last one the real Qt cursor.
 */
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/gui/QtUi.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qvr;

namespace {

// The ways a command can end: running to its last line, returning early, throwing, or leaving the
// hourglass on for its caller.
enum class Fine { UltimaRiga, ReturnAnticipato, Eccezione, LasciataAlChiamante };

// A longer command under the hourglass that ends the way it is told; `inAttesa` tells whether the
// pointer was the hourglass while it ran.
void Comando(ui::Ui &ui, Fine fine, bool &inAttesa)
{
    MouseInAttesa attesa(ui);
    // Recorded before any exit, so the early return and the exception also report what the pointer
    // was.
    inAttesa = ui.busy();
    if (fine == Fine::ReturnAnticipato)
        return;
    if (fine == Fine::Eccezione)
        throw std::runtime_error("interrotto");
    if (fine == Fine::LasciataAlChiamante)
        attesa.lasciaAlChiamante();
    // Reached only by the two endings that run to the last line; it also shows that
    // lasciaAlChiamante does not switch the hourglass off.
    inAttesa = inAttesa && ui.busy();
}

} // namespace

TEST(MouseInAttesa, OnWhileTheCommandRunsAndBackAsItWasHoweverItEnds)
{
    struct Caso
    {
        const char *nome;
        bool primaInAttesa;
        Fine fine;
        bool dopoInAttesa;
    };
    // The pointer ends up busy if it was busy before or if the command left it to the caller; the
    // way of leaving makes no other difference.
    const Caso casi[] = {
        {"ultima riga", false, Fine::UltimaRiga, false},
        {"return anticipato", false, Fine::ReturnAnticipato, false},
        {"eccezione", false, Fine::Eccezione, false},
        {"lasciata al chiamante", false, Fine::LasciataAlChiamante, true},
        {"ultima riga, già in attesa", true, Fine::UltimaRiga, true},
        {"return anticipato, già in attesa", true, Fine::ReturnAnticipato, true},
        {"eccezione, già in attesa", true, Fine::Eccezione, true},
        {"lasciata al chiamante, già in attesa", true, Fine::LasciataAlChiamante, true},
    };
    for (const Caso &caso : casi) {
        ui::ScriptedUi ui;
        // Sets the state the scope will find and has to give back.
        ui.setBusy(caso.primaInAttesa);
        bool inAttesa = false;
        bool lanciata = false;
        try {
            Comando(ui, caso.fine, inAttesa);
        } catch (const std::runtime_error &) {
            // The scope object is destroyed while the exception unwinds, so the pointer is already
            // restored when the checks below run.
            lanciata = true;
        }
        EXPECT_EQ(lanciata, caso.fine == Fine::Eccezione) << caso.nome;
        EXPECT_TRUE(inAttesa) << caso.nome;
        EXPECT_EQ(ui.busy(), caso.dopoInAttesa) << caso.nome;
    }
}

TEST(MouseInAttesa, ScopesNestWhereMouseNormaleEndsThemAll)
{
    ui::ScriptedUi ui;
    {
        MouseInAttesa comando(ui);
        {
            MouseInAttesa parte(ui);
            EXPECT_TRUE(ui.busy());
        }
        EXPECT_TRUE(ui.busy()) << "the inner scope's end leaves the command's hourglass on";
        {
            // The user works in another program meanwhile.
            MouseNormaleDurante altroProgramma(ui);
            EXPECT_FALSE(ui.busy());
            {
                // The program is told the other one has finished and reads its file.
                MouseInAttesa lettura(ui);
                EXPECT_TRUE(ui.busy());
            }
            // The inner scope found the normal pointer and gives that back, not the hourglass of
            // the outer command.
            EXPECT_FALSE(ui.busy());
        }
        EXPECT_TRUE(ui.busy()) << "the hourglass comes back once the other program is done";
        // One call is enough although the command's scope is still open, and the end of that scope
        // does not bring the hourglass back.
        MouseNormale(ui);
        EXPECT_FALSE(ui.busy());
    }
    EXPECT_FALSE(ui.busy());
    {
        MouseNormaleDurante altroProgramma(ui);
        EXPECT_FALSE(ui.busy());
    }
    EXPECT_FALSE(ui.busy()) << "waiting outside a command leaves the normal pointer";
}

TEST(MouseInAttesa, TheProgramsPointerIsOneHourglassHoweverDeepTheScopes)
{
    ui::QtUi ui;
    const auto forma = [] {
        // Qt returns a null pointer when no override cursor is set, so the shape may be read only
        // after this check.
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    };
    {
        MouseInAttesa comando(ui);
        EXPECT_EQ(forma(), Qt::WaitCursor);
        {
            MouseInAttesa parte(ui);
            EXPECT_EQ(forma(), Qt::WaitCursor);
            {
                MouseNormaleDurante altroProgramma(ui);
                // Qt keeps override cursors on a stack. Had both open scopes pushed one, taking a
                // single cursor off would still leave an hourglass here.
                EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            }
            EXPECT_EQ(forma(), Qt::WaitCursor);
        }
        EXPECT_EQ(forma(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "every hourglass set is taken away again";
}
