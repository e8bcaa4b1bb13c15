// Tiling the views: no frame below its window's minimum, the area filled when they fit, more
// lines when one does not hold them, the area scrolling to what reaches past it; and the
// season's views tiled in the main window, every part of them a person looks for in sight.
#include "app/FinestreAffiancate.h"
#include "app/gui/SfondoPrincipale.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/SessioniStagione.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

QString testo(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString testo(const QList<QRect> &cornici)
{
    QStringList t;
    for (const QRect &r : cornici)
        t << testo(r);
    return t.join(QStringLiteral("; "));
}

} // namespace

TEST(FinestreAffiancate, NoFrameBelowItsMinimumAndTheAreaFilledWhenTheyFit)
{
    const QSize standings(500, 380);
    const QSize team(510, 434);
    struct Caso
    {
        const char *come;
        QList<QSize> minimi;
        QSize area;
        Qt::Orientation direzione;
        QString attese;
    };
    const Caso casi[] = {
        {"two one above the other",
         {QSize(300, 200), QSize(300, 200)},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 1280x317; 0,317 1280x317")},
        {"two side by side",
         {QSize(300, 200), QSize(300, 200)},
         QSize(1280, 634),
         Qt::Horizontal,
         QStringLiteral("0,0 640x634; 640,0 640x634")},
        // The standings and the card do not fit one above the other: they stand side by side.
        {"two too tall for one column",
         {standings, standings},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 640x634; 640,0 640x634")},
        // Three in two columns: the second column's one window takes its whole height.
        {"three in two columns",
         {QSize(300, 300), QSize(300, 300), QSize(300, 300)},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 640x317; 0,317 640x317; 640,0 640x634")},
        {"three in two rows",
         {QSize(500, 300), QSize(500, 300), QSize(500, 300)},
         QSize(1280, 634),
         Qt::Horizontal,
         QStringLiteral("0,0 640x317; 640,0 640x317; 0,317 1280x317")},
        // Five that fit no grid: two columns as wide as the area allows beside the scroll bar,
        // three rows at the tallest minimum, past the area's bottom; none taller than the area.
        {"five one above the other, past the bottom",
         {standings, standings, team, standings, standings},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 632x434; 0,434 632x434; 0,868 632x434; 632,0 632x634; 632,634 632x634")},
        {"five side by side, past the right",
         {standings, standings, team, standings, standings},
         QSize(1280, 634),
         Qt::Horizontal,
         QStringLiteral("0,0 510x618; 510,0 510x618; 1020,0 510x618; 1530,0 510x618; 2040,0 510x618")},
        {"wider than the area", {QSize(900, 300)}, QSize(800, 600), Qt::Vertical, QStringLiteral("0,0 900x600")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.come);
        const QList<QRect> cornici = AffiancaFinestre(c.minimi, c.area, c.direzione, 16);
        EXPECT_EQ(testo(cornici).toStdString(), c.attese.toStdString());
        ASSERT_EQ(cornici.size(), c.minimi.size());
        for (qsizetype i = 0; i < cornici.size(); ++i) {
            EXPECT_GE(cornici[i].width(), c.minimi[i].width()) << i;
            EXPECT_GE(cornici[i].height(), c.minimi[i].height()) << i;
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_FALSE(cornici[i].intersects(cornici[j])) << i << " " << j;
        }
    }
    EXPECT_TRUE(AffiancaFinestre({}, QSize(800, 600), Qt::Vertical, 16).isEmpty());
}

namespace {

class ViewsTiled
    : public ::testing::Test
    , public test::SessioniStagione
{
protected:
    // The views the commands open, tiled one above the other in a main window of 1280x800.
    QList<QMdiSubWindow *> affianca(const QStringList &comandi)
    {
        apri();
        finestra->resize(1280, 800);
        for (const QString &comando : comandi)
            EXPECT_TRUE(finestra->EseguiComando(comando)) << comando.toStdString();
        EXPECT_TRUE(finestra->EseguiComando(QStringLiteral("id_Affiancainorizzontale")));
        QApplication::processEvents();
        return finestra->areaMdi()->subWindowList();
    }
    // What a person looks for in a view, as far as it is in sight: wholly, partly or not at all.
    static QString inVista(QWidget *w)
    {
        if (!w || !w->isVisible())
            return QStringLiteral("not shown");
        const QRegion vista = w->visibleRegion();
        return vista == QRegion(w->rect())
                   ? QStringLiteral("whole")
                   : QStringLiteral("%1 of %2 px high").arg(vista.boundingRect().height()).arg(w->height());
    }
};

} // namespace

// The standings and the card: the standings' horizontal scroll bar and side bar caption, which
// the frames cut when they were laid out below the standings' minimum, are in sight.
TEST_F(ViewsTiled, TheStandingsAndTheCardShowTheirScrollBarAndSideBarWhole)
{
    const QList<QMdiSubWindow *> cornici =
        affianca({QStringLiteral("id_ClassificaTestuale"), QStringLiteral("id_StatisticheGraficogiocatore")});
    ASSERT_EQ(cornici.size(), 2);
    for (QMdiSubWindow *c : cornici) {
        SCOPED_TRACE(c->widget()->objectName().toStdString());
        EXPECT_GE(c->height(), c->minimumSizeHint().height());
        EXPECT_EQ(inVista(c->widget()->findChild<QLabel *>(QStringLiteral("picLogo"))).toStdString(), "whole");
        EXPECT_TRUE(finestra->areaMdi()->viewport()->rect().contains(c->geometry()))
            << testo(c->geometry()).toStdString();
    }
    auto *griglia = cornici[0]->widget()->findChild<grid::GridView *>();
    ASSERT_NE(griglia, nullptr);
    EXPECT_EQ(inVista(griglia->horizontalScrollBar()).toStdString(), "whole");
}

// Five views: none is laid out below its minimum, and the area scrolls to the last of them.
TEST_F(ViewsTiled, FiveViewsScrollIntoSightOneAfterAnother)
{
    const QList<QMdiSubWindow *> cornici = affianca(
        {QStringLiteral("id_ClassificaTestuale"), QStringLiteral("id_StatisticheGraficogiocatore"),
         QStringLiteral("ID_Squadra"), QStringLiteral("id_StatisticheRegistrovoti"), QStringLiteral("ID_SerieA")});
    ASSERT_EQ(cornici.size(), 5);
    QMdiArea *area = finestra->areaMdi();
    QScrollBar *barra = area->verticalScrollBar();
    EXPECT_TRUE(barra->isVisible());
    for (QMdiSubWindow *c : cornici) {
        SCOPED_TRACE(c->widget()->objectName().toStdString());
        EXPECT_GE(c->height(), c->minimumSizeHint().height());
        EXPECT_GE(c->width(), c->minimumSizeHint().width());
        // Scrolled to it, a person sees the whole frame.
        barra->setValue(barra->value() + c->y());
        QApplication::processEvents();
        EXPECT_TRUE(area->viewport()->rect().contains(c->geometry())) << testo(c->geometry()).toStdString();
        EXPECT_EQ(inVista(c->widget()->findChild<QLabel *>(QStringLiteral("picLogo"))).toStdString(), "whole");
    }
}
