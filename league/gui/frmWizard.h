#pragma once
// "Autocomposizione competizioni": the ten pages that collect what the competition wizard
// builds on the open league (divisions, use of the league, rules, first Serie A matchday,
// competitions and their formats, the assignment of the fantasy matchdays), and OK, which
// generates it all (WizardGeneration.h). Nothing is written before OK.
#include "common/gui/GenericDialog.h"
#include "db/records/cDivisione.h"
#include "league/WizardAssignment.h"
#include "league/WizardGeneration.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>

namespace qvr {

class CalendarioStandard;
class LeagueDb;

namespace grid {
class GridView;
}

class frmWizard : public GenericDialog
{
    Q_OBJECT
public:
    // `mescola` empty: each cup's draw by the league's reproducible draw.
    frmWizard(LeagueDb &db, CalendarioStandard &calendario, SmartDialogs &placement, ui::Ui &ui,
              QWidget *parent = nullptr, Mescolatore mescola = {});
    ~frmWizard() override;

    // The page shown, 1 to 10.
    int pagina() const;
    // True once OK has generated and committed the competitions.
    bool generato() const { return m_generato; }

    // The caller writes the league's name, then its season (which shows the cup format).
    QLineEdit *txtNome() const { return m_txtNome; }
    QLineEdit *txtStagione() const { return m_txtStagione; }

    // What the assignment page shows.
    const AssegnazioneGiornate &assegnazione() const { return m_assegnazione; }

protected:
    void annullamento() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout (frmWizard.cpp).
    QWidget *pagina(int numero, const QString &titolo, const QString &istruzione, const QString &suggerimento);
    void creaPagine();
    QWidget *paginaCoppa();
    QGroupBox *riquadroGiornate(QWidget *padre, int indice);
    void caricaDivisioni();

    // Page flow (frmWizardPagine.cpp).
    void avanti();
    void indietro();
    void mostraPagina(int p);
    void entraPagina(int p);
    bool lasciaPagina1();
    void ContaSquadre();
    void MostraOpzioniCoppa();
    void AggiornaCombiCoppa();
    void aggiornaConteggi();
    void clickComp();
    void abilitaAvanti(bool on);
    QList<cFantasquadra> listaSquadre() const;
    ScelteGenerazione scelte() const;
    int formatoAbilitato() const;
    void deseleziona(QButtonGroup *gruppo, QRadioButton *opzione);

    // The assignment page (frmWizardAssegnazione.cpp).
    void RiempiGiornate();
    void mostraGriglie();
    void dropSuA(grid::GridView *sorgente, const QPoint &punto);
    void dropSuG(grid::GridView *sorgente);
    void btnAuto_Click();

    // OK.
    void btnOk_Click();

    LeagueDb &m_db;
    CalendarioStandard &m_calendario;
    Mescolatore m_mescola;

    QList<cDivisione> DivisioniLega;
    bool UsaDivisioni = false;
    QList<qint32> DivisioniScelte;
    bool SoloDivisioniScelte = false;
    qint16 GiornateDisponibili = 0;
    qint16 GiornateNecessarie = 0;
    bool GiornateDaRifare = false;
    bool m_generato = false;
    AssegnazioneGiornate m_assegnazione;

    QStackedWidget *m_pagine = nullptr;
    QPushButton *m_btnIndietro = nullptr, *m_btnAvanti = nullptr, *m_btnOk = nullptr, *m_btnAnnulla = nullptr;
    QLineEdit *m_txtNome = nullptr, *m_txtStagione = nullptr;
    QTableWidget *m_grdDivisioni = nullptr;
    QCheckBox *m_chkSoloDiv = nullptr;
    QLabel *m_lblNSq = nullptr, *m_lbl1 = nullptr, *m_lbl18 = nullptr, *m_lblDivSq = nullptr;
    QGroupBox *m_frameDiv = nullptr;
    QButtonGroup *m_gruppoTipo = nullptr, *m_gruppoGir = nullptr;
    QList<QRadioButton *> m_optTipo, m_optGir;
    QComboBox *m_cmbRegole = nullptr, *m_cmbGior = nullptr, *m_cmbScop = nullptr, *m_cmbNumSq = nullptr;
    QList<QCheckBox *> m_chkComp;
    QList<QGroupBox *> m_cornici;              // fra4Sq .. fra16sq
    QList<QList<QComboBox *>> m_combiCoppa;    // per frame, its combos in round order
    QList<QLabel *> m_lblDisp, m_lblNec;
    grid::GridView *m_grdA = nullptr, *m_grdG = nullptr;
    QPushButton *m_btnAuto = nullptr;
    QProgressBar *m_prcGen = nullptr, *m_prcInc = nullptr;
};

// The usual opening: the window on the open league with its name and season, shown modally,
// destroyed after. True when the competitions were generated.
bool MostraWizard(LeagueDb &db, CalendarioStandard &calendario, SmartDialogs &placement, const QString &nome,
                  qint16 stagione, QWidget *parent = nullptr);

} // namespace qvr
