#pragma once
// "Upload differenziale del sito della Lega": the upload list of the site folder against its
// CRCFiles.dat, adjusted by hand, rebuilt or reset, and sent to the league's FTP server with
// the server's replies in the log. The window cannot be closed while an upload runs.
#include "output/site/ListaCRC.h"
#include "platform/inet/Ftp.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

class QTimer;

namespace qvr {

class LeagueDb;
class SmartDialogs;
struct Opzioni;

namespace secret {
class UserSecret;
}
namespace ui {
class Ui;
}

class frmUploadDifferenziale : public QDialog
{
public:
    frmUploadDifferenziale(LeagueDb &lega, secret::UserSecret &segreto, ui::Ui &ui, const Opzioni &opzioni,
                           SmartDialogs *posizioni, QWidget *parent = nullptr);

    QListWidget *lstFiles;
    QLabel *lblAttesa;
    QLabel *lblDimTot;
    QLabel *lblDimUpl;
    QPushButton *cmdAggiungiLista;
    QPushButton *cmdEliminaFile;
    QPushButton *cmdRigenera;
    QPushButton *cmdUpload;
    QPushButton *cmdStop;
    QPushButton *cmdResetCRC;
    QPushButton *cmdRicalcoloCheckSums;
    QPushButton *btnFTP;
    QPushButton *btnOk;
    QPushButton *btnHelp;
    QProgressBar *prcProgress;
    QProgressBar *prcProgTot;
    QLabel *lblKbs;
    QLabel *lblKbsTot;
    QLabel *lblNumFiles;
    QLabel *txtStato;
    QLabel *lblFtpOnOff;
    QPlainTextEdit *txtOut;

    // The folder the upload works on, with "/" at the end.
    const QString &cartellaSito() const { return m_cartellaSito; }

    void RigeneraListaFiles();
    void RicalChecksums();
    void StartUploadFiles();
    void EnableControlli(bool abilita);

    // Tests shorten the FTP timeouts.
    int timeoutSecondi = 30;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void LeggiParametriFTP();
    void aggiungiFile();
    void eliminaRighe();
    void resetta();
    void impostaFtp();
    void aggiornaIndicatore();
    void impostaShift(bool premuto);

    LeagueDb &m_lega;
    secret::UserSecret &m_segreto;
    ui::Ui &m_ui;
    const Opzioni &m_opzioni;
    SmartDialogs *m_posizioni;
    QTimer *m_timer;
    QString m_cartellaSito;
    QString m_server;
    QString m_utente;
    QString m_password;
    QString m_cartellaFtp;
    bool m_passivo = false;
    qint64 m_dimUpload = 0;
    bool m_shift = false;
    bool m_inCorso = false;
    bool m_stop = false;
};

} // namespace qvr
