#pragma once
// Before a matchday is computed every appearance of it must point to a grade record in
// which all three sources are filled in: a source nobody filled in becomes "no grade" (-1).
// Also the marks with which the grade and roster imports find the players a file misses.
// All work through the open archive inside the caller's transaction.
#include <QtGlobal>

namespace qvr {

class LeagueDb;

// Re-points each appearance of the matchday whose record has a source not filled in to the
// shared record with those sources set to -1 and filled in. When a record cannot be read
// (reported) it stops and re-points nothing: the matchday is left as it was, and the result
// is false. Engine errors of its own steps reach the caller as DaoError.
bool ConsolidaVotiGiornata(LeagueDb &db, qint16 giornata);
// Sets MarkTesserato on every player.
void MarcaTuttiGiocatori(LeagueDb &db);
// Points the appearances on the matchday of every marked player to the grade record.
void AssegnaPunteggioGiocatoriMarcati(LeagueDb &db, qint16 giornata, qint32 idPunteggio);

} // namespace qvr
