#pragma once
// "Aggiornamento guidato": the wizard that brings the open league's player archive and the
// program up to date from the partner portal. Page 1 shows the archive and the series it
// imports (btnMod changes them), page 2 downloads (btnScarica, btnStopDL), page 3 arms a
// program update for the exit, runs the other update programs, imports the grade and roster
// files the archive needs and offers the Serie A calendar.
//
// The window holds one transaction level for its whole life: OK commits everything it changed,
// Annulla and the close box roll it all back. Downloaded files and Executed.INI stay.
#include "exchange/download/PaginaAggiornamenti.h"
#include "exchange/download/ScaricamentoAggiornamenti.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>
#include <memory>

namespace qvr {

class CartellaDati;
class LeagueDb;
class ListaNonTrovati;
class SceltaImportazione;
struct ImpostazioniDownload;
struct Opzioni;

// What the window reaches beyond the league.
struct ServiziUpdate
{
    Opzioni &opzioni;
    const ImpostazioniDownload &impostazioni;
    const CartellaDati &cartellaDati;
    int versione = 0;                    // the running program's, 851 for 8.5.1
    ChiaviFileKrv chiavi = ChiaviFileKrv::predefinite();
    // The program's services, set after the fields above; each is empty until then.
    std::function<void()> salvaOpzioni{};                       // SalvaOpzioni
    std::function<bool(const QString &programma)> esegui{};     // started and waited for
    std::function<bool(const QString &file)> apriDescrizione{}; // on the desktop
    std::function<void(const QString &programma, const QString &digest)> armaUscita{};
};

class frmUpdate : public FinestraArchivio, private VistaDownload, private VistaAggiornamenti
{
    Q_OBJECT
public:
    frmUpdate(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, ServiziUpdate servizi, QWidget *parent = nullptr);
    ~frmUpdate() override;

    // Shows the window modally; true when it closed with OK.
    static bool mostra(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, ServiziUpdate servizi, QWidget *parent);

    QTabWidget *SSActiveTabs1;
    // Page 1
    QLabel *lblArch;
    QLabel *lblVoti;
    QPushButton *btnMod;
    QCheckBox *chkTuttiVoti;
    // Page 2
    QCheckBox *chkDLVoti;
    QCheckBox *chkDLProg;
    QPushButton *btnScarica;
    QPushButton *btnStopDL;
    QTableWidget *grdFiles;
    QProgressBar *prcDL;
    QLabel *lblStato;
    // Page 3
    QLabel *lblAggPrg;
    QLabel *lblAggVoti;
    QLabel *Label8;
    QListWidget *lstGio;
    QPushButton *btnImporta;
    QPushButton *btnDesc;
    QLabel *label10;
    QProgressBar *prcImport;
    QProgressBar *EclipseBar1;
    // Navigation and result
    QPushButton *btnIndietro;
    QPushButton *btnAvanti;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QLineEdit *txtRetVal;

    // The import's dialogs; tests script them (none: the windows of the grade import).
    SceltaImportazione *sceltaImportazione = nullptr;
    ListaNonTrovati *listaNonTrovati = nullptr;

protected:
    void chiusura() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paginaCambiata(int pagina);
    void modificaSerie();
    void scrivSerie();
    void scarica();
    void importa();
    void ok();
    void annulla();

    // VistaDownload
    void stato(const QString &testo) override;
    void massimo(qint64 valore) override;
    void valore(qint64 valore) override;
    void eventi() override;
    bool scaricaVoti() const override;
    bool scaricaProgrammi() const override;
    bool tuttiVoti() const override;
    void svuotaGriglia() override;
    void AddRow(const QString &nome, const QString &descrizione, const QDateTime &data) override;
    int righeGriglia() const override;
    void abilitaPulsanti(bool abilitati) override;

    // VistaAggiornamenti
    void testoProgramma(const QString &testo, bool armato) override;
    void testoVoti(const QString &testo) override;
    void mostraElenco(bool visibile) override;
    void svuotaElenco() override;
    void aggiungiRiga(const QString &testo) override;
    int righe() const override;
    QString testoRiga(int riga) const override;
    void impostaTestoRiga(int riga, const QString &testo) override;
    bool selezionata(int riga) const override;
    int rigaCorrente() const override;
    void fase(const QString &testo) override;
    void ridisegna() override;

    LeagueDb &m_db;
    ServiziUpdate m_servizi;
    ServiziAggiornamenti m_serviziPagina;
    std::unique_ptr<PaginaAggiornamenti> m_pagina;
    std::unique_ptr<BarraPercentuale> m_barraCalendario;
    bool m_livelloAperto = false;
    bool m_shift = false;
};

} // namespace qvr
