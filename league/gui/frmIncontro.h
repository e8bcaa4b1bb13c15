#pragma once
// "Modifica Incontro": one pairing template of a group (home and away position, match kind,
// fantasy matchday, Serie A matchday), and the place where the league's fantasy matchdays are
// added, renamed and removed with everything played on them. It stores no pairing: after it
// hides, the caller reads txtRetval ("1" OK, "0" otherwise) and the selections. Its matchday
// changes are written at once, into the level the caller opened before showing it.
#include "common/gui/GenericDialog.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qvr {

class LeagueDb;

class frmIncontro : public GenericDialog
{
    Q_OBJECT
public:
    frmIncontro(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr);

    QComboBox *cmbPosCasa() const { return m_cmbPosCasa; }
    QComboBox *cmbPosFuori() const { return m_cmbPosFuori; }
    QComboBox *cmbTipo() const { return m_cmbTipo; }
    QComboBox *cmbGiornata() const { return m_cmbGiornata; }
    QComboBox *cmbGiornataDiA() const { return m_cmbGiornataDiA; }
    QPushButton *btnAddGiornata() const { return m_btnAddGiornata; }
    QPushButton *btnModGiornata() const { return m_btnModGiornata; }
    QPushButton *btnRimGiornata() const { return m_btnRimGiornata; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtRetval() const { return m_txtRetval; }
    QLabel *Label1(int indice) const { return m_label1[indice]; }

    // Fills both position lists with the group's positions.
    void impostaPosizioni(const QList<qint16> &posizioni);
    // Selects the entry with that item value (or text, for the position and Serie A lists);
    // false, the selection unchanged, when there is none.
    static bool selezionaDato(QComboBox *combo, qint32 valore);
    static bool selezionaTesto(QComboBox *combo, const QString &testo);

    void CaricaComboGiornate();

protected:
    void setCancelledAnswer() override;

private:
    void regolaTipo();
    void regolaGiornata();
    void onAddGiornata();
    void onModGiornata();
    void onRimGiornata();

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    QComboBox *m_cmbPosCasa;
    QComboBox *m_cmbPosFuori;
    QComboBox *m_cmbTipo;
    QComboBox *m_cmbGiornata;
    QComboBox *m_cmbGiornataDiA;
    QPushButton *m_btnAddGiornata;
    QPushButton *m_btnModGiornata;
    QPushButton *m_btnRimGiornata;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnHelp;
    QLineEdit *m_txtRetval;
    QList<QLabel *> m_label1;
};

} // namespace qvr
