#pragma once
// "Selezione Regolamento Ufficiale": which edition of the official rule-book a preset of the
// settings windows follows. It stores nothing itself. The caller shows it modally, reads txtRetval
// ("True" after OK, "False" after Annulla or a close) and, on "True", the edition chosen
// (Regolamento()), then destroys it. Every opening starts on the latest edition, index 5. The
// competition rules window maps that index as it is; the league settings window takes any index
// above 3 as 3.
#include "common/gui/GenericDialog.h"

#include <QList>

#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace qvr {

class frmRU : public GenericDialog
{
    Q_OBJECT
public:
    static constexpr int kEdizioni = 6;

    frmRU(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // The first of the options 0 to 4 that is selected, else 5.
    int Regolamento() const;

    QRadioButton *optRU(int indice) const { return m_optRU[indice]; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtRetval() const { return m_txtRetval; }

protected:
    void setCancelledAnswer() override;

private:
    void mostraDescrizione(int indice);

    QList<QRadioButton *> m_optRU;
    QStackedLayout *m_descrizioni;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QLineEdit *m_txtRetval;
};

// Shows the chooser modally over `parent` with the hourglass brackets of its callers: the
// edition's index (0 to 5) after OK, nullopt after Annulla.
std::optional<int> ScegliRegolamentoUfficiale(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

} // namespace qvr
