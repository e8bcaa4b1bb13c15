/*
 * Drives the name, selection and search boxes as a user would, with simulated keys and clicks.
 * Asking functions block until their box closes, so a test first queues an action with whenShown,
 * then calls the function. The action runs inside the box's own event loop, operates the controls
 * and closes the box, and the blocked call returns the answer to compare. The fixture's scripted
 * interface records messages and the busy state, and SmartDialogs keeps window positions in a file
 * under the temporary folder.
 */
#include "common/WindowPlacement.h"
#include "common/gui/frmCerca.h"
#include "common/gui/frmNome.h"
#include "common/gui/frmSelezione.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace qvr;

namespace {

class GenericDialogsTest : public ::testing::Test
{
protected:
    GenericDialogsTest() { smart.ImpostaMemorizzaPosizioni(true); }

    // Finds a child by its object name. The check does not stop the test, because the stopping
    // kind needs a function that returns void; a wrong name is reported and null is returned.
    template <typename T>
    T *control(QWidget *box, const char *name)
    {
        T *c = box->findChild<T *>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(QWidget *box, const char *name)
    {
        QTest::mouseClick(control<QPushButton>(box, name), Qt::LeftButton);
    }
    // `action` runs on the next modal box once it is up; it must close it.
    static void whenShown(std::function<void(QWidget *)> action)
    {
        // A zero timer fires once an event loop runs, which here is the loop of the modal box.
        // whenShown must therefore be called before the blocking call. The action is copied into
        // the timer, but whatever it captured by reference must live until the box closes.
        QTimer::singleShot(0, [action] {
            QWidget *box = QApplication::activeModalWidget();
            // Leaves only this lambda, not the test that queued it.
            ASSERT_NE(box, nullptr);
            action(box);
            if (box->isVisible()) {
                ADD_FAILURE() << "the box is still up";
                // Never leave a box waiting: the test would hang.
                box->hide();
            }
        });
    }

    test::TempDir dir;
    // Uses the path of dir in its initialiser, so dir must come first.
    SmartDialogs smart{dir.path(), [] { return QString(); }};
    ui::ScriptedUi ui;
};

} // namespace

TEST_F(GenericDialogsTest, NameBoxRefusesAnEmptyTextUnlessAllowed)
{
    // accepted says whether OK closes the box; text is what the field holds after typing, even
    // when it is refused.
    struct Case { const char *typed; bool emptyAllowed; bool accepted; const char *text; };
    // Three spaces are refused like an empty text, yet stay in the field as typed. In the last
    // case the eight typed characters lose the quote and the "&", which leaves "abc d".
    const Case cases[] = {
        {"Real Amici", false, true, "Real Amici"},
        {"   ", false, false, "   "},
        {"", true, true, ""},
        {"a\"b&c d", false, true, "abc d"}, // a typed double quote or "&" never arrives
    };
    for (const Case &c : cases) {
        ui.clear();
        DomandaNome domanda;
        domanda.vuotoAmmesso = c.emptyAllowed;
        // Capturing the loop's variables by reference works because ChiediNome does not return
        // before the action has run.
        whenShown([&](QWidget *box) {
            // The layout fixes the size: the design width comes from the text field.
            EXPECT_GE(box->width(), 340);
            QTest::keyClicks(control<QLineEdit>(box, "txt"), QString::fromUtf8(c.typed));
            click(box, "btnOk");
            EXPECT_EQ(control<QLineEdit>(box, "txt")->text(), QString::fromUtf8(c.text)) << c.typed;
            // A refused OK must leave the box up for another try, so visibility is the opposite of
            // acceptance.
            EXPECT_EQ(box->isVisible(), !c.accepted) << c.typed;
            if (c.accepted) {
                EXPECT_TRUE(ui.busy()); // left on for the caller's own work
                return;
            }
            ASSERT_EQ(ui.boxes().size(), 1);
            EXPECT_EQ(ui.boxes()[0].text, QStringLiteral("Il testo deve essere definito."));
            EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
            // The refused box still has to be closed, or the call below would wait on; cancelling
            // also gives the empty result expected there.
            click(box, "btnAnnulla");
        });
        const std::optional<QString> answer = ChiediNome(smart, ui, nullptr, domanda);
        // The optional tells a cancelled box from an accepted empty text: the third case must
        // return "" and not nullopt.
        EXPECT_EQ(answer, c.accepted ? std::optional(QString::fromUtf8(c.text)) : std::nullopt) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(ui.boxes().isEmpty()) << c.typed;
        }
        EXPECT_FALSE(ui.busy()) << "the hourglass goes with the function that asked";
    }
}

