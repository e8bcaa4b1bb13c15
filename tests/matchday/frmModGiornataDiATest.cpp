// The Serie A matchday editor driven through its controls, and what its callers store.
#include "common/WindowPlacement.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/GiornataComposta.h"
#include "matchday/gui/frmModGiornataDiA.h"
#include "platform/grid/gui/GridDelegate.h"
#include "platform/grid/gui/GridView.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Fills the Serie A matchday window, answers it with one of its buttons and stores the answer as a
// caller would. prepara loads the pairings into the grid, and the button pressed leaves its answer
// in chkRetVal. composta then hands over the result, and MemorizzaGiornataComposta writes it to
// the database. The tests read the matchday back or compare photos of the archive, so window and
// storage are checked together.
class frmModGiornataDiATest : public ::testing::Test
{
protected:
    frmModGiornataDiATest() : posizioni(stagione.f.folder.path(), [] { return QString(); }) {}

    std::unique_ptr<frmModGiornataDiA> apri(qint16 giornata, bool nuova = false)
    {
        auto f = std::make_unique<frmModGiornataDiA>(db, posizioni, stagione.f.ui);
        // prepara has to run before anything is read from the grid; nuova tells it that the
        // matchday does not exist yet.
        EXPECT_TRUE(f->prepara(giornata, nuova));
        return f;
    }

    // stagione comes first because db refers into it and posizioni is built from its folder path.
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
};

TEST_F(frmModGiornataDiATest, APlayedMatchdayOpensWithItsPairingsAndGoals)
{
    auto f = apri(3);
    const grid::Grid &g = f->grdGio->grid();
    EXPECT_EQ(f->lblGio->text(), QStringLiteral("3"));
    EXPECT_TRUE(f->chkGiocata->isChecked());
    ASSERT_EQ(g.MaxRows(), 10);
    // These lists are used from index 1, so that casa[r] belongs to grid row r; ten matches make a
    // list of 11.
    QList<qint32> casa, fuori;
    QList<qint16> golCasa, golFuori;
    ListaIncontriGiornataDiA(db, casa, fuori, golCasa, golFuori, 3);
    for (int r = 1; r <= 10; ++r) {
        // The list index counts from 0 and idDaPosizione from 1, hence the + 1.
        EXPECT_EQ(f->idDaPosizione(g.cell(1, r).listIndex + 1), casa[r]);
        EXPECT_EQ(f->idDaPosizione(g.cell(2, r).listIndex + 1), fuori[r]);
        // An empty goal cell becomes -1, which cannot pass for a real goal count of 0.
        EXPECT_EQ(g.GetNumber(3, r).value_or(-1), golCasa[r]);
        EXPECT_EQ(g.GetNumber(4, r).value_or(-1), golFuori[r]);
    }
    // Unticking the played flag blanks every goal; ticking it sets every goal to 0.
    QTest::mouseClick(f->chkGiocata, Qt::LeftButton);
    EXPECT_TRUE(g.GetText(3, 1).isEmpty());
    QTest::mouseClick(f->chkGiocata, Qt::LeftButton);
    EXPECT_EQ(g.GetNumber(4, 10).value_or(-1), 0);
}

TEST_F(frmModGiornataDiATest, OKRefusesAnIncompleteOrRepeatedPairing)
{
    // A negative voce is a code: -1 empties the cell, -2 takes the home team of row 1, -3 the home
    // team of the same row.
    const struct
    {
        const char *caso;
        int riga, colonna, voce;
        QString messaggio;
    } casi[] = {
        {"an empty team cell", 4, 2, -1, MessaggioGiornataIncompleta()},
        {"a home team playing away too", 2, 2, -2, MessaggioSquadraRipetuta()},
        {"a team on both sides", 5, 2, -3, MessaggioSquadraRipetuta()},
    };
    for (const auto &c : casi) {
        auto f = apri(4);
        grid::Grid &g = f->grdGio->grid();
        // Unticking blanks the goals, so the message can come from the pairings alone.
        f->chkGiocata->setChecked(false);
        // In the second case the home team of row 1 goes into the away cell of row 2, so it plays
        // twice. In the third, the home team of row 5 also becomes its own opponent.
        const int voce = c.voce == -2 ? g.cell(1, 1).listIndex : c.voce == -3 ? g.cell(1, c.riga).listIndex : c.voce;
        g.userSelectListItem(c.colonna, c.riga, voce);
        if (voce == -1) {
            // The selection is cleared on the current cell, so column and row must be set before
            // it.
            g.setCol(c.colonna);
            g.setRow(c.riga);
            g.setTypeComboBoxCurSel(-1);
        }
        // Messages of the earlier cases would otherwise be counted with this one.
        stagione.f.ui.clear();
        QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{c.messaggio}) << c.caso;
        EXPECT_EQ(f->chkRetVal->checkState(), Qt::Unchecked) << c.caso;
    }
}

