// The fixture generator window on the season league, offscreen: filled by the group editor's
// two fields, driven through its combos and buttons, its matchdays dragged between the grids
// as the platform delivers drops, and its transaction level ended by OK, Annulla or a close.
#include "league/gui/frmAutoIncontri.h"

#include "common/WindowPlacement.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/records/CompetitionRecords.h"
#include "platform/grid/gui/GridView.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Holds a season, a stored group of the wanted size and the window open on it. Each test makes its
// own, so matchdays stored by one leave the counts of another alone.
struct Generatore
{
    // The group and its entries must be stored before the window is made, because the window is
    // told no more than the number of teams and the group's ID.
    explicit Generatore(qint16 squadre)
        : posizioni(s.f.folder.path(), [] { return QString(); })
    {
        // The ID is read back from the record after the insert, and the entries and the window
        // then refer to the group by it.
        cGirone g;
        g.IDCompetizione = s.competizioni.campionato;
        g.Nome = QStringLiteral("Nuovo");
        EXPECT_TRUE(AggiungiGirone(s.db(), g));
        girone = g.ID;
        const QList<qint32> lega = SquadreLega(s.db());
        // Positions count from 1 and the list of league teams from 0: position 1 takes lega[0],
        // position 4 takes lega[3]. The league must therefore hold at least as many teams as are
        // asked for.
        for (qint16 p = 1; p <= squadre; ++p) {
            cIscritta i;
            i.IDGirone = girone;
            i.InPosizione = p;
            i.IDSquadra = lega[p - 1];
            EXPECT_TRUE(AggiungiIscritta(s.db(), i));
        }
        // The depth is read before the window exists, so it is the level to come back to; with the
        // window open the tests expect one more.
        profondita = s.db().ProfonditaTransazioni();
        finestra = std::make_unique<frmAutoIncontri>(s.db(), posizioni, QCoreApplication::applicationDirPath());
        finestra->txtNumSquadreIScritte->setText(QString::number(squadre));
        finestra->txtIDGirone->setText(QString::number(girone));
        finestra->resize(700, 560);
        finestra->show();
    }

    // The source grid dropped on the target's cell of `riga` (0: its column header).
    void trascina(grid::GridView *sorgente, grid::GridView *bersaglio, int riga)
    {
        // The drop point is worked out from the rows the grid shows now, so the view is brought up
        // to date before any cell is measured.
        bersaglio->refresh();
        QPoint punto(5, 2);
        if (riga > 0) {
            // Rows count from 1 here as in GetText, while the model counts from 0: riga 6 is model
            // row 5. The scroll comes first because the rectangle of a row out of sight lies
            // outside the viewport.
            const QModelIndex indice = bersaglio->model()->index(riga - 1, 0);
            bersaglio->scrollTo(indice);
            punto = bersaglio->visualRect(indice).center();
        } else {
            // Drops are delivered to the viewport, which starts below the header. A header point
            // is thus negative in its coordinates: with the viewport 20 pixels down, y = 5 becomes
            // -15.
            punto = bersaglio->viewport()->mapFrom(bersaglio, QPoint(5, 5));
        }
        // Both events point at this one object and do not own it, so it has to live until the drop
        // has been handled and is deleted here afterwards.
        auto *dati = new grid::GridDragData(sorgente);
        // The enter event goes before the drop, in the order the platform sends them. sendEvent
        // returns after the handler has run, so the grids can be read as soon as this helper
        // returns.
        QDragEnterEvent entra(punto, Qt::MoveAction, dati, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio->viewport(), &entra);
        QDropEvent lascia(QPointF(punto), Qt::MoveAction, dati, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio->viewport(), &lascia);
        delete dati;
    }

