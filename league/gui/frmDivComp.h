#pragma once
// "Seleziona Divisioni": which of the league's divisions take part in one competition. The
// caller writes the competition's ID into txtIDComp (which fills the grid), shows the dialog
// modally and reads txtRetVal: "True" when OK stored the new links, "False" after Annulla or a
// close. OK's writes nest in a level of their own inside the caller's (the scheme editor's).
#include "common/gui/GenericDialog.h"
#include "db/records/cDivisione.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qvr {

class LeagueDb;

class frmDivComp : public GenericDialog
{
    Q_OBJECT
public:
    enum Colonna { ColNome, ColScelta, ColID, NumeroColonne };

    frmDivComp(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);

    QTableWidget *grdDivisioni() const { return m_grdDivisioni; }
    QLineEdit *txtIDComp() const { return m_txtIDComp; }
    QLineEdit *txtRetVal() const { return m_txtRetVal; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }

protected:
    void setCancelledAnswer() override;

private:
    void CaricaDivisioniCompetizione();
    void onOk();

    LeagueDb &m_db;
    QList<cDivisione> m_divisioni;
    QList<cDivComp> m_legami;
    QTableWidget *m_grdDivisioni;
    QLineEdit *m_txtIDComp;
    QLineEdit *m_txtRetVal;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnHelp;
};

} // namespace qvr
