#pragma once
// The help menu's commands: the help file, the web links and the error report address, the
// rules document, the statistics pages, and the guided help behind "Aiuto!!!" and the crash
// recovery. None needs an open league.
#include <QObject>

#include <functional>

namespace qvr {

class ContestoApplicazione;
class Dispatcher;
class frmQVR2000;

// What the help menu reaches of windows built elsewhere.
class ComandiAiuto : public QObject
{
    Q_OBJECT
public:
    explicit ComandiAiuto(frmQVR2000 &finestra);

    // The about box, shown modally; "Informazioni su..." stays disabled until it is set.
    std::function<void()> MostraInformazioni;

    // The help commands of a main window, or nullptr before they were registered.
    static ComandiAiuto *di(frmQVR2000 &finestra);
};

void registraComandiAiuto(Dispatcher &dispatcher, frmQVR2000 &finestra, ContestoApplicazione &contesto);

} // namespace qvr
