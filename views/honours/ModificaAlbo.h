#pragma once
// Editing the roll of honour by hand: the texts of its three lists, the checks of its two
// dialogs, the writing of a placing under a possibly new key, the copies of the open
// league's competitions and teams, and the association warnings.
#include "db/records/cAlbo.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr {

class LeagueDb;
struct cFantasquadra;

// "Campionato [2004] {Attuale}"; an empty name reads "Senza Nome".
QString TestoVoceCompetizioneAlbo(const cAlboCompetizione &c);
// "Alfa [2004] {Attuale}"; an unnamed team shows its ID: "Senza Nome [7] [2004]".
QString TestoVoceFantasquadraAlbo(const cAlboFantasquadra &s);
// "Alfa:Campionato [3:2006] -> 1".
QString TestoVocePiazzamentoAlbo(const QString &squadra, const QString &competizione, const cAlboPosizione &p);

// The name dialog: the trimmed name must not be empty; a year that is not a 16-bit number
// is refused (an empty one stands for 0). nullopt when accepted, else the warning.
std::optional<QString> ControllaNomeAlbo(const QString &nome, const QString &anno);

// The placing dialog's fields as typed; an empty year or placing becomes "0" as it is
// checked. Accepted: nullopt and the numbers read; otherwise the first warning.
struct CampiPiazzamento
{
    QString anno;
    QString stagione;
    QString piazzamento;
};
std::optional<QString> ControllaPiazzamento(CampiPiazzamento &campi);

// Writes `nuovo`, first removing the placing under `vecchio`'s key (when given) and any
// placing already under the new key. False when a write failed (the failure is reported
// and the innermost level undone).
bool ScriviPiazzamento(LeagueDb &db, const std::optional<cAlboPosizione> &vecchio, const cAlboPosizione &nuovo);

// The open league's fantasy teams in team-number order, without the team lists' empty
// element 0 (a roll entry made from it would be an unnamed team linked to nothing).
QList<cFantasquadra> FantasquadreDellaLega(LeagueDb &db);

// One linked roll entry per competition (team) of the open league, first year `anno`.
void CopiaCompetizioniDallaLega(LeagueDb &db, qint16 anno);
void CopiaFantasquadreDallaLega(LeagueDb &db, qint16 anno);

// The year a new roll entry gets: the league's archive year.
qint16 AnnoPredefinitoAlbo(LeagueDb &db);

// True when some competition (team) of the open league has no roll entry linked to it.
bool CompetizioniNonAssociate(LeagueDb &db);
bool FantasquadreNonAssociate(LeagueDb &db);
// The warning of the window's opening. `storicheEsistenti`: the roll has entries of that kind,
// so its "Associa" button works; without any it is greyed, and the warning sends to "Copia".
QString AvvisoCompetizioniNonAssociate(bool storicheEsistenti);
QString AvvisoFantasquadreNonAssociate(bool storicheEsistenti);

} // namespace qvr
