#pragma once
// "Importazione Rosa": the players of the other league's team found in this archive, to be
// chosen (a click toggles one), those not found, which may be taken under the name of an
// archive player, one year more or less on every contract, and whether the other team's own
// data come too. OK checks the choice against the league's roster sizes.
#include "league/MarketImport.h"
#include "league/MarketRules.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

namespace qvr {

struct GiocatoreRuolo;
namespace ui {
class Ui;
}

class frmImpRosa : public QDialog
{
    Q_OBJECT
public:
    // `archivio`: every player of this league's archive (element 0 unused).
    frmImpRosa(ui::Ui &ui, const RegoleMercato &regole, const RosaImportata &rosa,
               const QList<GiocatoreRuolo> &archivio, QWidget *parent = nullptr);

    QListWidget *lstSet, *lstNonT;
    QComboBox *cmbGioc;
    QPushButton *btnTutti, *btnNessuno, *btnImporta, *btnOk, *btnAnnulla, *btnHelp;
    QRadioButton *optIncrementa, *optDecrementa;
    QCheckBox *chkAncheDatiSquadra;

    // The chosen players, in list order.
    QList<GiocatoreImportato> scelti() const;

private:
    void ImportaCome();
    void onOk();

    ui::Ui &m_ui;
    RegoleMercato m_regole;
    QList<GiocatoreImportato> m_trovati, m_nonTrovati; // beside lstSet and lstNonT
};

} // namespace qvr
