#pragma once
// The players' history of a season: one row of Storico per player of the open archive, with
// his averages per grade source, his totals, the Serie A teams he played for and his price.
#include <QString>

namespace qvr {

class LeagueDb;
struct ContestoVoti;

// Where the job shows how far it is: the Serie A team and the player being worked on, and
// the two bars as whole percentages.
class AvanzamentoDatiStorici
{
public:
    virtual ~AvanzamentoDatiStorici() = default;
    virtual void squadra(const QString &testo) = 0;
    virtual void giocatore(const QString &testo) = 0;
    virtual void barraSquadre(int percentuale) = 0;
    virtual void barraGiocatori(int percentuale) = 0;
};

// The teams a player belonged to, joined by ", ", cut to 254 characters and trimmed.
QString ListaSquadreStorico(const QStringList &nomi);

// Stores the history rows of the open league's archive year for every player who is on an
// ordinary Serie A team on the archive's last matchday; a second run replaces the first's
// rows. Players of the special teams get no row. Runs in the caller's transaction level; the
// record procedures report their own failures.
void GeneraDatiStorici(LeagueDb &db, const ContestoVoti &contesto, AvanzamentoDatiStorici &avanzamento);

} // namespace qvr
