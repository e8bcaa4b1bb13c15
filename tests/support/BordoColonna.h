#pragma once
// Sizing a grid's column the way the user does: the edge of its header dragged with the mouse.
#include "platform/grid/gui/GridView.h"

#include <QHeaderView>
#include <QTest>

namespace qvr::test {

// Drags the right edge of the header of column `colonna` (from 1) by `passo` pixels.
inline void TrascinaBordoColonna(grid::GridView *vista, int colonna, int passo)
{
    QHeaderView *intestazioni = vista->horizontalHeader();
    QWidget *superficie = intestazioni->viewport();
    const QPoint bordo(intestazioni->sectionViewportPosition(colonna - 1) + vista->columnWidth(colonna - 1) - 1,
                       superficie->height() / 2);
    QTest::mousePress(superficie, Qt::LeftButton, {}, bordo);
    QTest::mouseMove(superficie, bordo + QPoint(passo, 0));
    QTest::mouseRelease(superficie, Qt::LeftButton, {}, bordo + QPoint(passo, 0));
}

} // namespace qvr::test
