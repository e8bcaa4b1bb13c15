// The standings and Serie A windows through the real window manager: opened by their kind,
// refreshed with every view, saved with a league's views and restored from them.
#include "app/gui/VisteSalvate.h"
#include "common/WindowPlacement.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/frmClassifica.h"
#include "views/gui/frmSerieA.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/BordoColonna.h"
#include "tests/support/CelleLette.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/FotoSchermo.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class ClassificheTest : public ::testing::Test
{
protected:
    ClassificheTest()
    {
        WindowManager &wm = *superficie.wm;
        wm.registraTipo(tipo_vista::Classifica, [this](ServiziViste &s) -> VistaFinestra * {
            return new frmClassifica(s, AmbienteViste{stagione.db(), &posizioni});
        });
        wm.registraTipo(tipo_vista::SerieA, [this](ServiziViste &s) -> VistaFinestra * {
            return new frmSerieA(s, AmbienteViste{stagione.db(), &posizioni});
        });
    }

    void chiudiTutte()
    {
        superficie.wm->ChiudiTutteLeFinestre();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::Season stagione;
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    test::SuperficieDiProva superficie{stagione.f.opzioni};
    VisteSalvate viste{stagione.db(), *superficie.wm, stagione.f.cartellaDati.percorso()};
};

} // namespace

TEST_F(ClassificheTest, OpenersStartTheWindowsAndNameTheirEntries)
{
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    ASSERT_TRUE(classifica);
    EXPECT_EQ(classifica->grid().MaxRows(), test::Season::kSquadre);
    EXPECT_EQ(superficie.elenco->itemText(0), QStringLiteral("Classifica: Campionato"));
    auto *serieA = qobject_cast<frmSerieA *>(superficie.wm->ApriFinestraSerieA());
    ASSERT_TRUE(serieA);
    EXPECT_EQ(serieA->classifica()->grid().MaxRows(), test::SeasonArchive::kSquadre + 1);
    serieA->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1);
    EXPECT_EQ(superficie.elenco->itemText(1), QStringLiteral("Serie A: Calendario"));
}

// Two teams whose long names begin alike: the standings' name column and the chart's legend
// show each whole.
TEST_F(ClassificheTest, LongTeamNamesShowWholeInTheTextGridAndInTheChartsLegend)
{
    const QStringList nomi{QStringLiteral("Atletico Borgo Nuovo Calcio"), QStringLiteral("Atletico Borgo Nuovo United")};
    for (int i = 0; i < 2; ++i)
        stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = '%1' WHERE ID = %2;")
                                                 .arg(nomi[i])
                                                 .arg(stagione.squadre.squadre[i]));
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    ASSERT_TRUE(classifica);
    classifica->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(classifica->window()));
    QApplication::processEvents();
    QStringList difetti = test::TestiNonLeggibili(classifica);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));

    classifica->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1);
    QApplication::processEvents();
    auto *grafico = classifica->findChild<QChartView *>(QStringLiteral("graph"));
    ASSERT_TRUE(grafico);
    QStringList voci;
    for (QLegendMarker *m : grafico->chart()->legend()->markers())
        voci << m->label();
    for (const QString &nome : nomi)
        EXPECT_TRUE(voci.contains(nome)) << qPrintable(voci.join(u'|'));
    difetti = test::TestiNonLeggibili(classifica);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
}

