#pragma once
// Wires the matchday, per-matchday, team and competition commands into the main window: their
// dispatcher branches, the per-matchday entries that the command states rebuild and sweep, and
// the windows of other subsystems those commands show (each joins as its subsystem lands).
namespace qvr {

class Dispatcher;
class frmQVR2000;

void registraComandiGiornate(Dispatcher &dispatcher, frmQVR2000 &finestra);

} // namespace qvr
