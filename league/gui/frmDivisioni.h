#pragma once
// "Gestione divisioni": divisions switched on and off for the league, defined, renamed and
// deleted, and every team put into one of them. The window holds one transaction level from
// its making to OK (commit, txtRetVal "True") or Annulla and any other close (rollback,
// "False"); each command writes in a level of its own inside it.
#include "common/gui/GenericDialog.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>

namespace qvr {

class LeagueDb;

class frmDivisioni : public GenericDialog
{
    Q_OBJECT
public:
    enum ColonnaDivisioni { ColDivNome, ColDivID, NumeroColonneDivisioni };
    enum ColonnaSquadre { ColSqNome, ColSqDivisione, ColSqID, ColSqIDDivisione, NumeroColonneSquadre };

    frmDivisioni(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);
    ~frmDivisioni() override;

    QCheckBox *chkAbilita() const { return m_chkAbilita; }
    QGroupBox *frameDivisioni() const { return m_frame; }
    QTableWidget *grdDivisioni() const { return m_grdDivisioni; }
    QTableWidget *grdFantasquadre() const { return m_grdFantasquadre; }
    // The choice cell of a team's row.
    QComboBox *sceltaDivisione(int riga) const;
    QPushButton *btnAddIncontro() const { return m_btnAddIncontro; }
    QPushButton *btnModIncontro() const { return m_btnModIncontro; }
    QPushButton *btnRimIncontro() const { return m_btnRimIncontro; }
protected:
    // OK stores the teams' divisions and commits the window's level.
    bool confermabile() override;
    // Annulla rolls the window's level back.
    void annullamento() override;

private:
    void CaricaGriglieDivisioni();
    void caricaDivisioni();
    void onAbilita(bool abilita);
    void onAggiungi();
    void onRinomina();
    void onElimina();
    QList<qint32> idCompetizioni() const;

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    bool m_livelloAperto = false;
    QList<cFantasquadra> m_squadre;
    QList<cDivisione> m_divisioni;
    QList<qint32> m_competizioni;

    QCheckBox *m_chkAbilita;
    QGroupBox *m_frame;
    QTableWidget *m_grdDivisioni;
    QTableWidget *m_grdFantasquadre;
    QPushButton *m_btnAddIncontro;
    QPushButton *m_btnModIncontro;
    QPushButton *m_btnRimIncontro;
};

// Shows the window modally over `parent`: true when OK stored the divisions.
bool GestisciDivisioni(LeagueDb &db, SmartDialogs &placement, QWidget *parent);

} // namespace qvr
