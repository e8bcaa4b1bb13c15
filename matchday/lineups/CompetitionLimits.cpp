/*
 * Reads a competition's whole-number rules by index and gathers the four bench rules into one
 * array, with -1 standing for no limit.
 */
#include "matchday/lineups/CompetitionLimits.h"

#include "db/settings/CompetitionRuleByIndex.h"

#include <QString>

namespace qvr {

int RegolaCompetizione(LeagueDb &db, qint32 idCompetizione, int indice)
{
    const ValoreVariant v = GetParametroCompetizione(db, QString::number(idCompetizione), indice);
    return v.isNull() ? -1 : v.toInt();
}

std::array<int, 5> LimitiPanchina(LeagueDb &db, qint32 idCompetizione)
{
    std::array<int, 5> l{};
    bool senzaLimite = false;
    int somma = 0;
    for (int r = 1; r <= 4; ++r) {
        // The four per-role settings are reached by offset from role 1's, so their indices must
        // stay consecutive and in role order.
        l[std::size_t(r)] = RegolaCompetizione(db, idCompetizione, ParametroCompetizione::GiocInPanchinaP + r - 1);
        senzaLimite = senzaLimite || l[std::size_t(r)] == -1;
        somma += l[std::size_t(r)];
    }
    // An unlimited role adds its -1 to the sum, so the sum counts only when all four are set: 1,
    // 3, 3 and 2 give 9.
    l[0] = senzaLimite ? RegolaCompetizione(db, idCompetizione, ParametroCompetizione::GiocInPanchinaTotale) : somma;
    return l;
}

} // namespace qvr
