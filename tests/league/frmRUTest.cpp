// The official rule-book edition chooser, driven through its controls.
#include "common/WindowPlacement.h"
#include "league/gui/frmRU.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qvr::test {

class frmRUTest : public ::testing::Test
{
protected:
    QRadioButton *opzione(frmRU &d, int i)
    {
        return d.findChild<QRadioButton *>(QStringLiteral("optRU_") + QString::number(i));
    }
    QLabel *descrizione(frmRU &d, int i) { return d.findChild<QLabel *>(QStringLiteral("lblDesc_") + QString::number(i)); }
    void clic(frmRU &d, const char *nome)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(nome)), Qt::LeftButton);
    }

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
    EXPECT_EQ(opzione(d, 5)->text(), QStringLiteral("Regolamento Ufficiale 2006/2007 && successive"));
    EXPECT_FALSE(descrizione(d, 5)->isHidden());
    clic(d, "btnOk");
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("txtRetval"))->text(), QStringLiteral("True"));
    EXPECT_EQ(d.Regolamento(), 5);
}

TEST_F(frmRUTest, OnlyTheChosenEditionsDescriptionShows)
{
    frmRU d(smart, ui);
    d.show();
    QTest::mouseClick(opzione(d, 0), Qt::LeftButton);
    QTest::mouseClick(opzione(d, 4), Qt::LeftButton);
    for (int i = 0; i < frmRU::kEdizioni; ++i)
        EXPECT_EQ(descrizione(d, i)->isHidden(), i != 4) << i;
    EXPECT_EQ(d.Regolamento(), 4);
}

TEST_F(frmRUTest, CancelAndTheCloseCommandAnswerFalse)
{
    for (const bool chiudi : {false, true}) {
        frmRU d(smart, ui);
        d.show();
        QTest::mouseClick(opzione(d, 2), Qt::LeftButton);
        if (chiudi)
            d.close();
        else
            clic(d, "btnAnnulla");
        EXPECT_EQ(d.txtRetval()->text(), QStringLiteral("False"));
        EXPECT_EQ(d.Regolamento(), 2);
    }
}

TEST_F(frmRUTest, TheShortcutReturnsTheEditionOrNothing)
{
    for (const bool conferma : {true, false}) {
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

} // namespace qvr::test
