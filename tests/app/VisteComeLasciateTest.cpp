// Views left open when the league closes come back at the next start, and at the one after,
// as they were left: the side bar with its caption and gradient, what their grids and lists
// show, and their entries in the main window's list of windows. A register never built comes
// back empty.
#include "common/gui/VistaFinestra.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/SessioniStagione.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>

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

} // namespace
