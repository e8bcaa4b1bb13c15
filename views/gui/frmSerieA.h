#pragma once
// The Serie A window "Serie A" (kind "SERIEA"): the real Serie A table of the player archive
// on the tab "&Classifica" (`grdClass`) and its calendar on "C&alendario" (`grdCal`). A
// change of `txtStart` or `txtReStart` reloads both, unless `chkLockEvents` is ticked. The
// window only reads the archive; the calendar is not editable.
#include "views/gui/VistaConBarra.h"
#include "views/standings/SerieA.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

namespace grid {
class GridView;
}

class frmSerieA : public VistaConBarra
{
    Q_OBJECT
public:
    frmSerieA(ServiziViste &servizi, AmbienteViste ambiente, QWidget *parent = nullptr);
    ~frmSerieA() override;

    void RicaricaFinestra();
    void RiempiClassifica();
    void RiempiCalendario();

    grid::GridView *classifica() const { return grdClass; }
    grid::GridView *calendario() const { return grdCal; }
    const OrdineSerieA &ordine() const { return m_ordine; }

private:
    void ricarica();
    void titoloScheda();
    void clicTitolo(int colonna, int riga);
    void doppioClic(int colonna, int riga);

    ServiziViste &m_servizi;
    OrdineSerieA m_ordine;
    QTabWidget *SSActiveTabs1 = nullptr;
    grid::GridView *grdClass = nullptr;
    grid::GridView *grdCal = nullptr;
};

} // namespace qvr
