// The team window's best and typical elevens on the season.
#include "db/archive/ArchiveProgress.h"
#include "db/archive/StatisticsTables.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cModulo.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/Formations.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "tests/support/Season.h"
#include "views/team/UndiciSquadra.h"
#include "views/topflop/OpzioniTop11.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Builds the season's database and fills its top and flop statistics before the test body runs,
// since the expected values are read back from those stored records. googletest makes a new object
// for each test, so a change to the season in one test does not reach the next.
class UndiciSquadra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BarraAvanzamento barra;
        const ContestoVoti contesto = ContestoDaLega(db(), stagione.f.competizioni, false);
        // A failed assertion in SetUp keeps the test body from running, so no test goes on with
        // statistics that were not computed.
        ASSERT_TRUE(CalcolaTopFlop(db(), contesto, barra, false, 0, 0).has_value());
    }
    LeagueDb &db() { return stagione.db(); }
    qint32 squadra(int n) const { return stagione.squadre.squadre.at(n); }
    QList<qint32> incontri(qint32 idSquadra)
    {
        QList<IncontroSquadra> lista;
        ListaIncontriFantasquadra(db(), lista, idSquadra);
        QList<qint32> ids;
        // Entries with ID 0 are not matches and would otherwise be passed on as match IDs.
        for (const IncontroSquadra &i : lista)
            if (i.ID != 0)
                ids.append(i.ID);
        return ids;
    }
    cStatisticheTopFlop statistiche(qint32 id)
    {
        cStatisticheTopFlop s;
        s.ID = id;
        // EXPECT and not ASSERT: the fatal form returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(LeggiStatisticheTopFlop(db(), s)) << id;
        return s;
    }

    Season stagione;
};

} // namespace

TEST(ModuloDaOpzioneTest, IndexIntoTheFormationTexts)
{
    const QStringList sedici{"3 - 2 - 5", "3 - 3 - 4", "3 - 4 - 3", "3 - 5 - 2", "3 - 6 - 1", "4 - 1 - 5",
                             "4 - 2 - 4", "4 - 3 - 3", "4 - 4 - 2", "4 - 5 - 1", "5 - 2 - 3", "5 - 3 - 2",
                             "5 - 4 - 1", "6 - 1 - 3", "6 - 2 - 2", "6 - 3 - 1"};
    // Index 7 is the eighth text, 4 - 3 - 3, and the goalkeeper is added in front. An index past
    // the end, such as 16, and an empty list fall back on the same formation, so index 0 is the
    // case showing that the list is really read.
    EXPECT_EQ(ModuloDaOpzione(sedici, 7), (ConteggiRuoli{1, 4, 3, 3}));
    EXPECT_EQ(ModuloDaOpzione(sedici, 0), (ConteggiRuoli{1, 3, 2, 5}));
    EXPECT_EQ(ModuloDaOpzione(sedici, 16), (ConteggiRuoli{1, 4, 3, 3}));
    EXPECT_EQ(ModuloDaOpzione({}, 7), (ConteggiRuoli{1, 4, 3, 3}));
}

TEST_F(UndiciSquadra, BestElevenRanksTheTeamsOwnRoster)
{
    OpzioniTop11 opzioni;
    // With Migliore off no search is made and Modulo, an index into the list of formations, is
    // taken as it is.
    opzioni.Migliore = false;
    opzioni.Modulo = 8; // 4 - 4 - 2
    const qint32 id = squadra(0);
    const UndiciTopFlop u = CalcolaUndiciMigliore(db(), id, opzioni);
    EXPECT_EQ(u.modulo, (ConteggiRuoli{1, 4, 4, 2}));
    const QList<RigaUndici> righe = RigheUndici(u, opzioni.Ordine);
    ASSERT_EQ(righe.size(), 11);
    // Rosters are stored in the order of the teams, so position 0 goes with squadra(0).
    const QList<qint32> &rosa = stagione.squadre.rose.at(0);
    double totale = 0;
    for (int k = 0; k < righe.size(); ++k) {
        EXPECT_TRUE(rosa.contains(righe[k].id)) << righe[k].id;
        totale += righe[k].valore;
        // Values fall only within a role: the first midfielder may well be worth more than the
        // last defender, so neighbours of different roles are not compared.
        if (k > 0 && righe[k].ruolo == righe[k - 1].ruolo) {
            EXPECT_GE(righe[k - 1].valore, righe[k].valore);
        }
    }
    EXPECT_DOUBLE_EQ(u.totale, totale);
    for (const RigaUndici &r : RigheRiserve(u, opzioni.Ordine))
        EXPECT_TRUE(rosa.contains(r.id));

    // Ranked by grade average, the shown value is MVT.
    opzioni.Ordine = 1;
    const QList<RigaUndici> perVoto = RigheUndici(CalcolaUndiciMigliore(db(), id, opzioni), 1);
    EXPECT_DOUBLE_EQ(perVoto.first().valore, statistiche(perVoto.first().id).MVT);

    // No team: every place empty.
    const UndiciTopFlop nessuna = CalcolaUndiciMigliore(db(), 0, opzioni);
    for (const RigaUndici &r : RigheUndici(nessuna, 0))
        EXPECT_EQ(r.id, -1);
    EXPECT_EQ(nessuna.totale, 0);
}

