#pragma once
// What one fill of the player card reads of the open league, beside the card's own lists:
// the player's season (records, home and away matchdays, played matchdays) and the club
// means of the matchdays played.
#include "db/archive/GradeLists.h"
#include "views/player/StatisticheScheda.h"

#include <QMap>

namespace qvr {

class LeagueDb;

namespace scheda {

// The records of matchdays 1 to the archive's last matchday and the matchdays the player's
// club played at home and away.
StagioneGiocatore LeggiStagioneGiocatore(LeagueDb &db, qint32 idGiocatore, qint16 ruolo);

// The club means of each played matchday, for the delta labels. The played flags are read
// once, when it is made; each club's grade records once, for all its matchdays.
class MedieClubLega
{
public:
    MedieClubLega(LeagueDb &db, const ContestoVoti &contesto, const QList<AppartenenzaSquadra> &squadre);
    // Adds matchday g when it is played.
    void giornata(int g);
    MedieClub media() const { return m_somma.media(); }

private:
    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    const QList<AppartenenzaSquadra> &m_squadre;
    QList<bool> m_giocate;
    QMap<qint32, QMap<qint16, PunteggiSquadraGiornata>> m_club;
    SommaMedieClub m_somma;
};

} // namespace scheda
} // namespace qvr
