#pragma once
// Driving the league windows in tests: clicks on named controls, and actions run on the next
// modal window from inside its own event loop (the windows' commands show their dialogs with
// exec()).
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace qvr::test {

template <class T = QAbstractButton>
T *controllo(QWidget &finestra, const char *nome)
{
    T *c = finestra.findChild<T *>(QLatin1String(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

inline void clic(QWidget &finestra, const char *nome)
{
    QAbstractButton *b = controllo<QAbstractButton>(finestra, nome);
    if (b)
        QTest::mouseClick(b, Qt::LeftButton);
}

// `azione` runs on the next modal window once it is shown; it must close it.
template <class T>
void quandoAppare(std::function<void(T &)> azione)
{
    QTimer::singleShot(0, [azione] {
        QWidget *modale = QApplication::activeModalWidget();
        auto *finestra = qobject_cast<T *>(modale);
        if (!finestra) {
            ADD_FAILURE() << "no modal window of the expected kind";
            // Never leave a window waiting: the test would hang.
            if (modale)
                modale->close();
            return;
        }
        azione(*finestra);
    });
}

} // namespace qvr::test
