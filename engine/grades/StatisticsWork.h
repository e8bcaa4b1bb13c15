#pragma once
// The working data the two statistics generations share: the reference matchday, the team
// list, the played flags, the progress bar's advance, and the players' home and away
// matchdays and Serie A teams. Internal to engine/grades.
#include "db/records/SerieARecords.h"

#include <QHash>
#include <QList>

#include <optional>

namespace qvr {

class BarraAvanzamento;
class LeagueDb;

class LavoroStatistiche
{
public:
    explicit LavoroStatistiche(LeagueDb &db) : m_db(db) {}

    // The last played matchday, or 1 when none is.
    qint16 giornataDiRiferimento();
    // The team list by name (from index 0; with the three special teams only when asked)
    // and the played flags of matchdays 1 to `ultima`.
    void caricaSquadreEGiornate(bool conSpeciali, int ultima);
    const QList<VoceSquadraDiA> &squadre() const { return m_squadre; }
    // Indexed by matchday; a matchday without a row is not played.
    const QList<bool> &giocate() const { return m_giocate; }
    bool giocata(int giornata) const { return giornata >= 0 && giornata < m_giocate.size() && m_giocate[giornata]; }

    // Adds 1 to the bar's value, never beyond its maximum.
    static void avanza(BarraAvanzamento &barra);

    // The player's home and away matchdays.
    void giornateCasaFuori(qint32 idGiocatore, QList<qint16> &casa, QList<qint16> &fuori);
    // The position in the team list of the player's Serie A team on the matchday (the first
    // entry with its ID); none when he has no appearance or his team is not in the list.
    std::optional<qsizetype> squadraDelGiocatore(qint32 idGiocatore, int giornata);

private:
    LeagueDb &m_db;
    QList<VoceSquadraDiA> m_squadre;
    QHash<qint32, qsizetype> m_posizioneSquadra;
    QList<bool> m_giocate;
    // (player, matchday) to Serie A team, read once when first asked.
    std::optional<QHash<quint64, qint32>> m_appartenenze;
    QList<qint16> m_posizioni;
};

} // namespace qvr
