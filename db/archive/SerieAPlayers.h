#pragma once
// The Serie A players of the player archive (GiocatoreA) and their appearances (GiocaIn):
// which Serie A team a player belongs to on each matchday and which grade record holds his
// grades there.
//
// Record procedures work through the archive record layer's handle; a failure goes to
// GestisciErroreDB and the procedure returns false. Lookups work through the open archive
// and let a DaoError reach the caller. Lists come back with element 0 empty.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;
struct cGiocatoreA;
struct cGiocaIn;
struct GiocatoreRuolo;
struct CodiceDuplicato;

// ---------------------------------------------------------------- record procedures

// Null Nome, Foto, LuogoDiNascita read as "", Null Altezza and Peso as 0, a Null
// DataDiNascita leaves the field as it was.
bool LeggiGiocatoreA(LeagueDb &db, cGiocatoreA &giocatore);
// Blank texts are written as Null.
bool AggiornaGiocatoreA(LeagueDb &db, cGiocatoreA &giocatore);
// His appearances go with him (the archive's relation); his history rows stay.
bool EliminaGiocatoreA(LeagueDb &db, const cGiocatoreA &giocatore);
// Sets the record's ID to the new row's key; on failure the record's ID is left as it was.
bool AggiungiGiocatoreA(LeagueDb &db, cGiocatoreA &giocatore);
bool LeggiGiocaIn(LeagueDb &db, cGiocaIn &giocaIn);
bool AggiornaGiocaIn(LeagueDb &db, const cGiocaIn &giocaIn);
// A second appearance of the player on the matchday is refused (reported, false).
bool AggiungiGiocaIn(LeagueDb &db, const cGiocaIn &giocaIn);

// ---------------------------------------------------------------- lookups

// By the trimmed name in any case (the first of namesakes); the record is read whole.
bool CercaGiocatorePerNome(LeagueDb &db, cGiocatoreA &giocatore);
// By CodiceDudud (the first of the players sharing it); the record is read whole.
bool CercaGiocatorePerCodice(LeagueDb &db, cGiocatoreA &giocatore);
// The ID of a player with that name (case ignored, not trimmed); 0 when none.
qint32 CercaIDGiocatorePerNome(LeagueDb &db, const QString &nome);
// The player's Serie A team on the matchday; 0 when he has no appearance there.
qint32 GetSquadraDiAGiocatore(LeagueDb &db, qint32 idGiocatore, qint32 giornata);
// Every player of the archive in storage order.
void ListaGiocatoriRuoli(LeagueDb &db, QList<GiocatoreRuolo> &giocatori);
// The players whose code other players share, codes ascending.
void ListaCodiciDuplicati(LeagueDb &db, QList<CodiceDuplicato> &codici);

} // namespace qvr
