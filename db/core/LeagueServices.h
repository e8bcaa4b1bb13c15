#pragma once
// What the opening and closing of a league ask of the subsystems around the league core.
//
// The core sits below them (settings storage, schema upgrade, windows, main window), so it
// cannot call them by name: each one, when the application context wires it, puts its
// procedure in the slot below. An empty slot is skipped, which is what the tests and the
// benchmark use when they need no window.
#include <QString>

#include <functional>

namespace qvr {

struct ServiziApertura
{
    // Settings storage: loads the default competition and the event points. It runs inside
    // the opening before any upgrade step; a failure it raises (a DaoError) ends the
    // opening with False, as a failure of the opening's own steps does.
    std::function<void()> CaricaCompetizionePredefinita;

    // The later upgrade steps of the schema upgrade subsystem. The opening calls each once
    // per opening, whatever the stored versions (each tests the version itself and reads the
    // forced-conversion flag); a failure inside them never ends the opening.
    std::function<void()> MigraTabelleDocumentiSito;
    std::function<void()> MigraTabelleOpzioniCampi;
    std::function<void()> MigraTabelleStatistiche;

    // The main window's progress bar "prcLoad" while the files are linked: `inizia` hides
    // the status bar and shows the bar at 0 with its caption and maximum, `valore` moves it,
    // `termina` sets it to its maximum, hides it and shows the status bar again.
    std::function<void(const QString &didascalia, int massimo)> iniziaProgresso;
    std::function<void(int valore)> valoreProgresso;
    std::function<void()> terminaProgresso;

    // Start-up: rewrites the running marker with the list position of the league opened.
    std::function<void(qint16 indice)> ScriviFileAvviato;

    // Window manager: saves the open views of the current league, reopens the views saved
    // for it, closes every view, rebuilds the window menus.
    std::function<void()> SalvaStatoFinestre;
    std::function<void()> CaricaStatoFinestre;
    std::function<void()> ChiudiTutteLeFinestre;
    std::function<void()> CostruisciMenuFinestre;

    // Main window: gives itself the keyboard focus; disables the league commands; shows the
    // current league in its status bar once it is current, and no league once it has closed.
    std::function<void()> AttivaFinestraPrincipale;
    std::function<void()> DisabilitaComandiLega;
    std::function<void()> MostraLegaCorrente;
};

// Runs the slot when it is set.
inline void chiamaServizio(const std::function<void()> &servizio)
{
    if (servizio)
        servizio();
}

} // namespace qvr