// A team renamed to a name longer than its column: a standings window opened again after one
// was closed (its widths kept) shows it whole. A width the user gave the column by hand
// stays, at the next opening and after the league is closed and opened with its views, and
// the name it cuts ends in "…".
TEST_F(ClassificheTest, ALongerNameShowsWholeInStandingsOpenedAgainUnlessTheUserSizedItsColumn)
{
    superficie.wm->impostaPosizioni(&posizioni);
    const auto apriClassifica = [&] {
        auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
        EXPECT_TRUE(classifica);
        classifica->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(classifica->window()));
        QApplication::processEvents();
        return classifica;
    };
    const auto vista = [](frmClassifica *classifica) {
        return classifica->findChild<grid::GridView *>(QStringLiteral("grdCal"));
    };
    const auto rigaDi = [](frmClassifica *classifica, const QString &nome) {
        for (int r = 1; r <= classifica->grid().MaxRows(); ++r)
            if (classifica->grid().GetText(1, r) == nome)
                return r;
        return 0;
    };
    apriClassifica();
    chiudiTutte();

    const QString nome = QStringLiteral("Brontolo Football Club Valdarno");
    stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = '%1' WHERE ID = %2;")
                                             .arg(nome)
                                             .arg(stagione.squadre.squadre[0]));
    frmClassifica *classifica = apriClassifica();
    ASSERT_GT(rigaDi(classifica, nome), 0);
    QStringList difetti = test::TestiNonLeggibili(classifica);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));

    // The user narrows the column: the name is cut, visibly, and shows whole as its tip.
    test::TrascinaBordoColonna(vista(classifica), 1, -80);
    const int larghezza = vista(classifica)->columnWidth(0);
    ASSERT_LT(larghezza, QFontMetrics(vista(classifica)->model()->index(0, 0).data(Qt::FontRole).value<QFont>())
                             .horizontalAdvance(nome));
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta == 1 ? "opened again" : "restored with the league's views");
        if (volta == 1) {
            chiudiTutte();
            classifica = apriClassifica();
        } else {
            test::ChiudiERiapriConViste(stagione.db(), stagione.f.opzioni, viste, superficie);
            ASSERT_EQ(superficie.wm->finestre(tipo_vista::Classifica).size(), 1);
            classifica = qobject_cast<frmClassifica *>(superficie.wm->finestre(tipo_vista::Classifica).first());
            classifica->window()->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(classifica->window()));
            QApplication::processEvents();
        }
        EXPECT_EQ(vista(classifica)->columnWidth(0), larghezza);
        const int riga = rigaDi(classifica, nome);
        ASSERT_GT(riga, 0);
        const QRect cella = vista(classifica)->visualRect(vista(classifica)->model()->index(riga - 1, 0));
        QStringList scritti;
        for (const test::TestoDisegnato &t : test::TestiDisegnati(vista(classifica)->viewport()))
            if (cella.contains(t.punto.toPoint()))
                scritti << t.testo;
        ASSERT_EQ(scritti.size(), 1) << qPrintable(scritti.join(u'|'));
        EXPECT_TRUE(scritti.first().endsWith(u'…') && nome.startsWith(scritti.first().chopped(1)))
            << qPrintable(scritti.first());
    }
}

// A width fitted to the names follows the names the standings show now: once a long name is set
// back to a short one the name column is as narrow again as the short names need, at the
// refresh, at the next opening, and when the league's views come back at the next start, a view
// saved with the long name too. A width the user gave the column by dragging its edge stays
// through all of it.
TEST_F(ClassificheTest, TheNameColumnNarrowsAgainAfterANameIsShortenedUnlessTheUserDraggedIt)
{
    superficie.wm->impostaPosizioni(&posizioni);
    const auto vista = [](frmClassifica *classifica) {
        return classifica->findChild<grid::GridView *>(QStringLiteral("grdCal"));
    };
    const auto sulloSchermo = [](frmClassifica *classifica) {
        EXPECT_TRUE(classifica);
        classifica->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(classifica->window()));
        QApplication::processEvents();
        return classifica;
    };
    const auto apriClassifica = [&] {
        return sulloSchermo(qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica()));
    };
    const auto riaperta = [&] {
        test::ChiudiERiapriConViste(stagione.db(), stagione.f.opzioni, viste, superficie);
        EXPECT_EQ(superficie.wm->finestre(tipo_vista::Classifica).size(), 1);
        return sulloSchermo(qobject_cast<frmClassifica *>(superficie.wm->finestre(tipo_vista::Classifica).value(0)));
    };
    const auto chiamala = [&](const QString &nome) {
        stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = '%1' WHERE ID = %2;")
                                                 .arg(nome)
                                                 .arg(stagione.squadre.squadre[0]));
    };
    const QString corto = QStringLiteral("Brontolo FC");
    const QString lungo = QStringLiteral("Polisportiva Brontolo Valdarno Superiore");
    chiamala(corto);
    frmClassifica *classifica = apriClassifica();
    const int stretta = vista(classifica)->columnWidth(0);
    const auto rinominataEAggiornata = [&](const QString &nome) {
        chiamala(nome);
        superficie.wm->AggiornaTutteLeFinestre();
        QApplication::processEvents();
    };
    for (bool trascinata : {false, true}) {
        SCOPED_TRACE(trascinata ? "dragged by the user" : "fitted");
        int attesa = stretta;
        if (trascinata) {
            test::TrascinaBordoColonna(vista(classifica), 1, 60);
            ASSERT_TRUE(vista(classifica)->columnSizedByUser(1));
            attesa = vista(classifica)->columnWidth(0);
            ASSERT_GT(attesa, stretta);
        }
        rinominataEAggiornata(lungo);
        if (trascinata) {
            EXPECT_EQ(vista(classifica)->columnWidth(0), attesa) << "with the long name";
        } else {
            ASSERT_GT(vista(classifica)->columnWidth(0), stretta) << "with the long name";
        }

        rinominataEAggiornata(corto);
        EXPECT_EQ(vista(classifica)->columnWidth(0), attesa) << "at the refresh";

        rinominataEAggiornata(lungo);
        chiudiTutte();
        chiamala(corto);
        classifica = apriClassifica();
        EXPECT_EQ(vista(classifica)->columnWidth(0), attesa) << "at the next opening";

        rinominataEAggiornata(lungo);
        rinominataEAggiornata(corto);
        classifica = riaperta();
        EXPECT_EQ(vista(classifica)->columnWidth(0), attesa) << "at the next start";

        rinominataEAggiornata(lungo);
        classifica = riaperta();
        rinominataEAggiornata(corto);
        EXPECT_EQ(vista(classifica)->columnWidth(0), attesa) << "in a view saved with the long name";
    }
}

