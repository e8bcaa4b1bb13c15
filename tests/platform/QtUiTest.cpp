// The Qt ui service's boxes, choosers and windows as a person sees them: a name typed with angle
// brackets keeps them, and in the middle of a longer command they wait for the answer under the
// normal pointer, with the hourglass back once it is given.
#include "platform/ui/gui/QtUi.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace qvr;

namespace {

// Reads the top of Qt's application-wide stack of override cursors. No override and an override
// set to the arrow both give ArrowCursor, so this alone cannot tell an empty stack from one
// covered by an arrow.
Qt::CursorShape puntatore()
{
    const QCursor *c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Closes the next modal window as soon as it is up, noting the pointer the program showed on it.
class ChiudiAllaComparsa
{
public:
    ChiudiAllaComparsa()
    {
        m_timer.setInterval(10);
        // The call under test blocks in its own event loop, so the timer has to act from inside it
        // while the window is up. A tick that finds no modal dialog just returns and the next one,
        // 10 ms later, looks again, so a window slow to appear is still caught.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            m_timer.stop();
            // Read before reject(), because closing the window may bring the earlier pointer back.
            visto = puntatore();
            dialogo->reject();
        });
        m_timer.start();
    }
    // Stays empty if no dialog was seen, so the comparison with an arrow then fails instead of
    // passing by default.
    std::optional<Qt::CursorShape> visto;

private:
    QTimer m_timer;
};

} // namespace

TEST(QtUi, ABoxShowsItsTextAsTypedMarkupIncluded)
{
    ui::QtUi servizio;
    QString mostrato;
    // Starts at a value the test does not expect, so the check for PlainText cannot pass unless
    // the lambda below ran.
    Qt::TextFormat formato = Qt::AutoText;
    // Queued before message() blocks, then run by the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *etichetta = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(etichetta, nullptr);
        mostrato = etichetta->text();
        formato = etichetta->textFormat();
        box->button(QMessageBox::No)->click();
    });
    const QString testo = QStringLiteral("Sei sicuro di voler eliminare la Competizione <b>Coppa</b> <P>?");
    EXPECT_EQ(servizio.message({testo, QStringLiteral("Albo d'Oro"), ui::Buttons::YesNo, ui::Icon::Question}), ui::Answer::No);
    EXPECT_EQ(mostrato, testo);
    // Read as markup the brackets and "Coppa"'s boldness would be the box's, not the user's.
    EXPECT_EQ(formato, Qt::PlainText);
}

TEST(QtUi, BoxesAndChoosersShowTheNormalPointerAndTheHourglassComesBack)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ui::QtUi &)> chiedi;
    };
    const Caso casi[] = {
        {"message", [](ui::QtUi &ui) { ui.information(QStringLiteral("Fatto.")); }},
        {"input", [](ui::QtUi &ui) { ui.input(QStringLiteral("Nome:"), QStringLiteral("Titolo"), {}); }},
        {"inputPassword", [](ui::QtUi &ui) { ui.inputPassword(QStringLiteral("Password:"), QStringLiteral("Titolo")); }},
        {"chooseOpenFile", [](ui::QtUi &ui) { ui.chooseOpenFile(QStringLiteral("Apri"), {}, {}); }},
        {"chooseSaveFile", [](ui::QtUi &ui) { ui.chooseSaveFile(QStringLiteral("Salva"), {}, {}); }},
        {"chooseFolder", [](ui::QtUi &ui) { ui.chooseFolder(QStringLiteral("Cartella"), {}); }},
    };
    for (const Caso &caso : casi) {
        // With true the pointer must go hourglass, arrow, hourglass; with false it must be an
        // arrow both during and after, so a box may not leave behind an hourglass that was not
        // there before.
        for (const bool inAttesa : {true, false}) {
            ui::QtUi ui;
            ui.setBusy(inAttesa);
            ChiudiAllaComparsa chiudi;
            caso.chiedi(ui);
            EXPECT_EQ(chiudi.visto, std::optional(Qt::ArrowCursor)) << caso.nome;
            // busy() is the service's own account and puntatore() is what Qt shows; both are
            // checked, since one could be restored without the other.
            EXPECT_EQ(ui.busy(), inAttesa) << caso.nome;
            EXPECT_EQ(puntatore(), inAttesa ? Qt::WaitCursor : Qt::ArrowCursor) << caso.nome;
            ui.setBusy(false);
        }
    }
}

