#pragma once
// The memberships of one Serie A matchday (GiocaIn) with the grade records they point to, for
// a job that reads and re-points them player after player (a grade import of 600 lines): all
// read in one statement when first asked for, and the new pointers written some dozens per
// statement instead of a statement (and its statement journal) per row.
//
// What a call answers is what LeggiGiocaIn and LeggiPunteggio would answer from the file,
// failures and their reports included, provided the job changes memberships and grade
// pointers only through Punta, or calls Libera before it reads or writes them any other way.
#include "db/records/SerieARecords.h"
#include "db/settings/ScritturaPerChiave.h"
#include "platform/dao/Dao.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace qvr {

class LeagueDb;
class TabelleGiocatori;
class TabellaPunteggi;

class PresenzeGiornata
{
public:
    PresenzeGiornata(LeagueDb &db, TabelleGiocatori &giocatori, TabellaPunteggi &punteggi, quint8 giornata);

    // LeggiGiocaIn: a membership of another matchday is read from the file.
    bool LeggiGiocaIn(cGiocaIn &giocaIn);
    // LeggiPunteggio of the record a membership just read points to.
    bool LeggiPunteggio(const cGiocaIn &giocaIn, cPunteggio &punteggio);
    // AggiornaGiocaIn of a membership read here, whose grade pointer alone changed: held,
    // and written with the others by the next Libera (one of another matchday at once).
    bool Punta(const cGiocaIn &giocaIn);
    // Writes the pointers held; what was read of the player (of every player, without one)
    // is read from the file again when next asked for. False when a failure was reported
    // (the pointers not yet written are dropped).
    bool Libera(std::optional<qint32> idGiocatore = std::nullopt);

private:
    // A membership as read, with the reading's failure when it had one, to be reported when
    // the procedure that fails is the one asked.
    struct Presenza
    {
        cGiocaIn giocaIn;
        std::optional<dao::DaoError> erroreGiocaIn;
        // The record as LeggiPunteggio reads it; nullopt when no record has the ID.
        std::optional<cPunteggio> punteggio;
        std::optional<dao::DaoError> errorePunteggio;
        bool punteggioLetto = true;   // false once re-pointed: the record is read by its ID
    };

    void carica();
    bool scrivi();

    LeagueDb &m_db;
    TabelleGiocatori &m_giocatori;
    TabellaPunteggi &m_punteggi;
    const quint8 m_giornata;
    bool m_caricate = false;
    QHash<qint32, Presenza> m_presenze;   // by player, once carica() ran
    QSet<qint32> m_dalFile;               // players read from the file, not from m_presenze
    ScritturaPerChiave m_puntatori;       // the grade record held for each player
};

} // namespace qvr
