#pragma once
// The band tables of a competition as the rules window edits them: the rule every modifier
// table must follow, the goal counts and thresholds the window offers, and the writes of one
// band, each in a transaction level of its own nested in the window's.
#include "db/records/cFascia.h"
#include "db/settings/Bands.h"

#include <QList>
#include <QString>

#include <utility>

namespace qvr {

class LeagueDb;

// A band limit in thousandths: limits are stored as typed and compared only in the
// three-decimal form the grids show, so 4.999 + 0.001 is exactly 5.000.
qint64 Millesimi(double valore);

// The rule of a modifier table, rows as (Da, A) in the order given: each row's Da below its
// A, and each next row's Da exactly 0.001 above the row's A. An empty table passes.
bool FasceContigue(const QList<std::pair<double, double>> &righe);

// The smallest whole number of goals from 0 that no row shows.
int PrimoGolLibero(const QList<int> &gol);

// A stored value shown as a whole number: the nearest, halves to the even neighbour
// (2.5 shows 2, 3.5 shows 4).
int ValoreIntero(double valore);

// The four default goal-band sets.
enum class InsiemeFasce { GolNuove, GolVecchie, SuppleNuove, SuppleVecchie };
// The threshold of row `riga` (from 1) of a set.
double SogliaInsieme(InsiemeFasce insieme, int riga);
// How many rows of a grid of `righe` rows a set rewrites (the new goal set stops at 21).
int RigheInsieme(InsiemeFasce insieme, int righe);

// The start from which a last goal band is an open end rather than a closing band: no total
// comes that far (a goal cell takes starts up to 999.999), so the band before it runs on
// without end.
inline constexpr double kInizioFasciaGolAperta = 999;

// True when a goal table, bands by ascending start, ends with a band that closes it although
// it is worth goals: from its start up a total gives no goals at all. An empty table, a last
// band worth no goals and an open end (kInizioFasciaGolAperta) close nothing unexpected.
bool UltimaFasciaGolChiude(const QList<cFascia> &fasce);

// The warning OK shows when a goal table the user changed in the window closes that way.
QString AvvisoUltimaFasciaGol(bool supplementari, double sogliaUltima);

// Adds a band (Min and Max 0, the value given) to the competition's table with its link row.
// False when a write failed (the error report was shown; nothing of it stays).
bool AggiungiFasciaCompetizione(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, double valore);
// Deletes the band and its link row in that table.
bool RimuoviFasciaCompetizione(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, qint32 idFascia);
// Rewrites a stored band's Min, Max and Valore; a band no longer stored is left alone.
bool AggiornaFasciaCompetizione(LeagueDb &db, const cFascia &fascia);

// Copies every rule, band and allowed formation of another competition of the open league
// onto the target, which keeps its identifier, its name and its default-competition mark.
// Runs in a level of its own; false when a write failed (nothing of it stays).
bool CopiaDaCompetizione(LeagueDb &db, qint32 idOrigine, qint32 idDestinazione);

} // namespace qvr
