#pragma once
// The dialog "Opzioni Top11": the thirteen Top 11 options of the league, opened by the Top &
// Flop window's "Imposta" buttons and by the team window's options button.
//
// ImpostaOpzioniTop11 shows it on the stored options; OK stores all thirteen keys, Annulla or
// any other way out stores nothing.
#include "common/gui/GenericDialog.h"
#include "views/topflop/OpzioniTop11.h"
#include "common/gui/WidgetsFwd.h"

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

protected:
    // OK stores the options shown.
    bool confermabile() override;

private:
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
};

// Shows the dialog modally over `parent` on the stored options (`primaAffidabilita` as imposta
// takes it), through `mostra` when a test drives it: true when OK stored them anew.
bool ImpostaOpzioniTop11(LeagueDb &lega, SmartDialogs &posizioni, QWidget *parent, bool primaAffidabilita,
                         const MostraDialogo &mostra = {});

} // namespace qvr