TEST_F(GenericDialogsTest, NameBoxShowsTheQuestionAndCancelsOrConfirmsOnly)
{
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Nome Divisione");
    domanda.richiesta = QStringLiteral("Inserisci il nome della divisione.");
    domanda.testo = QStringLiteral("Serie B");
    domanda.testoSelezionato = true;
    // Three characters of "Serie B" fit, so the box opens with "Ser".
    domanda.lunghezzaMassima = 3;
    whenShown([&](QWidget *box) {
        EXPECT_EQ(box->windowTitle(), domanda.titolo);
        EXPECT_EQ(control<QLabel>(box, "lbl")->text(), domanda.richiesta);
        auto *txt = control<QLineEdit>(box, "txt");
        EXPECT_EQ(txt->text(), QStringLiteral("Ser")) << "the length limit holds for the starting text too";
        EXPECT_EQ(txt->selectedText(), QStringLiteral("Ser"));
        // The edit must have no effect on the answer, because the box is then cancelled.
        QTest::keyClicks(txt, QStringLiteral("x"));
        click(box, "btnAnnulla");
        EXPECT_FALSE(box->isVisible());
    });
    EXPECT_EQ(ChiediNome(smart, ui, nullptr, domanda), std::nullopt);

    // Annulla hidden and an empty text allowed: Esc does nothing, only OK closes.
    DomandaNome soloOk;
    // With no way to cancel, a key that normally closes a dialog must be swallowed, and OK on the
    // empty field returns an empty string.
    soloOk.annullabile = false;
    soloOk.vuotoAmmesso = true;
    whenShown([&](QWidget *box) {
        EXPECT_TRUE(control<QPushButton>(box, "btnAnnulla")->isHidden());
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible());
        click(box, "btnOk");
    });
    EXPECT_EQ(ChiediNome(smart, ui, nullptr, soloOk), std::optional(QString()));

    // Closed by the window command: cancelled.
    whenShown([](QWidget *box) { box->close(); });
    EXPECT_EQ(ChiediNome(smart, ui, nullptr, DomandaNome{}), std::nullopt);
}

// A box a window keeps and shows again (the roll of honour's pairing box, twice in one
// import) must not answer the second time with the first time's OK.
TEST_F(GenericDialogsTest, ABoxShownAgainStartsWithoutAnAnswer)
{
    DomandaNome domanda;
    domanda.testo = QStringLiteral("Prima");
    // The box is built directly and shown without a modal loop, so the test can operate it in
    // plain sequence and needs no queued action.
    frmNome box(smart, ui, domanda);
    box.show();
    click(&box, "btnOk");
    // The second half proves something only if the first OK was really recorded.
    ASSERT_TRUE(box.confermato());
    box.show();
    // Showing the box is enough to clear the earlier answer, before any key or click.
    EXPECT_FALSE(box.confermato());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.confermato());
}

// Each case sets up the question, acts on the box and states the full answer: outcome, row, value
// and list of values. Row -1 with value 0 means that no entry was highlighted.
TEST_F(GenericDialogsTest, SelectionBoxAnswers)
{
    using E = SceltaSelezione;
    const auto clickRow = [](QWidget *box, int row, bool twice) {
        auto *list = box->findChild<QListWidget *>(QStringLiteral("lst"));
        // Item rectangles are in viewport coordinates, and the viewport is also the widget that
        // receives the mouse, so the clicks below go there and not to the list.
        const QPoint on = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, on);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, on);
    };
    struct Case
    {
        const char *name;
        std::function<void(DomandaSelezione &)> ask;
        std::function<void(QWidget *)> answer;
        E::Esito esito;
        int posizione;
        qint32 valore;
        QList<qint32> valori;
    };
    // The entries are Milan 10, Inter 20 and Juve -30. A double click on row 2 thus gives -30, and
    // a preselection by the value 20 gives row 1. "Non Assoc." still reports a highlighted row and
    // its value, but leaves the list of values empty. With several entries allowed, plain clicks
    // add up, and clicking row 2 and then row 0 returns {10, -30}, in list order and not click
    // order.
    const QList<Case> cases = {
        {"a double click answers at once", {}, [&](QWidget *b) { clickRow(b, 2, true); }, E::Scelta, 2, -30, {-30}},
        {"OK on the caller's preselection", [](DomandaSelezione &d) { d.preselezionata = 20; },
         [&](QWidget *b) {
             // A preselected entry counts as chosen, so OK is usable without a click.
             EXPECT_TRUE(control<QPushButton>(b, "btnOk")->isEnabled());
             click(b, "btnOk");
         },
         E::Scelta, 1, 20, {20}},
        {"OK does nothing before an entry is chosen", {},
         [&](QWidget *b) {
             EXPECT_FALSE(control<QPushButton>(b, "btnOk")->isEnabled());
             EXPECT_TRUE(control<QPushButton>(b, "btnNoAssoc")->isHidden());
             // Calls the button directly instead of simulating the mouse; Qt ignores this on a
             // disabled button, so the box must stay up.
             control<QPushButton>(b, "btnOk")->click();
             EXPECT_TRUE(b->isVisible());
             click(b, "btnAnnulla");
         },
         E::Annullata, -1, 0, {}},
        {"Esc cancels", {}, [](QWidget *b) { QTest::keyClick(b, Qt::Key_Escape); }, E::Annullata, -1, 0, {}},
        {"Non Assoc.", [](DomandaSelezione &d) { d.nonAssociare = true; }, [&](QWidget *b) { click(b, "btnNoAssoc"); },
         E::NonAssociare, -1, 0, {}},
        {"Non Assoc. on a highlighted entry", [](DomandaSelezione &d) { d.nonAssociare = true; },
         [&](QWidget *b) {
             clickRow(b, 0, false);
             click(b, "btnNoAssoc");
         },
         E::NonAssociare, 0, 10, {}},
        {"several entries", [](DomandaSelezione &d) { d.piuVoci = true; },
         [&](QWidget *b) {
             clickRow(b, 2, false);
             clickRow(b, 0, false);
             click(b, "btnOk");
         },
         E::Scelta, 0, 10, {10, -30}},
        {"Annulla disabled: only an entry leaves the box", [](DomandaSelezione &d) { d.annulla = DomandaSelezione::Annulla::Disattivato; },
         [&](QWidget *b) {
             EXPECT_FALSE(control<QPushButton>(b, "btnAnnulla")->isEnabled());
             QTest::keyClick(b, Qt::Key_Escape);
             EXPECT_TRUE(b->isVisible());
             clickRow(b, 1, true);
         },
         E::Scelta, 1, 20, {20}},
    };
    for (const Case &c : cases) {
        DomandaSelezione domanda;
        domanda.richiesta = QStringLiteral("Scegli la squadra:");
        domanda.voci = {{QStringLiteral("Milan"), 10}, {QStringLiteral("Inter"), 20}, {QStringLiteral("Juve"), -30}};
        // Cases without a setup hold an empty function, which must not be called.
        if (c.ask)
            c.ask(domanda);
        whenShown(c.answer);
        const SceltaSelezione scelta = Seleziona(smart, ui, nullptr, domanda);
        EXPECT_EQ(scelta.esito, c.esito) << c.name;
        EXPECT_EQ(scelta.posizione, c.posizione) << c.name;
        EXPECT_EQ(scelta.valore, c.valore) << c.name;
        EXPECT_EQ(scelta.valori, c.valori) << c.name;
        EXPECT_FALSE(ui.busy()) << c.name;
    }
}

