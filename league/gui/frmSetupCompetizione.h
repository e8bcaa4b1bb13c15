#pragma once
// "Impostazioni Competizione": every scoring rule of one competition, its eight band tables and
// its allowed formations. The opener writes into the hidden txtIDCompetizione -2 (a new
// competition with the default rules), or a competition's ID; -1 loads nothing (a reload
// writes it before the ID again). Every change of that text loads; the same text loads
// nothing.
//
// The window holds one transaction level from its making: band edits, a competition made on
// opening, presets that write bands and copies are written at once inside it, each command in
// a level of its own; OK checks, stores and commits; Annulla, Esc and closing roll it back. A
// write that fails stops its command and closes the window as Annulla. A window whose level
// could not be begun (the box said so) is not shown: livelloAperto() is false.
//
// Setting a control from code runs its handler once, on a change only, as a click does: the
// load, the presets and the copies rely on that to bring the dependent controls into line.
#include "common/gui/GenericDialog.h"
#include "db/records/cCompetizione.h"
#include "db/settings/Bands.h"
#include "league/LivelloComando.h"
#include "league/OtherLeagueChoice.h"
#include "league/RulePresets.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QList>

#include <memory>

namespace qvr {

class LeagueDb;
class UpDown;

class frmSetupCompetizione : public GenericDialog
{
    Q_OBJECT
public:
    frmSetupCompetizione(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);
    ~frmSetupCompetizione() override;

    bool livelloAperto() const { return m_livello && m_livello->aperto(); }
    QLineEdit *txtIDCompetizione() const { return m_txtIDCompetizione; }
    // The competition loaded (0 before a load).
    qint32 idCompetizione() const;
    // True while the window is not closed yet, or after an OK that stored everything.
    bool salvata() const { return m_salvata; }

    // The lists the copy from another league file offers; the selection box by default.
    SceltaDaElenco scegli;

    // The formation table: (defenders, midfielders, forwards) of the 16 rows.
    static const int kModuli[16][3];

protected:
    void annullamento() override;

private:
    struct Griglia
    {
        QTableWidget *grd = nullptr;
        TabellaFasce tabella{};
        enum Tipo { Gol, Intervallo, Numero } tipo = Intervallo;
        QList<QWidget *> controlli; // shown and hidden with the grid
    };

    // Layout (frmSetupCompetizione.cpp).
    void creaAutomatico(QWidget *pagina);
    void creaGenerale(QWidget *pagina);
    void creaPunteggio(QWidget *pagina);
    void creaCalcolo(QWidget *pagina);
    void creaRegole(QWidget *pagina);
    void creaModificatori(QWidget *pagina);
    void creaPuntiAzione(QWidget *pagina);
    void creaModuli(QWidget *pagina);
    void statoIniziale();
    QCheckBox *casella(QWidget *padre, const char *nome, const QString &testo);
    QLabel *contatore(QWidget *padre, const char *nome, const QString &testo);
    QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, const QString &suggerimento = {});
    Griglia &grigliaFasce(QWidget *padre, const char *nome, TabellaFasce tabella, Griglia::Tipo tipo);

    // Loading and dependencies (frmSetupCompetizioneRegole.cpp).
    void collegaDipendenze();
    void carica();
    void riempiCombo();
    void onQuot();
    void mostra(const QList<QWidget *> &controlli, bool visibili);
    void onBenchRuolo(QCheckBox *casella, QComboBox *combo);
    void onBenchCombo();
    void onRegolaSpeciale(QCheckBox *casella, const QList<std::pair<QLineEdit *, QString>> &testi, QCheckBox *dipendente);
    void spin(QLabel *contatore, double passo, std::optional<double> minimo, std::optional<double> massimo);
    void impostaContatore(QLabel *contatore, const QString &testo);
    void onOk();
    void onAnnulla();
    // A failed write: the window closes as Annulla.
    void chiudiComeAnnulla();

    // Grids, band commands, presets and copies (frmSetupCompetizioneFasce.cpp).
    void CaricaFasceGol();
    void CaricaFascePortiere();
    void CaricaFasceDifesa();
    void CaricaFasceCentrocampoDiffe();
    void CaricaFasceCentrocampoMedia();
    void CaricaModuliAmmessi();
    // Fills a band grid from the stored bands; false when it has none (the grid emptied).
    bool riempiGriglia(Griglia &g);
    void ricaricaGriglia(Griglia &g);
    void aggiungiFascia(Griglia &g);
    void rimuoviFascia(Griglia &g);
    void cellaModificata(Griglia &g, int riga);
    void impostaFasce(Griglia &g, int insieme);
    void onPresetUfficiale();
    void onPresetGranPremio();
    void applicaPuntiEModuli(bool granPremio, int anno);
    void onCopiaComp();
    void onCopiaAltraLega();
    void ricarica();
    QList<std::pair<double, double>> righeIntervallo(const Griglia &g) const;

    // The window's controls by name, filled once they are all made.
    template <class T>
    T *c(const char *nome) const
    {
        return qobject_cast<T *>(m_controlli.value(QLatin1String(nome)));
    }

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    QHash<QString, QWidget *> m_controlli;
    std::unique_ptr<LivelloComando> m_livello;
    cCompetizione m_competizione;
    bool CaricamentoInCorso = false;
    bool m_riempimento = false;    // grids being filled by code: no cell is stored
    bool m_salvata = false;
    // A goal table the user edited in this window; what the program writes itself (a default
    // set, a preset, a copy) is not an edit of the user's.
    bool m_golScritti = false;
    bool m_golSupScritti = false;
    bool m_scritturaProgramma = false; // cells being written by a default set or a preset
    QList<Griglia *> m_griglie;

    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_txtIDCompetizione = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnAnnulla = nullptr;
    QPushButton *m_btnHelp = nullptr;
    Griglia *m_grdGol = nullptr, *m_grdGolSup = nullptr, *m_grdPort = nullptr, *m_grdDife = nullptr,
            *m_grdNumDife = nullptr, *m_grdCentMedia = nullptr, *m_grdCentMediaNum = nullptr,
            *m_grdCentDiffe = nullptr;
    QTableWidget *m_grdPaz = nullptr;
    QTableWidget *m_grdSpeciali = nullptr;
    QTableWidget *m_grdModuli = nullptr;
};

// Opens the window for the competition (-2: a new one) over `parent`, modally; nothing when its
// level could not be begun.
void MostraImpostazioniCompetizione(LeagueDb &db, SmartDialogs &placement, qint32 idCompetizione, QWidget *parent);

} // namespace qvr