// At their first opening the standings and the Serie A table show every text whole as a person
// scrolls through them: the bold means ("68,800"), the two-digit negatives ("-12"), the names
// and the headings, in the widths the windows give their columns.
TEST_F(ClassificheTest, EveryFigureNameAndHeadingReadsWholeAtTheFirstOpening)
{
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    auto *serieA = qobject_cast<frmSerieA *>(superficie.wm->ApriFinestraSerieA());
    ASSERT_TRUE(classifica && serieA);
    const std::pair<VistaFinestra *, grid::GridView *> griglie[] = {
        {classifica, classifica->findChild<grid::GridView *>(QStringLiteral("grdCal"))},
        {serieA, serieA->classifica()},
    };
    for (const auto &[finestra, vista] : griglie) {
        SCOPED_TRACE(finestra->objectName().toStdString());
        ASSERT_TRUE(vista);
        finestra->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra->window()));
        QApplication::processEvents();
        int cifre = 0;
        for (int r = 1; r <= vista->grid().MaxRows(); ++r)
            for (int c = 1; c <= vista->grid().MaxCols(); ++c)
                cifre += test::TestoDiCifre(vista->grid().shownText(c, r)) ? 1 : 0;
        EXPECT_GT(cifre, 19 * 10);
        const QStringList nonInteri = test::TestiNonInteri(vista);
        EXPECT_TRUE(nonInteri.isEmpty()) << qPrintable(nonInteri.join(u'\n'));
    }
}

