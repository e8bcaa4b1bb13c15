#pragma once
// "Parametri FTP": the FTP part of the league's site settings (server, remote folder, user,
// password, passive mode). The password is kept sealed in the settings row and shown only
// masked; the lengths are checked before the row is replaced, and the row is replaced inside
// one transaction level, so a refused value never loses the site settings.
#include <QDialog>

#include "db/records/cSito.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class LeagueDb;
class SmartDialogs;

namespace secret {
class UserSecret;
}
namespace ui {
class Ui;
}

class frmFTP : public QDialog
{
public:
    frmFTP(LeagueDb &lega, secret::UserSecret &segreto, ui::Ui &ui, SmartDialogs *posizioni, QWidget *parent = nullptr);

    QLineEdit *txtServer;
    QLineEdit *txtFolder;
    QLineEdit *txtUser;
    QLineEdit *txtPw;
    QCheckBox *chkPassivo;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;

private:
    void ok();

    LeagueDb &m_lega;
    secret::UserSecret &m_segreto;
    ui::Ui &m_ui;
    cSito m_sito;
};

} // namespace qvr
