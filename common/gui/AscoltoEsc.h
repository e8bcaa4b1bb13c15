#pragma once
// Esc for a long job that runs on the window thread and asks now and then whether to stop
// (a user's statistics query, for one). While it lives it watches every window of the
// program: Esc is noted, and the rest of the user's input (clicks, keys, the wheel) is held
// back, so no command starts inside the job; painting goes on.
#include <QElapsedTimer>
#include <QObject>

namespace qvr {

class AscoltoEsc : public QObject
{
public:
    AscoltoEsc();
    ~AscoltoEsc() override;

    // Lets the pending events through (at most every few hundredths of a second, so a job
    // that asks often is not slowed) and tells whether Esc has been pressed.
    bool premuto();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QElapsedTimer m_ultimoPassaggio;
    bool m_premuto = false;
};

} // namespace qvr
