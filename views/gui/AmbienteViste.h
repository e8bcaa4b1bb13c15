#pragma once
// What the standings and Serie A windows take from the application beside the view
// contract: the open league (its files, the archive and the ui service) and the placement
// memory. The application context owns them; they outlive every view.
#include "common/gui/WidgetPlacement.h"

namespace qvr {

class LeagueDb;
class SmartDialogs;

struct AmbienteViste
{
    LeagueDb &lega;
    SmartDialogs *posizioni = nullptr; // none: nothing is remembered
};

// The placement of a view window inside the main window's MDI area: a size given to the
// view is given to its frame, so the frame and the view keep their difference.
class PiazzamentoVista : public WidgetPlacement
{
public:
    explicit PiazzamentoVista(QWidget *vista)
        : WidgetPlacement(vista)
        , m_vista(vista)
    {
    }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    QWidget *m_vista;
};

// A new random number as text, never `attuale`: what F5 writes into a reload field.
QString NuovoTestoCasuale(const QString &attuale);

// The size every view keeps at least: 7430 × 5300 twips.
inline constexpr int kLarghezzaMinimaVista = 7430 / 15;
inline constexpr int kAltezzaMinimaVista = 5300 / 15;

} // namespace qvr
