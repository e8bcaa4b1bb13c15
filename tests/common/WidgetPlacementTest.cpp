/*
 * Drives the saving and restoring of dialog placement with real Qt dialogs instead of a fake
 * window. A dialog is built, moved and resized, wrapped in a WidgetPlacement and handed to
 * SmartDialogs, which writes its values to an ini file; a second dialog built the same way is then
 * wrapped and restored from that file. The two are tied together by window title and grid object
 * name, so both have to come from the same builder.
 */
#include "common/gui/WidgetPlacement.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ini/IniFile.h"
#include "tests/support/TempDir.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

std::unique_ptr<QDialog> makeDialog()
{
    auto d = std::make_unique<QDialog>();
    d->setObjectName(QStringLiteral("frmProva"));
    // The double blank matters: the saved keys below start with "Prova finestra", where the run of
    // two has become one.
    d->setWindowTitle(QStringLiteral("Prova  finestra"));
    auto *layout = new QVBoxLayout(d.get());
    auto *grid = new QTableWidget(2, 3, d.get());
    grid->setObjectName(QStringLiteral("grdDati"));
    layout->addWidget(grid);
    auto *ok = new QPushButton(QStringLiteral("&OK"), d.get());
    ok->setObjectName(QStringLiteral("btnOk"));
    layout->addWidget(ok);
    d->resize(400, 300);
    return d;
}

} // namespace

TEST(WidgetPlacement, ADialogReopensWhereAndAsLargeAsItWasClosed)
{
    test::TempDir dir;
    SmartDialogs smart(dir.path(), [] { return QString(); });
    smart.ImpostaMemorizzaPosizioni(true);
    smart.impostaPulsantiPiatti(true);

    auto closing = makeDialog();
    closing->move(100, 50);
    closing->resize(420, 310);
    closing->findChild<QTableView *>(QStringLiteral("grdDati"))->setColumnWidth(1, 77);
    {
        WidgetPlacement w(closing.get());
        EXPECT_TRUE(w.isSizeable());
        EXPECT_EQ(w.formName(), QStringLiteral("frmProva"));
        smart.SalvaPosizioneForm(w);
    }
    ini::IniFile file(smart.percorsoFile());
    // Pixels become twips at 15 to the pixel: 100 gives 1500 and 420 gives 6300. Column 1 is the
    // middle one of three, so its 77 has a separator on both sides.
    EXPECT_EQ(file.readString(QStringLiteral("**GENERALE**"), QStringLiteral("Prova finestra.Left")), QStringLiteral("1500"));
    EXPECT_EQ(file.readString(QStringLiteral("**GENERALE**"), QStringLiteral("Prova finestra.Width")), QStringLiteral("6300"));
    EXPECT_TRUE(file.readString(QStringLiteral("**GENERALE**"), QStringLiteral("Prova finestra.grdDati")).contains(QStringLiteral("|77|")));

    auto opening = makeDialog();
    WidgetPlacement w(opening.get());
    smart.RipristinaPosizioneForm(w);
    EXPECT_EQ(opening->pos(), QPoint(100, 50));
    EXPECT_EQ(opening->size(), QSize(420, 310));
    EXPECT_EQ(opening->findChild<QTableView *>(QStringLiteral("grdDati"))->columnWidth(1), 77);
    EXPECT_TRUE(opening->findChild<QPushButton *>(QStringLiteral("btnOk"))->isFlat());

    // A fixed-size dialog is not given the saved size.
    auto fixed = makeDialog();
    fixed->setFixedSize(300, 200);
    WidgetPlacement f(fixed.get());
    EXPECT_FALSE(f.isSizeable());
    // The position is restored although the size is not, so the two are decided separately.
    smart.RipristinaPosizioneForm(f);
    EXPECT_EQ(fixed->size(), QSize(300, 200));
    EXPECT_EQ(fixed->pos(), QPoint(100, 50));
}

TEST(WidgetPlacement, SpreadsheetGridWidthsAreStoredInTheGridsOwnUnits)
{
    test::TempDir dir;
    SmartDialogs smart(dir.path(), [] { return QString(); });
    smart.ImpostaMemorizzaPosizioni(true);

    auto makeSheetDialog = [] {
        auto d = std::make_unique<QDialog>();
        d->setWindowTitle(QStringLiteral("Foglio"));
        auto *sheet = new grid::GridView(d.get());
        sheet->setObjectName(QStringLiteral("grdVoti"));
        sheet->grid().setMaxCols(3);
        return d;
    };

    auto closing = makeSheetDialog();
    // Columns count from 1 here, so 2 is the middle of three. The other two keep 8, which gives
    // 8|12,5|8 with a decimal comma and no conversion to pixels or twips.
    closing->findChild<grid::GridView *>()->grid().setColWidth(2, 12.5);
    {
        WidgetPlacement w(closing.get());
        smart.SalvaPosizioneForm(w);
    }
    ini::IniFile file(smart.percorsoFile());
    EXPECT_EQ(file.readString(QStringLiteral("**GENERALE**"), QStringLiteral("Foglio.grdVoti")),
              QStringLiteral("8|12,5|8"));

    auto opening = makeSheetDialog();
    WidgetPlacement w(opening.get());
    smart.RipristinaPosizioneForm(w);
    EXPECT_DOUBLE_EQ(opening->findChild<grid::GridView *>()->grid().ColWidth(2), 12.5);
}
