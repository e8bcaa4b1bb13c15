// A Serie A team's short player list, read straight from its statement, and the same list of
// every team read at once, against the stored query's rows on a whole archive season: the
// same players, roles and names in the same order, players of equal role and name included.
#include "db/archive/PlayerLists.h"
#include "db/records/SerieARecords.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonArchive.h"

#include <gtest/gtest.h>

namespace qvr::test {

TEST(TeamPlayerListsSeason, TheShortListGivesTheStoredQuerysRowsInItsOrder)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    const SeasonArchive stagione = SeasonArchive::riempi(db, {38, 30, 2006});
    // Ties on the order's two columns: the rows of equal role and name come as the stored
    // query gives them, texts compared as the engine compares them.
    const QList<qint32> primi = stagione.giocatori.mid(0, 6);
    const QString uguali = QStringLiteral("UPDATE GiocatoreA SET Ruolo=2, Nome='%1' WHERE ID IN (%2, %3, %4);");
    db.archiveHandle().Execute(uguali.arg(QStringLiteral("Rossi")).arg(primi[4]).arg(primi[0]).arg(primi[2]));
    db.archiveHandle().Execute(uguali.arg(QStringLiteral("rossi")).arg(primi[1]).arg(primi[5]).arg(primi[3]));

    int righe = 0;
    for (qint16 giornata : {1, 20, 38, 39}) {
        // Every team's list at once, as each team's own.
        QHash<qint32, QList<GiocatoreRuolo>> tutte;
        ASSERT_TRUE(ListaGiocatoriSquadreDiABreve(db, tutte, giornata));
        for (qint32 squadra : stagione.squadre) {
            SCOPED_TRACE(testing::Message() << "team " << squadra << ", matchday " << giornata);
            QList<cGiocatoreA> completi;
            ASSERT_TRUE(ListaGiocatoriSquadraCompleta(db, completi, squadra, giornata));
            QList<GiocatoreRuolo> brevi;
            ASSERT_TRUE(ListaGiocatoriSquadraDiABreve(db, brevi, squadra, giornata));
            ASSERT_EQ(brevi.size(), completi.size());
            for (qsizetype i = 1; i < brevi.size(); ++i) {
                EXPECT_EQ(brevi[i].ID, completi[i].ID) << i;
                EXPECT_EQ(brevi[i].Ruolo, completi[i].Ruolo) << i;
                EXPECT_EQ(brevi[i].Nome, completi[i].Nome) << i;
            }
            const QList<GiocatoreRuolo> insieme = tutte.value(squadra);
            ASSERT_EQ(insieme.size(), brevi.size() - 1);
            for (qsizetype i = 0; i < insieme.size(); ++i) {
                EXPECT_EQ(insieme[i].ID, brevi[i + 1].ID) << i;
                EXPECT_EQ(insieme[i].Ruolo, brevi[i + 1].Ruolo) << i;
                EXPECT_EQ(insieme[i].Nome, brevi[i + 1].Nome) << i;
            }
            righe += int(brevi.size()) - 1;
        }
    }
    EXPECT_GE(righe, 3 * 20 * 25) << "the lists were compared on played matchdays";
}

} // namespace qvr::test
