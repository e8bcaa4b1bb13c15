#pragma once
// The calendar view "Calendario" (kind "CALENDARIO"): the league's matches and pairings by
// Serie A matchday in `grdCal` (built by league/CalendarGrid.h), narrowed by a division
// (`cmbDiv`) and a competition (`cmbCom`). Any text written into `txtStart` rebuilds it,
// unless `chkLockEvents` is ticked; so do F5 and a choice in either filter.
//
// The grid's buttons: "Tabe" on a Serie A matchday header computes that matchday's results
// (the main window's chain: market and line-up checks, results window, per-matchday commands,
// backup, every view reloaded); "Mod" on a fantasy matchday header edits that competition's
// results on that matchday by hand and then rebuilds this view only.
#include "views/gui/VistaConBarra.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>

namespace qvr {

struct Opzioni;

namespace grid {
class GridView;
}

// The windows the buttons open, filled by the application. An empty slot: the button does
// nothing ("Tabe"), or is not drawn ("Mod").
struct FinestreCalendario
{
    // The whole computation of a Serie A matchday's results from its market check on.
    std::function<void(qint16 giornataDiA)> CalcolaGiornata;
    // "Modifica manuale risultati" (frmModGiornata); true when changed results were stored.
    std::function<bool(qint32 idCompetizione, qint16 giornataDiA)> ModificaGiornata;
    std::function<void()> CreaComandiGiornate;
};

class frmCalendario : public VistaConBarra
{
    Q_OBJECT
public:
    frmCalendario(ServiziViste &servizi, AmbienteViste ambiente, const Opzioni &opzioni, FinestreCalendario finestre,
                  QWidget *parent = nullptr);
    ~frmCalendario() override;

    // Refills both filters, keeping their selections where the lists allow.
    void RiempiFiltri();
    // Rebuilds the grid with the layout the options choose.
    void Carica();

    QComboBox *cmbDiv = nullptr;
    QComboBox *cmbCom = nullptr;
    grid::GridView *grdCal = nullptr;

protected:
    bool ricaricabile() const override;
    QLineEdit *campoRicarica() const override { return txtStart(); }

private:
    void riavvia();
    void sblocca();
    void pulsante(int colonna, int riga);
    void ricordaScorrimento(int rigaSuperiore, int colonnaSinistra);

    ServiziViste &m_servizi;
    const Opzioni &m_opzioni;
    FinestreCalendario m_finestre;
    bool m_riempiendo = false;
    bool m_costruendo = false;
    int m_rigaSuperiore = 1;
    int m_colonnaSinistra = 1;
};

} // namespace qvr
