#pragma once
// The lists of the other-league choice shown in the selection box (frmSelezione), each entry
// carrying its position from 1 as its item value.
#include "league/OtherLeagueChoice.h"

class QWidget;

namespace qvr {

class SmartDialogs;
namespace ui {
class Ui;
}

SceltaDaElenco SceltaConSelezione(SmartDialogs &placement, ui::Ui &ui, QWidget *parent);

} // namespace qvr
