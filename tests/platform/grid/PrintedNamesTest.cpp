// Long names on paper: a name far longer than the others of its column, a heading running over
// the columns under it and a name beside figures wrap inside their cells, and the page keeps
// the shape, the type and the column widths that ordinary names give it. A column of names
// with long ones prints as wide as its other names need, whatever width a window gave it.
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPages.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"

#include <QPageSize>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;
using namespace qvr::grid;

namespace {

constexpr int kSquadre = 20;
constexpr int kColonne = 18;
constexpr int kAvversari = kSquadre + 3; // the row of opponents under the figures

// A table as wide as the standings: a heading row, the teams' names in column 1 with their
// figures beside them, and a row of opponents, one under each column of figures. Smart print
// shrinks it to fit a turned page.
void tabella(Grid &g)
{
    g.setMaxCols(kColonne + 1);
    g.setMaxRows(kAvversari);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    g.setPrintSmartPrint(true);
    g.setAllowCellOverflow(true);
    g.setColWidth(1, 14);
    for (int c = 2; c <= kColonne + 1; ++c) {
        g.setColWidth(c, 8);
        for (int r = 3; r < 3 + kSquadre; ++r)
            g.SetText(c, r, QStringLiteral("%1,%2").arg(60 + r).arg(800 + c));
        g.SetText(c, kAvversari, QStringLiteral("Pisa"));
    }
    for (int r = 3; r < 3 + kSquadre; ++r)
        g.SetText(1, r, QStringLiteral("Virtus Pisa %1").arg(r));
    g.SetText(1, kAvversari, QStringLiteral("Avversario"));
    g.SetText(2, 1, QStringLiteral("Classifica"));
    g.setCol(2);
    g.setRow(1);
    g.setFontSize(26);
    g.setFontBold(true);
    g.setPrintNameCols({1});
    g.setPrintNameRows({kAvversari});
}

struct Caso
{
    const char *nome;
    int col, row;       // where the long text goes
    bool colonnaDiNomi; // in a column of names, which prints no wider than its names need
};

const QString kLungo = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");

} // namespace

TEST(PrintedNames, WrapInsideTheirCellsAndLeaveThePageAsOrdinaryNamesDo)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const Caso casi[] = {
        {"a team's name among ordinary ones", 1, 7, true},
        {"a heading over the table", 2, 1, false},
        {"an opponent under a column of figures", 5, kAvversari, false},
    };
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Grid corta, lunga;
        tabella(corta);
        tabella(lunga);
        lunga.SetText(caso.col, caso.row, kLungo);
        const GridPages prima(corta, a4), dopo(lunga, a4);
        EXPECT_EQ(dopo.landscape(), prima.landscape());
        EXPECT_EQ(dopo.pageCount(), prima.pageCount());
        const double scala = prima.layout().scale;
        EXPECT_GE(dopo.layout().scale, scala - 1e-9);
        EXPECT_LE(dopo.layout().scale, scala * (caso.colonnaDiNomi ? 1.02 : 1 + 1e-9));
        for (int c = 1; c <= kColonne + 1; ++c) {
            if (caso.colonnaDiNomi && c == caso.col)
                EXPECT_LE(dopo.layout().colWidth(c), prima.layout().colWidth(c)) << "column " << c;
            else
                EXPECT_NEAR(dopo.layout().colWidth(c), prima.layout().colWidth(c), 1e-6) << "column " << c;
        }
        EXPECT_GT(dopo.layout().rowHeight(lunga, caso.row), 1.5 * prima.layout().rowHeight(corta, caso.row));

        // On paper the whole name, in the lines of its own cell.
        test::TempDir dir;
        QtPrintEngine engine;
        const QString pdf = dir.file(QStringLiteral("nomi.pdf"));
        engine.setPdfOutput(pdf);
        lunga.setPrintEngine(&engine);
        lunga.setAction(ActionPrint);
        const test::StampaLetta stampa(pdf);
        const QList<test::ParolaStampata> dove = stampa.intero(kLungo);
        ASSERT_EQ(dove.size(), 1);
        QStringList proprie = kLungo.split(u' ');
        for (const test::ParolaStampata &p : stampa.parole()) {
            if (dove[0].box.contains(p.box.center())) {
                EXPECT_TRUE(proprie.removeOne(p.testo)) << "«" << qPrintable(p.testo) << "» among its lines";
            }
        }
        EXPECT_EQ(stampa.sovrapposte(), QStringList());
        EXPECT_EQ(stampa.tagliate(), QStringList());
    }
}

// The names of a grid are rows and columns the owner counts when it lays the grid out: rows
// and columns inserted before them move them, deleted ones take theirs with them.
TEST(PrintedNames, FollowTheirRowsAndColumns)
{
    Grid g;
    g.setMaxCols(6);
    g.setMaxRows(10);
    g.setPrintNameCols({0, 2, 5});
    g.setPrintNameRows({4, 9});
    g.setCol(1);
    g.setAction(ActionInsertCol);
    g.setRow(1);
    g.setAction(ActionInsertRow);
    EXPECT_EQ(g.PrintNameCols(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(g.PrintNameRows(), (std::vector<int>{5, 10}));
    g.setCol(3);
    g.setAction(ActionDeleteCol);
    g.setRow(10);
    g.setAction(ActionDeleteRow);
    EXPECT_EQ(g.PrintNameCols(), (std::vector<int>{0, 5}));
    EXPECT_EQ(g.PrintNameRows(), (std::vector<int>{5}));
}