TEST(QtUi, AWindowOpensWithTheNormalPointerAndTheOneBelowComesBackWhenItCloses)
{
    // What happens inside the open window. A busy state turned on there and left on passes to the
    // caller (false before, true after), while turning it off there does not clear the caller's
    // own (true before, true after).
    enum class Dentro { Niente, PulsanteLasciaLaClessidra, LavoroNellaFinestra, FrecciaAllApertura, AltraFinestra };
    struct Caso
    {
        const char *nome;
        bool primaInAttesa;
        Dentro dentro;
        bool dopoInAttesa;
    };
    const Caso casi[] = {
        {"aperta dal comando al lavoro", true, Dentro::Niente, true},
        {"aperta senza clessidra", false, Dentro::Niente, false},
        {"il pulsante la lascia al chiamante", false, Dentro::PulsanteLasciaLaClessidra, true},
        {"un lavoro della finestra", true, Dentro::LavoroNellaFinestra, true},
        {"la finestra mette la freccia all'apertura", true, Dentro::FrecciaAllApertura, true},
        {"una finestra sopra l'altra", true, Dentro::AltraFinestra, true},
    };
    for (const Caso &caso : casi) {
        ui::QtUi ui;
        ui.setBusy(caso.primaInAttesa);
        QDialog finestra;
        std::optional<Qt::CursorShape> allApertura, duranteIlLavoro, sopraAllAltra, tornataDallAltra;
        QTimer::singleShot(0, &finestra, [&] {
            allApertura = puntatore();
            switch (caso.dentro) {
            case Dentro::Niente:
                break;
            case Dentro::PulsanteLasciaLaClessidra:
                ui.setBusy(true);
                break;
            case Dentro::LavoroNellaFinestra:
                ui.setBusy(true);
                duranteIlLavoro = puntatore();
                ui.setBusy(false);
                break;
            case Dentro::FrecciaAllApertura:
                ui.setBusy(false);
                break;
            case Dentro::AltraFinestra: {
                // The first window turns its hourglass on so that the second has something to
                // cover: the pointer goes hourglass, arrow over altra, then hourglass again once
                // altra.exec() returns, all within this one timer call.
                ui.setBusy(true);
                QDialog altra(&finestra);
                QTimer::singleShot(0, &altra, [&] {
                    sopraAllAltra = puntatore();
                    altra.reject();
                });
                altra.exec();
                tornataDallAltra = puntatore();
                ui.setBusy(false);
                break;
            }
            }
            finestra.reject();
        });
        finestra.exec();
        EXPECT_EQ(allApertura, std::optional(Qt::ArrowCursor)) << caso.nome;
        if (caso.dentro == Dentro::LavoroNellaFinestra) {
            EXPECT_EQ(duranteIlLavoro, std::optional(Qt::WaitCursor)) << caso.nome;
        }
        if (caso.dentro == Dentro::AltraFinestra) {
            EXPECT_EQ(sopraAllAltra, std::optional(Qt::ArrowCursor)) << caso.nome;
            EXPECT_EQ(tornataDallAltra, std::optional(Qt::WaitCursor)) << caso.nome;
        }
        EXPECT_EQ(ui.busy(), caso.dopoInAttesa) << caso.nome;
        EXPECT_EQ(puntatore(), caso.dopoInAttesa ? Qt::WaitCursor : Qt::ArrowCursor) << caso.nome;
        ui.setBusy(false);
    }
    // An arrow left on the override stack would pass the checks above; a null cursor shows that
    // the stack is really empty.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
