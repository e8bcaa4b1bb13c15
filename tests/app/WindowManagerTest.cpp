#include "app/gui/WindowManager.h"
#include "common/RuntimeError.h"
#include "common/gui/CorniceVista.h"
#include "common/settings/Opzioni.h"
#include "tests/app/SuperficieDiProva.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;
using test::VistaDiProva;

namespace {

class WindowManagerTest : public ::testing::Test
{
protected:
    // The cast is unchecked, so it holds only for windows whose factory built a VistaDiProva or a
    // class derived from it.
    static VistaDiProva *vista(VistaFinestra *v) { return static_cast<VistaDiProva *>(v); }

    // Returns the numbers in list order, so a comparison with it checks the order of the entries
    // as well as which windows are listed.
    QList<qint32> numeriInElenco() const
    {
        QList<qint32> n;
        for (int i = 0; i < elenco->count(); ++i)
            n << elenco->itemData(i).toInt();
        return n;
    }

    // "id|caption|tag" of each entry of a window menu.
    QStringList voci(const QString &menuId) const
    {
        // An id that matches no menu gives an empty list. Separators are not skipped: they come
        // out with their own name and empty caption and tag, as "separator||".
        QStringList v;
        for (const auto &m : menu)
            if (m->objectName() == menuId)
                for (QAction *a : m->actions())
                    v << a->objectName() + u'|' + a->text() + u'|' + a->data().toString();
        return v;
    }

