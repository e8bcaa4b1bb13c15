#pragma once
// Whole line-ups: reset to the roster, aligned with it, flags cleared; and the questions
// asked about line-ups (last played match, starts, substitutions, a player's history).
//
// A line-up is named by the match, the team and the team's league (0 for the open league).
// Nothing here begins a transaction; an engine error reaches the caller unless said.
#include <QList>

namespace qvr {

class LeagueDb;
struct RigaFormazione;
struct RigaFormazioneConPunteggio;

// Deletes the line-up and adds one row per roster player (pos -1, Rig 0, no flags). The
// roster of another league's team is read from that league's file; when the file cannot be
// found the reader warns and the line-up is left empty.
void AzzeraFormazione(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega);

enum class EsitoAllineamento {
    Allineata,  // the line-up follows the roster (or the roster was empty)
    DaAzzerare, // a duplicate key: a roster player has a row the loaded line-up lacked
    Fallita,    // another error, reported; the caller's level is marked failed
};

// Deletes the rows of `caricata`'s players who left the roster and adds a row (pos -1) for
// each roster player it lacks. With `intercettaErrori` a failure ends the alignment: a
// duplicate key gives DaAzzerare, which the caller answers with a reset; any other error is
// reported through GestisciErroreDB, which undoes the innermost level's work (the rows
// deleted so far with it), and gives Fallita. Without it the failure reaches the caller.
// With an empty roster nothing changes.
EsitoAllineamento AllineaFormazioneRosa(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                                        const QList<RigaFormazione> &caricata, bool intercettaErrori = false);

void AzzeraEntrato(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega);
void AzzeraEntratoRiserva(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega);
void AzzeraManuale(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega);

// True when any line-up row (any league, any match, any position) has the registration's
// player and team. A registration that cannot be read answers true, so that no caller
// releases a player from under a line-up on a failed read.
bool EsisteFormazioneGiocatore(LeagueDb &db, qint32 idTesserato);
// The team's last played match that is no bye, by Serie A matchday; -1 when none.
qint32 UltimoIncontroGiocato(LeagueDb &db, qint32 idSquadra);
// For each player who started for the team (IDLega 0), the number of his starts: element 0
// unused, the counts at 1 to n.
void ContaTitolariGiocatori(LeagueDb &db, qint32 idSquadra, QList<qint16> &conteggi);
// How many times a bench player of the team came on (any league).
qint16 ContaEntrati(LeagueDb &db, qint32 idSquadra);
// The player's rows in the team's played matches, each with Entrato and Voto1 to Voto3.
void StoricoFormazioniGiocatore(LeagueDb &db, QList<RigaFormazioneConPunteggio> &storico, qint32 idGiocatore,
                                qint32 idSquadra);

} // namespace qvr
