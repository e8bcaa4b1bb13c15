// The calendar view through the real window manager on the season fixture: opened again after
// one was closed, and restored with the league's views.
#include "app/gui/VisteSalvate.h"
#include "common/WindowPlacement.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/frmCalendario.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class CalendarioTest : public ::testing::Test
{
protected:
    CalendarioTest()
    {
        superficie.wm->registraTipo(tipo_vista::Calendario, [this](ServiziViste &s) -> VistaFinestra * {
            return new frmCalendario(s, AmbienteViste{stagione.db(), &posizioni}, stagione.f.opzioni, {});
        });
        superficie.wm->impostaPosizioni(&posizioni);
    }

    static frmCalendario *mostra(VistaFinestra *vista)
    {
        auto *calendario = qobject_cast<frmCalendario *>(vista);
        EXPECT_TRUE(calendario);
        if (!calendario)
            return nullptr;
        calendario->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(calendario->window()));
        QApplication::processEvents();
        return calendario;
    }

    void rinomina(int squadra, const QString &nome)
    {
        stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = '%1' WHERE ID = %2;")
                                                 .arg(nome)
                                                 .arg(stagione.squadre.squadre[squadra]));
    }

    test::Season stagione;
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    test::SuperficieDiProva superficie{stagione.f.opzioni};
    VisteSalvate viste{stagione.db(), *superficie.wm, stagione.f.cartellaDati.percorso()};
};

// A cell as the grid holds it and as the view draws it, scrolled to.
struct CellaLetta
{
    QString tenuto;
    QString disegnato;
};

// In each block of the calendar, the longest cell that names the team: nothing for a block
// without it.
QList<CellaLetta> CelleConLaSquadra(frmCalendario *calendario, const QString &nome)
{
    grid::GridView *vista = calendario->grdCal;
    const grid::Grid &g = vista->grid();
    QList<CellaLetta> letti;
    for (int colonna : {1, 4}) {
        int riga = 0;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(colonna, r).contains(nome)
                && (riga == 0 || g.GetText(colonna, r).size() > g.GetText(colonna, riga).size()))
                riga = r;
        if (riga == 0)
            continue;
        const QModelIndex indice = vista->model()->index(riga - 1, colonna - 1);
        vista->scrollTo(indice);
        QApplication::processEvents();
        const QRect cella = vista->visualRect(indice);
        QStringList scritti;
        for (const test::TestoDisegnato &t : test::TestiDisegnati(vista->viewport()))
            if (cella.contains(t.punto.toPoint()))
                scritti << t.testo;
        letti.append({g.GetText(colonna, riga), scritti.join(u'|')});
    }
    return letti;
}

} // namespace

// Teams renamed to names longer than the calendar's columns: a calendar opened again after one
// was closed (its widths remembered) draws them whole, and so does the calendar restored with
// the league's views after a team was renamed while it was open.
TEST_F(CalendarioTest, LongerNamesShowWholeInACalendarOpenedAgainAndInTheRestoredOne)
{
    mostra(superficie.wm->ApriFinestraCalendario());
    superficie.wm->ChiudiTutteLeFinestre();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString primo = QStringLiteral("Brontolo Football Club Valdarno");
    const QString secondo = QStringLiteral("Associazione Sportiva Dilettantistica Valdarno");
    const auto controlla = [](frmCalendario *calendario, const QString &nome) {
        const QList<CellaLetta> letti = CelleConLaSquadra(calendario, nome);
        EXPECT_EQ(letti.size(), 2) << qPrintable(nome);
        for (const CellaLetta &l : letti)
            EXPECT_EQ(l.disegnato.toStdString(), l.tenuto.toStdString());
    };

    rinomina(0, primo);
    {
        SCOPED_TRACE("opened again");
        frmCalendario *calendario = mostra(superficie.wm->ApriFinestraCalendario());
        ASSERT_TRUE(calendario);
        controlla(calendario, primo);
    }

    rinomina(1, secondo);
    test::ChiudiERiapriConViste(stagione.db(), stagione.f.opzioni, viste, superficie);
    SCOPED_TRACE("restored with the league's views");
    ASSERT_EQ(superficie.wm->finestre(tipo_vista::Calendario).size(), 1);
    frmCalendario *calendario = mostra(superficie.wm->finestre(tipo_vista::Calendario).first());
    ASSERT_TRUE(calendario);
    controlla(calendario, primo);
    controlla(calendario, secondo);
}
