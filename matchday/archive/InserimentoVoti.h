#pragma once
// The grade entry window's rules apart from its grid: the state of a player's row for the
// shown grade source, the event kinds of the event column and what a change does to the row's
// grade record, the limits of the "+" and "-" buttons, the row's total, and the storing of a
// row (the shared record found or added, the membership pointed at it).
#include "db/records/SerieARecords.h"

#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;
struct ContestoVoti;

// A row's state for source s, decided in this order: the grade is exactly -1 (no grade), the
// source has given its grade, the source has not given it yet (a 6 is proposed).
enum class StatoRigaVoto { SenzaVoto, Dato, NonDato };
StatoRigaVoto StatoRiga(const cPunteggio &p, int fonte);

// The grade field and defined flag of source 1 to 3.
double &VotoDi(cPunteggio &p, int fonte);
double VotoDi(const cPunteggio &p, int fonte);
bool &DefinitoDi(cPunteggio &p, int fonte);
bool DefinitoDi(const cPunteggio &p, int fonte);

// The 17 event kinds of the event heading, index 0 "GS: Gol Subiti" to 16 "SPC: Valore
// Speciale".
const QStringList &TipiEvento();
constexpr int kEventoValoreSpeciale = 16;
// The value the event column shows for the kind: a count, a goal flag as 1 or 0, the special
// value.
double ValoreEvento(const cPunteggio &p, int tipo);

// A change of the grade cell: a played row takes the number, a row not played -1; the source
// is then given either way.
void ApplicaVoto(cPunteggio &p, int fonte, bool giocato, double valore);
// A change of the event cell. Counts are held between 0 and 255; penalty goals (conceded or
// scored) are lowered to their goals; with `uniti` goals, penalty goals and own goals go to
// all three sources; setting one goal flag clears the other.
void ApplicaEvento(cPunteggio &p, int tipo, double valore, bool uniti);
// Whether the event "+" button may raise the value: never above 255 for a count or 999.999
// for the special value; penalty goals not above their goals; a goal flag only from 0, and
// only for a player with goals under the bonus-source rule (`usaTabellino` 1 to 3 a source,
// 4 the count the sources agree on, anything else never).
bool EventoPuoSalire(const cPunteggio &p, int tipo, double valore, int usaTabellino);

// Column 11: "?" when the source has not given its grade, 0 when it gave none, else the
// fantasy points for the source in the user's locale.
QString TestoTotale(const ContestoVoti &contesto, const cPunteggio &p, int ruolo, int fonte);

// Stores a row: the record's ID becomes the stored equal record's (added when none is), and
// the player's membership of the matchday is pointed at it with the team shown. False when a
// failure was reported.
bool MemorizzaRigaVoti(LeagueDb &db, qint32 idGiocatore, qint16 giornata, qint32 idSquadra, cPunteggio &p);

} // namespace qvr
