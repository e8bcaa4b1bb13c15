// Fixture generation runs over a season on the league file: the quick "has the group ended"
// answer they ask for, against the stored queries' answer, through a cup that fills its
// knock-out groups by passes; the roll of honour of an ended competition.
#include "db/core/LeagueDb.h"
#include "db/fixtures/GroupEnded.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/MatchdayState.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/ClassificheLega.h"
#include "engine/standings/FonteClassificaLega.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/SeasonCompetitions.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

class SeasonRunTest : public ::testing::Test
{
protected:
    SeasonRunTest()
        : db(f.openLeague(LegaStagione()))
    {
        impostaGiornateArchivio(db, 38);
        stagione = CreaCompetizioniStagione(db, SquadreLega(db), calendario);
    }

    void sql(const QString &testo) { db.leagueHandle().Execute(testo, dao::dbFailOnError); }

    void genera()
    {
        db.IniziaTransazione();
        GeneraIncontri(db);
        db.ConfermaTransazione();
    }

    // Plays the group's matches, the home side winning by the gap of their IDs.
    void gioca(qint32 girone)
    {
        sql(QStringLiteral("UPDATE Incontro SET Giocato=True, GolCasa=Abs(IDCasa-IDFuori) MOD 4, GolFuori=0, "
                           "TotCasa=70, TotFuori=66 WHERE IDGirone=%1;")
                .arg(girone));
    }

    // Both answers for every group of the league; the groups that have ended. After a
    // generation, whose matches only have been played since, also the answer that takes each
    // pairing's match as made.
    QList<qint32> terminati(const char *stato, bool dopoGenerazione = false)
    {
        QList<qint32> out;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT ID FROM Girone ORDER BY ID"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint32 g = rs[0].Value().toInt();
            const bool atteso = GironeTerminato(db, g);
            EXPECT_EQ(GironeTerminatoRapido(db, g), atteso) << stato << ", group " << g;
            if (dopoGenerazione) {
                EXPECT_EQ(GironeTerminatoRapido(db, g, true), atteso) << stato << ", group " << g;
            }
            if (atteso)
                out.append(g);
        }
        rs.Close();
        return out;
    }

    void albo(const char *stato);

    LeagueFactory f;
    LeagueDb &db;
    CalendarioStandard calendario{QCoreApplication::applicationDirPath()};
    CompetizioniStagione stagione;
};

TEST_F(SeasonRunTest, SameAnswerAsTheStoredQueriesThroughACupWithPasses)
{
    EXPECT_TRUE(terminati("no match yet").isEmpty());
    genera();
    EXPECT_TRUE(terminati("nothing played", true).isEmpty());

    for (qint32 g : stagione.gironiCoppa)
        gioca(g);
    EXPECT_EQ(terminati("cup groups played", true), stagione.gironiCoppa);
    genera(); // the group winners pass into the semi-finals
    ASSERT_GT(ContaIncontriGirone(db, stagione.semifinali), 0);
    gioca(stagione.semifinali);
    genera();
    ASSERT_GT(ContaIncontriGirone(db, stagione.finale), 0);
    gioca(stagione.finale);
    gioca(stagione.gironeCampionato);
    const QList<qint32> finita = terminati("cup and championship played", true);
    EXPECT_TRUE(finita.contains(stagione.finale));
    EXPECT_TRUE(finita.contains(stagione.gironeCampionato));
    EXPECT_FALSE(finita.contains(stagione.gironeGranPremio));

    // Parked during a run, the matches still count.
    sql(QStringLiteral("UPDATE Incontro SET GiornataDiA=-GiornataDiA;"));
    EXPECT_EQ(terminati("every match parked"), finita);
    sql(QStringLiteral("UPDATE Incontro SET GiornataDiA=-GiornataDiA;"));
}

TEST_F(SeasonRunTest, AsManyPlayedMatchesAsPairingsIsNotEnoughWhenOneLacksItsMatch)
{
    genera();
    const qint32 g = stagione.gironiCoppa[0];
    gioca(g);
    // A bye is the only pairing of its kind on its matchday: moved to another Serie A
    // matchday it leaves its pairing without a match, while the played matches stay as many
    // as the pairings.
    sql(QStringLiteral("UPDATE Incontro SET GiornataDiA=GiornataDiA+20 WHERE ID=(SELECT Max(ID) FROM Incontro "
                       "WHERE IDGirone=%1 AND IDTipo=%2);")
            .arg(g)
            .arg(tipoIncontro::Riposo));
    EXPECT_FALSE(terminati("a played match moved off its pairing").contains(g));
    EXPECT_FALSE(GironeTerminatoRapido(db, g));
}

