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
    VisteSalvate(LeagueDb &lega, WindowManager &finestre, QString cartellaDati);

    // Nothing without a league open. Any failure ends the saving silently; because "MaxWin"
    // is written last, an interrupted save restores nothing next time.
    void SalvaStatoFinestre(QProgressBar *barra, QStatusBar *stato = nullptr);
    // After the saving, once the league's files are closed: notes in the league's folder the
    // state the files were left in ("Chiusura.ini"). Nothing when no views were saved.
    void RegistraFileViste();
    // Nothing without a league open or without its folder. A window that fails to come back
    // is closed and the others are still restored; the league opening goes on. The grids
    // come back as they were saved while the league's files are in the state noted when the
    // views were saved; otherwise (changed by another program, by a session that saved no
    // views or did not end, put back from a backup) each view is computed again from them.
    void CaricaStatoFinestre(QProgressBar *barra, QStatusBar *stato = nullptr);

    // The league's folder: "Winsave/" and the current league's file name (a bare name, so a
    // stored league entry cannot lead elsewhere). Empty without a league open.
    QString cartellaLega() const;

private:
    LeagueDb &m_lega;
    WindowManager &m_finestre;
    QString m_cartellaDati;
};

} // namespace qvr
