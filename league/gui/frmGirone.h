#pragma once
// "Modifica Girone": one group of a competition. At the top its name, ID and group of groups;
// below, the positions and what holds them (grdSquadre); then four tabs: the pairing templates
// (grdIncontri), the ordered standings criteria with the knock-out options (grdClassifica), the
// passes leaving the group (grdPassaggi) and the final placings (grdPia).
//
// Contract with the scheme editor: make it (it begins one transaction level), write the
// competition's ID into txtIDCompetizione and the group's into txtIDGirone (which loads it),
// show it modally, destroy it. It ends its level by OK (commit, after its checks), Annulla or
// any other close (rollback), or the deletion of the group (commit). Every command writes at
// once, in a level of its own inside the window's, and reloads every grid from storage.
#include "league/GroupEditorData.h"
#include "league/gui/FinestreSchema.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

namespace qvr {

class LeagueDb;
class SmartDialogs;

class frmGirone : public QDialog
{
    Q_OBJECT
public:
    // Columns of grdSquadre: three shown, five hidden that identify the stored record.
    enum ColonnaSquadre { SqPos, SqSquadra, SqBM, SqTipo, SqChiave, SqXesimo, SqPosYesima, SqIDLega, NumeroColonneSquadre };
    enum ColonnaIncontri { InFantagiornata, InCasa, InFuori, InID, NumeroColonneIncontri };
    enum ColonnaClassifica { ClPos, ClClassifica, NumeroColonneClassifica };
    enum ColonnaPassaggi { PaClass, PaGirone, PaInPos, PaIDLegaPart, PaIDLegaDest, NumeroColonnePassaggi };
    enum ColonnaPia { PiaClassificata, PiaPiazzamento, NumeroColonnePia };

    frmGirone(LeagueDb &db, SmartDialogs &placement, FinestreSchema finestre, QWidget *parent = nullptr);
    ~frmGirone() override;

    QLineEdit *txtIDCompetizione() const { return m_txtIDCompetizione; }
    QLineEdit *txtIDGirone() const { return m_txtIDGirone; }
    QLineEdit *txtNomeGirone() const { return m_txtNomeGirone; }
    QLabel *lblIDGirone() const { return m_lblIDGirone; }
    QComboBox *cmbGruppo() const { return m_cmbGruppo; }
    QCheckBox *chkConf() const { return m_chkConf; }
    QTableWidget *grdSquadre() const { return m_grdSquadre; }
    QTableWidget *grdIncontri() const { return m_grdIncontri; }
    QTableWidget *grdClassifica() const { return m_grdClassifica; }
    QTableWidget *grdPassaggi() const { return m_grdPassaggi; }
    QTableWidget *grdPia() const { return m_grdPia; }
    QTabWidget *schede() const { return m_schede; }
    QCheckBox *chkSupplementari() const { return m_chkSupplementari; }
    QCheckBox *chkRigori() const { return m_chkRigori; }
    QCheckBox *chkSorteggia() const { return m_chkSorteggia; }
    QCheckBox *chkTS() const { return m_chkTS; }

    // Reloads everything from storage.
    void CaricaDatiGirone();
    const DatiGirone &dati() const { return m_dati; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // Layout and the grids' rows (frmGirone.cpp).
    void creaControlli();
    void riempiSquadre();
    void riempiIncontri();
    void riempiClassifiche();
    void riempiPassaggi();
    void riempiPiazzamenti();
    void statoComandi();
    void onRigaSquadra(int riga);
    void onRigaClassifica(int riga);
    // Reloads and puts the given grid back on its row (and first visible row).
    void ricaricaMantenendo(QTableWidget *griglia);

    // The window's own commands (frmGirone.cpp).
    void onNome(const QString &testo);
    void onGruppo(int indice);
    void onRigori(bool spuntato);
    void onPiazzamento(int riga, int colonna);
    void onEliminaGirone();
    void onOk();
    void onAnnulla();
    bool conferma(const QString &domanda);

    // The tabs' commands (frmGironeComandi.cpp).
    void onAddSquadra();
    void onModSquadra();
    void onRimSquadra();
    void onSpostaSquadra(int verso);
    void onAddIncontro();
    void onModIncontro();
    void onRimIncontro();
    void onSposta();
    void onAutoIncontri();
    void onAddClassifica();
    void onRimClassifica();
    void onSpostaClassifica(int verso);
    void onAddPassaggio();
    void onModPassaggio();
    void onRimPassaggio();
    QList<qint16> posizioni() const;
    void elencoGironi(QComboBox *combo, bool spazio);
    qint32 idGirone() const;

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    FinestreSchema m_finestre;
    bool m_livelloAperto = false;
    bool m_finito = false;
    bool m_caricamento = false;
    DatiGirone m_dati;

    QLineEdit *m_txtIDCompetizione;
    QLineEdit *m_txtIDGirone;
    QLineEdit *m_txtNomeGirone;
    QLabel *m_lblIDGirone;
    QComboBox *m_cmbGruppo;
    QTableWidget *m_grdSquadre;
    QPushButton *m_btnAddSquadra;
    QPushButton *m_btnModSquadra;
    QPushButton *m_btnRimSquadra;
    QPushButton *m_btnSquadraSu;
    QPushButton *m_btnSquadraGiu;
    QTabWidget *m_schede;
    QTableWidget *m_grdIncontri;
    QPushButton *m_btnAddIncontro;
    QPushButton *m_btnModIncontro;
    QPushButton *m_btnRimIncontro;
    QPushButton *m_btnSposta;
    QPushButton *m_btnAutoIncontri;
    QTableWidget *m_grdClassifica;
    QPushButton *m_btnAddClassifica;
    QPushButton *m_btnRimClassifica;
    QPushButton *m_btnSpostaSu;
    QPushButton *m_btnSpostaGiu;
    QCheckBox *m_chkSupplementari;
    QCheckBox *m_chkRigori;
    QCheckBox *m_chkSorteggia;
    QCheckBox *m_chkTS;
    QTableWidget *m_grdPassaggi;
    QPushButton *m_btnAddPassaggio;
    QPushButton *m_btnModPassaggio;
    QPushButton *m_btnRimPassaggio;
    QTableWidget *m_grdPia;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnEliminaGirone;
    QPushButton *m_btnHelp;
    QCheckBox *m_chkConf;
};

} // namespace qvr
