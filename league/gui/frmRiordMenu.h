#pragma once
// "Ordinamento": the priority of the free-player list's five sort keys, moved up and down
// with the arrow buttons. RiordinaChiavi shows it on the keys' codes (0-4) in their order and
// returns them in the new one.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <array>
#include <optional>

namespace qvr {

using ChiaviOrdine = std::array<qint16, 5>;

class frmRiordMenu : public GenericDialog
{
    Q_OBJECT
public:
    frmRiordMenu(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr, const ChiaviOrdine &chiavi = {0, 1, 2, 3, 4});

    // The codes in their new order.
    ChiaviOrdine chiavi() const;

private:
    void sposta(int passo);
    void abilitaFrecce();

    QTableWidget *m_grdOrd;
    QPushButton *m_btnSu;
    QPushButton *m_btnGiu;
};

// Shows the box modally over `parent`: the keys in their new order after OK, nullopt after
// Annulla.
std::optional<ChiaviOrdine> RiordinaChiavi(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const ChiaviOrdine &chiavi);

} // namespace qvr
