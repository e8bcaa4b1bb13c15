// The stored sheets of a Serie A matchday read at once: each as the one-sheet reader gives it,
// a damaged row apart with its error, and whether a sheet to store would change the stored one.
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "db/teams/MatchdaySheets.h"
#include "tests/db/teams/TeamsFixture.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// A sheet with its keys alone.
cTabellino chiave(qint32 incontro, qint32 squadra, qint32 lega = 0)
{
    return TabellinoSegnaposto(incontro, squadra, lega);
}

} // namespace

TEST(MatchdaySheets, EverySheetOfTheSeasonAsTheOneSheetReaderGivesIt)
{
    Season s;
    LeagueDb &db = s.db();
    int letti = 0;
    for (qint16 giornata = 1; giornata <= 38; ++giornata) {
        const TabelliniGiornata tabellini = CaricaTabelliniGiornata(db, giornata);
        QList<cIncontro> incontri;
        ListaIncontriGiornata(db, giornata, incontri);
        for (const cIncontro &m : incontri)
            for (const auto &[squadra, lega] : {std::pair(m.IDCasa, m.IDLegaCasa), std::pair(m.IDFuori, m.IDLegaFuori)}) {
                cTabellino atteso = chiave(m.ID, squadra, lega);
                const bool memorizzato = LeggiTabellino(db, atteso);
                const cTabellino *letto = tabellini.tabellino(m.ID, squadra, lega);
                ASSERT_EQ(letto != nullptr, memorizzato) << "matchday " << giornata << " match " << m.ID;
                if (letto) {
                    ASSERT_TRUE(*letto == atteso) << "matchday " << giornata << " match " << m.ID << " team " << squadra;
                    EXPECT_TRUE(tabellini.giaMemorizzato(atteso));
                    ++letti;
                }
                EXPECT_EQ(tabellini.errore(m.ID, squadra, lega), nullptr);
            }
    }
    EXPECT_GT(letti, 1000);
}

TEST(MatchdaySheets, OnlyTheMatchdaysSheetsADamagedRowApartAndWhatStoringWouldChange)
{
    TeamsFixture t;
    t.giornataA(1);
    t.giornataA(2);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 prima = t.incontro(1, uno, due);
    const qint32 seconda = t.incontro(2, due, uno);
    cTabellino lungo = chiave(prima, uno);
    lungo.Lista = QString(600, u'1');
    lungo.Voto = QStringLiteral("6,5%7");
    lungo.ModDifesa = 1.5;
    lungo.ModDifesaEsiste = true;
    ASSERT_TRUE(AggiungiTabellino(t.db(), lungo));
    ASSERT_TRUE(AggiungiTabellino(t.db(), chiave(prima, due)));
    ASSERT_TRUE(AggiungiTabellino(t.db(), chiave(seconda, uno)));
    // A Null where a value is required, as a damaged file holds it.
    t.db().leagueHandle().Execute(
        QStringLiteral("UPDATE Tabellino SET ParzialeSquadra=Null WHERE IDIncontro=%1 AND IDSquadra=%2;")
            .arg(prima)
            .arg(due));

    TabelliniGiornata tabellini = CaricaTabelliniGiornata(t.db(), 1);
    ASSERT_NE(tabellini.tabellino(prima, uno, 0), nullptr);
    EXPECT_EQ(tabellini.tabellino(prima, uno, 0)->Lista, lungo.Lista);
    EXPECT_EQ(tabellini.tabellino(seconda, uno, 0), nullptr);   // another matchday's
    EXPECT_EQ(tabellini.tabellino(prima, uno, 7), nullptr);   // another league's team
    EXPECT_EQ(tabellini.tabellino(prima, due, 0), nullptr);
    ASSERT_NE(tabellini.errore(prima, due, 0), nullptr);
    EXPECT_EQ(tabellini.errore(prima, due, 0)->number(), dao::jet::kConversionError);
    EXPECT_EQ(tabellini.errore(prima, uno, 0), nullptr);

    // The same sheet with blanks around its texts is the stored one; any other value is not.
    cTabellino uguale = lungo;
    uguale.Voto = QStringLiteral("  6,5%7 ");
    EXPECT_TRUE(tabellini.giaMemorizzato(uguale));
    cTabellino diverso = lungo;
    diverso.ModDifesa = 2;
    EXPECT_FALSE(tabellini.giaMemorizzato(diverso));
    diverso = lungo;
    diverso.ModDifesaEsiste = false;
    EXPECT_FALSE(tabellini.giaMemorizzato(diverso));
    EXPECT_FALSE(tabellini.giaMemorizzato(chiave(prima, due)));
    EXPECT_FALSE(tabellini.giaMemorizzato(chiave(seconda, uno)));

    // What its caller stores takes the place of what was read, the damaged row's too.
    tabellini.memorizzato(diverso);
    EXPECT_TRUE(tabellini.giaMemorizzato(diverso));
    EXPECT_FALSE(tabellini.giaMemorizzato(lungo));
    tabellini.memorizzato(chiave(prima, due));
    EXPECT_TRUE(tabellini.giaMemorizzato(chiave(prima, due)));
    EXPECT_EQ(tabellini.errore(prima, due, 0), nullptr);

    EXPECT_EQ(CaricaTabelliniGiornata(t.db(), 3).tabellino(prima, uno, 0), nullptr);
    EXPECT_EQ(t.db().ProfonditaTransazioni(), 0);
}

} // namespace qvr::test
