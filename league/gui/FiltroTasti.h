#pragma once
// Key filters on the league windows' fields (the scheme editor's dialogs, the market window's
// amounts and its purchase dialog): a typed character the filter drops (answers 0 for) never
// reaches the field; keys without text (arrows, Delete) always pass.
class QWidget;

namespace qvr {

void ApplicaFiltroTasti(QWidget *campo, int (*filtro)(int));

} // namespace qvr