// The roll of honour of the championship: each position's team and points, as its standings give them.
void SeasonRunTest::albo(const char *stato)
{
    FonteClassificaLega fonte(db);
    Classifiche classifiche(fonte);
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT AlboPosizione.Posizione, AlboFantasquadra.IDAttuale, AlboPosizione.Punti FROM "
                       "(AlboPosizione INNER JOIN AlboCompetizione ON AlboPosizione.IDCompetizione = AlboCompetizione.ID) "
                       "INNER JOIN AlboFantasquadra ON AlboPosizione.IDFantasquadra = AlboFantasquadra.ID WHERE "
                       "AlboCompetizione.IDAttuale = %1 ORDER BY AlboPosizione.Posizione")
            .arg(stagione.campionato));
    qint16 attesa = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++attesa) {
        qint16 punti = 0;
        const SquadraLega squadra =
            classifiche.SquadraInPosizione(stagione.campionato, stagione.gironeCampionato, attesa, &punti);
        EXPECT_EQ(rs[0].Value().toInt(), attesa) << stato;
        EXPECT_EQ(rs[1].Value().toInt(), squadra.ID) << stato << ", position " << attesa;
        EXPECT_EQ(rs[2].Value().toDouble(), punti) << stato << ", position " << attesa;
    }
    rs.Close();
    EXPECT_EQ(attesa, 21) << stato;
    rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Count(*) FROM AlboFantasquadra"));
    EXPECT_EQ(rs[0].Value().toInt(), 20) << stato;
    rs.Close();
}

TEST_F(SeasonRunTest, AnEndedChampionshipEntersTheRollOfHonourOnceWithItsStandings)
{
    genera();
    gioca(stagione.gironeCampionato);
    genera();
    albo("first entry");
    genera();
    albo("placings replaced by a later run");
}

// A later run finds the roll's rows equal to the placings and leaves them; any change that
// makes them differ (a team's president, a stray row of the year, a placing's points, a result
// that turns the standings round) has the placings written again, whole.
TEST_F(SeasonRunTest, ALaterRunWritesThePlacingsAgainWhenTheRollDiffersFromThem)
{
    genera();
    gioca(stagione.gironeCampionato);
    genera();
    const struct
    {
        const char *stato;
        QString sql;
    } casi[] = {
        {"nothing changed", QString()},
        {"a president renamed",
         QStringLiteral("UPDATE Fantasquadra SET Presidente = ' Nuovo Presidente ' WHERE ID = (SELECT Min(ID) FROM "
                        "Fantasquadra);")},
        {"a stray placing of another season",
         QStringLiteral("INSERT INTO AlboPosizione (IDCompetizione, IDFantasquadra, Anno, Stagione, Posizione) SELECT "
                        "IDCompetizione, IDFantasquadra, Anno, Stagione + 1, 1 FROM AlboPosizione WHERE Posizione = 1;")},
        {"a placing's points changed", QStringLiteral("UPDATE AlboPosizione SET Punti = Punti + 1 WHERE Posizione = 2;")},
        {"a result turned round",
         QStringLiteral("UPDATE Incontro SET GolCasa = 0, GolFuori = 7 WHERE IDGirone = %1 AND IDFuori = (SELECT "
                        "Max(IDFuori) FROM Incontro WHERE IDGirone = %1);")
             .arg(stagione.gironeCampionato)},
    };
    for (const auto &c : casi) {
        if (!c.sql.isEmpty())
            sql(c.sql);
        genera();
        albo(c.stato);
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT AlboPosizione.Presidente, Fantasquadra.Presidente FROM (AlboPosizione INNER JOIN "
                           "AlboFantasquadra ON AlboPosizione.IDFantasquadra = AlboFantasquadra.ID) INNER JOIN "
                           "Fantasquadra ON AlboFantasquadra.IDAttuale = Fantasquadra.ID"));
        int righe = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++righe)
            EXPECT_EQ(rs[0].Value().toString(), rs[1].Value().toString().trimmed()) << c.stato;
        rs.Close();
        EXPECT_EQ(righe, 20) << c.stato;
    }
}

} // namespace
} // namespace qvr::test
