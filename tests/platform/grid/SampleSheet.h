/*
 * Builds the sheet in one pass over a caller's grid. Text goes in by explicit column and row,
 * while formatting acts on the current cell, or on the block from Col, Row to Col2, Row2 while
 * block mode is on. Those positions persist between calls, so the order of the setters matters.
 */
#pragma once
// A small print sheet in the house style, shared by the export, file and print tests: a
// title, a heading line, role-coloured rows with numbers, a hidden data column, a span, a
// list cell and, on row 9, a page break.
#include "platform/grid/Grid.h"

namespace qvr::grid::sample {

inline void fillSampleSheet(Grid &g)
{
    g.setMaxCols(5);
    g.setMaxRows(10);
    g.setDisplayColHeaders(false);
    g.setDisplayRowHeaders(false);
    g.setAllowCellOverflow(true);
    const double widths[] = {6, 20, 18, 6};
    for (int c = 1; c <= 4; ++c)
        g.setColWidth(c, widths[c - 1]);

    g.SetText(3, 1, QStringLiteral("Rose della lega"));
    g.setCol(3);
    g.setRow(1);
    g.setFontSize(26);
    g.setFontBold(true);
    g.setFontItalic(true);

    const char *heads[] = {"Cod", "Nome", "Squadra", "Voto"};
    for (int c = 1; c <= 4; ++c)
        g.SetText(c, 3, QString::fromLatin1(heads[c - 1]));
    g.setCol(1);
    g.setRow(3);
    g.setCol2(4);
    g.setRow2(3);
    g.setBlockMode(true);
    g.setFontBold(true);
    // Colour, style and sides are set first, because the action then draws the border from them.
    g.setBorderColour(colour::Grey);
    g.setBorderStyle(1);
    g.setBorderSides(SideBottom);
    g.setAction(ActionBorder);
    g.setBlockMode(false);

    struct Player { int code; const char *name; const char *team; double grade; Colour role; };
    const Player players[] = {
        {101, "Portiere Uno", "Città", 6.5, colour::Olive},
        {202, "Difensore Due", "Forlì", 5.75, colour::Green},
        {303, "Centrocampista Tre", "Rossi & Figli <A>", 7, colour::DarkRed},
        {404, "Attaccante Quattro", "Neri", 8.25, colour::Navy},
    };
    for (int i = 0; i < 4; ++i) {
        const int r = 4 + i;
        g.SetText(1, r, players[i].code);
        g.SetText(2, r, QString::fromUtf8(players[i].name));
        g.SetText(3, r, QString::fromUtf8(players[i].team));
        g.SetText(4, r, players[i].grade);
        // Rows 4 to 7 get 9000 to 9003 in column 5, outside the four titled columns.
        g.SetText(5, r, 9000 + i); // hidden working data
        g.setCol(1);
        g.setRow(r);
        g.setCol2(4);
        g.setRow2(r);
        g.setBlockMode(true);
        g.setForeColor(players[i].role);
        g.setBlockMode(false);
    }
    g.setCol(5);
    g.setColHidden(true);

    g.SetText(1, 8, QStringLiteral("Totale"));
    g.AddCellSpan(1, 8, 3, 1);
    // The total is a literal, not a formula: 6.5 + 5.75 + 7 + 8.25 = 27.5. Change it together with
    // the grades. Column 4 is the first one past the three-column span.
    g.SetText(4, 8, 27.5);
    g.setCol(1);
    g.setRow(8);
    // Col2 and Row2 still hold 4 and 7 from the last player, so block mode has to be off here.
    g.setBackColor(colour::BrightGreen);

    g.SetText(2, 9, QStringLiteral("Seconda pagina"));
    g.setRow(9);
    g.setRowPageBreak(true);
    g.setCol(4);
    g.setRow(10);
    g.setCellType(CellType::ComboBox);
    g.setTypeComboBoxList({QStringLiteral("No"), QStringLiteral("Si")});
    g.setTypeComboBoxCurSel(1);
}

} // namespace qvr::grid::sample
