// The player card through the real window manager on the season fixture, offscreen: opened
// for one player and for the whole list, with the auto option on and off, Page Up and Page
// Down, F5 and the refresh of every view, both lists, the search, the lock of a saved card
// being restored, the chart and its delay, and the grade editor from the grid.
#include "app/gui/VisteSalvate.h"
#include "common/WindowPlacement.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/frmCerca.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/records/SerieARecords.h"
#include "platform/dao/Dao.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SuperficieDiProva.h"
#include "tests/support/BordoColonna.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/CelleLette.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "platform/ui/gui/QtTranslation.h"
#include "views/gui/GraficoGiocatore.h"
#include "views/gui/frmGiocatore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class SchedaGiocatoreTest : public ::testing::Test
{
protected:
    SchedaGiocatoreTest()
    {
        superficie.wm->registraTipo(tipo_vista::Giocatore, [this](ServiziViste &s) -> VistaFinestra * {
            return new frmGiocatore(s, AmbienteGiocatore{stagione.db(), stagione.f.competizioni, &posizioni, false,
                                                         [this](qint32 id, qint16 giornata, bool) {
                                                             modifiche << qMakePair(id, giornata);
                                                             return risposta;
                                                         }});
        });
    }

    frmGiocatore *apri(std::optional<qint32> id = std::nullopt)
    {
        VistaFinestra *v = id ? superficie.wm->ApriFinestraGiocatore(QStringLiteral("Squadra"), id)
                              : superficie.wm->ApriFinestraGiocatore();
        return dynamic_cast<frmGiocatore *>(v);
    }
    QString nome(qint32 id)
    {
        cGiocatoreA g;
        g.ID = id;
        LeggiGiocatoreA(stagione.db(), g);
        return g.Nome.trimmed();
    }
    static QString voce(frmGiocatore *f) { return f->cmbI->testo(f->cmbI->currentIndex()); }
    // The card of player `id` on the screen, its "Scheda" tab in front.
    frmGiocatore *apriSullaScheda(qint32 id)
    {
        frmGiocatore *f = apri(id);
        if (!f)
            return nullptr;
        f->window()->show();
        f->SSActiveTabs1->setCurrentIndex(0);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        QApplication::processEvents();
        return f;
    }

    test::Season stagione;
    SmartDialogs posizioni{stagione.f.cartellaDati.percorso(), [] { return QString(); }};
    test::SuperficieDiProva superficie{stagione.f.opzioni};
    VisteSalvate viste{stagione.db(), *superficie.wm, stagione.f.cartellaDati.percorso()};
    QList<QPair<qint32, qint16>> modifiche;
    bool risposta = false;
};

