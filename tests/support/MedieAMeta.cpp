/*
 * Overwrites the opponents' scores in one team's played championship matches and returns the means
 * of what it wrote. The sums add the same constants in the order ListaIncontriGirone gives,
 * because adding decimals in another order can end on a different last bit.
 */
#include "tests/support/MedieAMeta.h"

#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

MedieAMeta ConMedieAMeta(Season &stagione)
{
    LeagueDb &db = stagione.db();
    MedieAMeta esito;
    esito.squadra = std::get<1>(stagione.incontriGiornata(1).first());
    QList<cIncontro> incontri;
    ListaIncontriGirone(db, stagione.competizioni.gironeCampionato, incontri);
    double sommaParziali = 0, sommaTotali = 0;
    int contati = 0;
    for (cIncontro m : incontri) {
        const bool inCasa = m.IDCasa == esito.squadra && m.IDLegaCasa == 0;
        if (!m.Giocato || (!inCasa && !(m.IDFuori == esito.squadra && m.IDLegaFuori == 0)))
            continue;
        // Only counted matches move the alternation on. An even count is needed to land on the
        // half: two matches give 135.955 / 2 = 67.9775.
        const bool pari = contati % 2 == 0;
        (inCasa ? m.ParzFuori : m.ParzCasa) = pari ? 66.061 : 69.894;
        (inCasa ? m.TotFuori : m.TotCasa) = pari ? 70.401 : 62.484;
        EXPECT_TRUE(AggiornaIncontro(db, m)) << m.ID;
        sommaParziali += pari ? 66.061 : 69.894;
        sommaTotali += pari ? 70.401 : 62.484;
        ++contati;
    }
    EXPECT_GT(contati, 0);
    esito.mediaParziali = contati ? sommaParziali / contati : 0;
    esito.mediaTotali = contati ? sommaTotali / contati : 0;
    return esito;
}

} // namespace qvr::test
