#pragma once
// Many players of the archive found, read and written one after another (a grade or roster
// import of 600 lines): the tables GiocatoreA and GiocaIn kept open, each on the index it is
// sought by, for the object's life, where each procedure of SerieAPlayers.h opens its own.
// Each call does what the procedure of the same name does, failures and their reports
// included.
#include "db/settings/TabellaAperta.h"

namespace qvr {

class LeagueDb;
struct cGiocatoreA;
struct cGiocaIn;

class TabelleGiocatori
{
public:
    explicit TabelleGiocatori(LeagueDb &db);

    bool CercaGiocatorePerCodice(cGiocatoreA &giocatore);
    bool CercaGiocatorePerNome(cGiocatoreA &giocatore);
    // The player the last lookup found is written on the row where it left its table.
    bool AggiornaGiocatoreA(cGiocatoreA &giocatore);
    bool LeggiGiocaIn(cGiocaIn &giocaIn);
    bool AggiornaGiocaIn(const cGiocaIn &giocaIn);

private:
    bool cerca(TabellaAperta &indice, const dao::Variant &chiave, cGiocatoreA &giocatore);

    TabellaAperta m_perCodice;
    TabellaAperta m_perNome;
    TabellaAperta m_giocatori;
    TabellaAperta m_giocaIn;
    // The table standing on the row of the player the last lookup found.
    TabellaAperta *m_sulTrovato = nullptr;
    qint32 m_idTrovato = 0;
};

} // namespace qvr
