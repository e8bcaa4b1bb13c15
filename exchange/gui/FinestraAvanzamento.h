#pragma once
// The progress windows of the history, the continuation and the archive check: shown
// modally, they run their job once, 10 ms after they appear (Timer1), and then hide, which
// ends the showing. They have no close box and cannot be closed while the job runs; the job
// repaints them itself, as it lets no pending events through.
#include <QDialog>

class QTimer;

namespace qvr {

class SmartDialogs;
namespace ui {
class Ui;
}

class FinestraAvanzamento : public QDialog
{
    Q_OBJECT
public:
    ~FinestraAvanzamento() override;

    // Shows the window modally; the job has run when it returns.
    void esegui();

    QTimer *Timer1;

protected:
    FinestraAvanzamento(const QString &nome, SmartDialogs &placement, ui::Ui &ui, QWidget *parent);

    // Called by the subclass once its controls are laid out.
    void ripristinaPosizione();
    virtual void lavoro() = 0;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

    ui::Ui &m_ui;

private:
    SmartDialogs &m_placement;
};

} // namespace qvr
