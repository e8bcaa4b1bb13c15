#pragma once
// The name box: asks for one line of text (a team, league or division name, a season, a
// password). The caller may set the caption, the prompt lbl, the picture img, a starting text
// in txt (with its selection, echo mode and length limit), tick chkNoMIn0 when an empty text
// is acceptable and hide btnAnnulla; then it shows the box modally and reads txtRetval:
// "True" after OK (it then takes txt and cuts blanks itself), "False" after Annulla. OK and
// Annulla leave the busy pointer on; the caller ends it when its own work is done.
#include "common/gui/GenericDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class frmNome : public GenericDialog
{
    Q_OBJECT
public:
    frmNome(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QLabel *lbl() const { return m_lbl; }
    QLabel *img() const { return m_img; }
    QLineEdit *txt() const { return m_txt; }
    QCheckBox *chkNoMIn0() const { return m_chkNoMIn0; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtRetval() const { return m_txtRetval; }

protected:
    void setCancelledAnswer() override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onOk();
    void onAnnulla();

    QLabel *m_lbl;
    QLabel *m_img;
    QLineEdit *m_txt;
    QCheckBox *m_chkNoMIn0;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QLineEdit *m_txtRetval;
};

} // namespace qvr
