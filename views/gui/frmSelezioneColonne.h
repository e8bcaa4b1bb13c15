#pragma once
// The column chooser "Selezione colonne": one box per governed column of the standings grid,
// on five tabs, and three presets. The caller ticks the boxes from its grid and writes the
// group into `txtIDGirone`; OK stores the choice for the group of the open league and
// answers "True" in `txtRetval`, Annulla answers "False" and changes nothing. A failed save
// is reported; the answer stays "True", so the grid still follows the choice.
#include "common/gui/GenericDialog.h"
#include "engine/standings/ColonneClassifica.h"

#include <QMap>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qvr {

class LeagueDb;

class frmSelezioneColonne : public GenericDialog
{
    Q_OBJECT
public:
    frmSelezioneColonne(LeagueDb &lega, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // The box of column n (1 to 31 and 34); nullptr for any other n.
    QCheckBox *chkC(int colonna) const { return m_caselle.value(colonna); }
    QLineEdit *txtIDGirone() const { return m_txtIDGirone; }
    QLineEdit *txtRetval() const { return m_txtRetval; }
    // The boxes as flags, and the boxes set from flags.
    FlagColonneClassifica scelta() const;
    void imposta(const FlagColonneClassifica &flag);

protected:
    void setCancelledAnswer() override;

private:
    void ok();
    void annulla();
    void preimpostazione(int indice);
    // Shows in the preset box the preset the boxes match, or none.
    void mostraPreimpostazione();

    LeagueDb &m_lega;
    QMap<int, QCheckBox *> m_caselle;
    QTabWidget *m_schede = nullptr;
    QComboBox *m_cmbImp = nullptr;
    QLineEdit *m_txtIDGirone = nullptr;
    QLineEdit *m_txtRetval = nullptr;
};

} // namespace qvr
