#pragma once
// The window a send is waited for in: "Invio del messaggio in corso...", how much of the
// message has gone, and "Stop". The send runs on a thread of its own meanwhile, so the
// program keeps answering however long the server takes; Stop (Esc, or the close box) asks
// it to end, which it does within about a second, and the window closes when the send has.
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

#include <functional>

class QTimer;

namespace qvr {

namespace mail {
struct Progress;
}

class frmInvioPosta : public QDialog
{
    Q_OBJECT
public:
    frmInvioPosta(mail::Progress &avanzamento, QWidget *parent = nullptr);

    // Runs `invio` on its own thread and shows the window modally until it has ended; its
    // result.
    bool esegui(const std::function<bool()> &invio);

    QLabel *lblStato;
    QProgressBar *prcInvio;
    QPushButton *btnStop;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void ferma();
    void aggiorna();

    mail::Progress &m_avanzamento;
    QTimer *m_orologio;
    bool m_finito = false;
};

} // namespace qvr
