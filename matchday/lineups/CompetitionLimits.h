#pragma once
// The competition rules the line-up window and the best-eleven suggestion read by their
// index: the non-EU limit, the reserves allowed per role and in all, every player a taker.
#include <QtGlobal>

#include <array>

namespace qvr {

class LeagueDb;

// The rule's whole number; -1 (no limit) when the competition leaves it empty.
int RegolaCompetizione(LeagueDb &db, qint32 idCompetizione, int indice);

// The reserves allowed: element r for role r (1-4, -1 none of its own), element 0 in all
// (the sum of the four, or the bench total when some role has no limit; -1 none).
std::array<int, 5> LimitiPanchina(LeagueDb &db, qint32 idCompetizione);

} // namespace qvr
