#pragma once
// The search box: asks for a player's name, or part of it, and whether to search from the
// first entry or on from the last match. The caller selects optInizio (or, when the user held
// Ctrl, skips the box, selects optUltimo and puts "True" into txtRetVal itself), shows the box
// modally and reads txtRetVal: "True" after Cerca, "False" after Annulla. The caller keeps the
// box while it is open itself, so txtNome keeps the last text searched.
#include "common/gui/GenericDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qvr {

class frmCerca : public GenericDialog
{
    Q_OBJECT
public:
    frmCerca(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QLineEdit *txtNome() const { return m_txtNome; }
    QRadioButton *optInizio() const { return m_optInizio; }
    QRadioButton *optUltimo() const { return m_optUltimo; }
    QLineEdit *txtRetVal() const { return m_txtRetVal; }

    // The usual asking: with Ctrl held, on from the last match without showing the box;
    // otherwise from the first entry, the box shown modally. The answer of txtRetVal.
    QString chiedi(bool tastoCtrl);

protected:
    void setCancelledAnswer() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(const QString &value);

    QLineEdit *m_txtNome;
    QGroupBox *m_Frame1;
    QRadioButton *m_optInizio;
    QRadioButton *m_optUltimo;
    QLabel *m_Image1;
    QPushButton *m_btnCerca;
    QPushButton *m_btnAnnulla;
    QLineEdit *m_txtRetVal;
};

} // namespace qvr
