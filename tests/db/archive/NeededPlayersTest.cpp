// The players of a Serie A team whose grades some match of the open league uses: on the
// season fixture, those fielded in a line-up of that Serie A matchday, each once.
#include "db/archive/GradeLists.h"
#include "db/records/SerieARecords.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/Season.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qvr::test {

// Compares, for each Serie A team of the season fixture, the needed players listed for matchday 1
// with the IDs that SQL finds in the line-ups. The list is blank at index 0, so the loop starts at
// 1. A set alone would hide a player listed twice, hence the extra check of its size against the
// list's.
TEST(NeededPlayers, OnlyThoseFieldedOnTheMatchdayEachOnce)
{
    Season stagione;
    LeagueDb &db = stagione.db();
    int necessariInTutto = 0;
    for (const qint32 squadra : std::as_const(stagione.archivio.squadre)) {
        QList<cGiocatoreA> tutti, necessari;
        QList<cPunteggio> punteggiTutti, punteggiNecessari;
        ASSERT_TRUE(ListaGiocatoriConPunteggi(db, tutti, punteggiTutti, squadra, 1));
        ASSERT_TRUE(ListaGiocatoriNecessariConPunteggi(db, necessari, punteggiNecessari, squadra, 1));
        EXPECT_EQ(tutti.size(), 31);
        ASSERT_EQ(necessari.size(), punteggiNecessari.size());

        // Entries with Pos -1 do not count as fielded. GiocaIn ties each player to this team on
        // the same matchday.
        const QStringList schierati = column(
            db.leagueHandle(), QStringLiteral("SELECT DISTINCT Formazione.IDGioc FROM (Formazione INNER JOIN Incontro ON "
                                              "Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON "
                                              "GiocaIn.IDGiocatore = Formazione.IDGioc WHERE Formazione.Pos<>-1 AND "
                                              "Incontro.GiornataDiA=1 AND GiocaIn.Giornata=1 AND GiocaIn.IDSquadra=")
                                   + QString::number(squadra) + QStringLiteral(";"));
        QSet<QString> attesi(schierati.cbegin(), schierati.cend());
        QSet<QString> trovati;
        for (qsizetype i = 1; i < necessari.size(); ++i)
            trovati.insert(QString::number(necessari[i].ID));
        EXPECT_EQ(trovati, attesi);
        EXPECT_EQ(trovati.size(), necessari.size() - 1); // nobody twice
        necessariInTutto += int(trovati.size());
    }
    // Without this total the test would also pass if both sides were empty for every team.
    EXPECT_GT(necessariInTutto, 0);
}

} // namespace qvr::test
