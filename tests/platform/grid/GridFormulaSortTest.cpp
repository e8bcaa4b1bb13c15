/*
 * Pins down how a Grid evaluates formulas and sorts blocks. The formula tests place the active
 * cell with setCol and setRow, because setFormula and Formula act on that cell, while GetText
 * reads by coordinates. Column and row counts come first, since writes outside them are dropped.
 * The sort tests then compare whole columns, formulas included, before and after rows move.
 */
#include "platform/grid/Formula.h"
#include "platform/grid/Grid.h"

#include <gtest/gtest.h>

using namespace qvr::grid;

TEST(GridFormula, ComputesReferencesArithmeticAndSums)
{
    // A comma is a decimal mark in "1,5*A2", giving 1.5 * 2 = 3, but separates arguments in
    // "SUM(B1:B2,A4,-1)", giving 10 + 20 + 4 - 1 = 33.
    struct Case
    {
        const char *formula;
        QString shown;
    };
    // Column A holds 1..4 in rows 1..4, B holds 10, 20, 30, 40; the formula sits in C2.
    const Case cases[] = {
        {"A2-B2", "-18"},
        {"=A2+B2*2", "42"},
        {"(A2+B2)*2", "44"},
        {"SUM(A1:A4)", "10"},
        {"SUM(B1:B2,A4,-1)", "33"},
        {"B4/A4", "10"},
        {"$A$1+A1", "2"},   // absolute A1 is 1, relative A1 from C2 is A1 too
        {"1,5*A2", "3"},
        {"B2/(A1-1)", ""},  // division by zero: no value
        {"D9", "0"},        // outside the grid reads 0
    };
    for (const Case &c : cases) {
        Grid g;
        g.setMaxCols(4);
        g.setMaxRows(4);
        for (int r = 1; r <= 4; ++r) {
            g.SetText(1, r, r);
            g.SetText(2, r, 10 * r);
        }
        g.setCol(3);
        g.setRow(2);
        ASSERT_TRUE(g.setFormula(QString::fromLatin1(c.formula))) << c.formula;
        EXPECT_EQ(g.GetText(3, 2), c.shown) << c.formula;
    }
}

TEST(GridFormula, FollowsChangesAndWaitsWhileAutoCalcIsOff)
{
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setCol(3);
    g.setRow(3);
    g.setCellType(CellType::Integer);
    // Set while C1 and C2 are still blank, so the 12 below has to come from recalculation after
    // the two writes.
    ASSERT_TRUE(g.setFormula(QStringLiteral("SUM(C1:C2)")));
    g.SetText(3, 1, 5);
    g.SetText(3, 2, 7);
    EXPECT_EQ(g.GetText(3, 3), QStringLiteral("12"));

    g.setAutoCalc(false);
    g.SetText(3, 1, 50);
    EXPECT_EQ(g.GetText(3, 3), QStringLiteral("12"));
    // No write follows, so switching back on must itself recalculate: 50 + 7 = 57.
    g.setAutoCalc(true);
    EXPECT_EQ(g.GetText(3, 3), QStringLiteral("57"));
    EXPECT_EQ(g.Formula(), QStringLiteral("SUM(C1:C2)"));
}

TEST(GridFormula, RejectsWhatIsNotAFormulaAndSurvivesCircles)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.SetText(1, 1, QStringLiteral("keep"));
    g.setCol(1);
    g.setRow(1);
    // A bare range is refused here although SUM accepts one.
    for (const char *bad : {"A1+", "SUM(A1", "1 2", "ZZZZ1", "A1:B1", "?"}) {
        EXPECT_FALSE(g.setFormula(QString::fromLatin1(bad))) << bad;
        EXPECT_FALSE(g.lastError().isEmpty());
    }
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("keep"));

    ASSERT_TRUE(g.setFormula(QStringLiteral("B1+1")));
    g.setCol(2);
    ASSERT_TRUE(g.setFormula(QStringLiteral("A1+1")));
    EXPECT_FALSE(g.GetText(1, 1).isEmpty()); // a circle reads 0 on its way round, no hang
}

