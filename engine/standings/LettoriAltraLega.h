#pragma once
// Readers of another league file, through a handle the caller opened (and closes): the
// group's matches, teams and criteria for its standings, its entries, passes and groups,
// and whether a group has ended. They read that file only and
// never write. Lists are replaced; identifiers enter the SQL text only as numbers.
//
// Unless said otherwise a failure (a damaged file, a table, field or stored query missing in
// an older file) reaches the caller as a DaoError.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"

#include <QList>

namespace qvr {

namespace dao {
class Database;
}

// Every field of the group's matches by Serie A matchday. With `soloClassifica` only what the
// standings count is read (the fantasy matchday, the custom modifiers and players fielded
// stay 0).
void ListaIncontriGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cIncontro> &incontri,
                                   bool soloClassifica = false);
// The distinct (team, league) pairs of the group's matches, team 0 left out, through the
// file's stored query "ListaIDSquadreIncontri". A failure ends the list where it got to; the
// caller hears of it through `errore` (left as it was on success).
void ListaSquadreIncontriDaDatabase(dao::Database &db, qint32 idGirone, QList<SquadraLega> &squadre,
                                    QString *errore = nullptr);
void ListaClassificheGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cTipoClassifica> &criteri);
void ListaClassificheGruppoDaDatabase(dao::Database &db, qint32 idGruppo, QList<cTipoClassifica> &criteri);

void ListaIscritteGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cIscritta> &iscritte);
void ListaPassaGironeDaDatabase(dao::Database &db, QList<cPassaGirone> &passaggi);
void ListaPassaGruppoDaDatabase(dao::Database &db, QList<cPassaGruppo> &passaggi);
void ListaGironiCompetizioneDaDatabase(dao::Database &db, qint32 idCompetizione, QList<cGirone> &gironi);
// True when the group has pairing templates, each has its match and every match is played.
bool GironeTerminatoDaDatabase(dao::Database &db, qint32 idGirone);

} // namespace qvr
