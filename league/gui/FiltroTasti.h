#pragma once
// Key filters on the league windows' fields: a typed character the filter drops (answers 0
// for) never reaches the field; keys without text (arrows, Delete) always pass.
class QWidget;

namespace qvr {

void ApplicaFiltroTasti(QWidget *campo, int (*filtro)(int));

} // namespace qvr
