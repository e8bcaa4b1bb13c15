#pragma once
// The team window's "&Statistiche" tab: the statistics grid grdStats, one row per figure and
// one column per fantasy team (column 1 the team the window shows), the combo cmbI2 of the
// teams that can still be compared and the button btnAddSq that adds them. The hidden grid
// grdMP keeps, per column, the goals of the best win and of the worst defeat, by which those
// two rows are ranked.
//
// The frame creates it once per window, so the competition's rule flags (which rule rows
// show) are read once, when the window opens. The frame then calls, at every load of a team,
// in its order: aggiornaElencoConfronto() (step 4, after the team combo has its selection)
// and, later, carica(). While "Tutte" adds its teams the tab asks the frame, by its signals,
// to show the progress bar in place of the side bar and to move it.
#include "engine/grades/GradeContext.h"
#include "views/team/StatisticheSquadra.h"

#include <QWidget>

class QPushButton;

namespace qvr {

class CompetizionePredefinita;
class ImageCombo;
class LeagueDb;
struct LettureDiOgniSquadra;
struct IncontroSquadra;

namespace grid {
class GridView;
}

class SchedaStatisticheSquadra : public QWidget
{
    Q_OBJECT
public:
    // `scartaVotoLontano`: the start-up switch "-trabmethod", as the grade computations take it.
    SchedaStatisticheSquadra(LeagueDb &lega, CompetizionePredefinita &competizioni, bool scartaVotoLontano,
                             QWidget *parent = nullptr);

    // Rebuilds cmbI2 from the window's team combo: "Tutte" (key "L0") first, then every entry
    // of `cmbI` but the team `idSquadra`, with the same key, text and picture; selects "Tutte"
    // and enables btnAddSq.
    void aggiornaElencoConfronto(const ImageCombo &cmbI, qint32 idSquadra);

    // Shows team `idSquadra` alone: drops the comparison columns and fills column 1, headed
    // `nome` (the text of the team combo's entry), from the team's matches `incontri`: the
    // frame's list, whose element 0 is an empty record, or the list as ListaIncontriFantasquadra
    // gives it.
    void carica(qint32 idSquadra, const QString &nome, const QList<IncontroSquadra> &incontri);

    // Adds the team chosen in cmbI2, or every team it lists for "Tutte", as columns and marks
    // each row's highest and lowest values over all columns. The button's click runs it and
    // then shrinks the combo. Storage failures reach the caller (the click says them); the
    // columns added before stay.
    void AggiungiSquadreConfronto();

    // The flags read at opening.
    const RegoleStatistiche &regole() const { return m_regole; }

    // The controls, named as the tab names them (objectName).
    ImageCombo *cmbI2;
    QPushButton *btnAddSq;
    grid::GridView *grdStats;
    grid::GridView *grdMP; // hidden: the goal store

signals:
    // "Tutte" is adding teams: show the progress bar in place of the side bar (true), and
    // give it back (false) when done.
    void avanzamentoMostrato(bool mostrato);
    void avanzamento(int valore);

private:
    void premutoAggiungi();
    void preparaGriglie();
    // A team's statistics over its matches, as the column shows them.
    // `lette`: every team's line-ups read once for a run of columns.
    ColonnaStatisticheSquadra colonnaDi(qint32 idSquadra, const QList<IncontroSquadra> &incontri,
                                        const LettureDiOgniSquadra *lette = nullptr);
    // Writes grid column `c` and its store column.
    void scriviColonna(int c, const ColonnaStatisticheSquadra &colonna);
    void coloraFasce(int c);
    void adattaLarghezza(int c);
    void marcaRiga(int riga);
    void segnaCella(int c, int riga, SegnoEstremo segno, bool conFascia);
    ContestoVoti contesto() const;

    LeagueDb &m_lega;
    CompetizionePredefinita &m_competizioni;
    bool m_scartaVotoLontano;
    RegoleStatistiche m_regole{};
};

} // namespace qvr
