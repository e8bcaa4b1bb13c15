#pragma once
// The league's own options (table Opzione of the league file): one named text value per row,
// written by the best-eleven and top-eleven settings windows when confirmed and read by the
// windows that use them. A row exists only once its window has been confirmed; no routine
// deletes one.
//
// Names in use, with the default their readers pass:
//   Best11GiornateDiCalcolo 0; Best11MvFm1..4 50 and Best11Andamento1..4 50 (the role number
//   follows at once); Best11MvFmUguali 0 and Best11AndamentoUguali 0 (stored as -1 or 0);
//   Best11TCF 75; Best11DiffPreferisci 0.2; Best11DiffAndamento 0.2;
//   Best11EscludiAffidabilita 0; Best11EscludiDisponibilita 0;
//   Top11Modulo 7; Top11MinAff 0 (1 in the main-window report); Top11Ordine 0; Top11GiocT 1;
//   Top11GiocL 1; Top11Maglia 0; Top11NomeSquadra 1; Top11Migliore 1; Top11MiglioreSolo 1;
//   Top11RisP "1", Top11RisD "4", Top11RisC "4", Top11RisA "4".
//
// Values travel as text: integers in plain decimal, decimal numbers with the decimal comma
// (0.2 is "0,2"), texts as they are. Both routines report a database failure through
// GestisciErroreDB (which undoes the innermost transaction level) and return.
#include "platform/dao/Variant.h"

#include <QString>

namespace qvr {

class LeagueDb;

// The option's value, trimmed. No row of that name: the default in text form. A row whose
// value is Null: the empty text, whatever the default. After a failure: the empty text.
QString GetOpzione(LeagueDb &db, const QString &nome, const dao::Variant &predefinito);

// Stores the value's text form, trimmed, under the name (trimmed), adding the row when it is
// missing; there is never more than one row per name. A text form longer than 250 characters
// is refused by the engine and reported; nothing is stored.
void SetOpzione(LeagueDb &db, const QString &nome, const dao::Variant &valore);

// The text form of an option's value.
QString TestoOpzione(const dao::Variant &valore);

} // namespace qvr