    // Rows count from 1. The old selection is cleared first, otherwise rows left from an earlier
    // drag would travel with the new ones.
    void seleziona(grid::GridView *g, std::initializer_list<int> righe)
    {
        g->refresh();
        g->clearSelection();
        for (int r : righe)
            g->selectionModel()->select(g->model()->index(r - 1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The order of the members matters: the window uses the database and the saved positions, and
    // being declared last it is destroyed first.
    Season s;
    SmartDialogs posizioni;
    qint32 girone = 0;
    int profondita = 0;
    std::unique_ptr<frmAutoIncontri> finestra;
};

// Gives the entries in the order shown, so that one comparison checks both the texts and their
// order.
QStringList voci(QComboBox *c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

} // namespace

// Four teams meeting once make three matchdays of two matches. The test follows those three
// through refusal, drops and storing.
TEST(frmAutoIncontriTest, GenerateDragAndStore)
{
    Generatore g(4);
    frmAutoIncontri &f = *g.finestra;
    EXPECT_EQ(voci(f.cmbComp), (QStringList{"Girone a scontri diretti", "Girone a Gran Premio",
                                            "Girone ad eliminazione diretta"}));
    EXPECT_EQ(f.cmbTipo->count(), 22);
    EXPECT_EQ(f.grdSerieA->grid().MaxRows(), 38);
    EXPECT_GT(f.grdGiornateGiaDef->grid().MaxRows(), 0);
    EXPECT_EQ(g.s.db().ProfonditaTransazioni(), g.profondita + 1);

    // The choice of competition refills the list of types. It is put back to 0 before generating,
    // since the rest of the test needs matches between teams.
    f.cmbComp->setCurrentIndex(1);
    EXPECT_EQ(f.cmbTipo->itemText(2), QStringLiteral("3 Giornate di Gran Premio"));
    f.cmbComp->setCurrentIndex(0);
    QTest::mouseClick(f.btnGeneraSD, Qt::LeftButton);
    ASSERT_EQ(f.grdGiornate->grid().MaxRows(), 3);

    // OK while unassigned is refused and the window stays.
    QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_EQ(g.s.f.ui.boxes().last().text,
              QStringLiteral("Per generare gli incontri tutte le giornate devono essere associate ad una giornata di A "
                             "(la tabella Fantagiornate deve essere vuota)."));
    EXPECT_TRUE(f.isVisible());

    // Three matchdays dropped on Serie A matchday 5 while 6 is taken: 5, 7 and 8.
    g.seleziona(f.grdGiornate, {2});
    // The second matchday goes on Serie A 6 beforehand, to put a taken row in the way of the next
    // drop.
    g.trascina(f.grdGiornate, f.grdSerieA, 6);

    g.seleziona(f.grdGiornate, {1, 2, 3});
    g.trascina(f.grdGiornate, f.grdSerieA, 5);
    // The first matchday lands on the row dropped on and the third skips the taken 6 to land on 7.
    // The second is still on 6 at the end, as the stored rows show.
    EXPECT_EQ(f.grdSerieA->grid().GetText(1, 5), QStringLiteral("1a Camp. (Andata)"));
    EXPECT_EQ(f.grdSerieA->grid().GetText(1, 7), QStringLiteral("3a Camp. (Andata)"));
    // Back and forth: taken back wherever dropped, then on the header: from matchday 1.
    g.seleziona(f.grdSerieA, {7});
    // The drop is on the header, yet the matchday comes back to row 3, its own: the place of the
    // drop does not decide the row.
    g.trascina(f.grdSerieA, f.grdGiornate, 0);
    EXPECT_EQ(f.grdGiornate->grid().GetText(1, 3), QStringLiteral("3a Camp. (Andata)"));
    g.seleziona(f.grdGiornate, {3});
    g.trascina(f.grdGiornate, f.grdSerieA, 0);
    EXPECT_EQ(f.grdSerieA->grid().GetText(1, 1), QStringLiteral("3a Camp. (Andata)"));
    // A grid dropped on itself, and the list of stored matchdays on Serie A: nothing.
    g.seleziona(f.grdGiornateGiaDef, {1});
    g.trascina(f.grdGiornateGiaDef, f.grdSerieA, 2);
    g.trascina(f.grdSerieA, f.grdSerieA, 2);
    EXPECT_TRUE(f.grdSerieA->grid().GetText(1, 2).trimmed().isEmpty());

    // Counted just before OK, because the season already holds matchdays and the difference alone
    // tells what this window stored.
    const int giornate = conta(g.s.db(), QStringLiteral("Giornata"));
    QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(g.s.db().ProfonditaTransazioni(), g.profondita);
    EXPECT_EQ(conta(g.s.db(), QStringLiteral("Giornata")), giornate + 3);
    // Three matchdays with two pairings each give 6. The next count finds the same 6 on Serie A 1,
    // 5 and 6, so none was stored on another day.
    EXPECT_EQ(conta(g.s.db(), QStringLiteral("Accoppiamento"), QStringLiteral("IDGirone=%1").arg(g.girone)), 6);
    EXPECT_EQ(conta(g.s.db(), QStringLiteral("Accoppiamento"),
                    QStringLiteral("IDGirone=%1 AND GiornataDiA IN (1,5,6)").arg(g.girone)),
              6);
}

// Two teams in a knockout give two legs, one of which can be tied to a matchday already stored
// instead of making a new one.
TEST(frmAutoIncontriTest, TieByDragAndEveryOtherCloseRollsBack)
{
    {
        Generatore g(2);
        frmAutoIncontri &f = *g.finestra;
        f.cmbComp->setCurrentIndex(2);
        f.cmbTipo->setCurrentIndex(1);
        QTest::mouseClick(f.btnGeneraSD, Qt::LeftButton);
        g.seleziona(f.grdGiornateGiaDef, {1});
        g.trascina(f.grdGiornateGiaDef, f.grdGiornate, 1);
        const QString stored = f.grdGiornate->grid().GetText(1, 1);
        EXPECT_TRUE(stored.startsWith(QStringLiteral("Andata eliminazione diretta:"))) << stored.toStdString();
        // A tied row is told apart by its colour as well as by the stored matchday's text after
        // the colon.
        EXPECT_EQ(f.grdGiornate->grid().cell(1, 1).fmt().fore, grid::rgb(128, 0, 0));
        // Untied by dropping the row on the list again.
        g.seleziona(f.grdGiornate, {1});
        g.trascina(f.grdGiornate, f.grdGiornateGiaDef, 3);
        EXPECT_EQ(f.grdGiornate->grid().GetText(1, 1), QStringLiteral("Andata eliminazione diretta"));
        g.seleziona(f.grdGiornateGiaDef, {1});
        g.trascina(f.grdGiornateGiaDef, f.grdGiornate, 1);
        EXPECT_EQ(f.grdGiornate->grid().GetText(1, 1), stored);

        g.seleziona(f.grdGiornate, {1, 2});
        g.trascina(f.grdGiornate, f.grdSerieA, 12);
        const int giornate = conta(g.s.db(), QStringLiteral("Giornata"));
        QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        // Two legs are stored but one Giornata is added, since the tied leg uses the matchday that
        // was already there.
        EXPECT_EQ(conta(g.s.db(), QStringLiteral("Giornata")), giornate + 1);
        EXPECT_EQ(conta(g.s.db(), QStringLiteral("Accoppiamento"),
                        QStringLiteral("IDGirone=%1 AND IDTipo=5 AND PosCasa=1 AND PosFuori=2 AND GiornataDiA=12")
                            .arg(g.girone)),
                  1);
    }
    // Annulla, and a close by the window system, both roll back.
    for (bool chiudi : {false, true}) {
        Generatore g(3);
        frmAutoIncontri &f = *g.finestra;
        QTest::mouseClick(f.btnGeneraSD, Qt::LeftButton);
        // Written straight to the database while the window's level is open. The row belongs to
        // that level, so its absence later proves a rollback and not just a window that stored
        // nothing.
        sql(g.s.db(), QStringLiteral("INSERT INTO Giornata (Desc) VALUES ('scritta nel livello')"));
        if (chiudi)
            f.close();
        else
            QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(g.s.db().ProfonditaTransazioni(), g.profondita);
        EXPECT_EQ(conta(g.s.db(), QStringLiteral("Giornata"), QStringLiteral("Desc='scritta nel livello'")), 0);
    }
    // One team: only the Grand Prix.
    Generatore g(1);
    // A single team has no opponent, so the two competitions made of matches are not offered.
    EXPECT_EQ(voci(g.finestra->cmbComp), QStringList{QStringLiteral("Girone a Gran Premio")});
}

} // namespace qvr::test
