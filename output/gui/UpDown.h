#pragma once
// A pair of up and down arrows beside a number shown elsewhere, as the copies of the print
// dialog use them.
#include <QWidget>

class QToolButton;

namespace qvr {

class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);
    QToolButton *btnUp() const { return m_up; }
    QToolButton *btnDown() const { return m_down; }

signals:
    void up();
    void down();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace qvr
