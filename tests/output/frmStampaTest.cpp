/*
 * Drives the print and export dialog as its callers and users do. A test writes the kind of
 * printout into txtTipo, shows the dialog, fills its lists and presses a button; the answer comes
 * back as "True" or "False" in txtRetval, and the dialog hides itself. FakePrinter decides which
 * printer is present, while ui records the message boxes and gives the queued answers. The last
 * two tests use QtPrintEngine and real files instead, to follow a PDF from the proposed name to
 * the question before it is replaced.
 */
#include "common/GuidaInLinea.h"
#include "common/WindowPlacement.h"
#include "common/gui/EtichettaAccorciata.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/UpDown.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/PrinterSetup.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace qvr;

namespace {

// A printer set-up without a system dialog: printer is the current one, or none when empty, and
// setupChooses is what the user would pick.
class FakePrinter : public grid::PrinterSetup
{
public:
    std::optional<grid::PrinterIdentity> currentPrinter() const override { return printer; }
    bool runSetupDialog(QWidget *) override
    {
        // An empty choice stands for a cancelled dialog: the answer is false and the current
        // printer stays as it was.
        if (!setupChooses)
            return false;
        printer = setupChooses;
        return true;
    }
    std::optional<grid::PrinterIdentity> printer;
    std::optional<grid::PrinterIdentity> setupChooses;
};

class frmStampaTest : public ::testing::Test
{
protected:
    frmStampaTest() { smart.ImpostaMemorizzaPosizioni(true); }

    // The kind goes in before show, so that the dialog opens with the frame and the file name of
    // that kind.
    std::unique_ptr<frmStampa> open(int kind)
    {
        auto dlg = std::make_unique<frmStampa>(printer, smart, ui);
        dlg->txtTipo->setText(QString::number(kind));
        dlg->show();
        return dlg;
    }

    // A match list entry with its competition.
    static void addMatch(frmStampa &d, const QString &text, int competition)
    {
        // The constructor already puts the item into lstIncR, so no addItem is needed there.
        // lstIncR carries the competition in the item's own data, while lstInc has plain text and
        // finds it at the same row of lstF1. The rows of these lists must therefore stay aligned.
        auto *item = new QListWidgetItem(text, d.lstIncR);
        item->setData(frmStampa::kItemData, competition);
        d.lstInc->addItem(text);
        d.lstF1->addItem(QString::number(competition));
    }

    test::TempDir dir;
    // Built from the path of dir, which therefore has to be declared first.
    SmartDialogs smart{dir.path(), [] { return QString(); }};
    ui::ScriptedUi ui;
    FakePrinter printer;
};

} // namespace

TEST_F(frmStampaTest, WithoutAPrinterOnlyExportsAndSendsCanBeConfirmed)
{
    auto d = open(5);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Stampa / Esporta"));
    EXPECT_EQ(d->lblStamp->text(), QStringLiteral("Nessuna stampante riconosciuta"));
    EXPECT_EQ(d->cmbSel->currentIndex(), 0);
    EXPECT_EQ(d->cmbSel->currentText(), QStringLiteral("Stampa"));
    // Entry 0 prints and needs a printer; entry 5 sends a file and does not. Going back to 0 must
    // disable OK again.
    EXPECT_FALSE(d->btnOk->isEnabled());
    d->cmbSel->setCurrentIndex(5);
    EXPECT_EQ(d->cmbSel->currentText(), QStringLiteral("Invia come file Microsoft Excel(R)"));
    EXPECT_TRUE(d->btnOk->isEnabled());
    d->cmbSel->setCurrentIndex(0);
    EXPECT_FALSE(d->btnOk->isEnabled());
}

