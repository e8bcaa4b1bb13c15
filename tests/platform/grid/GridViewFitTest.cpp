// The widths a window gives the columns it fills (GridView::fitColumnsToTexts), on a small grid
// on the screen, offscreen: a position, a column of names and one of figures, and a row of names
// under the figures.
#include "platform/grid/gui/GridView.h"
#include "tests/support/BordoColonna.h"
#include "tests/support/CelleLette.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace qvr::grid;

namespace {

const QString kLungo = QStringLiteral("Polisportiva Brontolo Valdarno Superiore Unita");
const QString kCorto = QStringLiteral("Brontolo FC");

class GridViewFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Grid &g = view.grid();
        g.setMaxCols(3);
        g.setMaxRows(3);
        g.setColWidth(0, 0);
        for (int c = 1; c <= 3; ++c)
            g.setColWidth(c, kLarghezzaData);
        g.SetText(1, 0, QStringLiteral("Pos"));
        g.SetText(2, 0, QStringLiteral("Squadra"));
        g.SetText(3, 0, QStringLiteral("Punti"));
        for (int r = 1; r <= 2; ++r) {
            g.SetText(1, r, r);
            g.SetText(2, r, kCorto);
            g.SetText(3, r, QStringLiteral("1234567,500"));
        }
        g.SetText(3, kRigaAvversario, kLungo);
        view.resize(kLarghezzaVista, 160);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        adatta();
    }

    void adatta()
    {
        view.fitColumnsToTexts(1, 3, {.columns = {2}, .rows = {kRigaAvversario}});
        view.refresh();
        QApplication::processEvents();
    }
    int larghezza(int colonna) const { return view.columnWidth(colonna - 1); }
    int inPixel(const QString &testo) const
    {
        return QFontMetrics(view.model()->index(0, 1).data(Qt::FontRole).value<QFont>()).horizontalAdvance(testo);
    }
    // The whole text of a cell as its tip.
    QString suggerimento(int colonna, int riga)
    {
        return view.showTipAt(colonna, riga, view.viewport()->mapToGlobal(QPoint(1, 1))) ? QToolTip::text() : QString();
    }

    static constexpr double kLarghezzaData = 5; // the window's own widths, in characters
    static constexpr int kLarghezzaVista = 240;
    static constexpr int kRigaAvversario = 3;
    GridView view;
};

} // namespace

// The names take what the view shows of the row beside the position, no more: a longer name
// ends in "…" with the whole name as its tip, and shows whole once the view is wide enough. The
// figures and headings show whole, the name under the figures takes their width.
TEST_F(GridViewFitTest, NamesTakeTheRoomTheViewShowsFiguresAndHeadingsShowWhole)
{
    view.grid().SetText(2, 1, kLungo);
    adatta();
    ASSERT_GT(inPixel(kLungo), view.viewport()->width());
    EXPECT_EQ(view.columnViewportPosition(1) + larghezza(2), view.viewport()->width())
        << "the name column ends at the frame";
    qvr::test::CelleLette lette = qvr::test::LeggiCelle(&view);
    const QString letto = lette.celle.value({2, 1});
    EXPECT_TRUE(letto.endsWith(u'…') && kLungo.startsWith(letto.chopped(1))) << qPrintable(letto);
    EXPECT_EQ(suggerimento(2, 1), kLungo);
    EXPECT_EQ(lette.celle.value({3, 1}), QStringLiteral("1234567,500"));
    EXPECT_EQ(lette.intestazioni.value(3), QStringLiteral("Punti"));
    EXPECT_LT(larghezza(3), inPixel(kLungo) / 2) << "the name under the figures widened their column";
    EXPECT_EQ(suggerimento(3, kRigaAvversario), kLungo);

    view.resize(900, 160);
    QApplication::processEvents();
    lette = qvr::test::LeggiCelle(&view);
    EXPECT_EQ(lette.celle.value({2, 1}), kLungo) << "in a wider view";
    EXPECT_NE(lette.celle.value({3, kRigaAvversario}), kLungo) << "the figures' width is the same in any view";

    view.resize(kLarghezzaVista, 160);
    QApplication::processEvents();
    EXPECT_EQ(view.columnViewportPosition(1) + larghezza(2), view.viewport()->width()) << "narrowed again";
}

// A fitted width follows the texts shown now, narrower too, never under the window's own width;
// a width the user dragged stays, whatever the names.
TEST_F(GridViewFitTest, AFittedWidthNarrowsAgainWithItsTextsAndADraggedOneStays)
{
    const int propria = larghezza(2);
    view.grid().SetText(2, 1, QStringLiteral("Brontolo Valdarno"));
    adatta();
    ASSERT_GT(larghezza(2), propria);
    view.grid().SetText(2, 1, kCorto);
    adatta();
    EXPECT_EQ(larghezza(2), propria);

    qvr::test::TrascinaBordoColonna(&view, 2, 30);
    const int trascinata = larghezza(2);
    ASSERT_TRUE(view.columnSizedByUser(2));
    for (const QString &nome : {QStringLiteral("Brontolo Valdarno"), kCorto}) {
        view.grid().SetText(2, 1, nome);
        adatta();
        EXPECT_EQ(larghezza(2), trascinata) << qPrintable(nome);
    }
}

// A width brought back by the placement memory or a saved view: the user's stays; one the user
// did not choose shows until the next fitting, which starts again from the window's own width;
// a width of 0 keeps the column hidden.
TEST_F(GridViewFitTest, ARememberedWidthIsTheUsersOnlyWhenTheUserChoseIt)
{
    const int propria = larghezza(2);
    struct Caso
    {
        const char *nome;
        bool dellUtente;
        double ricordata; // characters
        double dopo;      // characters, after the next fitting; negative: as fitted anew
    };
    const Caso casi[] = {
        {"fitted to a long name once", false, 40, -1},
        {"dragged by the user", true, 40, 40},
        {"hidden", false, 0, 0},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        view.setColumnsSizedByUser(caso.dellUtente ? QList<int>{2} : QList<int>{});
        view.setRememberedColumnWidth(2, caso.ricordata);
        view.refresh();
        EXPECT_EQ(view.grid().ColWidth(2), caso.ricordata);
        adatta();
        if (caso.dopo < 0) {
            EXPECT_EQ(larghezza(2), propria);
        } else {
            EXPECT_EQ(view.grid().ColWidth(2), caso.dopo);
        }
        view.setColumnsSizedByUser({});
        view.grid().setColWidth(2, kLarghezzaData);
    }
}
