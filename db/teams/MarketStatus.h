#pragma once
// The market phase of the league's teams (flag CMTerminato): do the rosters match the sizes
// per role, has every team closed its transfer-market phase, and the flags set or cleared
// for many teams at once. The gate of line-up entry and of the computation of results.
//
// No error handler: an engine error reaches the caller, flags already written stay inside
// the caller's transaction.
#include <QList>
#include <QString>

#include <array>

namespace qvr {

class LeagueDb;
struct RigaRosa;

// Verdict of one roster against the sizes P, D, C, A: 0 every role exact, 3 some role over
// (whatever the others), else 2 (some role under). Rows of a role outside 1 to 4 count for
// none.
qint16 VerdettoRosa(const QList<RigaRosa> &rosa, const std::array<qint16, 4> &dimensioni);

// 1 with free rosters (nothing counted); otherwise 3 when some team has too many players in a
// role, else 2 when some team has too few, else 0.
qint16 VerificaRoseComplete(LeagueDb &db);
// True when every team has closed its transfer-market phase (also with no team at all).
bool VerificaMercatoTerminato(LeagueDb &db);
// Without free rosters: sets the flag on each team whose roster matches; clears none.
void AggiornaCMTerminato(LeagueDb &db);
void ChiudiCalciomercato(LeagueDb &db);
void RiapriCalciomercato(LeagueDb &db);

// The questions and warnings of the gate, as the windows show them.
QString DomandaRoseIncomplete();      // VerificaRoseComplete 2
QString DomandaGiocatoriInEccesso();  // VerificaRoseComplete 3
QString DomandaChiudiRoseLibere(const QString &titoloProgramma);
QString DomandaRientraCalciomercato();
QString AvvisoMercatoLiberoNonTerminato();
QString AvvisoFormazioniBloccate();
QString AvvisoRisultatiBloccati();

// The gate itself: true when every team has closed its market; otherwise shows the warning
// (exclamation icon) and gives false.
bool ConsentiInserimentoFormazioni(LeagueDb &db);
bool ConsentiCalcoloRisultati(LeagueDb &db);

} // namespace qvr