// A printer or a file chosen in the set-up dialog makes "Stampa" confirmable at once, and
// Return then confirms the dialog instead of opening the set-up again.
TEST_F(frmStampaTest, APrinterOrFileChosenInTheSetUpEnablesOkAtOnce)
{
    auto d = open(2);
    EXPECT_FALSE(d->btnOk->isEnabled());
    // The second part need not be a device: for a PDF it is the file path, and the label joins the
    // two parts with "su".
    printer.setupChooses = grid::PrinterIdentity{QStringLiteral("PDF"), QStringLiteral("/tmp/classifica.pdf")};
    QTest::mouseClick(d->btnImposta, Qt::LeftButton);
    EXPECT_EQ(d->lblStamp->text(), QStringLiteral("PDF su /tmp/classifica.pdf"));
    EXPECT_TRUE(d->btnOk->isEnabled());
    // The focus is put on the set-up button on purpose of the check: Return pressed there has to
    // confirm the dialog, and a second set-up would leave txtRetval without its "True".
    d->btnImposta->setFocus();
    QTest::keyClick(d->btnImposta, Qt::Key_Return);
    EXPECT_EQ(d->txtRetval->text(), QStringLiteral("True"));
    EXPECT_TRUE(d->isHidden());
}

// A printer set up from elsewhere while the dialog was hidden shows at its next showing.
TEST_F(frmStampaTest, APrinterSetUpMeanwhileShowsWhenTheDialogComesBack)
{
    auto d = open(5);
    d->btnAnnulla->click();
    // Nothing tells the dialog of this change; it has to ask for the current printer again each
    // time it is shown.
    printer.printer = grid::PrinterIdentity{QStringLiteral("Sala"), QStringLiteral("usb")};
    d->show();
    EXPECT_EQ(d->lblStamp->text(), QStringLiteral("Sala su usb"));
    EXPECT_TRUE(d->btnOk->isEnabled());
}

// "Guida" reaches the dialog's page of the help beside the program; with no such page the
// user is told which one is missing.
TEST_F(frmStampaTest, TheHelpButtonOpensTheDialogsHelpPageOrSaysItIsMissing)
{
    // A program folder of the test's own, whose help lacks the page at first.
    QStringList aperte;
    // The second argument replaces the opening of a page, so the test collects paths and no
    // browser starts. The last one is the folder under which help/ is looked for.
    ImpostaServizioGuida(
        nullptr,
        [&aperte](const QString &pagina) {
            aperte << pagina;
            return true;
        },
        dir.path());
    auto d = open(5);
    d->btnHelp->click();
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("La pagina della guida \"10010.htm\" non è presente")))
        << qPrintable(ui.boxes()[0].text);
    EXPECT_TRUE(aperte.isEmpty());

    // With the page in place the same button opens it, and the number of message boxes stays at
    // one.
    const QString pagina = dir.write(QStringLiteral("help/10010.htm"), "<html></html>");
    d->btnHelp->click();
    EXPECT_EQ(aperte, QStringList{pagina});
    EXPECT_EQ(ui.boxes().size(), 1);
    // The service outlives this test, while its function refers to the local list aperte, so it
    // has to be taken out before the list goes.
    ImpostaServizioGuida(nullptr);
}

TEST_F(frmStampaTest, ThePrinterIsShownAndSetUpAgain)
{
    // The blanks around the address must not show in the label, which would otherwise read "su"
    // with a gap.
    printer.printer = grid::PrinterIdentity{QStringLiteral("Ufficio"), QStringLiteral("  ipp://srv/ufficio ")};
    auto d = open(2);
    EXPECT_EQ(d->lblStamp->text(), QStringLiteral("Ufficio su ipp://srv/ufficio"));
    EXPECT_TRUE(d->btnOk->isEnabled());

    d->btnImposta->click(); // cancelled
    EXPECT_EQ(d->lblStamp->text(), QStringLiteral("Ufficio su ipp://srv/ufficio"));
    printer.setupChooses = grid::PrinterIdentity{QStringLiteral("Sala"), QStringLiteral("usb")};
    d->btnImposta->click();
    EXPECT_EQ(d->lblStamp->text(), QStringLiteral("Sala su usb"));
}

