/*
 * Checks the print preview window: what each zoom entry sets in the view, and what its two buttons
 * answer to the printing sequence. The sequence calls mostra, which waits until a button closes
 * the window, and prints only if the answer is yes. CountingEngine takes the place of a printer
 * and counts the copies that reach it. The window is one object used for several previews, so what
 * it keeps between them is checked too.
 */
#include "common/WindowPlacement.h"
#include "output/PrintSequence.h"
#include "output/gui/frmPreview.h"
#include "platform/grid/Grid.h"
#include "platform/grid/PrintEngine.h"
#include "platform/grid/gui/GridPreview.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using grid::GridPreview;

namespace {

class frmPreviewTest : public ::testing::Test
{
protected:
    frmPreviewTest() { smart.ImpostaMemorizzaPosizioni(true); }

    // Picks an entry as a user would: activated is not emitted by setCurrentIndex and has to be
    // sent by hand. If the entry is missing, the failed assertion leaves this helper only.
    void choose(frmPreview &w, const QString &entry)
    {
        const int index = w.cmbPage()->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        w.cmbPage()->setCurrentIndex(index);
        emit w.cmbPage()->activated(index);
    }

    // Must stay before smart, which is built from its path.
    test::TempDir dir;
    SmartDialogs smart{dir.path(), [] { return QString(); }};
    ui::ScriptedUi ui;
};

class CountingEngine : public grid::PrintEngine
{
public:
    // The comma expression counts the call and then reports success, so the count equals the
    // number of copies printed.
    bool print(const grid::Grid &) override { return ++count, true; }
    int count = 0;
};

} // namespace

TEST_F(frmPreviewTest, ZoomEntriesSetTheView)
{
    frmPreview w(smart, ui);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Anteprima di stampa"));
    ASSERT_EQ(w.cmbPage()->count(), 10);
    EXPECT_EQ(w.cmbPage()->currentText(), QStringLiteral("Pagina intera"));
    GridPreview *p = w.sprPreview();
    EXPECT_EQ(p->ViewMode(), GridPreview::WholePage);

    struct Case { const char *entry; int mode; int zoom; int across; int down; };
    // The order matters, because each entry changes only its own settings and the rest carries
    // over. The 150 set by the second row stays to the end, and the 4 by 2 pages of "8 pagine"
    // still show in the last three rows.
    const Case cases[] = {
        {"200%", GridPreview::Percentage, 200, 1, 1},
        {"150%", GridPreview::Percentage, 150, 1, 1},
        {"6 pagine", GridPreview::MultiplePages, 150, 3, 2},
        {"Dimensione reale", GridPreview::ActualSize, 150, 3, 2}, // only the mode changes
        {"4 pagine", GridPreview::MultiplePages, 150, 2, 2},     // both counts set again
        {"2 pagine", GridPreview::MultiplePages, 150, 2, 1},
        {"8 pagine", GridPreview::MultiplePages, 150, 4, 2},
        {"Larghezza pagina", GridPreview::PageWidth, 150, 4, 2},
        {"Altezza pagina", GridPreview::PageHeight, 150, 4, 2},
        {"Pagina intera", GridPreview::WholePage, 150, 4, 2},
    };
    for (const Case &c : cases) {
        choose(w, QString::fromUtf8(c.entry));
        EXPECT_EQ(p->ViewMode(), c.mode) << c.entry;
        EXPECT_EQ(p->Zoom(), c.zoom) << c.entry;
        EXPECT_EQ(p->PagesAcross(), c.across) << c.entry;
        EXPECT_EQ(p->PagesDown(), c.down) << c.entry;
        EXPECT_FALSE(ui.busy()) << c.entry; // the hourglass only while the entry applies
    }
}

TEST_F(frmPreviewTest, ButtonsAnswerAndTheSequencePrintsEveryCopyOrNone)
{
    grid::Grid sheet;
    sheet.setMaxCols(2);
    sheet.setMaxRows(2);
    sheet.SetText(1, 1, QStringLiteral("Calendario"));
    CountingEngine engine;
    sheet.setPrintEngine(&engine);
    frmPreview w(smart, ui);

    for (const char *button : {"btnAnnulla", "btnStampa"}) {
        engine.count = 0;
        // mostra does not return until the window is closed, so the click is queued beforehand and
        // runs inside its event loop.
        QTimer::singleShot(0, &w, [&] {
            EXPECT_EQ(w.sprPreview()->grid(), &sheet); // bound before it shows
            EXPECT_EQ(w.sprPreview()->pageCount(), 1);
            w.findChild<QPushButton *>(QLatin1String(button))->click();
        });
        // The 3 is the number of copies. The callback shows the preview, and its answer decides
        // between all three and none.
        const int printed = output::StampaFoglio(sheet, {false, false, QStringLiteral("1"), true, 3}, {},
                                                 [&](grid::Grid &s) { return w.mostra(s); });
        const bool print = QLatin1String(button) == QLatin1String("btnStampa");
        EXPECT_EQ(w.txtRetval()->text(), print ? QStringLiteral("True") : QStringLiteral("False"));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(printed, print ? 3 : 0);
        EXPECT_EQ(engine.count, print ? 3 : 0);
        EXPECT_TRUE(ui.busy()); // the caller restores the pointer after printing
    }

    // The window stays loaded between previews and keeps the zoom chosen last.
    choose(w, QStringLiteral("200%"));
    // Cancelling is enough to end this showing; the zoom chosen before it must survive.
    QTimer::singleShot(0, &w, [&] { w.btnAnnulla()->click(); });
    w.mostra(sheet);
    EXPECT_EQ(w.cmbPage()->currentText(), QStringLiteral("200%"));
    EXPECT_EQ(w.sprPreview()->ViewMode(), GridPreview::Percentage);
}
