// Views left open when the league closes come back at the next start, and at the one after,
// as they were left: the side bar with its caption and gradient, what their grids and lists
// show, their entries in the main window's list of windows, and their frames under toolbar
// rows that stand where they stood. A register never built comes back empty.
#include "app/gui/SfondoPrincipale.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/SessioniStagione.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Where two lists of texts part: the position and the texts there.
QString PrimaDifferenza(const QStringList &a, const QStringList &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("at %1 \"%2\" where \"%3\"").arg(i).arg(a.value(i), b.value(i));
}

class VisteComeLasciate
    : public ::testing::Test
    , public test::SessioniStagione
{
public:
    struct Aspetto
    {
        QImage barra;
        QStringList testi;
    };

    // What each view of `tipi` shows: its side bar as painted, and its texts.
    QHash<QString, Aspetto> aspetti(const QStringList &tipi) const
    {
        QHash<QString, Aspetto> a;
        for (const QString &tipo : tipi) {
            VistaFinestra *v = vista(tipo);
            if (!v)
                continue;
            const auto *barra = v->findChild<QLabel *>(QStringLiteral("picLogo"));
            a.insert(tipo, {barra ? barra->pixmap().toImage() : QImage(), test::TestiVista(*this, v)});
        }
        return a;
    }
};

TEST_F(VisteComeLasciate, EachViewComesBackWithTheSideBarAndTheContentsItWasLeftWith)
{
    apri();
    const QList<std::pair<QString, const char *>> comandi{
        {tipo_vista::Squadra, "ID_Squadra"},
        {tipo_vista::Classifica, "id_ClassificaTestuale"},
        {tipo_vista::SerieA, "ID_SerieA"},
        {tipo_vista::RegVoti, "id_StatisticheRegistrovoti"},
    };
    QStringList tipi;
    for (const auto &[tipo, comando] : comandi) {
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando))) << comando;
        tipi << tipo;
    }
    QApplication::processEvents();
    // The register opens on its first team without building it: no row of players.
    VistaFinestra *registro = vista(tipo_vista::RegVoti);
    ASSERT_TRUE(registro);
    ASSERT_EQ(registro->findChild<grid::GridView *>(QStringLiteral("grdDati"))->grid().MaxRows(), 0);
    const QHash<QString, Aspetto> lasciate = aspetti(tipi);
    ASSERT_EQ(lasciate.size(), tipi.size());

    for (const char *quando : {"the next start", "the start after"}) {
        SCOPED_TRACE(quando);
        esci();
        apri();
        const QHash<QString, Aspetto> ora = aspetti(tipi);
        for (const QString &tipo : tipi) {
            ASSERT_TRUE(ora.contains(tipo)) << qPrintable(tipo);
            EXPECT_FALSE(ora[tipo].barra.isNull()) << qPrintable(tipo);
            EXPECT_TRUE(ora[tipo].barra == lasciate[tipo].barra) << qPrintable(tipo);
            EXPECT_TRUE(ora[tipo].testi == lasciate[tipo].testi)
                << qPrintable(tipo + QStringLiteral(": ") + PrimaDifferenza(ora[tipo].testi, lasciate[tipo].testi));
        }
    }
}

// Where the toolbars stand in the main window and where the views' frames stand in its work
// area, as a person sees them.
QStringList Disposizione(QMainWindow &finestra, QMdiArea &area)
{
    QStringList righe;
    for (QToolBar *barra : finestra.findChildren<QToolBar *>())
        if (barra->isVisible())
            righe << QStringLiteral("%1 %2,%3 %4x%5")
                         .arg(barra->objectName())
                         .arg(barra->x())
                         .arg(barra->y())
                         .arg(barra->width())
                         .arg(barra->height());
    righe.sort();
    righe << QStringLiteral("work area %1x%2 at %3")
                 .arg(area.viewport()->width())
                 .arg(area.viewport()->height())
                 .arg(area.viewport()->mapTo(&finestra, QPoint()).y());
    int fondo = 0;
    for (QMdiSubWindow *cornice : area.subWindowList(QMdiArea::CreationOrder)) {
        const QRect g = cornice->geometry();
        righe << QStringLiteral("%1 %2,%3 %4x%5")
                     .arg(cornice->widget()->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
        fondo = std::max(fondo, g.y() + g.height());
    }
    righe << QStringLiteral("background under the views: %1 px").arg(area.viewport()->height() - fondo);
    return righe;
}

} // namespace

// A view tiled over the whole work area at the first start: at the next start, and at the one
// after, the toolbar rows stand where they stood and the view fills the area as it did, with no
// band of background under it.
TEST_F(VisteComeLasciate, ATiledViewComesBackFillingTheWorkAreaUnderTheSameToolbarRows)
{
    apri();
    for (const char *comando : {"id_ClassificaTestuale", "id_Affiancainorizzontale"})
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando))) << comando;
    QApplication::processEvents();
    const QStringList lasciata = Disposizione(*finestra, *finestra->areaMdi());
    ASSERT_EQ(finestra->areaMdi()->subWindowList().size(), 1);
    ASSERT_EQ(lasciata.last().toStdString(), "background under the views: 0 px");

    for (const char *quando : {"the next start", "the start after"}) {
        SCOPED_TRACE(quando);
        esci();
        apri();
        EXPECT_EQ(Disposizione(*finestra, *finestra->areaMdi()).join(u'\n').toStdString(),
                  lasciata.join(u'\n').toStdString());
    }
}
