// Tiling and cascading the views as the commands read: "Affianca in orizzontale" lays them one
// above the other, "Affianca in verticale" side by side, none below its minimum, wrapping into
// more columns or rows with the work area scrolling down only; "Sovrapponi" staggers them with
// every title in sight, each as large as it opened where the area has room. The season's views
// in the main window at 1280x800 and 1024x768, every part of them a person looks for in sight.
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

TEST(FinestreAffiancate, OneAboveTheOtherOrSideBySideAsTheCommandsReadNoneBelowItsMinimum)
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
        // Taller together than the area, the two stay one above the other, the second one
        // reaching past the bottom beside the scroll bar, rather than side by side.
        {"two one above the other, past the bottom",
         {standings, standings},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 1264x380; 0,380 1264x380")},
        {"two side by side, as tall as the area",
         {standings, team},
         QSize(1280, 634),
         Qt::Horizontal,
         QStringLiteral("0,0 640x634; 640,0 640x634")},
        // Where the height holds two, three stay in one column, the third past the bottom;
        // where it holds one, the third wraps into a second column, which it fills.
        {"three in one column",
         {QSize(300, 300), QSize(300, 300), QSize(300, 300)},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 1264x300; 0,300 1264x300; 0,600 1264x300")},
        {"three in two columns",
         {QSize(300, 400), QSize(300, 400), QSize(300, 400)},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 632x400; 0,400 632x400; 632,0 632x634")},
        {"three in two rows",
         {QSize(500, 300), QSize(500, 300), QSize(500, 300)},
         QSize(1280, 634),
         Qt::Horizontal,
         QStringLiteral("0,0 640x317; 640,0 640x317; 0,317 1280x317")},
        // Five that fit no grid: two columns as wide as the area allows beside the scroll bar,
        // three rows at the tallest minimum, past the area's bottom; none taller than the area.
        {"five one above the other, in two columns past the bottom",
         {standings, standings, team, standings, standings},
         QSize(1280, 634),
         Qt::Vertical,
         QStringLiteral("0,0 632x434; 0,434 632x434; 0,868 632x434; 632,0 632x634; 632,634 632x634")},
        // Side by side the same five wrap into rows below, never past the right edge.
        {"five side by side, in three rows past the bottom",
         {standings, standings, team, standings, standings},
         QSize(1280, 634),
         Qt::Horizontal,
         QStringLiteral("0,0 632x434; 632,0 632x434; 0,434 632x434; 632,434 632x434; 0,868 1264x434")},
        {"five side by side where one fits across",
         {standings, standings, team, standings, standings},
         QSize(1024, 602),
         Qt::Horizontal,
         QStringLiteral("0,0 1008x434; 0,434 1008x434; 0,868 1008x434; 0,1302 1008x434; 0,1736 1008x434")},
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

// The main window at a screen's size with the season's views open.
class ViewsArranged
    : public ::testing::TestWithParam<QSize>
    , public test::SessioniStagione
{
protected:
    QList<QMdiSubWindow *> apriViste(const QStringList &comandi)
    {
        apri();
        finestra->resize(GetParam());
        QApplication::processEvents();
        for (const QString &comando : comandi)
            EXPECT_TRUE(finestra->EseguiComando(comando)) << comando.toStdString();
        QApplication::processEvents();
        return finestra->areaMdi()->subWindowList();
    }
    void esegui(const char *comando)
    {
        EXPECT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando)));
        QApplication::processEvents();
    }
    QMdiArea *area() const { return finestra->areaMdi(); }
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
    static QSize minimo(const QMdiSubWindow *c) { return c->minimumSizeHint().expandedTo(c->minimumSize()); }
    // Each frame at least its minimum, none over another, and, scrolled down to it (the area
    // never scrolls sideways), seen whole with its side bar.
    void ciascunaIntera(const QList<QMdiSubWindow *> &cornici)
    {
        QScrollBar *barra = area()->verticalScrollBar();
        EXPECT_FALSE(area()->horizontalScrollBar()->isVisible()) << "the area scrolls sideways";
        for (QMdiSubWindow *c : cornici) {
            SCOPED_TRACE(c->widget()->objectName().toStdString());
            EXPECT_GE(c->width(), minimo(c).width());
            EXPECT_GE(c->height(), minimo(c).height());
            for (QMdiSubWindow *altra : cornici)
                if (altra != c) {
                    EXPECT_FALSE(c->geometry().intersects(altra->geometry()))
                        << altra->widget()->objectName().toStdString();
                }
            barra->setValue(barra->value() + c->y());
            QApplication::processEvents();
            EXPECT_TRUE(area()->viewport()->rect().contains(c->geometry())) << testo(c->geometry()).toStdString();
            EXPECT_EQ(inVista(c->widget()->findChild<QLabel *>(QStringLiteral("picLogo"))).toStdString(), "whole");
        }
        barra->setValue(0);
        QApplication::processEvents();
    }
};

const QStringList kCinque{QStringLiteral("id_ClassificaTestuale"), QStringLiteral("id_StatisticheGraficogiocatore"),
                          QStringLiteral("ID_Squadra"), QStringLiteral("id_StatisticheRegistrovoti"),
                          QStringLiteral("ID_SerieA")};

} // namespace