    // Closes a window and at once runs the deletions that were deferred, for whatever object they
    // were posted. Without the second step they would stay queued, and checks made right after the
    // close could still find the window. The pointer must not be used afterwards.
    void chiudi(VistaFinestra *v)
    {
        v->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before superficie because superficie is built from it. Tests change its fields
    // after construction, and windows opened later follow the new values.
    Opzioni opzioni;
    test::SuperficieDiProva superficie{opzioni};
    // This pointer and the ones below are borrowed from superficie, which owns the objects, so
    // they must stay declared after it and must not be deleted here.
    QMdiArea *area = superficie.area.get();
    QComboBox *elenco = superficie.elenco.get();
    QProgressBar *barra = superficie.barra.get();
    std::vector<std::unique_ptr<QMenu>> &menu = superficie.menu;
    WindowManager *wm = superficie.wm.get();
};

// A view that takes a size of its own as it shows, as the program's views take their kind's.
class VistaDimensionata : public VistaDiProva
{
public:
    VistaDimensionata(const QString &tipo, const QString &form, QSize dimensione)
        : VistaDiProva(tipo, form)
        , m_dimensioni(this, nullptr, dimensione)
    {
    }

protected:
    // The base class handles the event first; only then is the size of the kind applied, so it
    // acts on a view that has already been through its normal show.
    void showEvent(QShowEvent *evento) override
    {
        VistaDiProva::showEvent(evento);
        m_dimensioni.mostrata();
    }

private:
    DimensioniVista m_dimensioni;
};

} // namespace

TEST_F(WindowManagerTest, NumbersAreLowestFreeAcrossKindsAndReused)
{
    // Numbers are shared by all kinds: the calendar takes 0, the standings 1 and the third window
    // 2.
    VistaFinestra *c0 = wm->ApriFinestraCalendario();
    VistaFinestra *s1 = wm->ApriFinestraClassifica();
    VistaFinestra *t2 = wm->ApriFinestraTopFlop();
    ASSERT_TRUE(c0 && s1 && t2);
    EXPECT_EQ(c0->Tag(), QStringLiteral("0"));
    EXPECT_EQ(s1->Tag(), QStringLiteral("1"));
    EXPECT_EQ(c0->txtTipoFinestra()->text(), QStringLiteral("CALENDARIO"));
    EXPECT_EQ(elenco->itemText(1), QStringLiteral("Classifica"));
    EXPECT_EQ(numeriInElenco(), (QList<qint32>{0, 1, 2}));

    // Closing the calendar frees number 0 while 1 and 2 stay in use. The next window takes 0
    // although it is of another kind, and the one after it gets 3, the first number past the run.
    chiudi(c0);
    EXPECT_EQ(numeriInElenco(), (QList<qint32>{1, 2}));
    EXPECT_TRUE(wm->finestre(tipo_vista::Calendario).isEmpty());
    EXPECT_EQ(wm->ContaFinestre(), 2);
    EXPECT_EQ(wm->ApriFinestraSerieA()->Tag(), QStringLiteral("0"));
    EXPECT_EQ(wm->ApriFinestraTop()->Tag(), QStringLiteral("3"));
}

TEST_F(WindowManagerTest, NewWindowsStartWithTheirTextAndGivenNumbersStartNothing)
{
    // Without a given number each kind is started once with its own text. The text of the third
    // one varies after "0.", so only its beginning is compared.
    auto *cal = vista(wm->ApriFinestraCalendario());
    auto *cla = vista(wm->ApriFinestraClassifica());
    auto *top = vista(wm->ApriFinestraTop());
    EXPECT_EQ(cal->eventi, QStringList{QStringLiteral("start:***")});
    EXPECT_EQ(cla->eventi, QStringList{QStringLiteral("start:***VAI***")});
    ASSERT_EQ(top->eventi.size(), 1);
    EXPECT_TRUE(top->eventi[0].startsWith(QStringLiteral("start:0.")));

    // With a number given by the caller the window is not started: its event list stays empty, the
    // number becomes its tag, and the text that triggers loading is filled instead.
    auto *sq = vista(wm->ApriFinestraSquadra(7));
    EXPECT_TRUE(sq->eventi.isEmpty());
    EXPECT_EQ(sq->Tag(), QStringLiteral("7"));
    EXPECT_FALSE(sq->txtLoadMagliette()->text().isEmpty());
    // A number already used by a window of the same kind fails before anything is listed.
    const int prima = elenco->count();
    EXPECT_THROW(wm->ApriFinestraSquadra(7), RuntimeError);
    EXPECT_EQ(elenco->count(), prima);
}

TEST_F(WindowManagerTest, ANewRegisterAndTeamWindowPickTheirFirstTeam)
{
    // The option is read as each register opens: 1 selects the league choice (optL), 0 the other
    // one (optA). Changing it between the two calls therefore affects only the second window.
    opzioni.RegistroVotiInziaCon = 1;
    auto *reg = vista(wm->ApriFinestraRegVoti());
    EXPECT_TRUE(reg->optL->isChecked());
    EXPECT_EQ(reg->cmbI->currentIndex(), 0);
    EXPECT_EQ(reg->txtStart()->text(), QStringLiteral("**** VIRUV ****"));

    opzioni.RegistroVotiInziaCon = 0;
    auto *reg2 = vista(wm->ApriFinestraRegVoti());
    EXPECT_TRUE(reg2->optA->isChecked());

    auto *sq = vista(wm->ApriFinestraSquadra());
    EXPECT_EQ(sq->cmbI->count(), 0); // an empty combo: it only starts
    EXPECT_EQ(sq->eventi, QStringList{QStringLiteral("start:**** VAI ****")});
}

TEST_F(WindowManagerTest, APlayerCardNamedFromAGridSelectsThePlayerAndItsStatistics)
{
    // The number 11 is matched to the combo entry whose key is "D11", so the search has to allow
    // for the letter in front of the number. Naming a player also brings tab 1 forward, while a
    // card opened without one stays on tab 0.
    auto *card = vista(wm->ApriFinestraGiocatore(QString(), 11));
    EXPECT_EQ(card->txtSingolo()->text(), QStringLiteral("11"));
    EXPECT_EQ(card->cmbI->chiave(card->cmbI->currentIndex()), QStringLiteral("D11"));
    EXPECT_EQ(card->schede->currentIndex(), 1);
    EXPECT_EQ(card->eventi.last(), QStringLiteral("start:**VAI**"));

    // A player not in the combo selects nothing and still starts.
    auto *nessuno = vista(wm->ApriFinestraGiocatore(QString(), 99));
    EXPECT_EQ(nessuno->eventi.last(), QStringLiteral("start:**VAI**"));

    // No player named: the full list, its first player selected.
    auto *libera = vista(wm->ApriFinestraGiocatore());
    // The first player sits at index 1, so index 0 is not a player to be selected.
    EXPECT_EQ(libera->cmbI->currentIndex(), 1);
    EXPECT_EQ(libera->schede->currentIndex(), 0);
}

TEST_F(WindowManagerTest, WithAutoLoadTheCardStartsLockedAndIsBroughtUpToDateOnRelease)
{
    // The unnamed card fills its fields while its events are locked, so nothing is recorded, yet
    // the lock must be off again when the call returns. The named card still records exactly one
    // start under the same option.
    opzioni.AutoSempreAttivo = true;
    auto *libera = vista(wm->ApriFinestraGiocatore());
    EXPECT_TRUE(libera->eventi.isEmpty()); // written while locked
    EXPECT_FALSE(libera->eventiBloccati());
    auto *nominata = vista(wm->ApriFinestraGiocatore(QString(), 10));
    EXPECT_EQ(nominata->eventi, QStringList{QStringLiteral("start:**VAI**")});
}

TEST_F(WindowManagerTest, RefreshReloadsEveryKindButTheStatisticsQuery)
{
    auto *cal = vista(wm->ApriFinestraCalendario());
    auto *top = vista(wm->ApriFinestraTop());
    auto *reg = vista(wm->ApriFinestraRegVoti());
    auto *card = vista(wm->ApriFinestraGiocatore(QString(), 10));
    // The card is reloaded from this field, so it has to hold a player before the refresh; it
    // comes back below as "id:10".
    card->txtID()->setText(QStringLiteral("10"));
    // Opening the windows already left events in the lists. They are emptied so that what follows
    // counts the refresh alone.
    for (auto *v : {cal, top, reg, card})
        v->eventi.clear();

    wm->AggiornaTutteLeFinestre();
    EXPECT_EQ(cal->eventi.size(), 1);
    EXPECT_TRUE(top->eventi.isEmpty());
    EXPECT_EQ(reg->eventi, QStringList{QStringLiteral("restart")});
    EXPECT_EQ(card->eventi, QStringList{QStringLiteral("id:10")}); // the same player again
    // Four windows are open and one is skipped, so the bar runs to 4 - 1 = 3 and ends full, then
    // hides.
    EXPECT_EQ(barra->maximum(), 3);
    EXPECT_EQ(barra->value(), 3);
    EXPECT_TRUE(barra->isHidden());
}

TEST_F(WindowManagerTest, ARefreshWithNothingToRefreshKeepsTheBarMaximum)
{
    // The only open window is of the kind the refresh skips, so the count is zero. The maximum
    // stays at 100, since a QProgressBar with both minimum and maximum at 0 shows a busy
    // indicator; the caption is set all the same.
    wm->ApriFinestraTop();
    wm->AggiornaTutteLeFinestre();
    EXPECT_EQ(barra->maximum(), 100);
    EXPECT_EQ(barra->format(), QStringLiteral("Aggiornamento finestre"));
}

TEST_F(WindowManagerTest, ClosingEveryWindowEmptiesListAndRegistries)
{
    wm->ApriFinestraCalendario();
    wm->ApriFinestraGiocatore();
    wm->ApriFinestraSquadra();
    wm->ChiudiTutteLeFinestre();
    // The windows may still be waiting for deletion after the close, so the queue is run before
    // the registries are read.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(elenco->count(), 0);
    EXPECT_EQ(wm->ContaFinestre(), 0);
    for (const DescrizioneTipoVista &tipo : TipiVista())
        EXPECT_TRUE(wm->finestre(tipo.codice).isEmpty()) << qPrintable(tipo.codice);
}

// A view opens wholly inside the work area, also beside the views already open and when the
// size of its kind is larger than the area.
TEST_F(WindowManagerTest, ViewsOpenWhollyInsideTheWorkArea)
{
    // Registering a kind again replaces the factory of the surface, so it must come before the
    // first window of that kind is opened.
    wm->registraTipo(tipo_vista::Classifica, [](ServiziViste &) {
        return new VistaDimensionata(tipo_vista::Classifica, QStringLiteral("frmClassifica"), QSize(640, 420));
    });
    wm->registraTipo(tipo_vista::SerieA, [](ServiziViste &) {
        return new VistaDimensionata(tipo_vista::SerieA, QStringLiteral("frmSerieA"), QSize(1000, 900));
    });
    // A subwindow's geometry is relative to the viewport of the area, so the viewport's own
    // rectangle is the one to compare with.
    const QRect lavoro = area->viewport()->rect();
    const auto dentro = [&](VistaFinestra *vista) {
        // The frame is the view's parent widget. If the view is not inside a QMdiSubWindow the
        // cast gives null and the check fails instead of crashing.
        auto *cornice = qobject_cast<QMdiSubWindow *>(vista->parentWidget());
        return cornice && lavoro.contains(cornice->geometry());
    };
    // Several windows of the same size are opened so that later ones, placed next to the earlier,
    // come near the edges of the area.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dentro(wm->ApriFinestraClassifica())) << i;
    VistaFinestra *grande = wm->ApriFinestraSerieA();
    EXPECT_TRUE(dentro(grande));
    EXPECT_GT(grande->width(), 640); // as large as the area allows
}

TEST_F(WindowManagerTest, TheTableModeRegisterIsNeitherListedNorNumberedAway)
{
    // The table register gets number 0 but does not use it up: the calendar opened next is also 0.
    VistaFinestra *tabella = wm->ApriFinestraRegVotiTabella();
    ASSERT_NE(tabella, nullptr);
    EXPECT_TRUE(tabella->UsaTabella());
    EXPECT_EQ(tabella->Tag(), QStringLiteral("0"));
    EXPECT_EQ(elenco->count(), 0);
    EXPECT_EQ(wm->ContaFinestre(), 0);
    EXPECT_EQ(wm->ApriFinestraCalendario()->Tag(), QStringLiteral("0"));
    // The test deletes this window itself. Both windows carry number 0, so its removal must not
    // take away the calendar's list entry, which has the same number.
    delete tabella;
    EXPECT_EQ(wm->finestre(tipo_vista::RegVoti).size(), 0);
    EXPECT_EQ(elenco->count(), 1); // the calendar keeps its entry
}

TEST_F(WindowManagerTest, MenusListTheWindowsThenASeparatorAndNuovaFinestra)
{
    wm->CostruisciMenuFinestre();
    for (const DescrizioneTipoVista &tipo : TipiVista())
        EXPECT_EQ(voci(tipo.menu), QStringList{tipo.idNuovaFinestra + QStringLiteral("|Nuova finestra|-1")});

    // The given numbers 0 and 3 leave gaps that the next windows fill: register 1, Serie A 2, then
    // 4 because 3 is taken, then 5. The tags in the menus below follow from this.
    wm->ApriFinestraCalendario(0);
    wm->ApriFinestraCalendario(3);
    auto *reg = vista(wm->ApriFinestraRegVoti());
    auto *serie = vista(wm->ApriFinestraSerieA());
    wm->ApriFinestraTop();
    wm->ApriFinestraTopFlop();
    wm->CostruisciMenuFinestre();
    wm->CostruisciMenuFinestre(); // twice gives the same menus
    EXPECT_EQ(voci(QStringLiteral("ID_ARCalendari")),
              (QStringList{QStringLiteral("Calendario_0|Calendario|0"), QStringLiteral("Calendario_3|Calendario|3"),
                           QStringLiteral("separator||"), QStringLiteral("Calendario_-1|Nuova finestra|-1")}));
    EXPECT_EQ(voci(QStringLiteral("ID_ARRegvoti")).first(), QStringLiteral("Regvoti_1|Indefinito|1"));
    EXPECT_EQ(voci(QStringLiteral("ID_ARSeriea")).first(), QStringLiteral("SerieA_2|Classifica A|2"));
    EXPECT_EQ(voci(QStringLiteral("ID_ARTop")).first(), QStringLiteral("Top_4|Indefinita|4"));
    // The doubled ampersand is how Qt menus show a literal "&" instead of marking an access key.
    EXPECT_EQ(voci(QStringLiteral("ID_ARTopflops")).first(), QStringLiteral("Tflop_5|Top && Flop|5"));

    // The caption of a register depends on its state. It reads "Indefinito" until the grid has
    // rows and a team is chosen, then it names the choice and the team; the Serie A caption
    // follows the current tab.
    reg->grdDati->grid().setMaxRows(3);
    reg->optL->setChecked(true);
    reg->cmbI->setCurrentIndex(1);
    serie->schede->setCurrentIndex(1);
    wm->CostruisciMenuFinestre();
    EXPECT_EQ(voci(QStringLiteral("ID_ARRegvoti")).first(), QStringLiteral("Regvoti_1|Lega: Briganti|1"));
    EXPECT_EQ(voci(QStringLiteral("ID_ARSeriea")).first(), QStringLiteral("SerieA_2|Calendario A|2"));
}

TEST_F(WindowManagerTest, MenuEntriesOpenANewWindowOrBringTheirWindowToTheFront)
{
    VistaFinestra *a = wm->ApriFinestraSerieA();
    VistaFinestra *b = wm->ApriFinestraCalendario();
    // The calendar is put in front first, so that finding the other window active afterwards can
    // only come from the menu entry.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(b->parentWidget()));
    wm->EseguiVoceFinestra(QStringLiteral("SerieA_0"), QStringLiteral("0"));
    EXPECT_EQ(area->activeSubWindow()->widget(), a);

    // The tag -1 asks for a new window instead of an existing one.
    wm->EseguiVoceFinestra(QStringLiteral("Seriea_-1"), QStringLiteral("-1"));
    EXPECT_EQ(wm->finestre(tipo_vista::SerieA).size(), 2);
    // Two windows, the separator and the new-window entry make 4. The test does not rebuild the
    // menus itself, so opening a window has to keep them current.
    EXPECT_EQ(voci(QStringLiteral("ID_ARSeriea")).size(), 4);
}
