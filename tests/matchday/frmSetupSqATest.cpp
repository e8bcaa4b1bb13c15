// The archive settings window driven through its controls.
#include "common/WindowPlacement.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "matchday/gui/frmSetupSqA.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

class frmSetupSqATest : public ::testing::Test
{
protected:
    frmSetupSqATest() : posizioni(stagione.f.folder.path(), [] { return QString(); }) {}

    cArchivioA intestazione()
    {
        // Reads the header anew at each call, so two calls around a window show what it changed.
        cArchivioA a;
        LeggiArchivio(db, a);
        return a;
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
};

TEST_F(frmSetupSqATest, TheSeriesTickedDecideWhetherAndHowItSaves)
{
    const cArchivioA prima = intestazione();
    // No series is refused with a message, one series saves silently, and two series bring a
    // warning but save all the same.
    const struct
    {
        bool a, b, c;
        QStringList messaggi;
        bool salva;
    } casi[] = {
        {false, false, false, {QStringLiteral("Almeno una serie di importazione deve essere specificata.")}, false},
        {false, true, false, {}, true},
        {true, false, true,
         {QStringLiteral("Attenzione: sono state selezionate più Serie da importare in questo Archivio. Effettuare "
                         "questa operazione SOLO se questo è l'unione di due Archivi delle Serie corrispondenti! "
                         "Consultare le istruzioni in caso di dubbi.")},
         true},
    };
    for (const auto &c : casi) {
        stagione.f.ui.clear();
        frmSetupSqA f(db, posizioni, stagione.f.ui);
        f.chkSerieA->setChecked(c.a);
        f.chkSerieB->setChecked(c.b);
        f.chkSerieC->setChecked(c.c);
        QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        EXPECT_EQ(stagione.f.ui.texts(), c.messaggi);
        EXPECT_EQ(f.salvato(), c.salva);
        if (!c.salva) {
            // The window stays open with its level; Annulla still closes it cleanly.
            EXPECT_EQ(db.ProfonditaTransazioni(), 1);
            QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        }
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        const cArchivioA dopo = intestazione();
        // prima is read once, before the loop. It is still right for the refused case because that
        // one comes first; a refusal placed after a saving case would have to read it again.
        EXPECT_EQ(dopo.ImportaA, c.salva ? c.a : prima.ImportaA);
        EXPECT_EQ(dopo.ImportaB, c.salva ? c.b : prima.ImportaB);
        EXPECT_EQ(dopo.ImportaC, c.salva ? c.c : prima.ImportaC);
        // Fields that the window does not offer here must come through a save unchanged.
        EXPECT_EQ(dopo.Versione, prima.Versione);
        EXPECT_EQ(dopo.NumeroQuot1, prima.NumeroQuot1);
    }
}

TEST_F(frmSetupSqATest, NamesAreStoredTrimmedAndABlankOneEmpty)
{
    {
        frmSetupSqA f(db, posizioni, stagione.f.ui);
        EXPECT_EQ(f.txtNomeSpeciale->maxLength(), 40);
        EXPECT_EQ(f.lblAnno->text(), QStringLiteral("2006/2007"));
        f.txtQ[0]->setText(QStringLiteral("  Gazzetta  "));
        f.txtQ[1]->setText(QStringLiteral("   "));
        f.txtNomeSpeciale->setText(QStringLiteral(" Bonus "));
        QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    }
    const cArchivioA a = intestazione();
    EXPECT_EQ(a.NomeQuot1, QStringLiteral("Gazzetta"));
    // A null and an empty QString compare equal, so this accepts either form of an empty name.
    EXPECT_EQ(a.NomeQuot2, QString());
    EXPECT_EQ(a.NomeSpeciale, QStringLiteral("Bonus"));
    frmSetupSqA f(db, posizioni, stagione.f.ui);
    EXPECT_EQ(f.txtQ[1]->text(), QString());
    QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
}

TEST_F(frmSetupSqATest, ASourceNameLongerThanItsFieldIsRefusedAndAnnullaStoresNothing)
{
    const cArchivioA prima = intestazione();
    frmSetupSqA f(db, posizioni, stagione.f.ui);
    // One character over the limit of 40. setText cuts a text to the field's maxLength, so this
    // field must accept 41 for the refusal to be reached.
    f.txtQ[2]->setText(QString(41, u'x'));
    // Turned to the opposite of its present state, so that a wrongly stored change would show in
    // ImportaB.
    f.chkSerieB->setChecked(!f.chkSerieB->isChecked());
    QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_FALSE(f.salvato());
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Il nome di un quotidiano non può superare i 40 caratteri.")});
    // Closing the window after a refused OK must end its transaction level and store nothing, just
    // as its cancel button does.
    f.close();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(intestazione().NomeQuot3, prima.NomeQuot3);
    EXPECT_EQ(intestazione().ImportaB, prima.ImportaB);
}

} // namespace