TEST_F(SchedaGiocatoreTest, OpensOnOnePlayerOnTheStatisticsTabWithAutoOnAndOff)
{
    for (bool automatico : {true, false}) {
        SCOPED_TRACE(automatico);
        stagione.f.opzioni.AutoSempreAttivo = automatico;
        const qint32 id = stagione.archivio.giocatori[33];
        frmGiocatore *f = apri(id);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->chkAutoPassa->isChecked(), automatico);
        EXPECT_FALSE(f->chkLockEvents()->isChecked());
        ASSERT_EQ(f->cmbI->count(), 2) << "the one-player list";
        EXPECT_EQ(f->cmbI->currentIndex(), 1);
        EXPECT_EQ(f->txtID()->text(), QString::number(id));
        EXPECT_EQ(f->lblNome->text(), nome(id));
        EXPECT_EQ(f->SSActiveTabs1->currentIndex(), 1);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Scheda giocatore"));
        const grid::Grid &g = f->grdDati->grid();
        EXPECT_EQ(g.MaxRows(), 4);
        EXPECT_EQ(g.MaxCols(), 38 + 26);
        EXPECT_EQ(g.GetText(0, 1), QStringLiteral("Totale"));
        EXPECT_EQ(g.GetText(39, 0), QStringLiteral("MVC"));
        EXPECT_NE(g.GetText(1, 1), QString());
        EXPECT_EQ(f->RuoloGiocatore(), 2);
        EXPECT_EQ(f->lblRuolo->text(), QStringLiteral("Difensore"));
        EXPECT_TRUE(f->GraficoDisegnato());
        EXPECT_TRUE(f->prcLoad->isHidden());
        const int ultimo = int(superficie.elenco->count()) - 1;
        EXPECT_EQ(superficie.elenco->itemText(ultimo), QStringLiteral("Giocatore: ") + nome(id));

        // Progress: 0, 5, 10, 15, then up from about 20 to 100 over the matchdays, 90, 100.
        const QList<int> passi = f->passiAvanzamento();
        ASSERT_EQ(passi.size(), 4 + 38 + 2);
        EXPECT_EQ(passi.mid(0, 4), (QList<int>{0, 5, 10, 15}));
        EXPECT_EQ(passi[4], 22);
        EXPECT_EQ(passi[4 + 37], 100);
        EXPECT_TRUE(std::is_sorted(passi.begin(), passi.begin() + 42));
        EXPECT_EQ(passi.mid(42), (QList<int>{90, 100}));

        // Dropping the list down leaves the one-player list for the whole one.
        QTest::mouseClick(f->cmbI, Qt::LeftButton);
        f->cmbI->hidePopup();
        EXPECT_TRUE(f->txtSingolo()->text().isEmpty());
        EXPECT_GT(f->cmbI->count(), 600);
    }
}

// A player with five seasons behind him: at the card's first size the history grid shows
// them all, each with its whole year.
TEST_F(SchedaGiocatoreTest, TheHistoryGridShowsItsSeasonsWholeAtTheFirstSize)
{
    const qint32 id = stagione.archivio.giocatori[33];
    for (int anno = 2020; anno <= 2025; ++anno)
        stagione.db().archiveHandle().Execute(
            QStringLiteral("INSERT INTO Storico (IDGiocatore, Anno, ListaSquadre, MediaVoto1, FantaMedia1, Presenze) "
                           "VALUES (%1, %2, 'Ascoli, Bari', 6.25, 6.5, 30);")
                .arg(id)
                .arg(anno));
    frmGiocatore *f = apriSullaScheda(id);
    ASSERT_TRUE(f);
    grid::GridView *storico = f->grdStorico;
    ASSERT_GE(storico->grid().MaxRows(), 5);
    const int ultima = storico->grid().MaxRows() - 1;
    EXPECT_LE(storico->rowViewportPosition(ultima) + storico->rowHeight(ultima), storico->viewport()->height())
        << "the last season is below the grid's bottom";
    const QStringList difetti = test::TestiNonLeggibili(f);
    EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
}

