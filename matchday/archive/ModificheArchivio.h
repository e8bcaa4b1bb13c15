#pragma once
// The archive editor's changes to Serie A teams and players, apart from its window: a new
// team and its starting kit, the checks of team names, a new player with a membership for
// every matchday, a player's move from a matchday to the last, and his removal.
//
// Each returns false after a reported storage failure (GestisciErroreDB); the editor then ends
// as Annulla.
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"

#include <QString>

#include <array>

namespace qvr {

class LeagueDb;

// Names of teams and players, photo references and birthplaces hold at most 60 characters;
// a team's name 40.
constexpr int kLunghezzaNomeSquadra = 40;
constexpr int kLunghezzaTesto = 60;

// A typed team name as it is stored: trimmed, double quotes turned into apostrophes.
QString NomeSquadraDaTesto(const QString &testo);
// The message that refuses a name, or "" when it can be stored: the three special teams'
// names are reserved (trimmed, any case).
QString VerificaNomeSquadra(const QString &nome);

// A new team with the starting kit: the first shape of each garment, red and blue, a white
// third shirt colour, no penalty points.
cSquadraDiA NuovaSquadraDiA(const QString &nome, qint32 maglia, qint32 pantaloncino, qint32 calzettone);

// A new player with his memberships: matchdays 1 to `primaGiornata` - 1 in the team of his
// origin with the no-grade record, the others to the last matchday in `idSquadra` with the
// not-yet-graded record. The record's ID is set.
bool AggiungiGiocatoreConAppartenenze(LeagueDb &db, cGiocatoreA &giocatore, qint32 idSquadra, int primaGiornata,
                                      qint32 idOrigine);

// Removes the player and what hangs on him in the open league (rosters, memberships, line-ups
// of its own); his grade records stay.
bool RimuoviGiocatore(LeagueDb &db, qint32 idGiocatore);

// The special team of a choice 1 to 3 ({SERIE MINORE}, {SERIE ESTERA}, {ELIMINATA}); -1
// for any other.
qint32 SquadraSpecialeScelta(int scelta, qint32 idSerieMinore, qint32 idSerieEstera, qint32 idEliminata);

} // namespace qvr
