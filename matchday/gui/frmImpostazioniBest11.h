#pragma once
// "Impostazioni Best11": the league's best-eleven settings in six tabs. Writing any text into
// txtInit loads the stored values; OK stores them all, Annulla and the close box store nothing. The dialog only hides, so it can be shown again; every showing
// starts from the stored values.
#include "matchday/gui/FinestraArchivio.h"
#include "matchday/lineups/Best11Settings.h"
#include "common/gui/WidgetsFwd.h"

#include <array>

namespace qvr {

class LeagueDb;

class frmImpostazioniBest11 : public FinestraArchivio
{
    Q_OBJECT
public:
    frmImpostazioniBest11(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // Loads the stored values and shows the dialog modally; true after OK.
    bool esegui();

    QTabWidget *tabs;
    QComboBox *cmbGio;
    std::array<QSlider *, 4> sldVal{};    // element r - 1 is the slider of role r
    std::array<QLabel *, 4> lblVal{};
    QCheckBox *chkUguali;
    QSlider *sldTotCF;
    QLabel *lblValCF;
    QLineEdit *txtDiffCasa;
    QComboBox *cmbAff;
    std::array<QSlider *, 4> sldValAnd{};
    std::array<QLabel *, 4> lblValAnd{};
    QCheckBox *chkUgualiAnd;
    QLineEdit *txtDiffCresc;
    QComboBox *cmbDispo;
    QLineEdit *txtInit;

protected:
    // OK stores the settings.
    bool confermabile() override;

private:
    void carica();
    void sliderMosso(std::array<QSlider *, 4> &gruppo, QCheckBox *uguali, QSlider *mosso);

    LeagueDb &m_db;
    bool m_caricamento = false;
};

} // namespace qvr