TEST_F(GenericDialogsTest, SearchBoxRemembersItsTextAndSkipsTheBoxWithCtrl)
{
    // One box object serves all three questions, since the remembered text and option live in it
    // between calls.
    frmCerca box(smart, ui);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Ricerca"));
    EXPECT_EQ(control<QLineEdit>(&box, "txtNome")->maxLength(), 40);

    whenShown([&](QWidget *b) {
        QTest::keyClicks(control<QLineEdit>(b, "txtNome"), QStringLiteral("Tarb"));
        click(b, "btnCerca");
    });
    RispostaCerca r = box.chiedi(false);
    EXPECT_TRUE(r.cerca);
    EXPECT_EQ(r.nome, QStringLiteral("Tarb"));
    // Searching from the start is the choice of a box nobody has changed yet.
    EXPECT_TRUE(r.dallInizio);
    EXPECT_FALSE(ui.busy());

    // Shown again, the last text is there and selected whole, so typing replaces it.
    whenShown([&](QWidget *b) {
        EXPECT_EQ(control<QLineEdit>(b, "txtNome")->selectedText(), QStringLiteral("Tarb"));
        // Changed before cancelling, to see whether the option is reported even without a search.
        control<QRadioButton>(b, "optUltimo")->setChecked(true);
        click(b, "btnAnnulla");
    });
    r = box.chiedi(false);
    // Cancelling refuses the search, but the answer still carries the option as it was left.
    EXPECT_FALSE(r.cerca);
    EXPECT_FALSE(r.dallInizio);

    // Ctrl held: on from the last match with the last name, and no box.
    r = box.chiedi(true);
    // No action was queued for this call, so it must return without waiting for a box.
    EXPECT_TRUE(r.cerca);
    EXPECT_EQ(r.nome, QStringLiteral("Tarb"));
    EXPECT_FALSE(r.dallInizio);
    EXPECT_TRUE(control<QRadioButton>(&box, "optUltimo")->isChecked());
}

TEST_F(GenericDialogsTest, BoxesRememberTheirPlace)
{
    {
        // The inner scope matters: the position is written when the box is destroyed, and the file
        // is read after that.
        frmSelezione box(smart, ui, DomandaSelezione{});
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        box.move(123, 45);
    } // destroying the box saves its placement
    ini::IniFile file(smart.percorsoFile());
    // The stored unit is a fifteenth of a pixel: 123 × 15 = 1845.
    EXPECT_EQ(file.readString(QStringLiteral("**GENERALE**"), QStringLiteral("Selezione.Left")), QStringLiteral("1845"));
    frmSelezione again(smart, ui, DomandaSelezione{});
    // The position is already restored by construction, before the box is shown, and converts back
    // to the same pixels.
    EXPECT_EQ(again.pos(), QPoint(123, 45));
}