TEST_F(UndiciSquadra, BestFormationSearchAmongTheAllowedOnes)
{
    OpzioniTop11 opzioni;
    opzioni.Migliore = true;
    opzioni.MiglioreSolo = false;
    // The result of the free search, against which the loop below holds each candidate formation
    // in turn.
    const UndiciTopFlop libero = CalcolaUndiciMigliore(db(), squadra(1), opzioni);
    // The search keeps the formation whose eleven adds up to the most.
    for (const cModulo &m : ModuliCandidati(db(), false)) {
        OpzioniTop11 fisso = opzioni;
        fisso.Migliore = false;
        // The option wants a position in the list of texts, not a formation's ID, so the candidate
        // is written as text and looked up.
        fisso.Modulo = qint16(ListaModuli(db()).indexOf(TestoModulo(m.NumDife, m.NumCent, m.NumAtta)));
        // The small margin allows for rounding when the same values are added in a different
        // order.
        EXPECT_LE(CalcolaUndiciMigliore(db(), squadra(1), fisso).totale, libero.totale + 1e-9);
    }

    // Only 4-4-2 allowed in the default competition: it is taken.
    cModulo quattro{0, 4, 4, 2};
    QList<cModulo> tutti;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db(), -1, tutti, ammessi);
    for (const cModulo &m : tutti)
        if (m.NumDife == 4 && m.NumCent == 4 && m.NumAtta == 2)
            quattro = m;
    ASSERT_NE(quattro.ID, 0);
    AggiungiModuloAmmesso(db(), cModuloAmmesso{GetIDCompetizionePredefinita(db()), quattro.ID, 0, 0});
    // Now the search is limited to the allowed formations, so 4-4-2 must come out even if another
    // one would add up to more.
    opzioni.MiglioreSolo = true;
    EXPECT_EQ(CalcolaUndiciMigliore(db(), squadra(1), opzioni).modulo, (ConteggiRuoli{1, 4, 4, 2}));
}

TEST_F(UndiciSquadra, TypicalElevenOfTheStoredLineups)
{
    const qint32 id = squadra(2);
    const QList<qint32> partite = incontri(id);
    ASSERT_FALSE(partite.isEmpty());
    // The last argument is the number of reserves by role. The 0 for goalkeepers is raised to 1,
    // which is why thirteen reserves are expected below and not twelve.
    const UndiciTopFlop u = CalcolaUndiciTipico(db(), id, partite, {0, 4, 4, 4});
    // Every line-up of the season is a 4-4-2.
    EXPECT_EQ(u.modulo, (ConteggiRuoli{1, 4, 4, 2}));
    const QList<RigaUndici> righe = RigheUndici(u, 0);
    ASSERT_EQ(righe.size(), 11);
    double totale = 0;
    for (const RigaUndici &r : righe) {
        EXPECT_TRUE(stagione.squadre.rose.at(2).contains(r.id)) << r.id;
        // In order 0 the value shown is FMT; the best eleven in order 1 shows MVT.
        EXPECT_DOUBLE_EQ(r.valore, statistiche(r.id).FMT);
        totale += r.valore;
    }
    EXPECT_DOUBLE_EQ(u.totale, totale);
    const QList<RigaUndici> riserve = RigheRiserve(u, 0);
    EXPECT_EQ(riserve.size(), 1 + 4 + 4 + 4);
    // Nobody may be both a starter and a reserve.
    for (const RigaUndici &r : riserve)
        for (const RigaUndici &t : righe)
            EXPECT_NE(r.id, t.id);

    // Without matches the formation is 4-4-2 still, by default.
    const UndiciTopFlop senza = CalcolaUndiciTipico(db(), id, {}, {1, 4, 4, 4});
    EXPECT_EQ(senza.modulo, (ConteggiRuoli{1, 4, 4, 2}));
    EXPECT_EQ(RigheUndici(senza, 0).size(), 11);
    // A team without a roster: eleven empty places.
    const UndiciTopFlop vuota = CalcolaUndiciTipico(db(), 999999, {}, {1, 4, 4, 4});
    for (const RigaUndici &r : RigheUndici(vuota, 0))
        EXPECT_EQ(r.id, -1);
}

} // namespace qvr::test
