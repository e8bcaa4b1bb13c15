#pragma once
// What a person reads in a grid, cell by cell and heading by heading, on its first page or
// scrolling it from end to end: the part of each text the view draws that shows inside its
// viewport and its cell (ParteVisibile), a text cut with "…" as it is cut, the most of it that
// shows at one place of the scroll bars. Each text goes to the cell, or the column or row
// heading, under the point where it starts.
#include "platform/grid/gui/GridView.h"
#include "tests/support/TestiDisegnati.h"

#include <QHeaderView>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QToolTip>

#include <utility>

namespace qvr::test {

struct CelleLette
{
    QMap<std::pair<int, int>, QString> celle; // by {column, row} of the grid, from 1
    QMap<int, QString> intestazioni;          // by column of the grid, from 1
    QMap<int, QString> righe;                 // the row headings, by row of the grid, from 1
};

namespace dettaglio {

// Adds to `lette` what `vista` shows where its scroll bars stand now, its column headings too
// when asked: each text the longer of what it showed before and what it shows here.
inline void LeggiQui(grid::GridView *vista, CelleLette &lette, bool intestazioni)
{
    const auto tieni = [](auto &letti, const auto &chiave, const TestoDisegnato &t) {
        const QString parte = ParteVisibile(t);
        if (parte.size() > letti.value(chiave).size())
            letti.insert(chiave, parte);
    };
    QHeaderView *intestazione = vista->horizontalHeader();
    if (intestazioni)
        for (const TestoDisegnato &t : TestiDisegnati(intestazione->viewport()))
            if (const int sezione = intestazione->logicalIndexAt(t.punto.toPoint()); sezione >= 0)
                tieni(lette.intestazioni, sezione + 1, t);
    QHeaderView *righe = vista->verticalHeader();
    if (righe->isVisible())
        for (const TestoDisegnato &t : TestiDisegnati(righe->viewport()))
            if (const int sezione = righe->logicalIndexAt(t.punto.toPoint()); sezione >= 0)
                tieni(lette.righe, sezione + 1, t);
    for (const TestoDisegnato &t : TestiDisegnati(vista->viewport()))
        if (const auto [c, r] = vista->cellAt(t.punto.toPoint()); c > 0 && r > 0)
            tieni(lette.celle, std::pair{c, r}, t);
}

} // namespace dettaglio

// What a person reads of `vista` on its first page, without scrolling it: the part of each
// text inside the viewport with the scroll bars where they stand.
inline CelleLette LeggiPrimaPagina(grid::GridView *vista)
{
    CelleLette lette;
    dettaglio::LeggiQui(vista, lette, true);
    return lette;
}

// What a person reads of `vista` scrolling it from end to end, or, without `diLato`, only down
// (the columns a person sees beside the first ones without moving sideways).
inline CelleLette LeggiCelle(grid::GridView *vista, bool diLato = true)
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
    for (int x = diLato ? orizzontale->minimum() : primaX;; x = std::min(orizzontale->maximum(), x + passoX)) {
        orizzontale->setValue(x);
        for (int y = verticale->minimum();; y = std::min(verticale->maximum(), y + passoY)) {
            verticale->setValue(y);
            dettaglio::LeggiQui(vista, lette, y == verticale->minimum());
            if (y >= verticale->maximum())
                break;
        }
        if (!diLato || x >= orizzontale->maximum())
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

// Whether `letto` is `intero`, or its beginning ending in "…".
inline bool InteroOInizio(const QString &letto, const QString &intero)
{
    return letto == intero || (letto.endsWith(u'…') && intero.startsWith(letto.chopped(1)));
}

// Whether `letto` is the text of cell (c, r) shortened as the view shortens it: its beginning
// ending in "…"; of a text joined from two names (Grid::SetJoinedText), each name whole or as
// its beginning ending in "…", on either side of the text that joins them.
inline bool LettoAccorciato(const grid::Grid &g, int c, int r, const QString &letto)
{
    const QString intero = r == 0 || c == 0 ? g.GetText(c, r) : g.shownText(c, r);
    if (letto == intero || !letto.contains(u'…'))
        return false;
    const grid::Cell &cella = g.cell(c, r);
    if (r == 0 || c == 0 || cella.jointAt < 0 || intero != cella.text)
        return InteroOInizio(letto, intero);
    const QString giunto = intero.mid(cella.jointAt, cella.jointLength);
    const QString primo = intero.left(cella.jointAt), secondo = intero.mid(cella.jointAt + cella.jointLength);
    for (qsizetype k = letto.indexOf(giunto); k >= 0; k = letto.indexOf(giunto, k + 1))
        if (InteroOInizio(letto.left(k), primo) && InteroOInizio(letto.mid(k + giunto.size()), secondo))
            return true;
    return false;
}

enum class Accorciati {
    No,               // every text reads whole
    ConSuggerimento,  // a text that is no figure may read as its beginning ending in "…", whole as its tip
    AncheIntestazioni // so may a heading that is no figure (a name heading its column)
};

// The texts of the shown columns of `vista` that a person does not read as `accorciati` says,
// headings of one line included (whole, unless `accorciati` says otherwise), each as
// "cell 20,3: «68,8…» for «68,800»".
inline QStringList TestiNonLetti(grid::GridView *vista, Accorciati accorciati)
{
    const grid::Grid &g = vista->grid();
    const CelleLette lette = LeggiCelle(vista);
    const auto accorciatoConSuggerimento = [&](int c, int r, const QString &letto, const QString &intero) {
        if (accorciati == Accorciati::No || (r == 0 && accorciati != Accorciati::AncheIntestazioni)
            || TestoDiCifre(intero) || !LettoAccorciato(g, c, r, letto))
            return false;
        const bool mostrato = vista->showTipAt(c, r, vista->viewport()->mapToGlobal(QPoint(1, 1)));
        return mostrato && QToolTip::text() == intero;
    };
    QStringList difetti;
    const auto confronta = [&](int c, int r, const QString &letto, const QString &intero) {
        if (letto.trimmed() == intero.trimmed() || accorciatoConSuggerimento(c, r, letto, intero))
            return;
        const QString dove = r == 0 ? QStringLiteral("heading %1").arg(c) : QStringLiteral("cell %1,%2").arg(c).arg(r);
        difetti << QStringLiteral("%1: «%2» for «%3»").arg(dove, letto, intero);
    };
    for (int c = 1; c <= g.MaxCols(); ++c) {
        if (g.isColHidden(c) || g.ColWidth(c) <= 0)
            continue;
        if (const QString titolo = g.GetText(c, 0); !titolo.trimmed().isEmpty() && !titolo.contains(u'\n'))
            confronta(c, 0, lette.intestazioni.value(c), titolo);
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (const QString testo = g.shownText(c, r); !g.isRowHidden(r) && !testo.trimmed().isEmpty())
                confronta(c, r, lette.celle.value({c, r}), testo);
    }
    return difetti;
}

// The texts of the shown columns of `vista` that a person does not read whole.
inline QStringList TestiNonInteri(grid::GridView *vista)
{
    return TestiNonLetti(vista, Accorciati::No);
}

} // namespace qvr::test
