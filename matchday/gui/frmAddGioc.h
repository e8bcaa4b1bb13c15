#pragma once
// "Aggiungi giocatore": a new Serie A player for the team the archive editor shows, with his
// origin (a lower Italian series or abroad) and his first matchday in the team. OK adds him
// with a membership for every matchday. The caller sets txtIDSquadra and the two special teams' IDs, and the
// matchday it shows (preselected in cmbGior), before showing it.
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class LeagueDb;

class frmAddGioc : public FinestraArchivio
{
    Q_OBJECT
public:
    // `giornataEditor`: the list position of the editor's matchday, preselected.
    frmAddGioc(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, int giornataEditor, QWidget *parent = nullptr);

    QLineEdit *txtCodice;
    QLineEdit *txtNome;
    QComboBox *cmbRuolo;
    QLineEdit *txtFMld;
    QCheckBox *chkExtra;
    QLineEdit *txtLuogo;
    QLineEdit *txtData;
    QLineEdit *txtAltezza;
    QLineEdit *txtPeso;
    QRadioButton *chkMinore;
    QRadioButton *chkEstera;
    QComboBox *cmbGior;
    QLineEdit *txtIDSquadra;
    QLineEdit *IDSquadraSerieMinore;
    QLineEdit *IDSquadraSerieEstera;

    // True when OK's storing failed (reported): the caller ends as Annulla.
    bool fallito() const { return m_fallito; }

protected:
    bool confermabile() override;

private:
    LeagueDb &m_db;
    bool m_fallito = false;
};

} // namespace qvr