TEST_F(frmStampaTest, HtmlOptimisationIsOfferedOnlyWithTheRewriterInTheProgramFolder)
{
    const QString conRiscrittore = dir.file(QStringLiteral("con"));
    QDir().mkpath(conRiscrittore);
    QFile script(conRiscrittore + QStringLiteral("/kostrelin"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(dir.file(QStringLiteral("senza")));
    const struct
    {
        const char *nome;
        // An empty optional means the method is not called at all, which checks the dialog's
        // default apart from the answer for a folder without the program.
        std::optional<QString> cartella; // none: the caller says nothing
        bool offerta;
    } casi[] = {
        {"no program folder said", std::nullopt, false},
        {"a folder without the rewriter", dir.file(QStringLiteral("senza")), false},
        {"the rewriter beside the program", conRiscrittore, true},
    };
    // Each case gets a dialog of its own, so that an offer made in one cannot carry over to the
    // next.
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto d = std::make_unique<frmStampa>(printer, smart, ui);
        if (caso.cartella)
            d->OffriOttimizzazioneHtml(*caso.cartella);
        d->txtTipo->setText(QStringLiteral("2"));
        d->show();
        // Entry 1 is a destination for which the box is enabled, so if it stays hidden there the
        // reason is the missing program and not the destination.
        d->cmbSel->setCurrentIndex(1);
        EXPECT_EQ(d->chkOptimizeHTML->isVisible(), caso.offerta);
        // A hidden box must also be unticked, or the export would ask for a step that was never
        // offered.
        if (!caso.offerta) {
            EXPECT_FALSE(d->chkOptimizeHTML->isChecked());
        }
    }
}

TEST_F(frmStampaTest, DestinationsEnableTheirControls)
{
    // With a printer present OK is enabled for all ten destinations, entry 0 included.
    printer.printer = grid::PrinterIdentity{QStringLiteral("P"), QStringLiteral("lp0")};
    auto d = open(2);
    ASSERT_EQ(d->cmbSel->count(), 10);
    for (int i = 0; i < 10; ++i) {
        d->cmbSel->setCurrentIndex(i);
        const bool print = i == 0;
        EXPECT_EQ(d->chkColore->isEnabled(), print) << i;
        EXPECT_EQ(d->chkPag->isEnabled(), print) << i;
        EXPECT_EQ(d->chkAnte->isEnabled(), print) << i;
        EXPECT_EQ(d->UpDown4->isEnabled(), print) << i;
        EXPECT_EQ(d->lblStamp->isEnabled(), print) << i;
        // The box applies to three destinations, which lie three entries apart.
        EXPECT_EQ(d->chkOptimizeHTML->isEnabled(), i == 1 || i == 4 || i == 7) << i;
        EXPECT_TRUE(d->btnOk->isEnabled()) << i;
    }
    // The page number box follows the first-pages box, and only for printing.
    for (bool ticked : {false, true}) {
        // The tick is set while printing is selected, as the box is disabled elsewhere. Leaving
        // entry 0 disables the number whatever the tick, and coming back brings the tick's effect
        // back: with true the number goes from disabled to enabled.
        d->cmbSel->setCurrentIndex(0);
        d->chkPag->setChecked(ticked);
        d->cmbSel->setCurrentIndex(1);
        EXPECT_FALSE(d->txtNumPag->isEnabled());
        d->cmbSel->setCurrentIndex(0);
        EXPECT_EQ(d->txtNumPag->isEnabled(), ticked);
    }
}

TEST_F(frmStampaTest, CopiesStayBetweenOneAndNinetyNineAndPagesTakeDigitsOnly)
{
    auto d = open(6);
    EXPECT_EQ(d->txtCopie->text(), QStringLiteral("1"));
    d->UpDown4->btnDown()->click();
    EXPECT_EQ(d->txtCopie->text(), QStringLiteral("1"));
    // From 1 it takes 98 clicks to reach 99, so 22 of the 120 come on top. The single step down to
    // 98 afterwards shows that these were not counted behind the displayed value.
    for (int i = 0; i < 120; ++i)
        d->UpDown4->btnUp()->click();
    EXPECT_EQ(d->txtCopie->text(), QStringLiteral("99"));
    d->UpDown4->btnDown()->click();
    EXPECT_EQ(d->txtCopie->text(), QStringLiteral("98"));

    d->chkPag->setChecked(true);
    d->txtNumPag->clear();
    // The keys arrive one by one and each is accepted or refused by itself, so "1a-2,3" leaves
    // "123".
    QTest::keyClicks(d->txtNumPag, QStringLiteral("1a-2,3"));
    EXPECT_EQ(d->txtNumPag->text(), QStringLiteral("123"));
}

TEST_F(frmStampaTest, TheKindShowsItsOwnFrame)
{
    auto d = open(3);
    // The kinds change while the dialog is visible, and each change must hide the previous frame.
    // -1 matches no frame, so all of them are hidden.
    for (int kind : {0, 4, 10, 11, 12, -1}) {
        d->txtTipo->setText(QString::number(kind));
        for (int k = 0; k < frmStampa::kTipi; ++k)
            EXPECT_EQ(d->frame[size_t(k)]->isVisible(), k == kind) << kind << " frame " << k;
    }
    // In the title of a group box a single "&" would mark a shortcut letter; doubled, it is shown
    // as one.
    EXPECT_EQ(d->frame[10]->title(), QStringLiteral("Top && Flop"));
    EXPECT_EQ(d->lbl3434->text(), QStringLiteral("Nessuna opzione di stampa per la Top & Flop"));
}

TEST_F(frmStampaTest, ACompetitionChoiceSelectsItsMatchesAndOkWantsOne)
{
    printer.printer = grid::PrinterIdentity{QStringLiteral("P"), QStringLiteral("lp0")};
    auto d = open(4);
    addMatch(*d, QStringLiteral("Rossi - Verdi"), 12);
    addMatch(*d, QStringLiteral("Neri - Bianchi"), 15);
    addMatch(*d, QStringLiteral("Gialli - Blu"), 12);
    // The number in the item data links a competition to its matches: 12 has rows 0 and 2, while
    // 99 has none.
    d->cmbComp->addItem(QStringLiteral("Campionato"), 12);
    d->cmbComp->addItem(QStringLiteral("Coppa"), 99);
    // Choosing all matches selects every row and locks the list, so the selection cannot drift
    // from the option.
    d->optTuttiRis->setChecked(true);
    EXPECT_EQ(d->lstIncR->selectedItems().size(), 3);
    EXPECT_FALSE(d->lstIncR->isEnabled());

    d->cmbComp->setCurrentIndex(0);
    // The choice also moves the option from all matches to this competition, which unlocks the
    // list.
    emit d->cmbComp->activated(0);
    EXPECT_TRUE(d->optSoloComp->isChecked());
    EXPECT_TRUE(d->lstIncR->isEnabled());
    EXPECT_TRUE(d->lstIncR->item(0)->isSelected());
    EXPECT_FALSE(d->lstIncR->item(1)->isSelected());
    EXPECT_TRUE(d->lstIncR->item(2)->isSelected());

    // A competition with none of the listed matches: nothing stays selected, OK warns.
    emit d->cmbComp->activated(1);
    EXPECT_TRUE(d->lstIncR->selectedItems().isEmpty());
    // A refused OK must leave no trace: one warning, the dialog still open, no "True" in the
    // answer and the normal pointer.
    d->btnOk->click();
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].text, QStringLiteral("Seleziona almeno un incontro da stampare."));
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("Quorvane 2006 - Vantor Edition"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_NE(d->txtRetval->text(), QStringLiteral("True"));
    EXPECT_FALSE(ui.busy());

    // One row picked by hand is enough, even though it belongs to competition 15 and not to the
    // one chosen in the combo.
    d->lstIncR->item(1)->setSelected(true);
    d->btnOk->click();
    EXPECT_EQ(d->txtRetval->text(), QStringLiteral("True"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(ui.busy()); // left for the caller's work
}

TEST_F(frmStampaTest, LineUpMatchesFollowTheirCompetitionAndAllNeedNoCount)
{
    printer.printer = grid::PrinterIdentity{QStringLiteral("P"), QStringLiteral("lp0")};
    // Kind 3 works on lstInc, whose rows find their competition through lstF1, unlike the results
    // list of kind 4.
    auto d = open(3);
    addMatch(*d, QStringLiteral("Rossi - Verdi"), 12);
    addMatch(*d, QStringLiteral("Neri - Bianchi"), 15);
    d->cmbCompF->addItem(QStringLiteral("Coppa"), 15);
    // The first entry added to an empty combo is already current, so only the signal is missing.
    emit d->cmbCompF->activated(0);
    EXPECT_TRUE(d->optSoloCompF->isChecked());
    EXPECT_FALSE(d->lstInc->item(0)->isSelected());
    EXPECT_TRUE(d->lstInc->item(1)->isSelected());

    d->optSoloIncontri->setChecked(true);
    // An option for single matches with nothing selected is refused with a warning, as for the
    // results.
    d->lstInc->clearSelection();
    d->btnOk->click();
    EXPECT_EQ(ui.boxes().size(), 1);

    // This option selects both rows by itself, so OK goes through and the number of warnings does
    // not grow.
    d->optTuttiInc->setChecked(true);
    EXPECT_EQ(d->lstInc->selectedItems().size(), 2);
    d->btnOk->click();
    EXPECT_EQ(d->txtRetval->text(), QStringLiteral("True"));
    EXPECT_EQ(ui.boxes().size(), 1);
}

TEST_F(frmStampaTest, OtherKindsPassAndCancelAnswersFalse)
{
    printer.printer = grid::PrinterIdentity{QStringLiteral("P"), QStringLiteral("lp0")};
    auto d = open(6);
    d->optSoloRis->setChecked(true); // a results choice does not count for another kind
    d->btnOk->click();
    EXPECT_EQ(d->txtRetval->text(), QStringLiteral("True"));
    d->show();
    // The earlier "True" is still in txtRetval at this point; cancelling has to overwrite it, or
    // the caller would print.
    d->btnAnnulla->click();
    EXPECT_EQ(d->txtRetval->text(), QStringLiteral("False"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(ui.boxes().isEmpty());

    // Choosing a division selects its option only when the league has divisions.
    d->txtTipo->setText(QStringLiteral("1"));
    d->cmbDivRose->addItem(QStringLiteral("Nord"), 3);
    emit d->cmbDivRose->activated(0);
    EXPECT_FALSE(d->optDivRose->isChecked());
    d->optDivRose->setEnabled(true);
    emit d->cmbDivRose->activated(0);
    EXPECT_TRUE(d->optDivRose->isChecked());
}

// A machine without printers: the dialog offers at once a PDF file in the data folder named
// after the printout, OK confirms it and the printout lands there, which is said; a path of
// 200 characters is shortened in the middle, whole in the tooltip, and the dialog stays inside
// a 1280x800 screen. The printer set-up offers the same file in its output file, not a bare
// folder.
TEST_F(frmStampaTest, WithoutPrintersThePdfFileIsOfferedAndWritten)
{
    // The PDF file is proposed in place of a printer, so the expected texts hold only where the
    // system has none.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QString cartella = dir.path() + QStringLiteral("/Documenti/Quorvane/");
    // Each turn adds 14 characters until there are at least 190; with the 14 of "Classifica.pdf"
    // the path reaches at least 204.
    while (cartella.size() < 190)
        cartella += QStringLiteral("cartella-dati/");
    const QString pdf = cartella + QStringLiteral("Classifica.pdf");
    ASSERT_GE(pdf.size(), 200);
    ASSERT_TRUE(QDir().mkpath(cartella));
    grid::QtPrintEngine sistema;
    // Only the folder of this proposal is kept: the dialog puts in the name for the kind,
    // Classifica.pdf for 5 and Calendario.pdf for 2.
    sistema.setProposedPdf(cartella + QStringLiteral("Stampa.pdf"));

    frmStampa d(sistema, smart, ui);
    d.txtTipo->setText(QStringLiteral("5"));
    d.show();
    EXPECT_EQ(d.cmbSel->currentText(), QStringLiteral("Stampa"));
    EXPECT_EQ(d.lblStamp->text(), QStringLiteral("PDF su ") + pdf);
    EXPECT_EQ(d.lblStamp->toolTip(), QStringLiteral("PDF su ") + pdf);
    // text() still returns the whole path, and testoMostrato returns what is drawn. The character
    // 0x2026 is the ellipsis in the middle, with the start of the text and the file name kept
    // around it.
    const QString mostrato = d.lblStamp->testoMostrato();
    EXPECT_LT(mostrato.size(), 80) << qPrintable(mostrato);
    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("PDF su "))) << qPrintable(mostrato);
    EXPECT_TRUE(mostrato.endsWith(QStringLiteral("Classifica.pdf"))) << qPrintable(mostrato);
    EXPECT_TRUE(mostrato.contains(QChar(0x2026))) << qPrintable(mostrato);
    EXPECT_LE(d.frameGeometry().width(), 1280);
    EXPECT_LE(d.frameGeometry().height(), 800);
    EXPECT_TRUE(d.btnOk->isVisible());
    EXPECT_TRUE(d.btnOk->isEnabled());

    // The system's set-up dialog, cancelled: its output file was the printout's.
    QString fileOfferto;
    // The set-up dialog blocks the click that opens it, so this is queued first and runs inside
    // the dialog's event loop. It reads the output file and cancels; if the dialog or its field is
    // not found, fileOfferto stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialogo = qobject_cast<QPrintDialog *>(w); dialogo && dialogo->isVisible()) {
                if (auto *file = dialogo->findChild<QLineEdit *>(QStringLiteral("filename")))
                    fileOfferto = file->text();
                dialogo->reject();
            }
    });
    d.btnImposta->click();
    EXPECT_EQ(fileOfferto, pdf);
    EXPECT_EQ(d.lblStamp->text(), QStringLiteral("PDF su ") + pdf) << "nothing chosen";
    // Another kind's printout goes into a file of its own name.
    d.hide();
    // The kind is changed while the dialog is hidden, and the proposed name follows at the next
    // showing.
    d.txtTipo->setText(QStringLiteral("2"));
    d.show();
    EXPECT_EQ(d.lblStamp->text(), QStringLiteral("PDF su ") + cartella + QStringLiteral("Calendario.pdf"));
    d.hide();
    // Back to the first kind, so that the printout below goes to the file named in pdf.
    d.txtTipo->setText(QStringLiteral("5"));
    d.show();

    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    ASSERT_EQ(d.txtRetval->text(), QStringLiteral("True"));
    grid::Grid foglio;
    foglio.setMaxCols(2);
    foglio.setMaxRows(1);
    foglio.SetText(1, 1, QStringLiteral("Classifica"));
    // The caller's side: the choices are read from the confirmed dialog and the sheet goes to the
    // engine that holds the file, with the message naming it afterwards.
    output::StampaDaDialogo(foglio, d, sistema, {QStringLiteral("/fi0 - Classifica"), QStringLiteral(" - Classifica")},
                            {}, ui);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("La stampa è stata salvata nel file \"%1\".").arg(pdf)});
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// OK on "Stampa" into a file that is there asks before the printout replaces it, and a No
// keeps the dialog open; right after the printer set-up took the file, whose own dialog asked
// before it took one that is there, OK asks no more, and shown again for the next printout it
// asks. An export asks nothing of the printer's file.
TEST_F(frmStampaTest, APrintoutIntoAFileThereAlreadyAsksBeforeReplacingIt)
{
    // What the file contains does not matter here; that it exists is what brings up the question.
    const QString file = dir.write(QStringLiteral("Rose.pdf"), "%PDF la stampa di prima");
    grid::QtPrintEngine sistema;
    sistema.setPdfOutput(file);
    const QString domanda = QStringLiteral("Esiste già il file \"%1\". Desideri sovrascriverlo con questa stampa?\n\n"
                                           "Per conservarlo rispondi No e scegli un altro file con \"Imposta...\".")
                                .arg(file);
    frmStampa d(sistema, smart, ui);
    d.txtTipo->setText(QStringLiteral("1"));
    d.show();
    // The answer has to be queued before the click, because the question is asked and answered
    // while click() is still running.
    ui.queueAnswer(ui::Answer::No);
    d.btnOk->click();
    EXPECT_EQ(ui.texts(), QStringList{domanda});
    ASSERT_FALSE(ui.boxes().isEmpty());
    EXPECT_EQ(ui.boxes().front().buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.txtRetval->text(), QStringLiteral("True"));

    // The set-up confirmed on the file it offers, and its question about it answered Yes.
    QStringList domandeImpostazione;
    bool confermata = false;
    // The set-up brings up two dialogs one after the other, the second over the first, so a
    // repeating timer looks at the open windows instead of a single queued call.
    QTimer utente;
    utente.setInterval(20);
    QObject::connect(&utente, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            // Looked for among all windows on each tick; once answered, the handler returns, since
            // the click may have closed windows that are still in the list.
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->button(QMessageBox::Yes)) {
                domandeImpostazione << box->text();
                box->button(QMessageBox::Yes)->click();
                return;
            }
            // The print dialog stays visible behind its question, so the flag keeps later ticks
            // from pressing OK a second time.
            if (auto *impostazione = qobject_cast<QPrintDialog *>(w); impostazione && !confermata) {
                confermata = true;
                auto *pulsanti = impostazione->findChild<QDialogButtonBox *>();
                // The click is queued so that this handler can return first. A direct one would
                // wait inside it for the question to be answered, while the timer that answers it
                // is still busy here.
                if (pulsanti && pulsanti->button(QDialogButtonBox::Ok))
                    QMetaObject::invokeMethod(pulsanti->button(QDialogButtonBox::Ok), &QPushButton::click,
                                              Qt::QueuedConnection);
                return;
            }
        }
    });
    utente.start();
    d.btnImposta->click();
    utente.stop();
    EXPECT_EQ(domandeImpostazione.size(), 1) << qPrintable(domandeImpostazione.join(u'|'));
    d.btnOk->click();
    // The list still holds just the question from the first OK, so the Yes given in the set-up
    // counted for this confirmation.
    EXPECT_EQ(ui.texts(), QStringList{domanda}) << "asked again after the set-up";
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.txtRetval->text(), QStringLiteral("True"));

    ui.clear();
    // Showing the dialog again ends that permission: the same file is asked about once more, and a
    // Yes lets OK through.
    d.show();
    ui.queueAnswer(ui::Answer::Yes);
    d.btnOk->click();
    EXPECT_EQ(ui.texts(), QStringList{domanda});
    EXPECT_EQ(d.txtRetval->text(), QStringLiteral("True"));

    ui.clear();
    d.show();
    // The printer's file is still there, but an export does not write to it, so no question
    // appears.
    d.cmbSel->setCurrentIndex(1);
    d.btnOk->click();
    EXPECT_EQ(ui.texts(), QStringList());
    EXPECT_EQ(d.txtRetval->text(), QStringLiteral("True"));
}
