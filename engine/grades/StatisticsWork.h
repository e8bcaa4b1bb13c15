#pragma once
// The working data the two statistics generations share: the reference matchday, the team
// list, the played flags, the progress bar's advance, and the players' home and away
// matchdays and Serie A teams. Internal to engine/grades.
#include "db/records/SerieARecords.h"
#include "engine/grades/PlayerFigures.h"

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

    // Reads every appearance of the archive with its grade record, and every Serie A match,
    // in two queries: a generation then needs no query per player. The lists below answer
    // as the archive's per-player lists do (ListaPunteggiGiocatore, the home and away
    // matchdays of ListaGiornateCasaFuori), from memory.
    void caricaArchivio();
    // The player's grade records indexed by matchday, up to `ultima`.
    ListaStagione punteggi(qint32 idGiocatore, int ultima) const;
    // The player's home and away matchdays, ascending.
    void giornateCasaFuori(qint32 idGiocatore, QList<qint16> &casa, QList<qint16> &fuori) const;
    // The grade records and roles of the team's players on the matchday (the team's
    // averages of the delta), as ListaPunteggiSquadraDiA gives them.
    void punteggiSquadra(qint32 idSquadra, int giornata, QList<cPunteggio> &punteggi, QList<qint16> &ruoli) const;
    // The position in the team list of the player's Serie A team on the matchday (the first
    // entry with its ID); none when he has no appearance or his team is not in the list.
    std::optional<qsizetype> squadraDelGiocatore(qint32 idGiocatore, int giornata) const;

private:
    struct Presenza
    {
        int giornata = 0;
        qint32 squadra = 0;
        std::optional<cPunteggio> punteggio;
    };

    LeagueDb &m_db;
    QList<VoceSquadraDiA> m_squadre;
    QHash<qint32, qsizetype> m_posizioneSquadra;
    QList<bool> m_giocate;
    // Each player's appearances by matchday.
    QHash<qint32, QList<Presenza>> m_presenze;
    QHash<qint32, qint16> m_ruoli;
    // The players of each (team, matchday).
    QHash<quint64, QList<qint32>> m_giocatoriSquadra;
    // (team, matchday) of the Serie A matches: true at home, false away.
    QHash<quint64, bool> m_inCasa;
};

} // namespace qvr
