#pragma once
// "Auto generazione incontri": the fixture skeleton of one group. The group editor writes the
// number of teams into `txtNumSquadreIScritte` and the group into `txtIDGirone` (which fills
// the window), then shows it. The user picks a type and a format, lists the fantasy
// matchdays with "G&enera", drags them with the right button onto Serie A matchdays (and ties
// them to stored ones), and OK stores the matchdays and pairing templates.
//
// The window holds one transaction level from its making to OK (commit) or Annulla
// (rollback); any other close, and a failed write during OK, roll it back as Annulla does.
// The logic is league/FixtureGenerator.h.
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>

namespace qvr {

class LeagueDb;
class LivelloComando;

namespace grid {
class GridView;
}

class frmAutoIncontri : public FinestraArchivio
{
public:
    frmAutoIncontri(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma, QWidget *parent = nullptr);
    ~frmAutoIncontri() override;

    // The group editor's way in: the window for a group of `posizioni` teams, shown modally.
    static void mostra(LeagueDb &db, SmartDialogs &posizioni, const QString &cartellaProgramma, qint16 squadre,
                       qint32 idGirone, QWidget *parent);

    // A grid dropped on another, at the target's row under the drop point (0: the header or
    // no cell). Combinations without a move do nothing.
    void trascinamento(grid::GridView *bersaglio, grid::GridView *sorgente, int rigaArrivo);

    QLineEdit *txtNumSquadreIScritte;
    QLineEdit *txtIDGirone;
    QComboBox *cmbComp;
    QComboBox *cmbTipo;
    grid::GridView *grdGiornate;
    grid::GridView *grdSerieA;
    grid::GridView *grdGiornateGiaDef;
    QPushButton *btnGeneraSD;
    QStatusBar *StatusBar1;

protected:
    // OK stores the matchdays generated and commits the window's level; Annulla rolls it back.
    bool confermabile() override;
    void annullamento() override;

private:
    void riempi();
    void riempiFormati();
    void genera();
    qint16 squadre() const;

    LeagueDb &m_db;
    QString m_cartellaProgramma;
    std::unique_ptr<LivelloComando> m_livello;
};

} // namespace qvr
