#pragma once
// The team and competition commands: the transfer market in its two phases, the divisions,
// the competition wizard, and creating, deleting, editing and drawing the scheme of a
// competition. Each shows one window of another subsystem and then refreshes what it may
// have changed: the competition combo, the per-matchday commands, the open views and the
// cached default competition.
#include "app/FinestreComandi.h"

namespace qvr {

class Dispatcher;
class LeagueDb;
struct Opzioni;

namespace ui {
class Ui;
}

QString DomandaEliminaCompetizione();

class ComandiCompetizioni
{
public:
    ComandiCompetizioni(LeagueDb &db, const Opzioni &opzioni, ui::Ui &ui, const FinestreComandi &finestre,
                        const ServiziPrincipale &servizi);

    // The auction: every team's market phase may be reopened first; the reopening and the
    // market window's work are one transaction level, kept only when the window answers OK.
    void Calciomercato();
    void MercatoLibero();
    void Divisioni();
    void Wizard();
    void NuovaCompetizione();
    // Asks first; the competition selected in the combo goes with what hangs on it.
    void EliminaCompetizione();
    void ImpostazioniCompetizione();
    void SchemaCompetizione();

private:
    // The refresh after a command that may have added, removed or regenerated matches.
    void ricaricaCompetizioni();
    // False, after the message, for a league without fantasy teams.
    bool ciSonoFantasquadre();
    void backupDopoMercato();
    // The competition the delete, settings and scheme commands act on.
    std::optional<qint32> competizioneScelta() const;

    LeagueDb &m_db;
    const Opzioni &m_opzioni;
    ui::Ui &m_ui;
    const FinestreComandi &m_finestre;
    const ServiziPrincipale &m_servizi;
};

// Registers the commands whose windows exist, the deletion, and the two menu headers and the
// competition combo, which do nothing.
void RegistraComandiCompetizioni(Dispatcher &dispatcher, ComandiCompetizioni &comandi,
                                 const FinestreComandi &finestre);

} // namespace qvr
