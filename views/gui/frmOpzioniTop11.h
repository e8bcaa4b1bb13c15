#pragma once
// The dialog "Opzioni Top11": the thirteen Top 11 options of the league, opened by the Top &
// Flop window's "Imposta" buttons and by the team window's options button.
//
// A caller makes the dialog, sets its controls from the stored options (imposta), shows it
// modally and reads txtRetVal: "True" after OK, which has stored all thirteen keys;
// "False" after Annulla or any other way out, which stores nothing.
#include "common/gui/GenericDialog.h"
#include "views/topflop/OpzioniTop11.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qvr {

class LeagueDb;

// No meta-object of its own: its handlers are lambdas and plain members.
class frmOpzioniTop11 : public GenericDialog
{
public:
    frmOpzioniTop11(LeagueDb &lega, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // Sets the controls in the callers' order, each running its own rules as a user's change
    // would. A reliability that is not one of the list's values leaves no item selected, or,
    // with `primaAffidabilita` (the team window), "Non escludere".
    void imposta(const OpzioniTop11 &opzioni, bool primaAffidabilita = false);
    // The options the controls show, as OK stores them: an empty or non-numeric reserve
    // field gives 1 for goalkeepers and 4 for the other roles.
    OpzioniTop11 scelta() const;

    QLineEdit *txtRetVal() const { return m_txtRetVal; }

protected:
    void setCancelledAnswer() override;

private:
    void ok();
    void migliore();
    void giocatori(QCheckBox *cliccata);

    LeagueDb &m_lega;
    QComboBox *cmbModulo;
    QComboBox *cmbAff;
    QComboBox *cmbOrdine;
    QCheckBox *chkTesserati;
    QCheckBox *chkLiberi;
    QComboBox *cmbMaglia;
    std::array<QLineEdit *, 4> txtRis{};
    QCheckBox *chkSq;
    QCheckBox *chkMigliore;
    QCheckBox *chkMiglioreSolo;
    QLineEdit *m_txtRetVal;
};

} // namespace qvr
