#pragma once
// The team window's "&Formazione" tab: one line-up of the team shown, the best eleven of its
// roster by the Top 11 options ("Migliore", optFrmBest) or its typical eleven of its stored
// line-ups ("Tipica", optFrmTipica); the starters in grdTit with their total in lblTot, the
// reserves in grdRis, and the eleven on the pitch picForm with the shirts' size buttons.
// btnImposta edits the Top 11 options (frmOpzioniTop11, shared with the Top & Flop window);
// a double-click on a player's row opens his card.
//
// The frame makes it once per window: the Top 11 options, the league's formations, the
// shirt shapes, the last played matchday and the shirts' size are read then (the options
// again after an OK in the options dialog). The frame then calls:
//   - carica() at its load (after its stale-statistics check, with the bar at 50: the tab
//     takes it to 80) and at its reload after a restore (the tab shows the bar itself);
//   - DisegnaFormazione() when the window is resized;
//   - mostraCampo() at the switch of its main tabs.
#include "views/topflop/OpzioniTop11.h"
#include "views/topflop/UndiciTopFlop.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;

namespace qvr {

class CampoUndici;
class LeagueDb;
class SmartDialogs;

namespace grid {
class GridView;
}

// What the tab takes of the window and of the application.
struct AmbienteFormazioneSquadra
{
    LeagueDb &lega;
    SmartDialogs *posizioni = nullptr;  // the options dialog's placement; none: btnImposta does nothing
    QString cartellaProgramma{};        // where the shirt pictures are looked for
    bool pulsantiPiatti = false;        // the program option FlatButtons
    // The shirts' size kept in the program's options; unset: 8, not kept.
    std::function<qint16()> caricaDimensione{};
    std::function<void(qint16)> salvaDimensione{};
    // Shows the options dialog modally; unset: exec().
    std::function<void(QDialog &)> mostraOpzioni{};
    // Opens the card of a player (never called for 0 or -1).
    std::function<void(qint32)> apriGiocatore{};
    // The window's stale-statistics check, run before an option button computes.
    std::function<void()> verificaStatistiche{};
    // The window's progress bar over its side bar: whether it shows, show, a value, hide.
    std::function<bool()> barraVisibile{};
    std::function<void()> mostraBarra{};
    std::function<void(int)> passoBarra{};
    std::function<void()> nascondiBarra{};
};

// No signals or slots of its own: its handlers are lambdas and plain members.
class SchedaFormazioneSquadra : public QWidget
{
public:
    explicit SchedaFormazioneSquadra(AmbienteFormazioneSquadra ambiente, QWidget *parent = nullptr);
    ~SchedaFormazioneSquadra() override;

    // Computes the chosen eleven of the team (0: every place empty) over its matches
    // (match IDs, in the window's order) and draws it.
    void carica(qint32 idSquadra, const QList<qint32> &incontri);
    // Lays the eleven out on the pitch for the current formation and shirts' size; counts
    // that do not make ten outfield players leave the pitch as it is.
    void DisegnaFormazione();
    // The pitch shows on the "&Formazione" tab only.
    void mostraCampo(bool visibile);

    // What the tab shows, for tests.
    const UndiciTopFlop &undici() const { return m_undici; }
    ConteggiRuoli modulo() const { return m_modulo; }
    qint16 dimensioneMagliette() const { return m_dimensione; }
    CampoUndici *picForm() const { return m_picForm; }
    grid::GridView *grdTit() const { return m_grdTit; }
    grid::GridView *grdRis() const { return m_grdRis; }

private:
    void creaControlli();
    void collega();

    void CaricaFormazioneMigliore();
    void CaricaFormazioneTipica();
    void mostraUndici(const QList<RigaUndici> &titolari, const QList<RigaUndici> &riserve);
    void ImpostaMagliaGiocatore(qint32 idGiocatore, int posizione);
    void rileggiMaglia();

    // The bar of one computation: the window's load shows it already (50 to 80), alone the
    // tab shows it and hides it at the end.
    bool iniziaBarra();
    void passo(int valore);
    void fineBarra(bool giaVisibile);

    void sceltaFormazione(bool tipica);
    void opzioni();
    void dimensione(int passo);
    void doppioClic(grid::GridView *griglia, int riga);

    AmbienteFormazioneSquadra m_ambiente;

    // Read when the tab is made.
    OpzioniTop11 m_opzioni;              // the window's copy of the Top 11 options
    QStringList m_listaModuli;           // "4 - 3 - 3", in the league's formation order
    QList<QPair<qint32, QString>> m_forme; // the shirt shapes (lstM): ID, template
    QPixmap m_magliaVuota;
    qint16 m_giornataUltimaGiocata = 0;
    qint16 m_dimensione = 8;

    // The team shown and its line-up.
    qint32 m_idSquadra = 0;
    QList<qint32> m_incontri;
    ConteggiRuoli m_modulo{1, 4, 3, 3};
    UndiciTopFlop m_undici;

    QRadioButton *optFrmTipica = nullptr;
    QRadioButton *optFrmBest = nullptr;
    QPushButton *btnImposta = nullptr;
    QLabel *lblTot = nullptr;
    grid::GridView *m_grdTit = nullptr;
    grid::GridView *m_grdRis = nullptr;
    CampoUndici *m_picForm = nullptr;
};

} // namespace qvr