// A team of 63 characters with an owner of 61, a Serie A club of 40: at the first size of the
// standings and of the Serie A table, and at their smallest (no tiling makes a view smaller),
// every team's points read whole on the first page beside the names, and every name reads
// whole or as its beginning ending in "…" with its whole text as tip; so does every other text
// of the window.
TEST_F(ClassificheTest, ThePointsStayInSightBesideLongNamesAlsoAtTheSmallestSize)
{
    const QString squadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    const QString presidente = QStringLiteral("Gianfilippo Maria Bartolomeo Degli Esposti di Valdarno Sopra");
    const QString club = QStringLiteral("Associazione Calcio Brontolo Valdarno SS");
    stagione.rinominaSquadra(0, squadra, presidente);
    stagione.rinominaClubDi(stagione.archivio.giocatori[0], club);
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    auto *serieA = qobject_cast<frmSerieA *>(superficie.wm->ApriFinestraSerieA());
    ASSERT_TRUE(classifica && serieA);
    const struct
    {
        VistaFinestra *finestra;
        grid::GridView *vista;
        int punti; // the column of the points
        QString lungo;
    } casi[] = {
        {classifica, classifica->findChild<grid::GridView *>(QStringLiteral("grdCal")), 3, squadra},
        {serieA, serieA->classifica(), 2, club},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.finestra->objectName().toStdString());
        ASSERT_TRUE(caso.vista);
        caso.finestra->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(caso.finestra->window()));
        QApplication::processEvents();
        const grid::Grid &g = caso.vista->grid();
        for (const char *misura : {"first size", "smallest"}) {
            SCOPED_TRACE(misura);
            if (std::string(misura) == "smallest") {
                caso.finestra->parentWidget()->resize(1, 1);
                QApplication::processEvents();
            }
            EXPECT_LE(caso.vista->columnViewportPosition(caso.punti - 1) + caso.vista->columnWidth(caso.punti - 1),
                      caso.vista->viewport()->width())
                << "the points lie past the frame";
            const test::CelleLette prima = test::LeggiPrimaPagina(caso.vista);
            int righe = 0;
            for (int r = 1; r <= g.MaxRows(); ++r) {
                if (prima.celle.value({1, r}).isEmpty() || g.cell(caso.punti, r).fmt().type == grid::CellType::Button)
                    continue;
                ++righe;
                EXPECT_EQ(prima.celle.value({caso.punti, r}), g.GetText(caso.punti, r))
                    << "the points of " << qPrintable(g.GetText(1, r));
            }
            EXPECT_GT(righe, 0);
            const QStringList nonLetti = test::TestiNonLetti(caso.vista, test::Accorciati::ConSuggerimento);
            EXPECT_TRUE(nonLetti.isEmpty()) << qPrintable(nonLetti.join(u'\n'));
            const QStringList difetti = test::TestiNonLeggibili(caso.finestra);
            EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
        }
        bool trovato = false;
        for (int r = 1; r <= g.MaxRows(); ++r)
            trovato = trovato || g.GetText(1, r) == caso.lungo;
        EXPECT_TRUE(trovato) << qPrintable(caso.lungo);
    }
}

// A team of 63 characters in the chart of the standings: the legend, too narrow for it, shows
// its beginning ending in "…" with the whole name as the tip of the entry; the other teams read
// whole; so does every other text of the window.
// At its opening size and tiled beside another window at 1024x768, where the legend has room
// for about half the long name: each entry one line of its own, apart from the next.
TEST_F(ClassificheTest, TheChartsLegendEndsALongTeamInAnEllipsisWithItsWholeNameAsTip)
{
    const QString squadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    stagione.rinominaSquadra(0, squadra);
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    ASSERT_TRUE(classifica);
    classifica->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(classifica->window()));
    classifica->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1);
    QApplication::processEvents();
    auto *grafico = classifica->findChild<QChartView *>(QStringLiteral("graph"));
    ASSERT_TRUE(grafico);
    QStringList squadre = test::Season::lega().squadre;
    squadre[0] = squadra;
    QLegend *legenda = grafico->chart()->legend();
    for (const int larghezza : {0, 505}) {
        SCOPED_TRACE(larghezza);
        if (larghezza) {
            classifica->parentWidget()->resize(larghezza, 600);
            QApplication::processEvents();
            QApplication::processEvents();
        }
        QStringList lette, difetti;
        QList<QRectF> righe;
        for (QGraphicsItem *voce : grafico->scene()->items()) {
            auto *t = dynamic_cast<QGraphicsTextItem *>(voce);
            if (!t || !t->isVisible() || !legenda->isAncestorOf(t))
                continue;
            const QString letta = t->toPlainText();
            lette << letta;
            if (!squadre.contains(letta) && !(test::InteroOInizio(letta, squadra) && t->toolTip() == squadra))
                difetti << QStringLiteral("«%1» with the tip «%2»").arg(letta, t->toolTip());
            // A line and its margins: Qt's legend may wrap a name it shortens.
            if (t->boundingRect().height() > QFontMetricsF(t->font()).height() * 1.6)
                difetti << QStringLiteral("«%1» on more than one line").arg(letta);
            const QRectF riga = t->mapRectToScene(t->boundingRect()).adjusted(0, 2, 0, -2);
            for (const QRectF &altra : std::as_const(righe))
                if (riga.intersects(altra))
                    difetti << QStringLiteral("«%1» over another entry").arg(letta);
            righe << riga;
        }
        EXPECT_EQ(lette.size(), test::Season::kSquadre);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
        EXPECT_TRUE(std::any_of(lette.cbegin(), lette.cend(), [](const QString &l) { return l.endsWith(u'…'); }))
            << qPrintable(lette.join(u'|'));
        difetti = test::TestiNonLeggibili(classifica);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }
    test::TieniFoto(classifica->parentWidget(), QStringLiteral("classifica-grafici-squadra-lunga"));
}

