#pragma once
// "Inserimento Voti": the grades and events of one Serie A matchday, entered Serie A team by
// team. Each row of grdVoti is a player of the team chosen in cmbSq at the matchday, with the
// grade of the source chosen in the grid's heading (row 1, column 4), the event of the kind
// chosen there (column 7), the booked and sent-off boxes and the player's fantasy points.
//
// Every edit is stored at once (the shared grade record found or added, the membership
// pointed at it) inside the transaction level the window begins when it is made; OK and
// "OK->Risultati" compute the matchday's Serie A scores, mark it played and commit; Annulla
// and the close box roll everything back. A storage failure is reported and the window ends
// as Annulla.
//
// Use: make it, write the matchday into txtGiornataDiA, exec(), read txtRetval ("True": go on
// to the results), destroy it. Or frmVoti::mostra in one call.
#include "engine/grades/GradeContext.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>

#include <array>
#include <memory>

namespace qvr {

class CompetizionePredefinita;
class LeagueDb;
class ListaNonTrovati;
class SceltaImportazione;
struct cGiocatoreA;
struct cPunteggio;

namespace grid {
class GridView;
}

class frmVoti : public FinestraArchivio
{
    Q_OBJECT
public:
    // Grid columns.
    enum Colonna {
        ColNome = 1, ColGioca = 2, ColVotoMeno = 3, ColVoto = 4, ColVotoPiu = 5, ColEventoMeno = 6, ColEvento = 7,
        ColEventoPiu = 8, ColAmm = 9, ColEsp = 10, ColTot = 11, ColID = 12, ColRuolo = 13
    };

    frmVoti(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
            const ChiaviFileKrv &chiavi, bool scartaVotoLontano = false, QWidget *parent = nullptr);
    ~frmVoti() override;

    // Shows the window for the matchday; true after "OK->Risultati".
    static bool mostra(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                       const ChiaviFileKrv &chiavi, qint16 giornata, bool scartaVotoLontano = false,
                       QWidget *parent = nullptr);

    // Recomputes the total of a grid row.
    void AggTot(int riga);

    QLineEdit *txtGiornataDiA;
    QLineEdit *txtRetval;
    QComboBox *cmbSq;
    grid::GridView *grdVoti;
    QCheckBox *chkTutti;
    QCheckBox *chkUniti;
    QGroupBox *fraTutti6;
    std::array<QCheckBox *, 3> chkTutti6{};  // element j - 1 is chkTutti6(j), named "chkTutti6j"
    QPushButton *btnOk;
    QPushButton *btnRis;
    QPushButton *btnAnnulla;
    QPushButton *btnHelp;
    QPushButton *btnImporta;
    // What an edit could not do, said where the user looks after it.
    QStatusBar *StatusBar;
    QLabel *label10;
    QProgressBar *prcImport;
    QProgressBar *EclipseBar1;

    // The import's dialogs; unset, the real windows are shown. Tests script them.
    SceltaImportazione *sceltaImportazione = nullptr;
    ListaNonTrovati *listaNonTrovati = nullptr;

    // The viewed flag of each entry of cmbSq.
    bool visualizzata(int voce) const { return m_visti.value(voce); }
    bool importazioneEseguita() const { return m_importato; }
    // The working copy of a grid row's grade record.
    const cPunteggio &punteggioRiga(int riga) const;

protected:
    void chiusura() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void allargaIntestazioni();
    void giornataImpostata();
    void squadraScelta();
    void CaricaGiocatori();
    void FormattaRighe(int giocatori);
    void mostraStatoRiga(int riga);
    void mostraEvento(int riga);
    void cambioIntestazione(int colonna);
    void cellaCambiata(int colonna, int riga);
    void pulsanteCella(int colonna, int riga);
    void cambioVoto(int riga);
    // A grade typed into the cell: stored as cambioVoto stores it; on a row whose player did
    // not play the cell goes back to showing no grade, and the status bar says why.
    void votoScritto(int riga);
    void cambioEvento(int riga);
    void memorizzaRiga(int riga);
    void cliccaTutti6(int fonte);
    bool VerificaSquadreVisualizzate();
    void chiudi(bool risultati);
    void annulla();
    void importa();
    int fonte() const;
    int tipoEvento() const;
    qint16 giornata() const;
    qint32 squadra() const;
    bool grigia(int colonna, int riga) const;

    LeagueDb &m_db;
    ChiaviFileKrv m_chiavi;
    ContestoVoti m_contesto;
    QList<cGiocatoreA> m_giocatori;   // element i holds grid row i + 1
    QList<cPunteggio> m_punteggi;
    QList<bool> m_visti;
    qint32 m_idSerieMinore = -1;
    qint32 m_idSerieEstera = -1;
    qint32 m_idEliminata = -1;
    int m_usaTabellino = 0;
    bool m_riempimento = false;
    bool m_guardia = false;
    bool m_importato = false;
    bool m_shift = false;
    bool m_livelloAperto = false;
};

} // namespace qvr