// A player of a team and of a Serie A club with long names, with seasons of averages of three
// decimals ("5,907", "6,020") behind him: at the card's first size a person scrolling its grids
// reads every heading and figure whole, and each name whole or, where its grid has no room for
// it, as its beginning ending in "…" with the whole name as its tip, never cut at the grid's
// frame. A card made wider shows the names whole.
TEST_F(SchedaGiocatoreTest, TheCardsGridsReadFiguresWholeAndNamesWholeOrShortenedWithTheirTip)
{
    const qint32 id = stagione.squadre.rose[0][0];
    const QString squadra = QStringLiteral("Sporting Piazza del Mercato Vecchio");
    const QString club = QStringLiteral("Unione Sportiva Calcio Valle del Sangro");
    stagione.rinominaSquadra(0, squadra);
    stagione.rinominaClubDi(id, club);
    for (int anno = 2021; anno <= 2025; ++anno)
        stagione.db().archiveHandle().Execute(
            QStringLiteral(
                "INSERT INTO Storico (IDGiocatore, Anno, ListaSquadre, MediaVoto1, MediaVoto2, FantaMedia1, "
                "FantaMedia2, Presenze, ValoreCrediti) VALUES (%1, %2, 'Ascoli', 5.907, 6.02, -0.375, 12.625, "
                "34, 120);")
                .arg(id)
                .arg(anno));
    frmGiocatore *f = apriSullaScheda(id);
    ASSERT_TRUE(f);
    ASSERT_GE(f->grdStorico->grid().MaxRows(), 5);
    ASSERT_EQ(f->grdTesseramenti->grid().GetText(1, 1), squadra);
    const auto rigaDelClub = [&] {
        for (int r = 1; r <= f->grdSquadre->grid().MaxRows(); ++r)
            if (f->grdSquadre->grid().GetText(3, r) == club)
                return r;
        return 0;
    };
    ASSERT_GT(rigaDelClub(), 0);
    // The names are wider than their grids.
    const QFontMetrics metrica(f->grdTesseramenti->model()->index(0, 0).data(Qt::FontRole).value<QFont>());
    ASSERT_GT(metrica.horizontalAdvance(squadra), f->grdTesseramenti->viewport()->width());
    ASSERT_GT(metrica.horizontalAdvance(club), f->grdSquadre->viewport()->width());
    const auto leggiTutto = [&](const char *dove) {
        for (grid::GridView *vista : {f->grdSquadre, f->grdTesseramenti, f->grdStorico}) {
            SCOPED_TRACE(std::string(dove) + " " + vista->objectName().toStdString());
            const QStringList nonLetti = test::TestiNonLetti(vista, test::Accorciati::ConSuggerimento);
            EXPECT_TRUE(nonLetti.isEmpty()) << qPrintable(nonLetti.join(u'\n'));
        }
    };
    leggiTutto("first size");
    EXPECT_EQ(test::LeggiCelle(f->grdStorico).celle.value({6, 1}), QStringLiteral("6,020"));

    QWidget *cornice = f->parentWidget();
    cornice->resize(cornice->size() + QSize(500, 0));
    QApplication::processEvents();
    leggiTutto("wider");
    EXPECT_EQ(test::LeggiCelle(f->grdTesseramenti).celle.value({1, 1}), squadra);
    EXPECT_EQ(test::LeggiCelle(f->grdSquadre).celle.value({3, rigaDelClub()}), club);
}

// A player of 60 characters, the archive field's limit, in a club of 40 registered in a team of
// 63: at the card's first size, and at its smallest, his name label, the player list and the
// side bar read his whole name or its beginning ending in "…" with the whole text as tip, and
// every other text of the card reads as a person must read it.
TEST_F(SchedaGiocatoreTest, ALongNameReadsWholeOrShortenedWithItsTipInTheLabelTheListAndTheSideBar)
{
    const qint32 id = stagione.squadre.rose[0][0];
    const QString giocatore = QStringLiteral("Baretti Alessandro Maria Giovanni Battista degli Uberti Nobi");
    const QString club = QStringLiteral("Associazione Calcio Brontolo Valdarno SS");
    const QString squadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    ASSERT_EQ(giocatore.size(), 60);
    ASSERT_EQ(club.size(), 40);
    stagione.db().archiveHandle().Execute(
        QStringLiteral("UPDATE GiocatoreA SET Nome = '%1' WHERE ID = %2;").arg(giocatore).arg(id));
    stagione.rinominaClubDi(id, club);
    stagione.rinominaSquadra(0, squadra);
    frmGiocatore *f = apriSullaScheda(id);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->lblNome->text(), giocatore);
    for (const char *misura : {"first size", "smallest"}) {
        SCOPED_TRACE(misura);
        if (std::string(misura) == "smallest") {
            f->parentWidget()->resize(1, 1);
            QApplication::processEvents();
        }
        for (QWidget *controllo : std::initializer_list<QWidget *>{f->lblNome, f->cmbI}) {
            const QString letto = test::NonLettoIntero(controllo, giocatore);
            EXPECT_TRUE(letto.isEmpty()) << qPrintable(letto);
        }
        // The side bar writes the name and the club upwards: short of the bar's top, whole as
        // its tip.
        EXPECT_EQ(test::SuggerimentoDi(f->picLogo, QPoint(f->picLogo->width() / 2, f->picLogo->height() / 2)),
                  giocatore + QStringLiteral(" - ") + club);
        const QStringList difetti = test::TestiNonLeggibili(f);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }
}