// A chart whose matches the engine cannot read is said by the shared report, with the number
// and the module, as every window says an engine error; again at the next chart asked for.
TEST_F(ClassificheTest, AChartTheEngineCannotReadIsSaidByTheSharedReport)
{
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    ASSERT_TRUE(classifica);
    classifica->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1);
    QApplication::processEvents();
    // A column only the chart reads, gone under another name.
    test::EseguiSenzaRegole(stagione.db().leagueHandle().Name(),
                            "ALTER TABLE Incontro RENAME COLUMN ParzFuori TO Altro;");
    auto *tipo = classifica->findChild<QComboBox *>(QStringLiteral("cmbTipoGrafico"));
    ASSERT_TRUE(tipo);
    for (const int scelto : {1, 2}) {
        SCOPED_TRACE(scelto);
        stagione.f.ui.clear();
        tipo->setCurrentIndex(scelto);
        QApplication::processEvents();
        ASSERT_EQ(stagione.f.ui.boxes().size(), 1) << qPrintable(stagione.f.ui.texts().join(u'\n'));
        const ui::Box &box = stagione.f.ui.boxes()[0];
        EXPECT_EQ(box.title.toStdString(), "Errore rilevato") << box.text.toStdString();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Errore numero "))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral(" nel modulo DisegnaGrafico alla linea 0.")))
            << box.text.toStdString();
    }
    test::EseguiSenzaRegole(stagione.db().leagueHandle().Name(),
                            "ALTER TABLE Incontro RENAME COLUMN Altro TO ParzFuori;");
}

TEST_F(ClassificheTest, RefreshOfEveryWindowRecomputesThem)
{
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    auto *serieA = qobject_cast<frmSerieA *>(superficie.wm->ApriFinestraSerieA());
    classifica->grid().setMaxRows(0);
    serieA->classifica()->grid().setMaxRows(1);
    superficie.wm->AggiornaTutteLeFinestre();
    EXPECT_EQ(classifica->grid().MaxRows(), test::Season::kSquadre);
    EXPECT_EQ(serieA->classifica()->grid().MaxRows(), test::SeasonArchive::kSquadre + 1);
}

TEST_F(ClassificheTest, SavedStandingsComeBackWithTheirSelection)
{
    auto *classifica = qobject_cast<frmClassifica *>(superficie.wm->ApriFinestraClassifica());
    classifica->findChild<QLineEdit *>(QStringLiteral("txtTipo"))->setText(QStringLiteral("2"));
    classifica->findChild<QComboBox *>(QStringLiteral("cmbGiornata"))->setCurrentIndex(3);
    const QString voce = superficie.elenco->itemText(0);
    const std::optional<SelezioneClassifica> scelta = classifica->selezione();
    const QStringList righe = [&] {
        QStringList r;
        for (int i = 1; i <= classifica->grid().MaxRows(); ++i)
            r << classifica->grid().GetText(1, i);
        return r;
    }();
    superficie.wm->ApriFinestraSerieA();

    viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get());
    chiudiTutte();
    viste.CaricaStatoFinestre(superficie.barra.get(), superficie.stato.get());

    const QList<VistaFinestra *> riaperte = superficie.wm->finestre(tipo_vista::Classifica);
    ASSERT_EQ(riaperte.size(), 1);
    auto *ripresa = qobject_cast<frmClassifica *>(riaperte.first());
    EXPECT_FALSE(ripresa->chkLockEvents()->isChecked());
    EXPECT_EQ(ripresa->findChild<QLineEdit *>(QStringLiteral("txtTipo"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(ripresa->findChild<QComboBox *>(QStringLiteral("cmbGiornata"))->isVisible());
    EXPECT_EQ(ripresa->selezione(), scelta);
    QStringList ripristinate;
    for (int i = 1; i <= ripresa->grid().MaxRows(); ++i)
        ripristinate << ripresa->grid().GetText(1, i);
    EXPECT_EQ(ripristinate, righe);
    EXPECT_EQ(superficie.elenco->findText(voce) >= 0, true);
    ASSERT_EQ(superficie.wm->finestre(tipo_vista::SerieA).size(), 1);
}
