#pragma once
// "Registrazione messaggio audio": records one spoken message and plays it back; OK saves it
// as "<name>.wav" in the system's temporary folder and leaves the path in txtFilename (empty
// after Annulla, a closed window, a device that could not be opened or a failed save).
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

class QTimer;

namespace qvr {

class Registratore;
class SmartDialogs;
namespace ui {
class Ui;
}

class frmAudioMsg : public QDialog
{
    Q_OBJECT
public:
    // `registratore` stays the caller's. The device is opened here: when it cannot be, the user
    // is told at once and dispositivoAperto() is false.
    frmAudioMsg(Registratore &registratore, ui::Ui &ui, SmartDialogs *posizioni, QWidget *parent = nullptr);
    ~frmAudioMsg() override;

    bool dispositivoAperto() const { return m_aperto; }
    // The folder the message is saved in; the system's temporary folder unless a test sets it.
    QString cartellaTemporanea;

    QLineEdit *txtMsg;
    QLineEdit *txtFilename;
    QCheckBox *chkMsg;
    QPushButton *btnRec, *btnStop, *btnPlay, *btnOk, *btnAnnulla, *btnHelp, *btnSetAudio;
    QLabel *lblRec, *lblplay;
    QTimer *Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void rec();
    void stop();
    void play();
    void dispositivoFermo();
    void ok();
    void annulla();
    void nomeCambiato();
    void lampeggia();

    Registratore &m_registratore;
    ui::Ui &m_ui;
    SmartDialogs *m_posizioni;
    bool m_aperto = false;
    bool m_chiuso = false;
};

} // namespace qvr
