// A view the user left scrolled comes back scrolled there at the next start and the one after,
// its league unchanged in between: the saved views keep the first row and column each grid
// shows.
#include "app/gui/WindowManager.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/SessioniStagione.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

struct Scorrimento
{
    const char *nome;
    const char *comando;
    QString tipo;
    const char *griglia;
    bool righe; // scrolled down its rows, else across its columns
    // The button that fills the view, when opening it leaves it empty.
    const char *riempi = nullptr;
};

void PrintTo(const Scorrimento &s, std::ostream *os)
{
    *os << s.nome;
}

class ScorrimentoViste
    : public ::testing::TestWithParam<Scorrimento>
    , public test::SessioniStagione
{
public:
    grid::GridView *griglia() const
    {
        VistaFinestra *v = vista(GetParam().tipo);
        return v ? v->findChild<grid::GridView *>(QString::fromLatin1(GetParam().griglia)) : nullptr;
    }
    // The first row (its number and first cell) or column (its number and heading) on show.
    QString primoMostrato() const
    {
        const grid::GridView *g = griglia();
        if (!g)
            return QStringLiteral("no grid");
        if (GetParam().righe) {
            const int riga = g->rowAt(0) + 1;
            return QString::number(riga) + u' ' + g->grid().GetText(1, riga);
        }
        const int colonna = g->columnAt(0) + 1;
        return QString::number(colonna) + u' ' + g->grid().GetText(colonna, 0);
    }
};

TEST_P(ScorrimentoViste, ComesBackWhereTheUserLeftIt)
{
    apri();
    ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(GetParam().comando)));
    QApplication::processEvents();
    if (GetParam().riempi)
        vista(GetParam().tipo)->findChild<QPushButton *>(QString::fromLatin1(GetParam().riempi))->click();
    QApplication::processEvents();
    grid::GridView *g = griglia();
    ASSERT_GT(g ? g->grid().MaxRows() : 0, 1);
    ASSERT_TRUE(g);
    QScrollBar *barra = GetParam().righe ? g->verticalScrollBar() : g->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 2);
    const QString aperta = primoMostrato();
    // The user drags the scroll bar to the middle.
    barra->setValue(barra->maximum() / 2);
    QApplication::processEvents();
    const QString lasciata = primoMostrato();
    ASSERT_NE(lasciata, aperta);
    for (const char *quando : {"the next start", "the start after"}) {
        SCOPED_TRACE(quando);
        esci();
        apri();
        EXPECT_EQ(primoMostrato().toStdString(), lasciata.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Viste, ScorrimentoViste,
                         ::testing::Values(Scorrimento{"TheCalendarDownItsMatchdays", "ID_CalendarioFast",
                                                       tipo_vista::Calendario, "grdCal", true},
                                           Scorrimento{"TheRegisterAcrossItsMatchdays", "id_StatisticheRegistrovoti",
                                                       tipo_vista::RegVoti, "grdDati", false, "btnPassa"}),
                         [](const ::testing::TestParamInfo<Scorrimento> &info) {
                             return std::string(info.param.nome);
                         });

} // namespace
