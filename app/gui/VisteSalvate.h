#pragma once
// The saved views of a league: when the option asks for it, the view windows open when a
// league closes are written under "Winsave\F" of the data folder (F the league file's name):
// "Winsave.ini" lists them with their place, size, state and kind, and one folder per window
// holds the state of its controls. When the league opens again they come back, each under
// its old number, in the same place and state and with the same contents.
#include "common/gui/WidgetsFwd.h"

#include <QString>

namespace qvr {

class LeagueDb;
class WindowManager;

class VisteSalvate
{
public:
    // The window manager notes, for the saved views, what each view was computed from
    // (WindowManager::impostaStatoFile).
    VisteSalvate(LeagueDb &lega, WindowManager &finestre, QString cartellaDati);

    // Nothing without a league open. Any failure ends the saving silently; because "MaxWin"
    // is written last, an interrupted save restores nothing next time. Beside the list goes
    // the state of the files each view was last computed from (db/core/StatoFileViste.h).
    void SalvaStatoFinestre(QProgressBar *barra, QStatusBar *stato = nullptr);
    // Nothing without a league open or without its folder. A window that fails to come back
    // is closed and the others are still restored; the league opening goes on. A view comes
    // back as it was saved when it was computed from the league's files in the state they
    // are in now, and the opening found them as they were last closed; any other (the league
    // changed after the view's last refresh, by this program or another, or put back from a
    // backup) is computed again from the files once every view listens again.
    void CaricaStatoFinestre(QProgressBar *barra, QStatusBar *stato = nullptr);

    // The league's folder of saved views (CartellaVisteLega). Empty without a league open.
    QString cartellaLega() const;

private:
    LeagueDb &m_lega;
    WindowManager &m_finestre;
    QString m_cartellaDati;
};

} // namespace qvr
