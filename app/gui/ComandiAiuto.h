#pragma once
// The help menu's commands: the help file, the web links and the error report address, the
// rules document, the statistics pages, and the guided help behind "Aiuto!!!" and the crash
// recovery. None needs an open league.
namespace qvr {

class ContestoApplicazione;
class Dispatcher;
class frmQVR2000;

void registraComandiAiuto(Dispatcher &dispatcher, frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
