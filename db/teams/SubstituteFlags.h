#pragma once
// Which bench players came on in a line-up (Formazione.EntratoRiserva), written for many
// line-ups in a row, as a matchday's calculation stores its choices: the statements are
// prepared once and reused with new values, and only the rows whose flag changes are written. Nothing here begins a transaction; an engine
// error reaches the caller.
#include "platform/dao/QueryDef.h"

#include <QList>

namespace qvr {

class LeagueDb;

class RegistroEntratiRiserva
{
public:
    explicit RegistroEntratiRiserva(LeagueDb &db);

    // Clears the flag on every row of the line-up, then sets it on the rows of the players
    // listed; a player without a row is passed over.
    void Registra(qint32 idIncontro, qint32 idSquadra, qint32 idLega, const QList<qint32> &entrati);

private:
    LeagueDb &m_db;
    dao::QueryDef m_azzera;        // every flag of the line-up
    dao::QueryDef m_azzeraAltri;   // the flags of players not listed
    dao::QueryDef m_segna;
};

} // namespace qvr