// The row headings of the matchday grid as a person reads them, top to bottom: a heading that
// runs past the edge of their column is cut there.
QStringList IntestazioniRighe(grid::GridView *vista)
{
    QHeaderView *intestazioni = vista->verticalHeader();
    QStringList lette;
    for (const test::TestoDisegnato &t : test::TestiDisegnati(intestazioni->viewport())) {
        const QVariant carattere =
            vista->model()->headerData(intestazioni->logicalIndexAt(t.punto.toPoint()), Qt::Vertical, Qt::FontRole);
        const QFontMetricsF fm(carattere.isValid() ? carattere.value<QFont>() : intestazioni->font());
        lette << (t.punto.x() + fm.horizontalAdvance(t.testo) <= intestazioni->width()
                      ? t.testo
                      : t.testo + QStringLiteral(" (tagliata)"));
    }
    return lette;
}

// The newspapers' names head the rows of the matchday grid. One renamed to a longer name reads
// whole in a card opened again after one was closed (its widths remembered), and in the card
// restored with the league's views; a column the user narrowed keeps its width at both.
TEST_F(SchedaGiocatoreTest, TheNewspapersReadWholeInACardOpenedAgainAndRestoredAndADraggedWidthStays)
{
    superficie.wm->impostaPosizioni(&posizioni);
    const qint32 id = stagione.archivio.giocatori[33];
    const auto mostra = [](VistaFinestra *vista) {
        auto *f = dynamic_cast<frmGiocatore *>(vista);
        EXPECT_TRUE(f);
        if (f) {
            f->window()->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
            QApplication::processEvents();
        }
        return f;
    };
    frmGiocatore *f = mostra(apri(id));
    ASSERT_TRUE(f);
    ASSERT_EQ(f->SSActiveTabs1->currentIndex(), 1);
    const int mvc = scheda::GiornateInGriglia(f->grdDati->grid()) + 1;
    ASSERT_EQ(f->grdDati->grid().GetText(mvc, 0), QStringLiteral("MVC"));
    test::TrascinaBordoColonna(f->grdDati, mvc, -15);
    const int larghezza = f->grdDati->columnWidth(mvc - 1);
    superficie.wm->ChiudiTutteLeFinestre();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString nome = QStringLiteral("La Gazzetta dello Sport Edizione Veneta");
    stagione.db().archiveHandle().Execute(QStringLiteral("UPDATE Archivio SET NomeQuot1 = '%1';").arg(nome));
    const QStringList attese{QStringLiteral("Totale"), nome, QStringLiteral("Corriere dello Sport"),
                             QStringLiteral("Tuttosport")};
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta == 1 ? "opened again" : "restored with the league's views");
        if (volta == 1) {
            f = mostra(apri(id));
        } else {
            test::ChiudiERiapriConViste(stagione.db(), stagione.f.opzioni, viste, superficie);
            ASSERT_EQ(superficie.wm->finestre(tipo_vista::Giocatore).size(), 1);
            f = mostra(superficie.wm->finestre(tipo_vista::Giocatore).first());
        }
        ASSERT_TRUE(f);
        ASSERT_EQ(f->SSActiveTabs1->currentIndex(), 1);
        EXPECT_EQ(IntestazioniRighe(f->grdDati).join(u'|').toStdString(), attese.join(u'|').toStdString());
        EXPECT_EQ(f->grdDati->columnWidth(mvc - 1), larghezza);
    }
}

