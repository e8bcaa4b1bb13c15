#include "common/WindowPlacement.h"
#include "common/gui/frmCerca.h"
#include "common/gui/frmNome.h"
#include "common/gui/frmSelezione.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

class GenericDialogsTest : public ::testing::Test
{
protected:
    GenericDialogsTest() { smart.ImpostaMemorizzaPosizioni(true); }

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

    test::TempDir dir;
    SmartDialogs smart{dir.path(), [] { return QString(); }};
    ui::ScriptedUi ui;
};

} // namespace

TEST_F(GenericDialogsTest, NameBoxRefusesAnEmptyTextUnlessAllowed)
{
    struct Case { const char *typed; bool emptyAllowed; bool accepted; const char *text; };
    const Case cases[] = {
        {"Real Amici", false, true, "Real Amici"},
        {"   ", false, false, "   "},
        {"", true, true, ""},
        {"a\"b&c d", false, true, "abc d"}, // a typed double quote or "&" never arrives
    };
    for (const Case &c : cases) {
        ui.clear();
        frmNome box(smart, ui);
        box.chkNoMIn0()->setChecked(c.emptyAllowed);
        box.show();
        // The layout fixes the size: the design width comes from the text field.
        EXPECT_GE(box.width(), 340);
        QTest::keyClicks(control<QLineEdit>(&box, "txt"), QString::fromUtf8(c.typed));
        click(&box, "btnOk");
        EXPECT_EQ(control<QLineEdit>(&box, "txt")->text(), QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(box.isVisible(), !c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(box.txtRetval()->text(), QStringLiteral("True"));
            EXPECT_TRUE(ui.busy()); // left on for the caller's own work
            EXPECT_TRUE(ui.boxes().isEmpty());
        } else {
            ASSERT_EQ(ui.boxes().size(), 1);
            EXPECT_EQ(ui.boxes()[0].text, QStringLiteral("Il testo deve essere definito."));
            EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
            EXPECT_EQ(box.txtRetval()->text(), QString());
        }
    }
}

TEST_F(GenericDialogsTest, NameBoxCancelAndConfirmOnly)
{
    {
        frmNome box(smart, ui);
        box.show();
        QTest::keyClicks(box.txt(), QStringLiteral("x"));
        click(&box, "btnAnnulla");
        EXPECT_EQ(box.txtRetval()->text(), QStringLiteral("False"));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.txt()->text(), QStringLiteral("x")); // hidden, not destroyed
    }
    {
        // Annulla hidden and an empty text allowed: Esc does nothing, only OK closes.
        frmNome box(smart, ui);
        box.btnAnnulla()->hide();
        box.chkNoMIn0()->setChecked(true);
        box.show();
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        click(&box, "btnOk");
        EXPECT_EQ(box.txtRetval()->text(), QStringLiteral("True"));
    }
    {
        // Closed by the window command: cancelled.
        frmNome box(smart, ui);
        box.show();
        box.close();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.txtRetval()->text(), QStringLiteral("False"));
    }
}

TEST_F(GenericDialogsTest, SelectionBoxAnswers)
{
    auto makeBox = [this] {
        auto box = std::make_unique<frmSelezione>(smart, ui);
        box->aggiungiVoce(QStringLiteral("Milan"), 10);
        box->aggiungiVoce(QStringLiteral("Inter"), 20);
        box->aggiungiVoce(QStringLiteral("Juve"), -30);
        box->txtItemData()->setText(QStringLiteral("untouched"));
        box->show();
        return box;
    };

    auto box = makeBox();
    EXPECT_FALSE(box->btnOk()->isEnabled());
    EXPECT_TRUE(box->btnNoAssoc()->isHidden());
    QListWidget *list = control<QListWidget>(box.get(), "lst");
    const QPoint onJuve = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onJuve);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onJuve);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->txtSelected()->text(), QStringLiteral("2"));
    EXPECT_EQ(box->txtItemData()->text(), QStringLiteral("-30"));
    EXPECT_TRUE(ui.busy());

    box = makeBox();
    box->lst()->setCurrentRow(1); // the caller's preselection
    EXPECT_TRUE(box->btnOk()->isEnabled());
    click(box.get(), "btnOk");
    EXPECT_EQ(box->txtSelected()->text(), QStringLiteral("1"));
    EXPECT_EQ(box->txtItemData()->text(), QStringLiteral("20"));

    box = makeBox();
    click(box.get(), "btnAnnulla");
    EXPECT_EQ(box->txtSelected()->text(), QStringLiteral("-1"));
    EXPECT_EQ(box->txtItemData()->text(), QStringLiteral("untouched"));

    box = makeBox();
    box->btnNoAssoc()->show();
    click(box.get(), "btnNoAssoc");
    EXPECT_EQ(box->txtSelected()->text(), QStringLiteral("-2"));

    box = makeBox();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_EQ(box->txtSelected()->text(), QStringLiteral("-1"));
    EXPECT_EQ(box->txtItemData()->text(), QStringLiteral("untouched"));
}

TEST_F(GenericDialogsTest, SearchBoxRunsModallyAndRemembersItsText)
{
    frmCerca box(smart, ui);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Ricerca"));
    EXPECT_EQ(box.txtNome()->maxLength(), 40);
    EXPECT_TRUE(box.optInizio()->isChecked());

    QTimer::singleShot(0, &box, [&] {
        QTest::keyClicks(box.txtNome(), QStringLiteral("Tarb"));
        click(&box, "btnCerca");
    });
    box.exec();
    EXPECT_EQ(box.txtRetVal()->text(), QStringLiteral("True"));

    // Shown again, the last text is there and selected whole, so typing replaces it.
    QTimer::singleShot(0, &box, [&] {
        EXPECT_EQ(box.txtNome()->selectedText(), QStringLiteral("Tarb"));
        control<QRadioButton>(&box, "optUltimo")->setChecked(true);
        click(&box, "btnAnnulla");
    });
    box.exec();
    EXPECT_EQ(box.txtRetVal()->text(), QStringLiteral("False"));
    EXPECT_TRUE(box.optUltimo()->isChecked());
}

TEST_F(GenericDialogsTest, BoxesRememberTheirPlace)
{
    {
        frmSelezione box(smart, ui);
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        box.move(123, 45);
    } // destroying the box saves its placement
    ini::IniFile file(smart.percorsoFile());
    EXPECT_EQ(file.readString(QStringLiteral("**GENERALE**"), QStringLiteral("Selezione.Left")), QStringLiteral("1845"));
    frmSelezione again(smart, ui);
    EXPECT_EQ(again.pos(), QPoint(123, 45));
}
