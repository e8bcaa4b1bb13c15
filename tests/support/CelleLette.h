#pragma once
// What a person reads in a grid, cell by cell and heading by heading, scrolling it from end
// to end: the texts the view draws (TestiDisegnati), a text cut with "…" as it is cut. Each
// text goes to the cell, or the column heading, under the point where it starts.
#include "platform/grid/gui/GridView.h"
#include "tests/support/TestiDisegnati.h"

#include <QHeaderView>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>

#include <utility>

namespace qvr::test {

struct CelleLette
{
    QMap<std::pair<int, int>, QString> celle; // by {column, row} of the grid, from 1
    QMap<int, QString> intestazioni;          // by column of the grid, from 1
};

inline CelleLette LeggiCelle(grid::GridView *vista)
{
    CelleLette lette;
    QScrollBar *orizzontale = vista->horizontalScrollBar();
    QScrollBar *verticale = vista->verticalScrollBar();
    const int primaX = orizzontale->value(), primaY = verticale->value();
    // Scrolled by whole columns, a step of a page can pass over narrow ones: one at a time then.
    const auto passo = [](QAbstractItemView::ScrollMode modo, const QScrollBar *barra) {
        return modo == QAbstractItemView::ScrollPerItem ? 1 : std::max(1, barra->pageStep() / 2);
    };
    const int passoX = passo(vista->horizontalScrollMode(), orizzontale);
    const int passoY = passo(vista->verticalScrollMode(), verticale);
    for (int x = orizzontale->minimum();; x = std::min(orizzontale->maximum(), x + passoX)) {
        orizzontale->setValue(x);
        QHeaderView *intestazione = vista->horizontalHeader();
        for (const TestoDisegnato &t : TestiDisegnati(intestazione->viewport()))
            if (const int sezione = intestazione->logicalIndexAt(t.punto.toPoint()); sezione >= 0)
                lette.intestazioni.insert(sezione + 1, t.testo);
        for (int y = verticale->minimum();; y = std::min(verticale->maximum(), y + passoY)) {
            verticale->setValue(y);
            for (const TestoDisegnato &t : TestiDisegnati(vista->viewport()))
                if (const auto [c, r] = vista->cellAt(t.punto.toPoint()); c > 0 && r > 0)
                    lette.celle.insert({c, r}, t.testo);
            if (y >= verticale->maximum())
                break;
        }
        if (x >= orizzontale->maximum())
            break;
    }
    orizzontale->setValue(primaX);
    verticale->setValue(primaY);
    return lette;
}

// A figure, alone or with another in brackets ("-12", "68,800", "66,000 (64,500)").
inline bool TestoDiCifre(const QString &testo)
{
    static const QRegularExpression cifre(QStringLiteral("^[-+]?\\d+(?:[.,]\\d+)*(?: \\([-+]?\\d+(?:[.,]\\d+)*\\))?$"));
    return cifre.match(testo.trimmed()).hasMatch();
}

// The texts of the shown columns of `vista` that a person does not read whole, headings of one
// line included, each as "cell 20,3: «68,8…» for «68,800»".
inline QStringList TestiNonInteri(grid::GridView *vista)
{
    const grid::Grid &g = vista->grid();
    const CelleLette lette = LeggiCelle(vista);
    QStringList difetti;
    const auto confronta = [&](const QString &dove, const QString &letto, const QString &intero) {
        if (letto.trimmed() != intero.trimmed())
            difetti << QStringLiteral("%1: «%2» for «%3»").arg(dove, letto, intero);
    };
    for (int c = 1; c <= g.MaxCols(); ++c) {
        if (g.isColHidden(c) || g.ColWidth(c) <= 0)
            continue;
        if (const QString titolo = g.GetText(c, 0); !titolo.trimmed().isEmpty() && !titolo.contains(u'\n'))
            confronta(QStringLiteral("heading %1").arg(c), lette.intestazioni.value(c), titolo);
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (const QString testo = g.shownText(c, r); !g.isRowHidden(r) && !testo.trimmed().isEmpty())
                confronta(QStringLiteral("cell %1,%2").arg(c).arg(r), lette.celle.value({c, r}), testo);
    }
    return difetti;
}

} // namespace qvr::test
