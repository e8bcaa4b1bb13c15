#pragma once
// "Ordinamento": the priority of the free-player list's five sort keys, moved up and down
// with the arrow buttons. The caller writes each key's code into column 1 (hidden) and its
// name into column 0 of the five rows, shows the box modally and, after "True" in
// txtRetval, reads the codes back from column 1 in row order.
#include "common/gui/GenericDialog.h"

#include <array>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qvr {

class frmRiordMenu : public GenericDialog
{
    Q_OBJECT
public:
    frmRiordMenu(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QTableWidget *grdOrd;
    QPushButton *btnSu, *btnGiu, *btnOk, *btnAnnulla, *btnHelp;
    QLineEdit *txtRetval;

    // Fills the rows with the keys in order (codes 0-4) and makes the first row active.
    void carica(const std::array<qint16, 5> &chiavi);
    // The codes in their new order.
    std::array<qint16, 5> chiavi() const;

protected:
    void setCancelledAnswer() override;

private:
    void sposta(int passo);
    void abilitaFrecce();
};

} // namespace qvr
