#pragma once
// "Best 11": one fantasy team's rated roster and a suggested line-up in the chosen formation.
// The user changes the formation, excludes players (the "Esc" box, or a right click that
// strikes the name through), edits the two lists by double clicks, opens the settings and
// downloads the availability list. The window renders ModelloBest11; the line-up window reads
// the suggestion after OK (txtRetVal "True") and rebuilds its line-up from it.
#include "matchday/gui/FinestraArchivio.h"
#include "matchday/lineups/Best11.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>
#include <memory>

namespace qvr {

class LeagueDb;
class frmImpostazioniBest11;

struct ParametriBest11
{
    qint32 idIncontro = 0;
    qint32 idCompetizione = 0;
    qint32 idSquadra = 0;
    qint16 giornataDiA = 0;
    QList<cModulo> moduli;            // the line-up window's formation list
    const Opzioni *opzioni = nullptr; // colour thresholds (null: no colours)
    // The connection settings' "Download" section: key and default in, value out (empty:
    // the defaults stand).
    std::function<QString(const QString &chiave, const QString &predefinito)> opzioneDownload;
};

class frmBest11 : public FinestraArchivio
{
    Q_OBJECT
public:
    // Roster columns (the "Esc" box is column 0).
    enum Colonna {
        ColEsc = 0, ColProb, ColNome, ColAff, ColMV, ColFM, ColAvv, ColMVC, ColMVF, ColFMC, ColFMF, ColAndMV,
        ColAndFM, ColCasa, ColID, ColIDSquadraDiA, ColNomeGioc, ColPos, ColRuolo, ColCodice, NumColonne
    };

    frmBest11(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
              const ParametriBest11 &parametri, QWidget *parent = nullptr);
    ~frmBest11() override;

    // Rates the roster (`avanzamento` sees each player), reads the stored availability list
    // and selects the first formation.
    void prepara(const QList<RigaFormazione> &rosa, const std::function<void(int, int)> &avanzamento = {});
    // Shows the window modally; true after OK.
    bool esegui();

    ModelloBest11 &modello() { return m_modello; }
    // The settings dialog once opened (null before).
    frmImpostazioniBest11 *impostazioni() const { return m_impostazioni.get(); }

    // The download of btnScarica and the read of txtLoadDispo.
    void ScaricaDisponibilita();
    void LeggiDisponibilita();
    // btnImposta.
    void Imposta();

    QLabel *lblSq;
    QLabel *lblComp;
    QComboBox *cmbMod;
    QTableWidget *grdRosa;
    QTableWidget *grdTit;
    QTableWidget *grdPan;
    QLabel *lblTot;
    QLabel *lblB;
    QLabel *lblM;
    QLabel *lblStato;
    QProgressBar *prcBest11;
    QPushButton *btnImposta;
    QPushButton *btnRicalcola;
    QPushButton *btnScarica;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QPushButton *btnHelp;
    QLineEdit *txtIDIncontro;
    QLineEdit *txtGiornataDiA;
    QLineEdit *txtIDCompetizione;
    QLineEdit *txtIDSquadra;
    QLineEdit *txtLoadDispo;
    QLineEdit *txtRetVal;

protected:
    void chiusura() override;

private:
    void mostraRosa();
    void mostraFigure(int riga);
    void mostraMarche();
    void mostraListe();
    void mostraStato();
    void mostraTutto();
    // Runs a step that ticks or unticks boxes by itself, then shows everything.
    void ricostruisci(const std::function<void()> &passo);
    void escluso(int riga, bool spuntato);
    void clicDestro(const QPoint &punto, bool ctrl);
    void rosaDoppioClic(int riga);
    void esci(bool ok);

    LeagueDb &m_db;
    ParametriBest11 m_parametri;
    ModelloBest11 m_modello;
    std::unique_ptr<frmImpostazioniBest11> m_impostazioni;
    bool m_bloccaRicalcolo = false;
};

} // namespace qvr