// The standings and the card: one above the other, then side by side, the standings' scroll
// bar and every side bar in sight.
TEST_P(ViewsArranged, TwoViewsOneAboveTheOtherThenSideBySide)
{
    const QList<QMdiSubWindow *> cornici =
        apriViste({QStringLiteral("id_ClassificaTestuale"), QStringLiteral("id_StatisticheGraficogiocatore")});
    ASSERT_EQ(cornici.size(), 2);

    esegui("id_Affiancainorizzontale");
    QRect prima = cornici[0]->geometry(), seconda = cornici[1]->geometry();
    EXPECT_EQ(prima.x(), seconda.x()) << testo(prima).toStdString() << " / " << testo(seconda).toStdString();
    EXPECT_EQ(seconda.y(), prima.bottom() + 1);
    EXPECT_EQ(prima.width(), area()->viewport()->width()) << "as wide as the area beside its scroll bar";
    ciascunaIntera(cornici);

    esegui("id_Affiancainverticale");
    prima = cornici[0]->geometry();
    seconda = cornici[1]->geometry();
    EXPECT_EQ(prima.y(), seconda.y()) << testo(prima).toStdString() << " / " << testo(seconda).toStdString();
    EXPECT_EQ(seconda.x(), prima.right() + 1);
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible());
    ciascunaIntera(cornici);
    auto *griglia = cornici[0]->widget()->findChild<grid::GridView *>();
    ASSERT_NE(griglia, nullptr);
    EXPECT_EQ(inVista(griglia->horizontalScrollBar()).toStdString(), "whole");
}

// Five views: none below its minimum, each way wrapping where the area is full, the area
// scrolling down to the last of them and never sideways.
TEST_P(ViewsArranged, FiveViewsWrapAndTheAreaScrollsDownOnly)
{
    const QList<QMdiSubWindow *> cornici = apriViste(kCinque);
    ASSERT_EQ(cornici.size(), 5);
    for (const char *comando : {"id_Affiancainorizzontale", "id_Affiancainverticale"}) {
        SCOPED_TRACE(comando);
        esegui(comando);
        ciascunaIntera(cornici);
        // The frames together take the area's width, no more.
        QRect insieme;
        for (QMdiSubWindow *c : cornici)
            insieme |= c->geometry();
        EXPECT_EQ(insieme.width(), area()->viewport()->width());
    }
    // Side by side, the first view's row holds as many as the width does at the widest minimum.
    int nellaPrimaRiga = 0, piuLarga = 0;
    for (QMdiSubWindow *c : cornici) {
        nellaPrimaRiga += c->y() == cornici[0]->y();
        piuLarga = std::max(piuLarga, minimo(c).width());
    }
    EXPECT_EQ(nellaPrimaRiga, std::min(5, area()->viewport()->width() / piuLarga));
}

// The cascade after a tiling, and once more: each view back at the size it opened with, or as
// large as the area leaves it from its place, inside the area, and every title bar in sight.
TEST_P(ViewsArranged, ACascadeKeepsEachViewAtItsFirstSizeWithEveryTitleInSight)
{
    const QList<QMdiSubWindow *> cornici = apriViste(kCinque);
    ASSERT_EQ(cornici.size(), 5);
    QList<QSize> prime;
    for (QMdiSubWindow *c : cornici)
        prime << c->size();
    esegui("id_Affiancainverticale");
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        esegui("id_Sovrapponi");
        const QRect vista = area()->viewport()->rect();
        EXPECT_FALSE(area()->verticalScrollBar()->isVisible());
        const QList<QMdiSubWindow *> dalBasso = area()->subWindowList(QMdiArea::StackingOrder);
        for (qsizetype i = 0; i < dalBasso.size(); ++i) {
            QMdiSubWindow *c = dalBasso[i];
            SCOPED_TRACE(c->widget()->objectName().toStdString());
            const QRect g = c->geometry();
            EXPECT_TRUE(vista.contains(g)) << testo(g).toStdString();
            const QSize prima = prime[cornici.indexOf(c)];
            EXPECT_TRUE(g.width() >= prima.width() || g.right() == vista.right())
                << testo(g).toStdString() << " opened " << prima.width() << "x" << prima.height();
            EXPECT_TRUE(g.height() >= prima.height() || g.bottom() == vista.bottom())
                << testo(g).toStdString() << " opened " << prima.width() << "x" << prima.height();
            // Its title bar, above the view it holds, under none of the frames in front of it.
            const QRegion titolo(QRect(g.topLeft(), QSize(g.width(), c->widget()->y())));
            QRegion coperto;
            for (qsizetype j = i + 1; j < dalBasso.size(); ++j)
                coperto |= titolo.intersected(dalBasso[j]->geometry());
            EXPECT_TRUE(coperto.isEmpty()) << "title covered at " << testo(coperto.boundingRect()).toStdString();
            EXPECT_GT(c->widget()->y(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schermi, ViewsArranged, ::testing::Values(QSize(1280, 800), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