TEST_F(SchedaGiocatoreTest, ANewCardPassesTheFirstPlayerAndPagesThroughTheList)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->optA->isChecked());
    EXPECT_EQ(f->cmbI->count(), 20 * 30 + 23);
    EXPECT_EQ(f->cmbI->currentIndex(), 1);
    EXPECT_EQ(f->lblNome->text(), voce(f));
    EXPECT_EQ(f->SSActiveTabs1->currentIndex(), 0);

    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(f->cmbI->currentIndex(), 2);
    EXPECT_EQ(f->lblNome->text(), voce(f));
    QTest::keyClick(f->cmbI, Qt::Key_PageUp);
    QTest::keyClick(f->cmbI, Qt::Key_PageUp);
    EXPECT_EQ(f->cmbI->currentIndex(), 0);
    // Onto a heading with Auto on: the pass loads nothing.
    EXPECT_EQ(f->txtID()->text(), QStringLiteral("-1"));
    QTest::keyClick(f, Qt::Key_PageUp);
    EXPECT_EQ(f->cmbI->currentIndex(), 0) << "the first entry stays";

    // Without Auto, Page Down only moves; the button passes.
    f->chkAutoPassa->setChecked(false);
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(f->txtID()->text(), QStringLiteral("-1"));
    f->btnPassa->click();
    EXPECT_EQ(f->lblNome->text(), voce(f));

    // F5 and the refresh of every view fill the same player again.
    f->lblNome->clear();
    QTest::keyClick(f, Qt::Key_F5);
    EXPECT_EQ(f->lblNome->text(), voce(f));
    f->lblNome->clear();
    superficie.wm->AggiornaTutteLeFinestre();
    EXPECT_EQ(f->lblNome->text(), voce(f));
    // Locked, F5 fills nothing.
    f->chkLockEvents()->setChecked(true);
    f->lblNome->clear();
    QTest::keyClick(f, Qt::Key_F5);
    EXPECT_TRUE(f->lblNome->text().isEmpty());
}

TEST_F(SchedaGiocatoreTest, TheLeagueListAndTheSearch)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri();
    ASSERT_TRUE(f);
    f->optL->click();
    EXPECT_EQ(f->cmbI->chiave(0).left(1), QStringLiteral("L"));
    EXPECT_EQ(f->cmbI->rientro(0), 0);
    EXPECT_EQ(f->cmbI->currentIndex(), 1);
    EXPECT_EQ(f->lblNome->text(), voce(f)) << "the list's end passes entry 2";

    // The search, in any case and inside names; Ctrl goes on from the last hit.
    const QString cercato = voce(f).mid(2, 4).toLower();
    test::quandoAppare<frmCerca>([cercato](frmCerca &d) {
        d.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(cercato);
        d.findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
    });
    f->cmbI->setCurrentIndex(0);
    QTest::mouseClick(f->btnCerca, Qt::LeftButton);
    const int primo = f->cmbI->currentIndex();
    EXPECT_GE(primo, 1);
    EXPECT_TRUE(voce(f).contains(cercato, Qt::CaseInsensitive));
    EXPECT_EQ(f->lblNome->text(), voce(f));
    QTest::mouseClick(f->btnCerca, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_GT(f->cmbI->currentIndex(), primo);
    EXPECT_TRUE(voce(f).contains(cercato, Qt::CaseInsensitive));

    test::quandoAppare<frmCerca>([](frmCerca &d) {
        d.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(QStringLiteral("nessuno così"));
        d.findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
    });
    QTest::mouseClick(f->btnCerca, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts().last(), QStringLiteral("Il giocatore indicato non è stato trovato."));
}

TEST_F(SchedaGiocatoreTest, ARestoredCardComesBackLockedAndItsUnlockNamesTheEntry)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri();
    ASSERT_TRUE(f);
    QTest::keyClick(f, Qt::Key_PageDown);
    const QString giocatore = voce(f);
    viste.SalvaStatoFinestre(superficie.barra.get(), superficie.stato.get());
    superficie.wm->ChiudiTutteLeFinestre();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    viste.CaricaStatoFinestre(superficie.barra.get(), superficie.stato.get());

    const QList<VistaFinestra *> riaperte = superficie.wm->finestre(tipo_vista::Giocatore);
    ASSERT_EQ(riaperte.size(), 1);
    auto *ripresa = dynamic_cast<frmGiocatore *>(riaperte.first());
    EXPECT_FALSE(ripresa->chkLockEvents()->isChecked());
    EXPECT_EQ(voce(ripresa), giocatore);
    EXPECT_EQ(superficie.elenco->itemText(0), QStringLiteral("Giocatore: ") + giocatore);
    // Its entries pass as the ones it built.
    ripresa->btnPassa->click();
    EXPECT_EQ(ripresa->lblNome->text(), giocatore);

    // A heading selected when unlocking: the player's name alone and the plain entry.
    ripresa->chkLockEvents()->setChecked(true);
    ripresa->cmbI->setCurrentIndex(0);
    ripresa->chkLockEvents()->setChecked(false);
    EXPECT_EQ(superficie.elenco->itemText(0), QStringLiteral("Giocatore"));
}