TEST(GridFormula, ReferencesKeepTheirCellsWhenRowsAreInserted)
{
    Grid g;
    g.setMaxCols(2);
    // Row 4 is spare: an insert drops the last row, so with three rows the formula in row 3 would
    // be lost.
    g.setMaxRows(4);
    g.SetText(1, 1, 1);
    g.SetText(1, 2, 2);
    g.setCol(2);
    g.setRow(3);
    ASSERT_TRUE(g.setFormula(QStringLiteral("SUM(A1:A2)")));
    g.setRow(1);
    g.setAction(ActionInsertRow);
    EXPECT_EQ(g.GetText(2, 4), QStringLiteral("3"));
    g.setRow(4);
    EXPECT_EQ(g.Formula(), QStringLiteral("SUM(A2:A3)"));
}

namespace {

// The Serie A table in miniature: name, points, goals for, goals against, and the goal
// difference as a formula in column 5, sorted like the window does on five keys.
void table(Grid &g)
{
    struct Team { const char *name; int points, scored, conceded; };
    // The goal differences are 3, 0, 6, 3 and 3, so Verdi, Neri and Rossi tie on both points and
    // difference.
    const Team teams[] = {
        {"Verdi", 10, 8, 5}, {"Azzurri", 12, 9, 9}, {"Bianchi", 10, 8, 2},
        {"Neri", 10, 10, 7}, {"Rossi", 10, 10, 7},
    };
    g.setMaxCols(5);
    g.setMaxRows(6);
    g.SetText(1, 1, QStringLiteral("Squadra"));
    for (int i = 0; i < 5; ++i) {
        const int r = i + 2;
        g.SetText(1, r, QString::fromLatin1(teams[i].name));
        g.SetText(2, r, teams[i].points);
        g.SetText(3, r, teams[i].scored);
        g.SetText(4, r, teams[i].conceded);
        g.SetText(0, r, r - 1);
        // Tags the team rather than the position: Verdi gets 100 and Azzurri 101, which shows
        // later where their rows went.
        g.setRowData(r, 100 + i);
        g.setCol(5);
        g.setRow(r);
        g.setFormula(QStringLiteral("C%1-D%1").arg(r));
    }
}

QStringList column(const Grid &g, int col, int from, int to)
{
    QStringList out;
    for (int r = from; r <= to; ++r)
        out << g.GetText(col, r);
    return out;
}

} // namespace

TEST(GridSort, SortsOnSeveralKeysAndMovesWholeRows)
{
    Grid g;
    table(g);
    // In a key, true means descending. Azzurri lead on 12 points, Bianchi follow on difference 6,
    // Neri and Rossi beat Verdi by 10 goals to 8, and the name puts Neri before Rossi.
    g.Sort(1, 2, 5, 6, {{2, true}, {5, true}, {3, true}, {1, false}});
    EXPECT_EQ(column(g, 1, 2, 6), (QStringList{"Azzurri", "Bianchi", "Neri", "Rossi", "Verdi"}));
    // The formula still reads its own row.
    EXPECT_EQ(column(g, 5, 2, 6), (QStringList{"0", "6", "3", "3", "3"}));
    // Row headers stay; row data travels.
    EXPECT_EQ(column(g, 0, 2, 6), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(g.RowData(2), 101);
    EXPECT_EQ(g.RowData(6), 100);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("Squadra")); // outside the block

    // Flipping the first key.
    g.Sort(1, 2, 5, 6, {{2, false}, {5, true}, {3, true}, {1, false}});
    EXPECT_EQ(column(g, 1, 2, 6), (QStringList{"Bianchi", "Neri", "Rossi", "Verdi", "Azzurri"}));
}

TEST(GridSort, ComparesNumbersAsNumbersTextsWithoutCaseAndPutsBlanksLast)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(6);
    const char *texts[] = {"b", "10", "", "9", "A", "a"};
    for (int r = 1; r <= 6; ++r) {
        g.SetText(1, r, QString::fromLatin1(texts[r - 1]));
        // Records the starting row, so a tie between equal keys can be told apart after sorting.
        g.SetText(2, r, r);
    }
    // With -1 for both columns the sort takes whole rows, so column 2 travels with its key.
    g.Sort(-1, 1, -1, 6, {{1, false}});
    EXPECT_EQ(column(g, 1, 1, 6), (QStringList{"9", "10", "A", "a", "b", ""}));
    EXPECT_EQ(g.GetText(2, 3), QStringLiteral("5")); // ties keep their order: "A" before "a"
    g.Sort(-1, 1, -1, 6, {{1, true}});
    // Descending order turns numbers and texts round, but the blank stays last and "A" still
    // precedes "a".
    EXPECT_EQ(column(g, 1, 1, 6), (QStringList{"b", "A", "a", "10", "9", ""}));
}
