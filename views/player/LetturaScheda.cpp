/*
 * Reads from the league database what one fill of the card needs. LeggiStagioneGiocatore collects
 * the player's lists in one go, while MedieClubLega loads the played flags when made and then
 * takes one call per matchday, since a repeated call would count it twice. It keeps references to
 * the database, the grade context and the membership list, so these must outlive it.
 */
#include "views/player/LetturaScheda.h"

#include "db/archive/GradeLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/records/SerieARecords.h"
#include "views/player/TestiScheda.h"

namespace qvr::scheda {

StagioneGiocatore LeggiStagioneGiocatore(LeagueDb &db, qint32 idGiocatore, qint16 ruolo)
{
    StagioneGiocatore s;
    s.ruolo = ruolo;
    ListaPunteggiGiocatore(db, idGiocatore, s.punteggi);
    ListaGiornateCasaFuori(db, idGiocatore, s.casa, s.fuori);
    s.giocate = ContaGiornateGiocate(db);
    return s;
}

MedieClubLega::MedieClubLega(LeagueDb &db, const ContestoVoti &contesto, const QList<AppartenenzaSquadra> &squadre)
    : m_db(db)
    , m_contesto(contesto)
    , m_squadre(squadre)
{
    const int ultima = UltimaGiornataDiA(db);
    // One slot more than there are matchdays, so the matchday number is the index. A matchday that
    // can't be read stays unplayed.
    m_giocate.resize(ultima + 1);
    for (int g = 1; g <= ultima; ++g) {
        cGiornataDiA giornata;
        giornata.Giornata = quint8(g);
        if (LeggiGiornataDiA(db, giornata))
            m_giocate[g] = giornata.Giocata;
    }
}

void MedieClubLega::giornata(int g)
{
    if (g < 1 || g >= m_giocate.size() || !m_giocate[g])
        return;
    MedieClub medie;
    if (const qint32 club = TrovaSquadraDiAInGiornata(m_squadre, qint16(g)); club != 0) {
        auto stagione = m_club.find(club);
        if (stagione == m_club.end()) {
            stagione = m_club.insert(club, {});
            ListaPunteggiSquadraStagione(m_db, *stagione, club);
        }
        // The lists come with element 0 empty, which counts for nothing.
        const PunteggiSquadraGiornata giornata = stagione->value(qint16(g));
        CalcolaMedieGiocatore(m_contesto, giornata.punteggi, giornata.ruoli, medie.voto, medie.fantapunti);
    }
    // Outside the club test on purpose of the count: a voto of 6 on one matchday and no club on
    // the next average to 3.
    m_somma.aggiungi(medie);
}

} // namespace qvr::scheda
