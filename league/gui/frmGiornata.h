#pragma once
// "Fantagiornata": the name of a fantasy matchday. The caller may set txt, the caption ("Modifica
// nome giornata" when a name is changed) and hide Image1; after it hides, txtRetval reads "1"
// (OK, read txt) or "0". An empty name is accepted.
#include "common/gui/GenericDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class frmGiornata : public GenericDialog
{
    Q_OBJECT
public:
    frmGiornata(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QLineEdit *txt() const { return m_txt; }
    QLabel *Image1() const { return m_image; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtRetval() const { return m_txtRetval; }

protected:
    void setCancelledAnswer() override;

private:
    QLineEdit *m_txt;
    QLabel *m_image;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnHelp;
    QLineEdit *m_txtRetval;
};

} // namespace qvr
