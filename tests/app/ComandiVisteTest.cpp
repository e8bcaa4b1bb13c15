// The view commands of the main window driven offscreen: the quick view tools stepping
// through the open windows, the entries of the window menus, the commands that open a view
// of a kind, and the commands that wait for windows of later parts of the program.
#include "app/AccessoRapido.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/ComandiViste.h"
#include "tests/app/FinestraPrincipaleDiProva.h"

#include <QAction>
#include <QMenu>

using namespace qvr;
using test::VistaDiProva;

TEST(PassoAccessoRapido, OpensStepsOrBringsForwardFromTheMenuAsLastBuilt)
{
    using A = PassoFinestre::Azione;
    const QStringList tre{"4", "1", "7", "", "-1"}; // windows 4, 1, 7, separator, "Nuova finestra"
    const QStringList nessuna{"-1"};
    const struct
    {
        const char *caso;
        int aperte;
        QString tipoAttivo, tagAttivo;
        QStringList voci;
        A azione;
        qint32 numero;
    } casi[] = {
        {"no window open", 0, "", "", nessuna, A::ApriNuova, 0},
        {"only other kinds open", 2, "TOP", "0", nessuna, A::ApriNuova, 0},
        {"another kind active", 4, "TOP", "0", tre, A::PortaAvanti, 4},
        {"the kind active: the next", 3, "CLASSIFICA", "1", tre, A::PortaAvanti, 7},
        {"the kind active: from the last to the first", 3, "CLASSIFICA", "7", tre, A::PortaAvanti, 4},
        {"the only window of the kind", 1, "CLASSIFICA", "4", {"4", "", "-1"}, A::PortaAvanti, 4},
        {"the kind active but no window listed", 1, "CLASSIFICA", "0", nessuna, A::Nessuna, 0},
        {"the active window has no entry: the first", 4, "CLASSIFICA", "9", tre, A::PortaAvanti, 4},
        {"the type field compared exactly", 3, "classifica", "1", tre, A::PortaAvanti, 4},
    };
    for (const auto &c : casi) {
        const PassoFinestre passo = PassoAccessoRapido(c.aperte, c.tipoAttivo, c.tagAttivo, QStringLiteral("CLASSIFICA"), c.voci);
        EXPECT_EQ(passo.azione, c.azione) << c.caso;
        if (c.azione == A::PortaAvanti) {
            EXPECT_EQ(passo.numero, c.numero) << c.caso;
        }
    }
    EXPECT_EQ(PassoVoceFinestra(QStringLiteral("-1")).azione, A::ApriNuova);
    EXPECT_EQ(PassoVoceFinestra(QStringLiteral("0")).azione, A::PortaAvanti);
    EXPECT_EQ(PassoVoceFinestra(QStringLiteral(" 12 ")).numero, 12);
}

namespace {

class ComandiVisteTest : public test::FinestraPrincipaleDiProva
{
protected:
    ComandiVisteTest() { apri(true); }

    void clicVoce(const QString &id, const QString &tag) { clic(id, tag); }
    int finestreAperte() const { return finestra->finestre().ContaFinestre(); }
    int schedaClassifica(VistaFinestra *vista) const { return static_cast<VistaDiProva *>(vista)->schede->currentIndex() + 1; }
};

} // namespace

TEST_F(ComandiVisteTest, QuickViewToolsOpenAViewOrStepThroughTheOpenOnes)
{
    registraViste();
    // No window open: a statistics query numbered 0.
    clic(QStringLiteral("ID_TopFast"));
    ASSERT_EQ(viste(tipo_vista::Top).size(), 1);
    EXPECT_EQ(attiva()->Tag(), QStringLiteral("0"));

    // Only another kind open: a new standings window, on its text tab.
    clic(QStringLiteral("ID_ClassificaFast"));
    ASSERT_EQ(viste(tipo_vista::Classifica).size(), 1);
    VistaFinestra *a = viste(tipo_vista::Classifica)[0];
    EXPECT_EQ(schedaClassifica(a), 1);
    clic(QStringLiteral("id_ClassificaTestuale"));
    clic(QStringLiteral("id_ClassificaTestuale"));
    ASSERT_EQ(viste(tipo_vista::Classifica).size(), 3);
    VistaFinestra *b = viste(tipo_vista::Classifica)[1];
    VistaFinestra *c = viste(tipo_vista::Classifica)[2];

    // The kind active: the next window in the menu, from the last back to the first; another
    // kind active: the first of the kind, whichever was active last.
    attiva(b);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), c);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), a);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), b);
    attiva(viste(tipo_vista::Top)[0]);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), a);
    EXPECT_EQ(finestreAperte(), 4);

    // A minimised target comes back to its normal state.
    auto *corniceC = qobject_cast<QMdiSubWindow *>(c->parentWidget());
    corniceC->showMinimized();
    attiva(b);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), c);
    EXPECT_FALSE(corniceC->isMinimized());

    // The only calendar, active: it stays the one, and no second opens.
    clic(QStringLiteral("ID_CalendarioFast"));
    VistaFinestra *calendario = attiva();
    ASSERT_EQ(calendario->txtTipoFinestra()->text(), tipo_vista::Calendario);
    clic(QStringLiteral("ID_CalendarioFast"));
    EXPECT_EQ(attiva(), calendario);
    EXPECT_EQ(viste(tipo_vista::Calendario).size(), 1);

    // A player card opens with no player named: its first player.
    clic(QStringLiteral("ID_SchedaFast"));
    ASSERT_EQ(viste(tipo_vista::Giocatore).size(), 1);
    EXPECT_EQ(static_cast<VistaDiProva *>(viste(tipo_vista::Giocatore)[0])->cmbI->currentIndex(), 1);
}

