#pragma once
// "Aggiungi classifica": the choice of one entry of cmbClass, which the caller fills (standing
// criteria, or member groups for the group-of-groups editor, with a caption and label of its
// own). After it hides, txtRetval reads "1" (OK: the choice is cmbClass's selected item value)
// or "0".
#include "common/gui/GenericDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class frmAddClassifica : public GenericDialog
{
    Q_OBJECT
public:
    frmAddClassifica(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QLabel *Label1() const { return m_label1; }
    QComboBox *cmbClass() const { return m_cmbClass; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtRetval() const { return m_txtRetval; }

protected:
    void setCancelledAnswer() override;

private:
    QLabel *m_label1;
    QComboBox *m_cmbClass;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnHelp;
    QLineEdit *m_txtRetval;
};

} // namespace qvr
