// The starts and substitutions a team's statistics count, tallied over the reading of the
// team's line-ups, give what the counting statement of their own gives: for every team of the
// season, with rows each figure treats apart (other leagues' rows, players left out, a bench
// row without a position).
#include "db/core/LeagueDb.h"
#include "db/statistics/TeamLineupCounts.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

TEST(TeamLineupTally, EveryTeamCountsAsTheCountingStatementCounts)
{
    Season s;
    LeagueDb &db = s.db();
    const auto [incontro, casa, fuori] = s.incontriGiornata(1).first();
    const auto esegui = [&db](const QString &sql) { db.leagueHandle().Execute(sql); };
    const QString lato = QStringLiteral("IDSquadra=%1 AND IDIncontro=%2 AND IDLega=0").arg(casa).arg(incontro);
    esegui(QStringLiteral("UPDATE Formazione SET Entrato=True WHERE %1 AND Pos IN (1, 2);").arg(lato));
    esegui(QStringLiteral("UPDATE Formazione SET Pos=Null, Entrato=True WHERE %1 AND Pos=3;").arg(lato));
    esegui(QStringLiteral("UPDATE Formazione SET Entrato=True WHERE %1 AND Pos=-1;").arg(lato));
    // Rows of other leagues' teams with the same identifier: a start never counts, a
    // substitution does.
    for (const auto &[giocatore, pos, entrato, lega] :
         {std::tuple{1, 0, 0, 7}, std::tuple{2, 3, -1, 7}, std::tuple{3, 4, -1, -2}, std::tuple{4, 5, 0, 7}})
        esegui(QStringLiteral("INSERT INTO Formazione (IDGioc, IDIncontro, IDSquadra, Pos, Entrato, IDLega) VALUES "
                              "(%1, %2, %3, %4, %5, %6);")
                   .arg(giocatore)
                   .arg(incontro)
                   .arg(casa)
                   .arg(pos)
                   .arg(entrato)
                   .arg(lega));

    for (const qint32 squadra : s.squadre.squadre) {
        const TitolariEdEntrati atteso = ContaTitolariEdEntrati(db, squadra);
        ConteggioTitolariEdEntrati conteggio;
        const FormazioniConPunteggio formazioni = CaricaFormazioniSquadraConPunteggio(db, squadra, &conteggio);
        EXPECT_FALSE(formazioni.lati().isEmpty());
        const TitolariEdEntrati contati = conteggio.conteggi(db, squadra);
        EXPECT_EQ(contati.titolari, atteso.titolari) << "team " << squadra;
        EXPECT_EQ(contati.entrati, atteso.entrati) << "team " << squadra;
        if (squadra == casa) {
            EXPECT_EQ(atteso.entrati, 4);
        }
        EXPECT_FALSE(atteso.titolari.isEmpty());
    }
}

} // namespace qvr::test
