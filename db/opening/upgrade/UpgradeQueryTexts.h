#pragma once
// Stored-query texts that more than one upgrade step writes.
#include <QString>

namespace qvr::aggiornamento {

// The current line-up of a team in a match of any league, as the league steps to version 6
// store it: a new file's query with its join and filter conditions in another order.
QString testoGetFormazioneAttualePerLega();

} // namespace qvr::aggiornamento
