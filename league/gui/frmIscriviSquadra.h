#pragma once
// "Iscrivi squadra": a team to enrol in a group (one of this league's, offered by the caller in
// cmbSq, or one of another league file through btnAltraLega), with its bonus/malus points and
// Serie A matchday of enrolment; or, with cmbSq hidden and btnAltraLega disabled, the two
// values of an existing enrolment.
//
// After it hides, the caller reads txtRetval (-1: cancelled; otherwise the team chosen in cmbSq,
// or 0), txtIDLegaTemp and txtIDSquadraTemp (a team of another league), txtBonusMalus and
// txtGio. The dialog itself writes only the cached copies of a team of another league and of
// its league's name, when that choice is confirmed.
#include "common/gui/GenericDialog.h"
#include "db/records/cFantasquadra.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class LeagueDb;

class frmIscriviSquadra : public GenericDialog
{
    Q_OBJECT
public:
    frmIscriviSquadra(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);

    QComboBox *cmbSq() const { return m_cmbSq; }
    QLabel *lblSquadra() const { return m_lblSquadra; }
    QPushButton *btnAltraLega() const { return m_btnAltraLega; }
    QLineEdit *txtGio() const { return m_txtGio; }
    QLineEdit *txtBonusMalus() const { return m_txtBonusMalus; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtIDGirone() const { return m_txtIDGirone; }
    QLineEdit *txtRetval() const { return m_txtRetval; }
    QLineEdit *txtIDLegaTemp() const { return m_txtIDLegaTemp; }
    QLineEdit *txtIDSquadraTemp() const { return m_txtIDSquadraTemp; }

    // Shows the label in the combo's place (the caller's two other ways).
    void mostraEtichetta(const QString &testo);

protected:
    void setCancelledAnswer() override;

private:
    void onAltraLega();
    void onOk();

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    cFantasquadra m_squadraAltraLega;
    QString m_nomeAltraLega;
    QString m_fileAltraLega;

    QComboBox *m_cmbSq;
    QLabel *m_lblSquadra;
    QPushButton *m_btnAltraLega;
    QLineEdit *m_txtGio;
    QLineEdit *m_txtBonusMalus;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnHelp;
    QLineEdit *m_txtIDGirone;
    QLineEdit *m_txtRetval;
    QLineEdit *m_txtIDLegaTemp;
    QLineEdit *m_txtIDSquadraTemp;
};

} // namespace qvr