TEST_F(ComandiVisteTest, AStaleEntryOfAClosedWindowBringsNothingForwardUntilTheMenusAreRebuilt)
{
    registraViste();
    clic(QStringLiteral("id_ClassificaTestuale"));
    clic(QStringLiteral("id_ClassificaTestuale"));
    clic(QStringLiteral("ID_SerieA"));
    VistaFinestra *primo = viste(tipo_vista::Classifica)[0];
    VistaFinestra *serie = viste(tipo_vista::SerieA)[0];
    // Closed with its own close button: its entry stays until the next click's rebuild.
    primo->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    attiva(serie);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), serie);
    QMenu *menu = finestra->barraComandi().menu(QStringLiteral("ID_ARClassifiche"));
    EXPECT_EQ(menu->actions().size(), 3);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), viste(tipo_vista::Classifica)[0]);
}

TEST_F(ComandiVisteTest, WindowMenuEntriesOpenANewViewOrBringTheirsForward)
{
    registraViste();
    clicVoce(QStringLiteral("Seriea_-1"), QStringLiteral("-1"));
    clicVoce(QStringLiteral("Calendario_-1"), QStringLiteral("-1"));
    clicVoce(QStringLiteral("Seriea_-1"), QStringLiteral("-1"));
    ASSERT_EQ(viste(tipo_vista::SerieA).size(), 2);
    VistaFinestra *serie0 = viste(tipo_vista::SerieA)[0];
    VistaFinestra *serie2 = viste(tipo_vista::SerieA)[1];
    EXPECT_EQ(serie2->Tag(), QStringLiteral("2"));

    // Window 0 is a window like the others; blanks around an id are trimmed; a Top entry is
    // never a Top & Flop one.
    clicVoce(QStringLiteral("SerieA_0"), QStringLiteral("0"));
    EXPECT_EQ(attiva(), serie0);
    clicVoce(QStringLiteral("  SerieA_2 "), QStringLiteral("2"));
    EXPECT_EQ(attiva(), serie2);
    clicVoce(QStringLiteral("Top_-1"), QStringLiteral("-1"));
    EXPECT_EQ(viste(tipo_vista::Top).size(), 1);
    EXPECT_TRUE(viste(tipo_vista::TopFlop).isEmpty());

    // A maximised window keeps its state when it is brought forward.
    auto *cornice = qobject_cast<QMdiSubWindow *>(serie0->parentWidget());
    cornice->showMaximized();
    attiva(serie2);
    clicVoce(QStringLiteral("SerieA_0"), QStringLiteral("0"));
    EXPECT_EQ(attiva(), serie0);
    EXPECT_TRUE(cornice->isMaximized());

    // The entries of the menus themselves go through the dispatcher: a new standings window
    // on its text tab, listed by the rebuild at the end of the click.
    QMenu *menu = finestra->barraComandi().menu(QStringLiteral("ID_ARClassifiche"));
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    QApplication::processEvents();
    ASSERT_EQ(viste(tipo_vista::Classifica).size(), 1);
    EXPECT_EQ(schedaClassifica(viste(tipo_vista::Classifica)[0]), 1);
    EXPECT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().first()->objectName(), QStringLiteral("Classifica_") + viste(tipo_vista::Classifica)[0]->Tag());
}

