#pragma once
// "Controllo Archivi": the progress window of the repair of the open league's player archive
// (RiparaArchivio). Nothing in the program shows it for now.
#include "exchange/gui/FinestraAvanzamento.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class LeagueDb;

class frmFix : public FinestraAvanzamento
{
    Q_OBJECT
public:
    frmFix(LeagueDb &db, SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    QLabel *Label1;
    QProgressBar *prcFix;

protected:
    void lavoro() override;

private:
    LeagueDb &m_db;
};

} // namespace qvr
