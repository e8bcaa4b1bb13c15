#pragma once
// "Modifica giornata di A": composes one Serie A matchday of the player archive (which teams
// meet, home and away, their goals, whether it was played) and stores nothing itself. The
// Serie A standings window and the Serie A calendar editor use it the same way:
//
//     frmModGiornataDiA finestra(db, posizioni, ui, parent);
//     finestra.prepara(giornata, nuova);      // the caller's preparation, from the archive
//     finestra.exec();
//     MemorizzaGiornataComposta(db, giornata, nuova, finestra.composta());
//
// or in one call, frmModGiornataDiA::modifica. chkRetVal tells the outcome: checked (1) store
// the pairings, partially checked (2) keep the matchday without matches, unchecked (0) change
// nothing; the close box is Annulla.
#include "matchday/archive/GiornataComposta.h"
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QList>

namespace qvr {

class LeagueDb;

namespace grid {
class GridView;
}

class frmModGiornataDiA : public FinestraArchivio
{
    Q_OBJECT
public:
    frmModGiornataDiA(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // Fills the window for a matchday of the archive, or for the new matchday `giornata` (no
    // matches, not played). A storage failure is reported; false then.
    bool prepara(qint16 giornata, bool nuova);
    // What the user composed, read from the controls.
    GiornataComposta composta() const;

    // Prepares, shows, and stores the answer inside the caller's level. The outcome, or
    // nullopt when a storage failure was reported.
    static std::optional<EsitoGiornata> modifica(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, qint16 giornata,
                                                 bool nuova, QWidget *parent = nullptr);

    QLabel *lblGio;
    QCheckBox *chkGiocata;
    grid::GridView *grdGio;
    QCheckBox *chkRetVal;
    QPushButton *btnNulla;

    // The hidden position lists: position n (from 1) of the team lists holds that team's ID,
    // and a team's ID its position.
    qint32 idDaPosizione(int posizione) const { return m_idDaPosizione.value(posizione); }
    int posizioneDaId(qint32 id) const { return m_posizioneDaId.value(id); }

protected:
    bool confermabile() override;
    void annullamento() override;

private:
    void onGiocata();

    LeagueDb &m_db;
    QHash<int, qint32> m_idDaPosizione;
    QHash<qint32, int> m_posizioneDaId;
};

} // namespace qvr
