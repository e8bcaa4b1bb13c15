#pragma once
// Counts the times a widget is painted, for the tests of how often a window draws.
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace qvr::test {

class ContaDisegni : public QObject
{
public:
    explicit ContaDisegni(QWidget *w) { w->installEventFilter(this); }
    int disegni = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++disegni;
        return false;
    }
};

} // namespace qvr::test
