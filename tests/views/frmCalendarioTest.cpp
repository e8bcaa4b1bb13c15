// The calendar view on the season league, offscreen: the first build, the filters, the lock
// of a saved view being restored, F5, and the grid's "Tabe" and "Mod" buttons pressed with
// the mouse.
#include "views/gui/frmCalendario.h"

#include "common/settings/Opzioni.h"
#include "platform/grid/gui/GridView.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/views/FinestraClassificaSupport.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

struct Calendario
{
    explicit Calendario(FinestreCalendario finestre = {}, bool orizzontale = true)
    {
        opzioni.CalendarioOrizzontale = orizzontale;
        finestra = std::make_unique<frmCalendario>(servizi, AmbienteViste{s.db(), nullptr}, opzioni, std::move(finestre));
        finestra->resize(700, 500);
        finestra->show();
    }

    grid::Grid &g() { return finestra->grdCal->grid(); }

    // The row of a text in column 1 or 4; 0 when absent.
    std::pair<int, int> trova(const QString &testo)
    {
        for (int r = 1; r <= g().MaxRows(); ++r)
            for (int c : {1, 4})
                if (g().GetText(c, r) == testo)
                    return {c, r};
        return {0, 0};
    }

    // A press of the mouse on the button of the cell, as the user makes it.
    void premi(int colonna, int riga)
    {
        grid::GridView *v = finestra->grdCal;
        const QModelIndex indice = v->model()->index(riga - 1, colonna - 1);
        v->scrollTo(indice);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(indice).center());
    }

    Season s;
    ServiziDiProva servizi;
    Opzioni opzioni;
    std::unique_ptr<frmCalendario> finestra;
};

} // namespace

TEST(frmCalendarioTest, FirstBuildFiltersAndReloads)
{
    Calendario c;
    EXPECT_EQ(c.g().MaxRows(), 1);
    c.finestra->txtStart()->setText(QStringLiteral("***"));
    EXPECT_NE(c.trova(QStringLiteral("Giornata di A: 38")).first, 0);
    // Every matchday played: the last pair's header is the top row, also once the view has
    // caught up with the new rows.
    QApplication::processEvents();
    EXPECT_EQ(c.finestra->grdCal->rowAt(0) + 1, c.trova(QStringLiteral("Giornata di A: 37")).second);
    EXPECT_EQ(c.servizi.voci.value(0), QStringLiteral("Calendario"));

    QComboBox *div = c.finestra->cmbDiv;
    QComboBox *com = c.finestra->cmbCom;
    EXPECT_FALSE(div->isEnabled());
    ASSERT_EQ(com->count(), 4);
    EXPECT_EQ(com->itemText(0), QStringLiteral("- Tutte -"));
    EXPECT_EQ(com->itemText(2), QStringLiteral("Coppa"));

    com->setCurrentIndex(2);
    EXPECT_EQ(c.trova(QStringLiteral("Giornata di A: 38")).first, 0);
    EXPECT_NE(c.trova(QStringLiteral("Coppa: Finale")).first, 0);

    // Locked while a saved view is restored: a choice changes nothing until the next reload.
    c.finestra->chkLockEvents()->setChecked(true);
    com->setCurrentIndex(1);
    c.finestra->txtStart()->setText(QStringLiteral("123"));
    EXPECT_NE(c.trova(QStringLiteral("Coppa: Finale")).first, 0);
    c.finestra->chkLockEvents()->setChecked(false);
    EXPECT_NE(c.trova(QStringLiteral("Coppa: Finale")).first, 0);
    EXPECT_TRUE(c.finestra->grdCal->isVisible());

    QTest::keyClick(c.finestra.get(), Qt::Key_F5);
    EXPECT_EQ(c.trova(QStringLiteral("Coppa: Finale")).first, 0);
    EXPECT_NE(c.trova(QStringLiteral("Campionato: Campionato 38")).first, 0);
    EXPECT_EQ(com->currentIndex(), 1);

    // A division added since: listed, and the combo enabled; a competition index now past the
    // end falls back to the first competition.
    sql(c.s.db(), QStringLiteral("INSERT INTO Divisione (ID, Nome) VALUES (1, 'Nord')"));
    com->setCurrentIndex(3);
    sql(c.s.db(), QStringLiteral("DELETE FROM Competizione WHERE Nome='Gran Premio'"));
    QTest::keyClick(c.finestra.get(), Qt::Key_F5);
    EXPECT_TRUE(div->isEnabled());
    EXPECT_EQ(div->itemText(1), QStringLiteral("Nord"));
    EXPECT_EQ(com->currentIndex(), 1);
}

TEST(frmCalendarioTest, VerticalLayoutFollowsTheOption)
{
    Calendario c({}, false);
    c.finestra->txtStart()->setText(QStringLiteral("***"));
    EXPECT_EQ(c.trova(QStringLiteral("Giornata di A: 2")), std::make_pair(1, c.trova(QStringLiteral("Giornata di A: 2")).second));
    EXPECT_EQ(c.trova(QStringLiteral("Giornata di A: 38")).first, 4);
}

TEST(frmCalendarioTest, TabeComputesTheMatchdayOfItsSide)
{
    QList<qint16> calcolate;
    FinestreCalendario f;
    f.CalcolaGiornata = [&calcolate](qint16 g) { calcolate << g; };
    Calendario c(f);
    c.finestra->txtStart()->setText(QStringLiteral("***"));
    const auto [c1, r1] = c.trova(QStringLiteral("Giornata di A: 3"));
    const auto [c2, r2] = c.trova(QStringLiteral("Giornata di A: 4"));
    ASSERT_EQ(c1, 1);
    ASSERT_EQ(c2, 4);
    c.premi(2, r1);
    c.premi(5, r2);
    c.premi(1, r1); // not a button
    EXPECT_EQ(calcolate, (QList<qint16>{3, 4}));
    // Without "Mod" windows the fantasy matchday headers carry no button.
    EXPECT_NE(c.g().cell(2, r1 + 1).fmt().type, grid::CellType::Button);
}

TEST(frmCalendarioTest, ModRebuildsThisViewOnlyWhenChangesWereStored)
{
    QList<QPair<qint32, qint16>> modifiche;
    bool memorizza = false;
    int comandi = 0;
    FinestreCalendario f;
    f.ModificaGiornata = [&](qint32 competizione, qint16 g) {
        modifiche << qMakePair(competizione, g);
        return memorizza;
    };
    f.CreaComandiGiornate = [&comandi] { ++comandi; };
    Calendario c(f);
    c.finestra->txtStart()->setText(QStringLiteral("***"));
    const auto [col, riga] = c.trova(QStringLiteral("Coppa: Semifinali andata"));
    ASSERT_EQ(col, 4);
    ASSERT_EQ(c.g().cell(5, riga).fmt().buttonText, QStringLiteral("Mod"));

    // A sign that survives until the grid is rebuilt.
    c.g().SetText(4, c.g().MaxRows(), QStringLiteral("segno"));
    c.premi(5, riga);
    EXPECT_EQ(c.trova(QStringLiteral("segno")).first, 4);
    EXPECT_EQ(comandi, 0);
    memorizza = true;
    c.premi(5, riga);
    EXPECT_EQ(c.trova(QStringLiteral("segno")).first, 0);
    EXPECT_EQ(comandi, 1);
    ASSERT_EQ(modifiche.size(), 2);
    EXPECT_EQ(modifiche[0], qMakePair(c.s.competizioni.coppa, qint16(12)));
}

} // namespace qvr::test
