#pragma once
// The tables and fields of the league file and the archive in a person's words, for the boxes
// that name an index out of step with its rows, or a row of it: a person cannot place a table
// and a field joined by "$", as SQLite names an index ("Formazione$IDSquadra").
#include "platform/dao/IndexesOutOfStep.h"

#include <QString>

namespace qvr {

// The rows of a table, after "di": "delle formazioni", "dei giocatori di Serie A"; empty for a
// table no person knows (the engine's own catalog).
QString RigheDellaTabella(const QString &tabella);

// A field of a table, as a person calls it: "nome", "squadra"; empty when it has no such name.
QString NomeDelCampo(const QString &tabella, const QString &campo);

// What an index finds, after "l'indice": "delle formazioni per squadra", "dei giocatori di Serie
// A per nome", by its table and the fields it holds (one of the engine's own indexes by the
// field it is kept for); empty when its table or one of its fields has no name for a person,
// and the index is left unnamed.
QString CosaTrovaIndice(const dao::IndexOutOfStep &indice);

} // namespace qvr
