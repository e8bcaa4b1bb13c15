#pragma once
// The rules a user's choice of substitutions must keep before the match is computed again with
// it: the goalkeeper row (when first) ticked, exactly the number of substitutions the
// competition allows (one fewer when the goalkeeper's official reserve came in), and within a
// role only a leading run of candidates.
#include "engine/match/MatchTypes.h"

#include <QString>

#include <optional>

namespace qvr {

// The message listing every rule the ticks break, or nothing when they keep them all.
// `richieste`: the substitutions to choose.
std::optional<QString> VerificaSceltaSostituzioni(const ProposteLato &righe, int richieste);

} // namespace qvr
