#pragma once
// "Drag & Drop Rosa": a fantasy team's roster from pasted text (role, name, credits,
// contract), for the transfer market. A row whose name matches no player shows
// "-- NON TROVATO --" in dark red bold and is left out by the caller.
#include "exchange/gui/frmImportaTesto.h"

namespace qvr {

class frmDragDropRosa : public frmImportaTesto
{
    Q_OBJECT
public:
    frmDragDropRosa(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    struct Riga
    {
        int ruolo = 1;          // 1 to 4
        qint32 idGiocatore = 0; // 0: no player
        QString giocatore;      // the player cell's text
        qint32 crediti = 0;
        qint16 contratto = 0;
    };
    // The rows as the user left them, after OK.
    QList<Riga> righe() const;
    QCheckBox *chkResetta;

protected:
    QString riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta) override;
    bool righeSenzaGiocatore() const override;
};

} // namespace qvr
