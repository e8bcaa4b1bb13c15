// The rostered marks of the player archive on the season.
#include "db/core/LeagueDb.h"
#include "db/statistics/StatisticsMarks.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

QSet<qint32> marcati(LeagueDb &db)
{
    QSet<qint32> id;
    dao::Recordset rs = db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM GiocatoreA WHERE MarkTesserato = True;"), dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        id.insert(rs[0].Value().toInt());
    rs.Close();
    return id;
}

} // namespace

// The marking picks the rows of the stored query "MarcaTesserati" by a faster statement: the
// same players, sold ones and those missing from the last matchday left out.
TEST(StatisticsMarks, MarkingMarksWhatTheStoredQueryMarks)
{
    Season stagione;
    LeagueDb &db = stagione.db();
    const qint32 venduto = stagione.squadre.rose.at(0).at(0);
    const qint32 assente = stagione.squadre.rose.at(1).at(0);
    db.leagueHandle().Execute(QStringLiteral("UPDATE Tesserato SET Venduto=True WHERE IDGiocatore=%1;").arg(venduto));
    db.archiveHandle().Execute(
        QStringLiteral("DELETE FROM GiocaIn WHERE IDGiocatore=%1 AND Giornata=(SELECT Max(Giornata) FROM GiornataDiA);")
            .arg(assente));

    ResettaTesseratiStatistiche(db);
    db.leagueHandle().QueryDefs()[QStringLiteral("MarcaTesserati")].Execute();
    const QSet<qint32> attesi = marcati(db);
    ResettaTesseratiStatistiche(db);
    EXPECT_TRUE(marcati(db).isEmpty());
    MarcaTesseratiStatistiche(db);

    EXPECT_EQ(marcati(db), attesi);
    EXPECT_EQ(attesi.size(), Season::kSquadre * SeasonTeams::kGiocatoriPerRosa - 2);
    EXPECT_FALSE(attesi.contains(venduto));
    EXPECT_FALSE(attesi.contains(assente));
}

} // namespace qvr::test
