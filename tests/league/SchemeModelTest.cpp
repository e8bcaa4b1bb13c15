// What the scheme editor reads of a competition: titles, lines and places of the boxes.
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/CacheRecords.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/Divisions.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"
#include "league/SchemeModel.h"
#include "tests/league/SchemeFixture.h"

namespace qvr::test {

// A title is the trimmed name, the ID in brackets, then the name of the group of groups or,
// without one, a single space. The trailing space in the expected strings is therefore part of the
// format.
TEST(SchemeModel, TitlesCarryTheNameTheIDAndTheGroupOfGroups)
{
    const QList<cGruppo> gruppi{{7, QStringLiteral("Fase finale")}};
    const struct
    {
        const char *nome;
        qint32 gruppo;
        const char *titolo;
    } casi[] = {
        {"", 0, "(5) "},
        {"  Girone A ", 0, "Girone A(5) "},
        {"Girone A", 7, "Girone A(5)Fase finale"},
        {"", 7, "(5)Fase finale"},
        {"Girone A", 9, "Girone A(5) "}, // a group of groups not in the list is not named
    };
    for (const auto &c : casi) {
        cGirone g;
        g.ID = 5;
        g.Nome = QString::fromUtf8(c.nome);
        g.IDGruppo = c.gruppo;
        EXPECT_EQ(TitoloBox(g, gruppi), QString::fromUtf8(c.titolo));
    }
}

// The index counts the boxes above, each 612 high, so the third box (index 2) starts at 2 * 612 =
// 1224.
TEST(SchemeModel, UnplacedBoxesStackDownTheLeftEdge)
{
    cGirone nuovo;
    EXPECT_EQ(PosizioneInizialeBox(nuovo, 0), QPointF(10, 0));
    EXPECT_EQ(PosizioneInizialeBox(nuovo, 1), QPointF(10, 612));
    EXPECT_EQ(PosizioneInizialeBox(nuovo, 2), QPointF(10, 1224));
    // One coordinate other than 0 is enough to count as placed: PosY stays 0 here instead of
    // becoming 1224. Only (0, 0) means unplaced.
    cGirone piazzato;
    piazzato.PosX = 4000;
    EXPECT_EQ(PosizioneInizialeBox(piazzato, 2), QPointF(4000, 0));
}

// The caller passes in the name of the other league, so these lines are formatted without a
// database.
TEST(SchemeModel, PassLinesNameTheirPlacingAndStart)
{
    cPassaGirone p;
    p.Xesimo = 3;
    p.IDGirPart = 12;
    EXPECT_EQ(RigaPassaGirone(p, {}), QStringLiteral("3a Gir. 12"));
    p.IDLegaPart = 44;
    EXPECT_EQ(RigaPassaGirone(p, QStringLiteral("Amici")), QStringLiteral("3a Gir. 12 {Amici}"));
    cPassaGruppo q;
    q.Xesimo = 2;
    q.PosYesima = 1;
    q.IDGruppoPart = 7;
    EXPECT_EQ(RigaPassaGruppo(q, {}), QStringLiteral("2a migl. 1a Gr. 7"));
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need a league have a
// suite name of their own.
class SchemeModelTest : public SchemeFixture
{
};

TEST_F(SchemeModelTest, ABoxListsItsTeamsThenThePassesThatComeIntoIt)
{
    const qint32 finale = gruppo(QStringLiteral("Fase finale"));
    const qint32 a = girone(coppa, QStringLiteral("Girone A"), finale);
    const qint32 b = girone(coppa, QStringLiteral("Girone B"), finale);
    const qint32 semi = girone(coppa, QStringLiteral("Semifinale"));
    const qint32 altra = girone(campionato, QStringLiteral("Unico"));
    iscrivi(a, squadre[0], 1);
    iscrivi(a, squadre[1], 2);
    iscrivi(b, squadre[2], 1);
    // A team of another league, shown by its cached names.
    AggiungiCacheNomeLega(db, {88, QStringLiteral("Amici"), QStringLiteral("Amici-1-2006.qvr")});
    cCacheFantasquadra ospite;
    ospite.IDLega = 88;
    ospite.IDSquadra = 4;
    ospite.Nome = QStringLiteral("Ospiti");
    AggiungiCacheFantasquadra(db, ospite);
    // Team 4 is found in the cache by league and number together, 88 and 4, and its line adds the
    // league's cached name in braces.
    iscrivi(b, 4, 2, 88);
    passaGirone(a, semi, 1, 1);
    passaGirone(altra, semi, 2, 2);            // from another competition: listed all the same
    // semi is only a number in league 88 here, so this pass must not show up in the box of our own
    // group with that number.
    passaGirone(b, semi, 1, 3, 0, 88);         // towards another league: listed in no box
    passaGirone(4, semi, 1, 4, 88, 0);         // from another league
    passaGruppo(finale, semi, 2, 1, 5);

    const SchemaCompetizione s = CaricaSchema(db, coppa);
    EXPECT_EQ(s.nome, QStringLiteral("Coppa"));
    // Four groups are stored but altra belongs to Campionato, which leaves three boxes, in the
    // order the groups were added.
    ASSERT_EQ(s.voci.size(), 3);
    EXPECT_EQ(s.voci[0].titolo, QStringLiteral("Girone A(%1)Fase finale").arg(a));
    EXPECT_EQ(s.voci[0].righe, (QStringList{QStringLiteral("Aquile"), QStringLiteral("Briganti")}));
    EXPECT_EQ(s.voci[1].righe, (QStringList{QStringLiteral("Corsari"), QStringLiteral("Ospiti {Amici}")}));
    EXPECT_EQ(s.voci[2].titolo, QStringLiteral("Semifinale(%1) ").arg(semi));
    // The pass from the group of groups comes after those from single groups. The positions they
    // fill, 1, 2, 4 and 5, are not shown in the lines.
    EXPECT_EQ(s.voci[2].righe,
              (QStringList{QStringLiteral("1a Gir. %1").arg(a), QStringLiteral("2a Gir. %1").arg(altra),
                           QStringLiteral("1a Gir. 4 {Amici}"), QStringLiteral("2a migl. 1a Gr. %1").arg(finale)}));
    ASSERT_EQ(s.gruppi.size(), 1);
    // The list still holds the pass towards league 88 that no box shows: all four stored above are
    // here, so its size can differ from the number of lines.
    EXPECT_EQ(s.passaGirone.size(), 4);
}

TEST_F(SchemeModelTest, ACompetitionWithoutGroupsHasNoBoxes)
{
    const SchemaCompetizione s = CaricaSchema(db, coppa);
    EXPECT_TRUE(s.voci.isEmpty());
    EXPECT_TRUE(s.gruppi.isEmpty());
}

// Coppa is open to Nord only. The first team is in Nord and the second in Sud, so the answer
// depends on whether the second one is entered as ours.
TEST_F(SchemeModelTest, TheDivisionCheckFindsOwnTeamsOutsideTheDivisionsOnly)
{
    const qint32 g = girone(coppa);
    cDivisione nord, sud;
    nord.Nome = QStringLiteral("Nord");
    sud.Nome = QStringLiteral("Sud");
    AggiungiDivisione(db, nord);
    AggiungiDivisione(db, sud);
    for (int i = 0; i < 2; ++i) {
        cFantasquadra s;
        s.ID = squadre[i];
        // Read first, so that the update below changes the division and writes the other fields
        // back as they were.
        LeggiFantasquadra(db, s);
        s.IDDIvisione = i == 0 ? nord.ID : sud.ID;
        AggiornaFantasquadra(db, s);
    }
    iscrivi(g, squadre[0], 1);
    AggiungiDivComp(db, cDivComp{nord.ID, coppa});
    // A team of another league whose number is that of a team of Sud: its division is not ours.
    iscrivi(g, squadre[1], 2, 77);
    EXPECT_FALSE(SquadreFuoriDivisioni(db, coppa, {g}));
    // The same number as the guest above, now with lega 0: it is our own team of Sud, and this
    // entry alone turns the answer to true.
    iscrivi(g, squadre[1], 3);
    EXPECT_TRUE(SquadreFuoriDivisioni(db, coppa, {g}));
}

} // namespace qvr::test
