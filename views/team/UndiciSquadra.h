#pragma once
// The two elevens of the team window's line-up tab, as the Top & Flop elevens' value (so
// their rows come from RigheUndici and RigheRiserve): the best eleven of the team's own
// roster by the Top 11 options, and the typical eleven of its stored line-ups.
#include "views/topflop/UndiciTopFlop.h"

#include <QList>

#include <functional>

namespace qvr {

class LeagueDb;
struct OpzioniTop11;

// The formation of the Top 11 option: the entry `indice` of `moduli` ("4 - 3 - 3"), zeros
// (an index outside the list) read as 1, 4, 3, 3.
ConteggiRuoli ModuloDaOpzione(const QStringList &moduli, int indice);

// The best eleven among the team's roster, ranked by the options (rostered players only,
// whatever the options say of free ones); team 0 gives empty slots only.
UndiciTopFlop CalcolaUndiciMigliore(LeagueDb &db, qint32 idSquadra, const OpzioniTop11 &opzioni);

// The typical eleven over the team's matches `incontri` (match IDs), valued by FMT. The
// reserves use `riserve` with zeros read as 1, 4, 4, 4. A place the roster cannot fill is
// an ID -1 record; a player without statistics keeps his ID with empty texts and value 0.
// An empty roster gives the default formation with every place empty. `avanzamento`, when
// set, hears the number of matches weighed so far.
UndiciTopFlop CalcolaUndiciTipico(LeagueDb &db, qint32 idSquadra, const QList<qint32> &incontri,
                                  ConteggiRuoli riserve, const std::function<void(int)> &avanzamento = {});

// The reserves' rows of the best eleven: every place of the counts `riserve` (zeros read as
// 1, 4, 4, 4), an empty place (ID -1) where a role ran out of players.
QList<RigaUndici> RigheRiserveMigliore(const UndiciTopFlop &undici, ConteggiRuoli riserve, qint16 ordine);

} // namespace qvr
