#pragma once
// Sets the values of a preset into a window's controls, found by name, in the preset's order:
// each control's own handler runs on a change, as after a click.
#include "league/RulePresets.h"

class QWidget;

namespace qvr {

void ApplicaPreset(QWidget *finestra, const QList<PassoPreset> &passi);

} // namespace qvr
