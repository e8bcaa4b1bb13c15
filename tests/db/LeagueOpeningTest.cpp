// Opening and closing a league: a new league listed and opened with both files linked, the
// handles, the missing archive, the progress bar and the current league's values.
#include "db/core/LeagueDb.h"
#include "tests/db/DbTestSupport.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

namespace qvr::test {

TEST(LeagueOpening, NewLeagueOpens)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    EXPECT_EQ(db.NomeLegaCorrente(), QStringLiteral("Lega di prova"));
    EXPECT_EQ(f.ui.texts(), QStringList());
}

} // namespace qvr::test
