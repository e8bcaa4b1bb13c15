#pragma once
// Roster entries (table Tesserato): single-row procedures, the three roster loaders, the
// test whether a team holds a player, the youth registrations, and the text of a contract
// code.
//
// The single-row procedures follow the league record layer's pattern: a failure goes to
// GestisciErroreDB and gives false; a missing row gives false and changes nothing. The
// loaders and queries have no error handler: an engine error reaches the caller.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;
struct RigaRosa;
struct cTesserato;

namespace dao {
class Database;
}

bool LeggiTesserato(LeagueDb &db, cTesserato &tesserato);
bool AggiornaTesserato(LeagueDb &db, const cTesserato &tesserato);
bool EliminaTesserato(LeagueDb &db, const cTesserato &tesserato);
// Adds a row and puts its new ID into the record (a new ID on every call); on failure the
// record's ID is left as it was.
bool AggiungiTesserato(LeagueDb &db, cTesserato &tesserato);

// The current roster (neither ended nor injured), the injured list, the ended
// registrations: element 0 empty, rows by role and player name. A registration whose player
// has no Serie A team at the archive's latest matchday is in none of them.
void CaricaRosa(LeagueDb &db, qint32 idSquadra, QList<RigaRosa> &rosa);
void CaricaRosaInfortunati(LeagueDb &db, qint32 idSquadra, QList<RigaRosa> &rosa);
void CaricaRosaVenduti(LeagueDb &db, qint32 idSquadra, QList<RigaRosa> &rosa);
// The rows of one of the stored queries Rosa, RosaInfortunati, RosaVenduti of any league
// file (another league's too), for team `idSquadra`.
void CaricaRosaDaQuery(dao::Database &lega, const QString &query, qint32 idSquadra, QList<RigaRosa> &rosa);

// True when the team holds a registration of the player that has not ended (an injured
// player counts).
bool CercaTesserato(LeagueDb &db, qint32 idSquadra, qint32 idGiocatore);
// The players of the team's youth registrations (ended ones too): element 0 is 0.
void ListaTesseratiPrimavera(LeagueDb &db, qint32 idSquadra, QList<qint32> &giocatori);
// The players the line-up window marks as on loan, with the count of their graded matches:
// the registrations whose contract code is over 100, the same list.
inline void ListaTesseratiInPrestito(LeagueDb &db, qint32 idSquadra, QList<qint32> &giocatori)
{
    ListaTesseratiPrimavera(db, idSquadra, giocatori);
}

// How the roster grids show a contract code: the years ("3"), youth "2P", a temporary
// replacement "Inf", a loan "Pres".
QString TestoContratto(qint16 annoDiContratto);
// The role letter P, D, C, A of a role code 1 to 4; "" for any other.
QString LetteraRuolo(int ruolo);

} // namespace qvr
