#pragma once
// The competition rules the test leagues are made with (TestLeague::competizioni).
#include "db/records/cCompetizione.h"

#include <QString>

namespace qvr::test {

// Plain head-to-head rules: grade source 1, 3 points a win, the built-in event points, goals
// from 66 every 6 points and in extra time from 18 every 3, the usual formations allowed.
cCompetizione competizioneDiProva(const QString &nome);

} // namespace qvr::test
