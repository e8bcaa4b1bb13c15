#pragma once
// "Movimenti": one entry of a team's credits ledger made, changed or deleted. The market
// window and the team window open it the same way: `carica(idSquadra, progressivo)` (-1 for
// a new entry), the matchday preset, exec(); the caller refreshes afterwards whatever
// happened.
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

namespace qvr {

class LeagueDb;

class frmEntryInBilancio : public QDialog
{
    Q_OBJECT
public:
    explicit frmEntryInBilancio(LeagueDb &db, QWidget *parent = nullptr);

    // Loads the entry (or prepares a new one) of the team; `nomeSquadra` shown in lblSq.
    void carica(qint32 idSquadra, const QString &nomeSquadra, qint32 progressivo, qint16 giornata);

    QLabel *lblSq;
    QComboBox *cmbEU;
    QPlainTextEdit *txtDesc;
    QLineEdit *txtCred, *txtGiornata;
    QPushButton *btnOk, *btnAnnulla, *btnElimina, *btnHelp;

private:
    void onOk();
    void onElimina();
    void coloraValore();

    LeagueDb &m_db;
    qint32 m_idSquadra = 0;
    qint32 m_progressivo = -1;
};

} // namespace qvr