TEST_F(frmModGiornataDiATest, TheThreeAnswersAndWhatTheCallerStores)
{
    // OK: the pairings, with a goal changed and the flag kept.
    {
        auto f = apri(6);
        // Column 3 holds the home goals, so the 5 has to turn up in golCasa after storing.
        f->grdGio->grid().userSetText(3, 1, QStringLiteral("5"));
        QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        EXPECT_EQ(f->chkRetVal->checkState(), Qt::Checked);
        const GiornataComposta c = f->composta();
        ASSERT_TRUE(MemorizzaGiornataComposta(db, 6, false, c));
        QList<qint32> casa, fuori;
        QList<qint16> golCasa, golFuori;
        ListaIncontriGiornataDiA(db, casa, fuori, golCasa, golFuori, 6);
        EXPECT_EQ(casa.size(), 11);
        EXPECT_TRUE(golCasa.contains(5));
    }
    // "Ok, no inc." on a half-filled grid: no message, the matchday without matches.
    {
        auto f = apri(7);
        // The grid is changed before the button is pressed, to show that this answer ignores the
        // pairings and does not check them.
        f->grdGio->grid().userSelectListItem(1, 2, 0);
        stagione.f.ui.clear();
        QTest::mouseClick(f->btnNulla, Qt::LeftButton);
        EXPECT_TRUE(stagione.f.ui.texts().isEmpty());
        EXPECT_EQ(f->chkRetVal->checkState(), Qt::PartiallyChecked);
        ASSERT_TRUE(MemorizzaGiornataComposta(db, 7, false, f->composta()));
        QList<cIncontraInA> incontri;
        CaricaIncontriGiornataDiA(db, incontri, 7);
        // The one element is the unused place at index 0: no match is stored.
        EXPECT_EQ(incontri.size(), 1);
    }
    // Annulla and the close box: nothing.
    for (const bool chiusura : {false, true}) {
        auto f = apri(8);
        const QStringList prima = FotoArchivio(db);
        if (chiusura)
            f->close();
        else
            QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        EXPECT_EQ(f->composta().esito, EsitoGiornata::Nulla);
        // Storing an empty answer succeeds and writes nothing, so a caller may pass the result on
        // without looking at the answer first.
        ASSERT_TRUE(MemorizzaGiornataComposta(db, 8, false, f->composta()));
        EXPECT_EQ(FotoArchivio(db), prima);
    }
}

// A new matchday's ten empty pairings read as choices to make, not as a blank box: each team
// cell shows the arrow of its list.
TEST_F(frmModGiornataDiATest, ANewMatchdaysEmptyPairingsShowTheirLists)
{
    auto f = apri(39, true);
    f->show();
    // The picture below needs a window that has really been drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    grid::GridView *griglia = f->grdGio;
    const QImage schermo = griglia->viewport()->grab().toImage();
    for (int r = 0; r < 10; ++r)
        for (int c : {0, 1}) {
            const QRect cella = griglia->visualRect(griglia->model()->index(r, c));
            // Counts the pixels darker than 100, on a scale from 0 to 255, in the strip at the
            // right edge where the arrow is drawn. An empty cell without its arrow would stay at 4
            // or below.
            int scuri = 0;
            // QRect::right() is the last column inside the cell, so the + 1 makes the strip
            // exactly as wide as the arrow. With a right edge of 99 and a width of 16 it would run
            // from 84 to 99.
            for (int x = cella.right() - grid::kListArrowWidth + 1; x <= cella.right(); ++x)
                for (int y = cella.top(); y <= cella.bottom(); ++y)
                    scuri += qGray(schermo.pixel(x, y)) < 100;
            EXPECT_GT(scuri, 4) << "riga " << r + 1 << ", colonna " << c + 1;
        }
}

TEST_F(frmModGiornataDiATest, ANewMatchdayGetsItsRowAndEveryPlayer)
{
    auto f = apri(39, true);
    EXPECT_FALSE(f->chkGiocata->isChecked());
    grid::Grid &g = f->grdGio->grid();
    for (int r = 1; r <= 10; ++r) {
        // Row 1 takes entries 0 and 1, row 10 entries 18 and 19: twenty different teams, so OK
        // finds no cell empty and no team repeated.
        g.userSelectListItem(1, r, 2 * (r - 1));
        g.userSelectListItem(2, r, 2 * (r - 1) + 1);
    }
    QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    ASSERT_EQ(f->chkRetVal->checkState(), Qt::Checked);
    // The true says the matchday is new, so its own row must be created along with the matches.
    ASSERT_TRUE(MemorizzaGiornataComposta(db, 39, true, f->composta()));
    cGiornataDiA riga;
    riga.Giornata = 39;
    ASSERT_TRUE(LeggiGiornataDiA(db, riga));
    EXPECT_FALSE(riga.Giocata);
    // A new matchday starts with its own number in this field.
    EXPECT_EQ(riga.RealeB, 39);
    QList<cIncontraInA> incontri;
    CaricaIncontriGiornataDiA(db, incontri, 39);
    EXPECT_EQ(incontri.size(), 11);
    // The player's team on the new matchday is the one he had on the matchday before it, 38.
    EXPECT_EQ(AppartenenzaDi(db, IdGiocatorePerCodice(db, 101), 39)->idSquadra,
              AppartenenzaDi(db, IdGiocatorePerCodice(db, 101), 38)->idSquadra);
}

} // namespace
