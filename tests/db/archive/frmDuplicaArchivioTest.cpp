// The archive duplication dialog: the season arrows, the refusal of a copy identical to the
// original, and the answer it leaves for the caller.
#include "common/WindowPlacement.h"
#include "db/archive/ArchiveDuplication.h"
#include "db/archive/gui/frmDuplicaArchivio.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Drives the duplication dialog through its widgets and checks what it shows and what it hands
// back. Most tests fill the fields with apri(), which shows the dialog without blocking, then
// type, step the year or click, and look at confermato(). The last test goes through mostra(),
// which takes the starting values and returns the answer in the same structure. Message boxes go
// to the scripted ui, which records them for the checks.
class DuplicaArchivioDialog : public ::testing::Test
{
protected:
    // The dialog as DuplicaArchivio fills it, shown without waiting.
    void apri(frmDuplicaArchivio &box)
    {
        box.lblNomeSorg->setText(QStringLiteral("Duplicato"));
        box.lblAnnoSorg->setText(QStringLiteral("2006/2007"));
        box.txtAnno->setText(QStringLiteral("2006/2007"));
        // The plain starting year; txtAnno holds the same season written as a pair of years. The
        // arrows must move both.
        box.txtAnnoCorrenteTxt->setText(QStringLiteral("2006"));
        box.show();
    }

    TempDir dir;
    SmartDialogs smart{dir.path(), [] { return QString(); }};
    ui::ScriptedUi ui;
};

} // namespace

TEST_F(DuplicaArchivioDialog, ACopyIdenticalToTheOriginalIsRefused)
{
    frmDuplicaArchivio box(smart, ui);
    apri(box);
    // Only the label was set by apri(), so the dialog itself proposes the original's name for the
    // copy.
    EXPECT_EQ(box.findChild<QLineEdit *>(QStringLiteral("txtNomeArchivio"))->text(), QStringLiteral("Duplicato"));
    // Case and trailing blanks do not make a different name, and the season is unchanged, so this
    // still counts as identical.
    box.txtNomeArchivio->setText(QStringLiteral("duplicato "));
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_TRUE(box.isVisible());
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].text, QStringLiteral("I dati coincidono, cambiare l'anno dell'archivio e/o il nome."));
    EXPECT_FALSE(box.confermato());

    // The year box shows the copy's season beside its arrows, whole.
    EXPECT_EQ(box.UpDown1->text(), QStringLiteral("2006/2007"));
    // The style works out the edit field left over beside the arrows, and its width is compared
    // with that of the text in the box's own font.
    QStyleOptionSpinBox opzioni;
    opzioni.initFrom(box.UpDown1);
    opzioni.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    const QRect campo = box.UpDown1->style()->subControlRect(QStyle::CC_SpinBox, &opzioni, QStyle::SC_SpinBoxEditField, box.UpDown1);
    EXPECT_GE(campo.width(), box.UpDown1->fontMetrics().horizontalAdvance(QStringLiteral("2006/2007")));
    // Another year makes it a different archive.
    box.UpDown1->stepBy(1);
    EXPECT_EQ(box.txtAnnoCorrenteTxt->text(), QStringLiteral("2007"));
    EXPECT_EQ(box.txtAnno->text(), QStringLiteral("2007/2008"));
    EXPECT_EQ(box.UpDown1->text(), QStringLiteral("2007/2008"));
    // The name is still "duplicato ", so the new season alone makes the copy acceptable.
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(box.confermato());
}

TEST_F(DuplicaArchivioDialog, TheDownArrowStopsBelowZeroAndQuotesCannotBeTyped)
{
    frmDuplicaArchivio box(smart, ui);
    apri(box);
    box.txtAnnoCorrenteTxt->setText(QStringLiteral("0"));
    // The first step goes from 0 to -1, and the second finds the lower limit and changes nothing.
    box.UpDown1->stepBy(-1);
    EXPECT_EQ(box.txtAnnoCorrenteTxt->text(), QStringLiteral("-1"));
    box.UpDown1->stepBy(-1);
    EXPECT_EQ(box.txtAnnoCorrenteTxt->text(), QStringLiteral("-1"));

    box.txtNomeArchivio->clear();
    // Key clicks go through the input filter of the box, which setText() would bypass. The quote
    // and the ampersand are dropped.
    QTest::keyClicks(box.txtNomeArchivio, QStringLiteral("A\"&B"));
    EXPECT_EQ(box.txtNomeArchivio->text(), QStringLiteral("AB"));
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    EXPECT_FALSE(box.confermato());
}

TEST_F(DuplicaArchivioDialog, TheCallerGetsTheAnswerBackAndTheLastNameStays)
{
    frmDuplicaArchivio box(smart, ui);
    DatiDuplicaArchivio dati;
    dati.txtAnnoCorrenteTxt = QStringLiteral("2006");
    dati.lblNomeSorg = QStringLiteral("Standard");
    dati.lblAnnoSorg = dati.txtAnno = QStringLiteral("2006/2007");
    // mostra() does not return until the dialog closes, so the click is queued beforehand and runs
    // in its event loop.
    QTimer::singleShot(0, &box, [&] {
        box.txtNomeArchivio->setText(QStringLiteral("Copia"));
        QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    box.mostra(dati);
    EXPECT_TRUE(dati.confermato);
    EXPECT_EQ(dati.txtNomeArchivio, QStringLiteral("Copia"));
    // The same season is accepted here because "Copia" differs from "Standard".
    EXPECT_EQ(dati.txtAnnoCorrenteTxt, QStringLiteral("2006"));

    QTimer::singleShot(0, &box, [&] { QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton); });
    box.mostra(dati);
    // The structure still held true from the first round, so a cancel has to reset it; the name is
    // left as it was.
    EXPECT_FALSE(dati.confermato);
    EXPECT_EQ(dati.txtNomeArchivio, QStringLiteral("Copia"));
}

} // namespace qvr::test
