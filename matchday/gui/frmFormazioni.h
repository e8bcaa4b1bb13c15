#pragma once
// "Formazioni": the line-ups of one Serie A matchday, team by team and match by match. The
// window renders the line-up model (matchday/lineups/LineupModel.h), which owns the rules and
// writes every change at once inside the one transaction level it begins when the window is
// made: OK and "Voti" commit, Annulla and the close box roll back.
//
// Use: make it, write the matchday into txtGiornataDiA, exec(), read txtRetval ("True": go on
// to the grades), destroy it. Or frmFormazioni::mostra in one call.
#include "engine/grades/GradeContext.h"
#include "matchday/gui/FinestraArchivio.h"
#include "matchday/lineups/LineupModel.h"

#include <QHash>
#include <QPixmap>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qvr {

class CampoFormazione;
class CompetizionePredefinita;
class FinestraControlloFormazioni;
class LeagueDb;

class frmFormazioni : public FinestraArchivio
{
    Q_OBJECT
public:
    // Columns of the roster grid and of the text list.
    enum Colonna { ColCodice = 0, ColNome = 1, ColRuolo = 2 };

    // `controllo`: the check window of the grades button (null: the program's own).
    frmFormazioni(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                  FinestraControlloFormazioni *controllo = nullptr, QWidget *parent = nullptr);
    ~frmFormazioni() override;

    // Shows the window for the matchday; true after the grades button.
    static bool mostra(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                       qint16 giornata, QWidget *parent = nullptr);

    ModelloFormazioni &modello() { return *m_modello; }

    QLineEdit *txtGiornataDiA;
    QLineEdit *txtRetval;
    QComboBox *cmbSq;
    QTableWidget *grdRosa;
    QTabWidget *SSActiveTabs1;
    CampoFormazione *picForm;
    QTableWidget *grdPanc;
    QComboBox *cmbMaglia;
    QTableWidget *grdForm;
    QTableWidget *grdRig;
    QPushButton *btnSu;
    QPushButton *btnGiu;
    QComboBox *cmbMod;
    QCheckBox *chkErrata;
    QComboBox *cmbErrata;
    std::array<QLabel *, 5> lblN{};   // element i - 1 is lblN(i): starters of role i, 5 the total
    std::array<QLabel *, 5> lblNR{};  // the same for the reserves
    QPushButton *btnAdd;
    QPushButton *btnRim;
    QPushButton *btnRimF;
    QPushButton *btnReset;
    QPushButton *btnCopiaForm;
    QPushButton *btnPrec;
    QPushButton *btnFastSend;
    QPushButton *btnBest11;
    QPushButton *btnStampa;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QPushButton *btnVoti;
    QPushButton *btnHelp;

protected:
    void chiusura() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void giornataImpostata(const QString &testo);
    void riempiElencoSquadre();
    void mostra();
    void mostraRosa();
    void mostraElenco();
    void mostraCampo();
    void mostraPanchina();
    void mostraRigoristi();
    void mostraContatori();
    void mostraControlli();
    QPixmap maglia(const RigaElencoFormazione &riga);
    qint32 giocatoreRosa(int riga) const;
    void inserisci();
    void rimuovi();
    void rigaRosaDoppioClic(int riga);
    void spostaRigorista(int verso);
    void esci(bool voti);

    LeagueDb &m_db;
    ContestoVoti m_contesto;
    std::unique_ptr<ModelloFormazioni> m_modello;
    std::unique_ptr<FinestraControlloFormazioni> m_controlloProprio;
    FinestraControlloFormazioni *m_controllo;
    QList<QPair<qint32, QString>> m_tipiMaglia;
    QHash<QString, QPixmap> m_maglie;
    bool m_aggiornamento = false;
};

} // namespace qvr
