#pragma once
// The engine's indexes of the league's tables (platform/dao/EngineIndex.h): kept beside those
// the schema describes, for the readers that go over many rows picked by one column and ask
// for a few of its columns. Every table is made with those of its own (CreaTabella), and the
// opening of a league adds them to a file made before them.
#include "platform/dao/EngineIndex.h"

#include <QString>

namespace qvr::dao {
class Database;
}

namespace qvr::schema {

// A Serie A matchday's appearances, read whole for the line-ups of its matches:
// "qvr_GiocaIn$Giornata" on GiocaIn.Giornata + 0.
const dao::EngineIndex &IndiceGiornataGiocaIn();
// One team's line-up rows over the season, read for its statistics, every column of the row:
// "qvr_Formazione$IDSquadra" on Formazione.IDSquadra + 0.
const dao::EngineIndex &IndiceSquadraFormazione();

// Every one of them.
QList<dao::EngineIndex> IndiciMotore();

// What a statement writes after the table to read it through `indice`: " INDEXED BY [name]",
// or nothing when the file that holds the table lacks the index (a file made before it and
// opened where it cannot be added); the statement's rows are the same either way.
QString LetturaConIndice(const dao::Database &database, const dao::EngineIndex &indice);

} // namespace qvr::schema
