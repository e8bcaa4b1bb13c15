#pragma once
// The column chooser "Selezione colonne": one box per governed column of the standings grid,
// on five tabs, and three presets. ScegliColonneClassifica shows it with the boxes of the grid's
// columns; OK stores the choice for the group of the open league, Annulla changes nothing. A
// failed save is reported and the choice is still returned, so the grid follows it.
#include "common/gui/GenericDialog.h"
#include "engine/standings/ColonneClassifica.h"
#include "common/gui/WidgetsFwd.h"

#include <QMap>

#include <optional>

namespace qvr {

class LeagueDb;

class frmSelezioneColonne : public GenericDialog
{
    Q_OBJECT
public:
    // The boxes of `visibili` ticked.
    frmSelezioneColonne(LeagueDb &lega, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr,
                        qint32 idGirone = 0, const FlagColonneClassifica &visibili = {});

    // The boxes as flags, and the boxes set from flags.
    FlagColonneClassifica scelta() const;
    void imposta(const FlagColonneClassifica &flag);

protected:
    // OK stores the choice (a failure is reported, and OK still answers).
    bool confermabile() override;

private:
    void preimpostazione(int indice);
    // Shows in the preset box the preset the boxes match, or none.
    void mostraPreimpostazione();

    LeagueDb &m_lega;
    QMap<int, QCheckBox *> m_caselle;
    QTabWidget *m_schede = nullptr;
    QComboBox *m_cmbImp = nullptr;
    qint32 m_idGirone;
};

// Shows the chooser modally over `parent` (through `mostra` when a test drives it) with the
// boxes of `visibili` ticked: the choice after OK, nullopt after Annulla.
std::optional<FlagColonneClassifica> ScegliColonneClassifica(LeagueDb &lega, SmartDialogs &posizioni, QWidget *parent,
                                                             qint32 idGirone, const FlagColonneClassifica &visibili,
                                                             const MostraDialogo &mostra = {});

} // namespace qvr
