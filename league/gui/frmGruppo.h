#pragma once
// "Modifica Gruppo": one group of groups: its name, its member groups (grdGironi), and two tabs,
// its ordered standings criteria (grdClassifica) and the passes that start from it
// (grdPassaggi).
//
// Contract with the scheme editor: make it (it begins one transaction level), write the
// competition's ID into txtIDCompetizione and then the group of groups' into txtIDGruppo
// (which loads it), show it modally, destroy it. OK commits (with at least one criterion),
// Annulla and any other close roll back, Elimina deletes the group of groups and commits.
#include "league/GroupOfGroupsData.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

namespace qvr {

class LeagueDb;
class SmartDialogs;

class frmGruppo : public QDialog
{
    Q_OBJECT
public:
    enum ColonnaGironi { GiID, GiGirone, NumeroColonneGironi = 6 };
    enum ColonnaClassifica { ClPos, ClClassifica };
    enum ColonnaPassaggi { PaClass, PaMigl, PaGirone, PaInPos, PaIDLegaPart, PaIDLegaDest, NumeroColonnePassaggi };

    frmGruppo(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);
    ~frmGruppo() override;

    QLineEdit *txtIDCompetizione() const { return m_txtIDCompetizione; }
    QLineEdit *txtIDGruppo() const { return m_txtIDGruppo; }
    QLineEdit *txtNomeGruppo() const { return m_txtNomeGruppo; }
    QLabel *lblIDGruppo() const { return m_lblIDGruppo; }
    QTableWidget *grdGironi() const { return m_grdGironi; }
    QTableWidget *grdClassifica() const { return m_grdClassifica; }
    QTableWidget *grdPassaggi() const { return m_grdPassaggi; }
    QCheckBox *chkConf() const { return m_chkConf; }

    void CaricaDatiGruppo();
    const DatiGruppo &dati() const { return m_dati; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void onNome(const QString &testo);
    void onRigaClassifica(int riga);
    void onAddGirone();
    void onRimGirone();
    void onEliminaGruppo();
    void onOk();
    void onAnnulla();
    void onAddClassifica();
    void onRimClassifica();
    void onSpostaClassifica(int verso);
    void onAddPassaggio();
    void onModPassaggio();
    void onRimPassaggio();
    bool conferma(const QString &domanda);
    void elencoDestinazioni(QComboBox *combo);
    QList<qint32> codici() const;
    qint32 idGruppo() const;

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    bool m_livelloAperto = false;
    bool m_finito = false;
    DatiGruppo m_dati;

    QLineEdit *m_txtIDCompetizione;
    QLineEdit *m_txtIDGruppo;
    QLineEdit *m_txtNomeGruppo;
    QLabel *m_lblIDGruppo;
    QTableWidget *m_grdGironi;
    QPushButton *m_btnAddGirone;
    QPushButton *m_btnRimGirone;
    QPushButton *m_btnEliminaGirone;
    QTabWidget *m_schede;
    QTableWidget *m_grdClassifica;
    QPushButton *m_btnAddClassifica;
    QPushButton *m_btnRimClassifica;
    QPushButton *m_btnSpostaSu;
    QPushButton *m_btnSpostaGiu;
    QTableWidget *m_grdPassaggi;
    QPushButton *m_btnAddPassaggio;
    QPushButton *m_btnModPassaggio;
    QPushButton *m_btnRimPassaggio;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnHelp;
    QCheckBox *m_chkConf;
};

} // namespace qvr
