#pragma once
// What the team data dialog, its custom-fields grid and the field editors take from the
// program: the open league (with its ui service), the placement memory, the program folder
// (shape libraries shipped as pictures) and how a modal dialog is shown.
#include <QString>

#include <functional>

class QDialog;

namespace qvr {

class LeagueDb;
class SmartDialogs;

struct AmbienteDatiSquadra
{
    LeagueDb &lega;
    SmartDialogs &posizioni;
    QString cartellaProgramma;
    // Shows a dialog modally; empty: exec(). Tests answer the dialogs through it.
    std::function<void(QDialog &)> mostra{};
};

// Shows the dialog modally through the environment's hook.
void MostraModale(const AmbienteDatiSquadra &ambiente, QDialog &dialogo);

} // namespace qvr
