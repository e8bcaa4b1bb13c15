#pragma once
// "Formazione": one fantasy team's line-up in the match the results window reviews, with the
// matchday's grades; a player's grade record can be corrected, and the team can be given
// manual substitutions (who replaces each starter), counted and checked as they are chosen.
// OK stores the choices and commits the window's level into the results window's; Annulla
// rolls back everything done in the window, grade corrections included. The work is
// FormazioneRisultato's.
//
//     frmRisForm finestra(db, contesto, posizioni, ui, parent);
//     if (finestra.carica(idLega, giornata, idIncontro, idCompetizione, idSquadra))
//         stored = finestra.mostra();
#include "common/gui/GenericDialog.h"
#include "matchday/results/FormazioneRisultato.h"
#include "common/gui/WidgetsFwd.h"

#include <functional>

namespace qvr {

struct ContestoVoti;

class frmRisForm : public GenericDialog
{
public:
    frmRisForm(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
               QWidget *parent = nullptr);

    // Loads and shows the team's line-up for the match (idLega 0: a team of the open league)
    // and begins the window's level. False when the level cannot begin: do not show it.
    bool carica(qint32 idLega, qint16 giornataDiA, qint32 idIncontro, qint32 idCompetizione, qint32 idSquadra);
    // Modal; true after OK (the choices stored and committed).
    bool mostra();

    FormazioneRisultato &formazione() { return m_formazione; }

    // The grade-record window of a player; the program's is frmModGioc. Tests script it.
    std::function<bool(qint32 idGiocatore, qint16 giornata, bool attacco)> ModificaGiocatore;

    // Columns of grdForm (0-based): role, grade button, player, grade, points, total, the
    // player's ID (hidden), "Sostituito da" (a list on the starter rows), the choice (hidden).
    enum Colonna { ColRuolo, ColPulsante, ColGiocatore, ColVoto, ColMod, ColTot, ColID, ColSost, ColScelta };

    QCheckBox *chkSostMan;
    QTableWidget *grdForm;
    QGroupBox *fraSost;
    QLabel *lblSost, *lblMod;

protected:
    bool confermabile() override;
    void annullamento() override;

private:
    void mostraRiga(int r);
    void mostraSostituzioni();
    void mostraConteggi();
    void modificaVoto(int r);

    LeagueDb &m_db;
    SmartDialogs &m_posizioni;
    FormazioneRisultato m_formazione;
    bool m_esito = false;
    bool m_mostrando = false;
};

} // namespace qvr
