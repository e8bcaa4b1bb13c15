/*
 * Stores a league with one group, generates its matches from the templates, plays them and reads
 * the ranking back, once through Classifiche and once as a filled grid. SetUp writes the group,
 * its entries, the templates and the ranking criteria in one transaction. GeneraIncontri then
 * turns the templates into matches, and giocaTutto can only give results to matches a generation
 * has already stored. A second generation after play shows that stored results survive it.
 */
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Matches.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/TeamLists.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/FonteClassificaLega.h"
#include "engine/standings/GenerazioneIncontri.h"
#include "engine/standings/ClassificheLega.h"
#include "engine/standings/MostraClassifica.h"
#include "engine/standings/NomiClassificaLega.h"
#include "platform/grid/Grid.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// A league with one competition whose group of four entered teams plays a double round robin
// over Serie A matchdays 1 to 6, ranked by points then goal difference.
struct LeagueStandingsTest : ::testing::Test
{
    LeagueFactory factory;
    LeagueDb *db = nullptr;
    qint32 idCompetizione = 0;
    qint32 idGirone = 0;
    QList<qint32> squadre;

    void SetUp() override
    {
        TestLeague lega;
        lega.competizioni = {QStringLiteral("Campionato")};
        db = &factory.openLeague(lega);
        QList<cCompetizione> competizioni;
        ListaCompetizioni(*db, competizioni);
        ASSERT_FALSE(competizioni.isEmpty());
        idCompetizione = competizioni.first().ID;
        QList<cFantasquadra> elenco;
        ListaFantasquadre(*db, elenco);
        // The team with ID 0 is left out, so squadre[0] is the first real team and can be entered
        // in position 1.
        for (const cFantasquadra &f : elenco)
            if (f.ID != 0)
                squadre.append(f.ID);
        ASSERT_GE(squadre.size(), 4);

        db->IniziaTransazione();
        cGirone g;
        g.IDCompetizione = idCompetizione;
        g.Nome = QStringLiteral("Unico");
        ASSERT_TRUE(AggiungiGirone(*db, g));
        idGirone = g.ID;
        // Position pos holds squadre[pos - 1]. The templates name teams by position and giocaTutto
        // compares indexes in squadre, so the entry order is also the order of strength.
        for (qint16 pos = 1; pos <= 4; ++pos) {
            cIscritta e;
            e.IDGirone = idGirone;
            e.IDSquadra = squadre[pos - 1];
            e.InPosizione = pos;
            ASSERT_TRUE(AggiungiIscritta(*db, e));
        }
        // Three rounds in which each position meets the other three once; position 1 meets 2, then
        // 3, then 4.
        const int coppie[3][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{1, 4}, {2, 3}}};
        // Rounds 3 to 5 reuse the pairs with home and away swapped: r = 4 takes the second row and
        // gives 3-1 and 2-4. Six rounds of two matches make the 12 the test expects.
        for (int r = 0; r < 6; ++r) {
            cGiornata giornata;
            giornata.Desc = QStringLiteral("Giornata %1").arg(r + 1);
            // The matchday is stored before its templates because they refer to it by giornata.ID,
            // read after the insert.
            ASSERT_TRUE(AggiungiGiornata(*db, giornata));
            for (const auto &c : coppie[r % 3]) {
                cAccoppiamento a;
                a.IDTipo = 1;
                a.IDGirone = idGirone;
                a.IDGiornata = giornata.ID;
                a.GiornataDiA = qint16(r + 1);
                a.PosCasa = qint16(r < 3 ? c[0] : c[1]);
                a.PosFuori = qint16(r < 3 ? c[1] : c[0]);
                ASSERT_TRUE(AggiungiAccoppiamento(*db, a));
            }
        }
        for (qint16 k = 1; k <= 2; ++k)
            ASSERT_TRUE(AggiungiGironeUsaClassifica(*db, cGironeUsaClassifica{idGirone, k == 1 ? 1 : 3, k}));
        db->ConfermaTransazione();
    }

    // Plays every match: the team entered first wins by the gap of positions.
    void giocaTutto()
    {
        // Before any generation this list is empty and nothing is played.
        QList<cIncontro> incontri;
        ListaIncontriGirone(*db, idGirone, incontri);
        db->IniziaTransazione();
        for (cIncontro m : incontri) {
            // The lower index wins by the difference: index 0 at home to index 3 gives 3-0 and
            // scores of 69-66, index 2 at home to index 0 gives 0-2. Two different teams never
            // draw.
            const int pc = int(squadre.indexOf(m.IDCasa)), pf = int(squadre.indexOf(m.IDFuori));
            m.Giocato = true;
            m.GolCasa = quint8(pc < pf ? pf - pc : 0);
            m.GolFuori = quint8(pc < pf ? 0 : pc - pf);
            m.ParzCasa = 66 + m.GolCasa;
            m.ParzFuori = 66 + m.GolFuori;
            m.TotCasa = m.ParzCasa;
            m.TotFuori = m.ParzFuori;
            ASSERT_TRUE(AggiornaIncontro(*db, m));
        }
        db->ConfermaTransazione();
    }
};

TEST_F(LeagueStandingsTest, GenerationStandingsAndGridFromTheLeagueFile)
{
    db->IniziaTransazione();
    EsitoGenerazioneIncontri esito = GeneraIncontri(*db);
    db->ConfermaTransazione();
    EXPECT_TRUE(esito.GironiIncompleti.isEmpty());
    QList<cIncontro> incontri;
    ListaIncontriGirone(*db, idGirone, incontri);
    ASSERT_EQ(incontri.size(), 12);
    // Remembered to tell a kept match from one deleted and created again with the same teams.
    const qint32 primo = incontri.first().ID;

    giocaTutto();
    db->IniziaTransazione();
    GeneraIncontri(*db);
    db->ConfermaTransazione();
    ListaIncontriGirone(*db, idGirone, incontri);
    // Still 12: the second generation neither duplicates the played matches nor drops them.
    ASSERT_EQ(incontri.size(), 12);
    EXPECT_EQ(incontri.first().ID, primo); // kept, with its result
    EXPECT_TRUE(incontri.first().Giocato);

    FonteClassificaLega fonte(*db);
    Classifiche classifiche(fonte);
    qint16 punti = 0;
    const SquadraLega primaSquadra = classifiche.SquadraInPosizione(idCompetizione, idGirone, 1, &punti);
    EXPECT_EQ(primaSquadra.ID, squadre[0]);
    // The team entered first has the lowest index and wins its six matches: 6 x 3 = 18.
    EXPECT_EQ(punti, 18);

    NomiClassificaLega nomi(*db);
    grid::Grid griglia;
    griglia.setMaxCols(34);
    ASSERT_TRUE(MostraClassificaGirone(classifiche, nomi, idCompetizione, idGirone, griglia, true));
    EXPECT_EQ(griglia.MaxRows(), 4);
    EXPECT_EQ(griglia.GetText(1, 1), QStringLiteral("Aquile"));
    // The first row of the grid must show the same 18 points that Classifiche returned above.
    EXPECT_EQ(griglia.GetNumber(3, 1), 18.0);
}

} // namespace
} // namespace qvr::test