TEST_F(SchedaGiocatoreTest, TheChartDrawsOnceAfterABurstAndKeepsItsColours)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri(stagione.archivio.giocatori[40]);
    ASSERT_TRUE(f);
    f->SSActiveTabs1->setCurrentIndex(2);
    f->resize(900, 600);
    f->sldDa->setValue(1);
    f->sldA->setValue(38);
    QTest::qWait(600);
    const int prima = f->disegniGrafico();
    for (int i = 0; i < 10; ++i)
        f->chkStatMed->click();
    EXPECT_EQ(f->disegniGrafico(), prima);
    QTest::qWait(700);
    EXPECT_EQ(f->disegniGrafico(), prima + 1);
    EXPECT_FALSE(f->Timer1->isActive());

    const QImage immagine = f->graph->immagine();
    EXPECT_TRUE(test::contieneColore(immagine, QColor(0, 0, 128))) << "the grade line";
    EXPECT_TRUE(test::contieneColore(immagine, QColor(128, 0, 0))) << "the points line";
    EXPECT_EQ(f->graph->dati().righe.size(), 38);

    // "Auto" unticked keeps the bounds on show, as whole numbers.
    const auto [minimo, massimo] = f->graph->asseValori();
    f->chkAutoscala->click();
    EXPECT_EQ(f->MinimoScala(), qint16(std::nearbyint(minimo)));
    EXPECT_EQ(f->MassimoScala(), qint16(std::nearbyint(massimo)));
    EXPECT_TRUE(f->btnPiuL->isEnabled());
    QTest::qWait(600);

    // An option changed while locked draws nothing, and the timer ends switched off.
    const int dopo = f->disegniGrafico();
    f->chkLockEvents()->setChecked(true);
    f->chkNoSv->click();
    QTest::qWait(600);
    EXPECT_EQ(f->disegniGrafico(), dopo);
    EXPECT_FALSE(f->Timer1->isActive());
}

// At the card's first size the chart's axes read whole and in Italian: the matchdays along
// the bottom as many as fit, none cut to dots, and the value axis's fractions with the
// decimal comma (a player without grades has it from 0 to 1 in quarters).
TEST_F(SchedaGiocatoreTest, TheChartsAxesReadWholeAndWithTheDecimalComma)
{
    const QLocale prima;
    ui::useItalianNumbersAndDates(); // as the program does at start
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri(stagione.archivio.giocatori[0]);
    ASSERT_TRUE(f);
    f->SSActiveTabs1->setCurrentIndex(2);
    QTest::qWait(600);
    ASSERT_EQ(f->graph->asseValori(), (std::pair<double, double>{0, 1}));
    ASSERT_EQ(f->graph->dati().righe.size(), 38);
    QStringList etichette;
    for (QGraphicsItem *voce : f->graph->scene()->items())
        if (auto *testo = dynamic_cast<QGraphicsTextItem *>(voce); testo && testo->isVisible())
            etichette << testo->toPlainText();
    QLocale::setDefault(prima);
    const QString tutte = etichette.join(u' ');
    EXPECT_TRUE(etichette.contains(QStringLiteral("0,25"))) << qPrintable(tutte);
    EXPECT_FALSE(etichette.contains(QStringLiteral("0.25"))) << qPrintable(tutte);
    EXPECT_TRUE(etichette.contains(QStringLiteral("1"))) << qPrintable(tutte);
    EXPECT_FALSE(tutte.contains(QStringLiteral("..."))) << qPrintable(tutte);
}

