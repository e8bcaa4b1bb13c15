#pragma once
// The web-site settings of the open league file (tables Sito, SitoVariabili, SitoQuery).
//
// The FTP password never reaches the file in the clear: AggiungiSito seals it with the
// user's key (the one that protects the connection log-in password) and CaricaSito opens it
// again. A value saved in the clear by an older file version reads as it is and is sealed by
// the next save; a sealed value this user's key cannot open (a file brought from another
// computer) reads as empty, so the upload asks for the password.
//
// The single-row routines work on the league record layer's handle inside the caller's
// transaction level; a failure goes to GestisciErroreDB (undoing the innermost level) and
// gives false. The others run on the league query handle and let a failure (DaoError) reach
// the caller; a list replaces the caller's list and holds its rows from index 0.
#include "db/records/cSito.h"

#include <QList>

namespace qvr {

class LeagueDb;

namespace secret {
class UserSecret;
}

// Adds the settings row, the password sealed. A password that cannot be sealed (no usable
// key) is not stored: the user is told so, and the row is written with an empty password.
bool AggiungiSito(LeagueDb &db, secret::UserSecret &segreto, const cSito &sito);
// The first row into the record; on an empty table only Skin is set (to "").
void CaricaSito(LeagueDb &db, const secret::UserSecret &segreto, cSito &sito);
void SvuotaSito(LeagueDb &db);

// By Nome, ignoring case and trailing blanks; a missing name gives Valore "***NONTROVATA***".
bool LeggiSitoVariabili(LeagueDb &db, cSitoVariabili &variabile);
bool EliminaSitoVariabili(LeagueDb &db, const cSitoVariabili &variabile);
bool AggiungiSitoVariabili(LeagueDb &db, const cSitoVariabili &variabile);
// The variables stored for the skin (the part of the name before the first colon equals
// `skin` ignoring case), each with its name after that colon; in storage order.
void ListaVariabiliSito(LeagueDb &db, const QString &skin, QList<cSitoVariabili> &variabili);

bool EliminaSitoQuery(LeagueDb &db, const cSitoQuery &query);
bool AggiungiSitoQuery(LeagueDb &db, const cSitoQuery &query);
void ListaQuerySito(LeagueDb &db, QList<cSitoQuery> &query);

} // namespace qvr
