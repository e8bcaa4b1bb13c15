#pragma once
// Typing into a cell of a window's table the way the user does: the cell's own editor opens,
// takes the keys, and Enter enters them. An editor that Enter leaves open (its rule refuses
// the text) is left with Esc, so the cell keeps what it held.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qvr::test {

inline void DigitaInCella(QTableWidget *tabella, int riga, int colonna, const QString &testo)
{
    tabella->setCurrentCell(riga, colonna);
    tabella->editItem(tabella->item(riga, colonna));
    QPointer<QLineEdit> editor = tabella->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr) << riga << ' ' << colonna;
    editor->selectAll();
    QTest::keyClicks(editor, testo);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view enters what Enter accepted from its event queue, then lets the editor go.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (editor) {
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace qvr::test
