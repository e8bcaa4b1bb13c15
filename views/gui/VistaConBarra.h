#pragma once
// What the standings, Serie A and calendar windows share: the side bar on the left with the
// progress bar laid over it, F5 writing a new random number into the reload field
// (`txtReStart` unless the window names another), the size memory of the window's kind (a
// first window opens at its own size, later ones at the size the user last gave one), the
// minimum size, and error boxes through the league's ui service.
#include "common/gui/VistaFinestra.h"
#include "common/gui/cLogo.h"
#include "db/archive/ArchiveProgress.h"
#include "views/gui/AmbienteViste.h"
#include "common/gui/WidgetsFwd.h"

class QHBoxLayout;

namespace qvr {

// The side bar's progress bar as a long job (the statistics generation) drives it.
class BarraVista : public BarraAvanzamento
{
public:
    explicit BarraVista(QProgressBar *barra)
        : m_barra(barra)
    {
    }
    void setMinimum(int v) override;
    void setMaximum(int v) override;
    void setValue(int v) override;

private:
    QProgressBar *m_barra;
};

class VistaConBarra : public VistaFinestra
{
    Q_OBJECT
public:
    std::optional<StatoBarraLaterale> statoBarra() const override;
    void ripristinaBarra(const StatoBarraLaterale &barra) override;

protected:
    VistaConBarra(const QString &tipo, const QString &formName, AmbienteViste ambiente, QSize dimensioneIniziale,
                  QWidget *parent);

    // The side bar (`picLogo` with `prcLoad` over it), to be put into the window's layout.
    QWidget *barraLaterale();
    // The window's layout with the side bar at its left, close to the frame: the window adds
    // its contents after it.
    QHBoxLayout *layoutConBarra();
    void disegnaBarra(const QString &didascalia, qint32 coloreIniziale, qint32 coloreFinale);
    void riporta(const QString &testo);
    // The progress bar over the side bar while a window computes. A step repaints the bar
    // (and whatever else of the window waits to be painted), so a value is shown only when
    // a tenth of a second has passed since the last one: short work shows no steps.
    void mostraAvanzamento();
    void avanzamento(int valore);
    void nascondiAvanzamento();
    // The remembered column widths of the window's grids, once they exist.
    void ripristinaGriglie();
    // Whether F5 reloads now: not while the window's events are locked.
    virtual bool ricaricabile() const { return !eventiBloccati(); }
    // The hidden field F5 writes a new random number into.
    virtual QLineEdit *campoRicarica() const { return txtReStart(); }

    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    AmbienteViste m_ambiente;
    cLogo m_logo;
    QLabel *picLogo = nullptr;
    QProgressBar *prcLoad = nullptr;

private:
    DimensioniVista m_dimensioni;
};

} // namespace qvr