TEST_F(SchedaGiocatoreTest, TheChartRunsToTheLastPlayedMatchdayAndBreaksWhereThereIsNoGrade)
{
    // Matchdays 13 to 38 still to come; a goalkeeper who plays every match, S.V. on
    // matchday 5 (the record of a keeper who never plays) and nothing recorded on 9.
    dao::Database &archivio = stagione.db().archiveHandle();
    archivio.Execute(QStringLiteral("UPDATE GiornataDiA SET Giocata=False WHERE Giornata>12;"));
    archivio.Execute(QStringLiteral("DELETE FROM GiocaIn WHERE Giornata>12;"));
    qint32 titolare = 0, riserva = 0;
    for (qint32 id : std::as_const(stagione.archivio.giocatori)) {
        cGiocatoreA g;
        g.ID = id;
        LeggiGiocatoreA(stagione.db(), g);
        if (g.Ruolo == 1)
            (id % 3 == 0 ? titolare : riserva) = id;
    }
    ASSERT_TRUE(titolare && riserva);
    archivio.Execute(QStringLiteral("UPDATE GiocaIn SET IDPunteggio=(SELECT IDPunteggio FROM GiocaIn WHERE "
                                    "IDGiocatore=%1 AND Giornata=5) WHERE IDGiocatore=%2 AND Giornata=5;")
                         .arg(riserva)
                         .arg(titolare));
    archivio.Execute(QStringLiteral("DELETE FROM GiocaIn WHERE IDGiocatore=%1 AND Giornata=9;").arg(titolare));

    frmGiocatore *f = apri(titolare);
    ASSERT_TRUE(f);
    f->SSActiveTabs1->setCurrentIndex(2);
    f->resize(900, 600);
    QTest::qWait(700);
    EXPECT_EQ(f->sldA->value(), 12);
    EXPECT_EQ(f->Label9->text(), QStringLiteral("12"));
    EXPECT_EQ(f->sldA->maximum(), 38) << "the later matchdays can still be chosen";

    const scheda::DatiGraficoScheda &dati = f->graph->dati();
    ASSERT_EQ(dati.righe.size(), 12);
    for (int g = 1; g <= 12; ++g) {
        const scheda::RigaGrafico &riga = dati.righe[g - 1];
        EXPECT_EQ(riga.etichetta, QString::number(g));
        const bool senza = g == 5 || g == 9;
        EXPECT_EQ(riga.serie1.has_value(), !senza) << g;
        EXPECT_EQ(riga.serie2.has_value(), !senza) << g;
        EXPECT_GT(riga.serie1.value_or(1), 0) << g;
    }
    // The grade is drawn as three lines: matchdays 1-4, 6-8 and 10-12.
    QList<int> tratti;
    for (QAbstractSeries *serie : f->graph->chart()->series())
        if (auto *linea = qobject_cast<QLineSeries *>(serie); linea && linea->pen().color() == GraficoGiocatore::coloreVoto())
            tratti << int(linea->count());
    EXPECT_EQ(tratti, (QList<int>{4, 3, 3}));
}

TEST_F(SchedaGiocatoreTest, DoubleClickOpensTheEditorAndAConfirmedEditFillsTheCardAgain)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    const qint32 id = stagione.archivio.giocatori[5];
    frmGiocatore *f = apri(id);
    ASSERT_TRUE(f);
    const int disegni = f->disegniGrafico();
    risposta = true;
    f->lblNome->clear();
    emit f->grdDati->DblClick(6, 2);
    ASSERT_EQ(modifiche, (QList<QPair<qint32, qint16>>{{id, 6}}));
    EXPECT_EQ(f->lblNome->text(), nome(id)) << "filled again";
    EXPECT_EQ(f->disegniGrafico(), disegni) << "the chart keeps its drawing";

    risposta = false;
    f->lblNome->clear();
    emit f->grdDati->DblClick(6, 3);
    EXPECT_EQ(modifiche.size(), 2);
    EXPECT_TRUE(f->lblNome->text().isEmpty()) << "a cancelled edit fills nothing";
    // Headers and statistics columns open nothing.
    emit f->grdDati->DblClick(0, 2);
    emit f->grdDati->DblClick(6, 0);
    emit f->grdDati->DblClick(40, 2);
    EXPECT_EQ(modifiche.size(), 2);
}

