#pragma once
// "Giocatori non trovati": a list of archive players with one action per row, set by the user
// and read back by the caller, who carries it out. Two layouts: the players an imported file
// no longer names (grdInf: keep, or move to one of the three special teams) and the players
// whose role differs from the file's (grdRuoli: leave it, or update it). The window writes
// nothing. Its close box answers as if nobody were to be moved or updated.
//
// Use: make it, switch to the role layout with impostaRuoli() when needed, append rows with
// AggiungiRigaNonTrovato / AggiungiRigaRuolo and write their cells, exec(), read the action
// cells (azione()), destroy it.
#include "matchday/archive/DialoghiImportazione.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

namespace grid {
class GridView;
}

class frmListaNonTrovati : public FinestraArchivio
{
    Q_OBJECT
public:
    frmListaNonTrovati(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    void impostaRuoli();
    // Append a row (the new last row) with its action list, entry 1 ("Sposta in {SERIE
    // MINORE}") or entry 0 ("Lascia diverso") selected.
    void AggiungiRigaNonTrovato();
    void AggiungiRigaRuolo();
    // The selected action of a row (1-based) of the grid in use.
    int azione(int riga) const;
    int righe() const;

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    grid::GridView *grdInf;
    grid::GridView *grdRuoli;
    QPushButton *btnMantieni;
    QPushButton *btnMinore;
    QPushButton *btnEstera;
    QPushButton *btnEliminata;

protected:
    void annullamento() override;

private:
    void tutti(grid::GridView *griglia, int colonna, int voce);
    grid::GridView *grigliaVisibile() const;

    bool m_ruoli = false;
};

// The two layouts over the real window, shown modally with `padre` as owner.
class ListaNonTrovatiQt : public ListaNonTrovati
{
public:
    ListaNonTrovatiQt(SmartDialogs &posizioni, ui::Ui &ui, QWidget *padre)
        : m_posizioni(posizioni), m_ui(ui), m_padre(padre) {}
    QList<int> nonTrovati(const QList<RigaNonTrovato> &righe) override;
    QList<int> ruoli(const QList<RigaRuoloDiverso> &righe) override;

private:
    SmartDialogs &m_posizioni;
    ui::Ui &m_ui;
    QWidget *m_padre;
};

// The role's word ("Portiere", "Difensore", "Centrocampista", "Attaccante") of codes 1 to 4;
// "" for any other code.
QString ParolaRuolo(int ruolo);

} // namespace qvr