TEST_F(ComandiVisteTest, EachViewCommandOpensANewViewOfItsKind)
{
    Dispatcher &d = finestra->dispatcher();
    const struct
    {
        const char *id;
        QString codice;
    } comandi[] = {
        {"id_ClassificaTestuale", tipo_vista::Classifica}, {"id_ClassificaGrafica", tipo_vista::Classifica},
        {"id_StatisticheRegistrovoti", tipo_vista::RegVoti}, {"id_StatisticheTop", tipo_vista::Top},
        {"id_StatisticheGraficogiocatore", tipo_vista::Giocatore}, {"ID_StatisticheTopflop", tipo_vista::TopFlop},
        {"ID_SerieA", tipo_vista::SerieA}, {"ID_Squadra", tipo_vista::Squadra},
    };
    // Until the views exist their commands, and the quick tools, stay disabled; the standings,
    // Serie A, grades register, player card, Top & Flop, statistics query and team windows are
    // the program's own from the start.
    for (const auto &c : comandi) {
        const bool propria = c.codice == tipo_vista::Classifica || c.codice == tipo_vista::SerieA
                             || c.codice == tipo_vista::RegVoti || c.codice == tipo_vista::Giocatore
                             || c.codice == tipo_vista::TopFlop || c.codice == tipo_vista::Top
                             || c.codice == tipo_vista::Squadra;
        EXPECT_EQ(d.disponibile(QString::fromLatin1(c.id)), propria) << c.id;
    }
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_TopFast")));
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_ClassificaFast")));
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_SerieaFast")));
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_RegvotiFast")));
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_SchedaFast")));

    registraViste();
    for (const auto &c : comandi) {
        const QString id = QString::fromLatin1(c.id);
        EXPECT_TRUE(d.disponibile(id)) << c.id;
        const qsizetype prima = viste(c.codice).size();
        clic(id);
        ASSERT_EQ(viste(c.codice).size(), prima + 1) << c.id;
        EXPECT_EQ(attiva(), viste(c.codice).last()) << c.id;
    }
    EXPECT_EQ(schedaClassifica(viste(tipo_vista::Classifica)[0]), 1);
    EXPECT_EQ(schedaClassifica(viste(tipo_vista::Classifica)[1]), 2);
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiVisteTest, TheRollOfHonourAndTheSiteWaitForTheirWindows)
{
    Dispatcher &d = finestra->dispatcher();
    // The roll of honour is the program's own; the site waits for its window.
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_Albod'Oro")));
    for (const char *id : {"ID_GeneraSito", "ID_CaricaSito"})
        EXPECT_FALSE(d.disponibile(QString::fromLatin1(id))) << id;

    ComandiViste *comandi = ComandiViste::di(*finestra);
    ASSERT_NE(comandi, nullptr);
    int albo = 0;
    comandi->MostraAlbodoro = [&] { ++albo; };
    comandi->sito().finestre.MostraSito = [] { return EsitoFinestraSito{QStringLiteral("False"), false}; };
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_Albod'Oro")));
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_GeneraSito")));
    EXPECT_FALSE(d.disponibile(QStringLiteral("ID_CaricaSito")));
    clic(QStringLiteral("ID_Albod'Oro"));
    clic(QStringLiteral("ID_Albod'Oro"));
    EXPECT_EQ(albo, 2);
}

TEST_F(ComandiVisteTest, WhileALeaguePutsBackItsSavedViewsNoClickMovesTheFocus)
{
    aggiungiLega({});
    finestra.reset();
    apri(true);
    registraViste();
    clic(QStringLiteral("id_ClassificaTestuale"));
    clic(QStringLiteral("ID_SerieA"));
    VistaFinestra *classifica = viste(tipo_vista::Classifica)[0];
    VistaFinestra *serie = viste(tipo_vista::SerieA)[0];
    auto *cornice = qobject_cast<QMdiSubWindow *>(classifica->parentWidget());
    cornice->showMinimized();
    attiva(serie);

    // The clicks that come while the saved views are reopened: the menu walk and the
    // background still run, the focus and the window states stay.
    contesto->opzioni.RecuperaStatoFinestre = true;
    QList<VistaFinestra *> attiveDurante;
    contesto->lega.servizi().CaricaStatoFinestre = [&] {
        clic(QStringLiteral("ID_ClassificaFast"));
        attiveDurante << attiva();
        clic(QStringLiteral("Classifica_") + classifica->Tag(), classifica->Tag());
        attiveDurante << attiva();
        // A new-window entry still opens its window.
        clic(QStringLiteral("Top_-1"), QStringLiteral("-1"));
    };
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(attiveDurante, (QList<VistaFinestra *>{serie, serie}));
    EXPECT_TRUE(cornice->isMinimized());
    EXPECT_EQ(viste(tipo_vista::Top).size(), 1);

    // Once the league is open the same click brings the standings forward.
    attiva(serie);
    clic(QStringLiteral("ID_ClassificaFast"));
    EXPECT_EQ(attiva(), classifica);
    EXPECT_FALSE(cornice->isMinimized());
}
