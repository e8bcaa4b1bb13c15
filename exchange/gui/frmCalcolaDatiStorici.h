#pragma once
// "Calcolo Dati Storici": the progress window of the players' history of the open league's
// archive. The caller opens the league and wraps the showing in a transaction level.
#include "exchange/continuation/DatiStorici.h"
#include "exchange/gui/FinestraAvanzamento.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class CompetizionePredefinita;
class LeagueDb;

class frmCalcolaDatiStorici : public FinestraAvanzamento, private AvanzamentoDatiStorici
{
    Q_OBJECT
public:
    frmCalcolaDatiStorici(LeagueDb &db, CompetizionePredefinita &competizioni, bool scartaVotoLontano,
                          SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *lblSq;
    QLabel *lblGioc;
    QProgressBar *prcSq;
    QProgressBar *prcGioc;

protected:
    void lavoro() override;

private:
    void squadra(const QString &testo) override;
    void giocatore(const QString &testo) override;
    void barraSquadre(int percentuale) override;
    void barraGiocatori(int percentuale) override;

    LeagueDb &m_db;
    CompetizionePredefinita &m_competizioni;
    bool m_scartaVotoLontano;
};

} // namespace qvr
