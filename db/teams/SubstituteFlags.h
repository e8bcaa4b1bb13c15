#pragma once
// Who played in a line-up (Formazione.Entrato) and which bench players came on
// (Formazione.EntratoRiserva), written for many line-ups in a row, as a matchday's results
// store them: the statements are prepared once and reused with new values, and only the rows
// whose flag changes are written. Nothing here begins a transaction; an engine error reaches
// the caller.
#include "platform/dao/QueryDef.h"

#include <QList>

namespace qvr {

class LeagueDb;

class RegistroEntrati
{
public:
    enum class Flag { Entrato, EntratoRiserva };

    RegistroEntrati(LeagueDb &db, Flag flag);

    // Clears the flag on every row of the line-up, then sets it on the rows of the players
    // listed; a player without a row is passed over.
    void Registra(qint32 idIncontro, qint32 idSquadra, qint32 idLega, const QList<qint32> &giocatori);

private:
    LeagueDb &m_db;
    Flag m_flag;
    dao::QueryDef m_azzera;        // every flag of the line-up
    dao::QueryDef m_azzeraAltri;   // the flags of players not listed
    dao::QueryDef m_segna;
};

} // namespace qvr