TEST_F(SchedaGiocatoreTest, MatchdaysAddedWhileTheCardIsOpenGetTheirColumnsAtTheNextFill)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri(stagione.archivio.giocatori[12]);
    ASSERT_TRUE(f);
    cGiornataDiA nuova;
    nuova.Giornata = 39;
    ASSERT_TRUE(AggiungiGiornataDiA(stagione.db(), nuova));
    QTest::keyClick(f, Qt::Key_F5);
    const grid::Grid &g = f->grdDati->grid();
    EXPECT_EQ(g.MaxCols(), 39 + 26);
    EXPECT_EQ(g.GetText(39, 0), QStringLiteral("39"));
    EXPECT_EQ(g.GetText(40, 0), QStringLiteral("MVC"));
    // No grade record yet: the empty record.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g.GetText(39, r), QStringLiteral("?")) << r;
}

TEST_F(SchedaGiocatoreTest, APhotoNamedAfterTheCodeIsStoredOnceAndAnUnreadableOneLeavesTheFrameEmpty)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    const auto giocatore = [this](int i) {
        cGiocatoreA g;
        g.ID = stagione.archivio.giocatori[i];
        LeggiGiocatoreA(stagione.db(), g);
        return g;
    };
    const cGiocatoreA con = giocatore(20), rotta = giocatore(21);
    ASSERT_TRUE(con.Foto.isEmpty());
    const QString foto = stagione.f.cartellaDati.percorso() + QStringLiteral("foto/");
    QDir().mkpath(foto);
    QImage immagine(40, 50, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    ASSERT_TRUE(immagine.save(foto + QString::number(con.CodiceDudud) + QStringLiteral(".jpg")));
    QFile guasta(foto + QString::number(rotta.CodiceDudud) + QStringLiteral(".jpg"));
    ASSERT_TRUE(guasta.open(QIODevice::WriteOnly));
    guasta.write("non è una foto");
    guasta.close();

    frmGiocatore *f = apri(con.ID);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->picFoto->pixmap().isNull());
    EXPECT_EQ(giocatore(20).Foto, QString::number(con.CodiceDudud) + QStringLiteral(".jpg"));
    EXPECT_EQ(stagione.db().ProfonditaTransazioni(), 0);

    f->txtID()->setText(QString::number(rotta.ID));
    EXPECT_TRUE(f->picFoto->pixmap().isNull()) << "the frame stays empty";
    EXPECT_EQ(f->lblNome->text(), rotta.Nome.trimmed()) << "the card still shows";
}

TEST_F(SchedaGiocatoreTest, ResizingKeepsTheMinimumAndSwitchesTheCaptionsBetweenLongAndShort)
{
    stagione.f.opzioni.AutoSempreAttivo = true;
    frmGiocatore *f = apri(stagione.archivio.giocatori[3]);
    ASSERT_TRUE(f);
    auto *cornice = qobject_cast<QMdiSubWindow *>(f->parentWidget());
    ASSERT_TRUE(cornice);
    auto *didascalia = f->findChild<QLabel *>(QStringLiteral("Label9q"));
    ASSERT_TRUE(didascalia);
    cornice->resize(1200, 800);
    EXPECT_EQ(didascalia->text(), QStringLiteral("Deviazione Std MV:"));
    EXPECT_GT(f->grdDati->width(), 700) << "the grid grows with the window";
    cornice->resize(100, 100);
    EXPECT_EQ(didascalia->text(), QStringLiteral("DStMV:"));
    EXPECT_GE(f->width(), (6280 + 7) / 15);
    EXPECT_GE(f->height(), (5540 + 7) / 15);
}

} // namespace
