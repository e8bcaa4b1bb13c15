// The market phase: roster verdicts, the league's answer, the flags set and cleared, and the
// gate of line-up entry and results.
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/MarketStatus.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

QList<RigaRosa> rosaDi(int p, int d, int c, int a)
{
    // A blank element sits at index 0 and the players follow from index 1, so rosaDi(3, 8, 8, 6)
    // returns 26 elements. The blank must not weigh on the verdict: the all-zero case below
    // expects 0.
    QList<RigaRosa> rosa{RigaRosa{}};
    const int quanti[] = {p, d, c, a};
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int i = 0; i < quanti[ruolo - 1]; ++i) {
            RigaRosa r;
            r.Ruolo = quint8(ruolo);
            rosa << r;
        }
    return rosa;
}

// A league whose rosters must hold 1 goalkeeper and 1 forward.
class MarketStatus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With these sizes two registrations make a team complete, and a team without players is
        // short.
        t.db().leagueHandle().Execute(QStringLiteral(
            "UPDATE Lega SET GiocatoriInRosaP=1, GiocatoriInRosaD=0, GiocatoriInRosaC=0, GiocatoriInRosaA=1;"));
        squadraA = t.squadraA(QStringLiteral("Roma"));
        t.giornataA(1);
    }

    // Adds to what the team already holds and replaces nothing, so a test that wants other rosters
    // deletes the old registrations first. It relies on the Serie A team and matchday 1 made in
    // SetUp, where each new player gets an appearance.
    void rosa(int numero, int portieri, int attaccanti)
    {
        for (int i = 0; i < portieri + attaccanti; ++i) {
            const int ruolo = i < portieri ? 1 : 4;
            const qint32 g = t.giocatore(ruolo, QStringLiteral("G%1").arg(++contatore));
            t.presenza(g, 1, squadraA);
            t.tessera(t.squadra(numero), g, ruolo);
        }
    }

    // Reads the team again from the league, so a test sees what was stored and not a copy it kept
    // in memory.
    bool flag(int numero)
    {
        cFantasquadra s;
        s.ID = t.squadra(numero);
        LeggiFantasquadra(t.db(), s);
        return s.CMTerminato;
    }

    TeamsFixture t;
    qint32 squadraA = 0;
    int contatore = 0;
};

} // namespace

TEST(MarketVerdict, ExactUnderOver)
{
    const std::array<qint16, 4> dimensioni{3, 8, 8, 6};
    EXPECT_EQ(VerdettoRosa(rosaDi(3, 8, 8, 6), dimensioni), 0);
    // One goalkeeper too many and one forward too few, still 23 + 2 = 25 in all: the check goes
    // role by role, and an excess outweighs a shortage.
    EXPECT_EQ(VerdettoRosa(rosaDi(4, 8, 8, 5), dimensioni), 3);
    EXPECT_EQ(VerdettoRosa(rosaDi(3, 7, 8, 6), dimensioni), 2);
    EXPECT_EQ(VerdettoRosa(rosaDi(0, 0, 0, 0), dimensioni), 2);
    EXPECT_EQ(VerdettoRosa(rosaDi(0, 0, 0, 0), {0, 0, 0, 0}), 0);
    QList<RigaRosa> strano = rosaDi(3, 8, 8, 6);
    strano << RigaRosa{};
    EXPECT_EQ(VerdettoRosa(strano, dimensioni), 0); // a role outside 1 to 4 counts for none
}

TEST_F(MarketStatus, AnyTeamInExcessOutweighsShortOnes)
{
    rosa(1, 1, 2); // over: 3
    rosa(2, 0, 1); // under: 2
    rosa(3, 1, 1);
    rosa(4, 1, 1);
    EXPECT_EQ(VerificaRoseComplete(t.db()), 3); // the short team after it does not hide it
    // Without this, rosa would pile new players on the old ones. The second round puts the short
    // team before the one in excess, so a scan that stopped at the first incomplete team would
    // answer 2.
    t.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Tesserato;"));
    rosa(1, 0, 1);
    rosa(2, 2, 1);
    rosa(3, 1, 1);
    rosa(4, 1, 1);
    EXPECT_EQ(VerificaRoseComplete(t.db()), 3);
    // The rosters stay as they were, team 2 still in excess, yet with free rosters the answer is 1
    // and not 3.
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Lega SET RoseLibere=True;"));
    EXPECT_EQ(VerificaRoseComplete(t.db()), 1);
}

TEST_F(MarketStatus, InjuredNotCountedTheirReplacementIs)
{
    rosa(1, 1, 0);
    const qint32 g = t.giocatore(4, QStringLiteral("Infortunato"));
    t.presenza(g, 1, squadraA);
    t.tessera(t.squadra(1), g, 4, false, 1);
    // The other teams have no players and would yield 2 by themselves; without them the verdict is
    // that of team 1.
    t.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Fantasquadra WHERE NumeroSquadra>1;"));
    EXPECT_EQ(VerificaRoseComplete(t.db()), 2);
    const qint32 sostituto = t.giocatore(4, QStringLiteral("Sostituto"));
    t.presenza(sostituto, 1, squadraA);
    t.tessera(t.squadra(1), sostituto, 4, false, -1, -1);
    // Three registrations but two counted, the goalkeeper and the replacement, which is exactly 1
    // and 1.
    EXPECT_EQ(VerificaRoseComplete(t.db()), 0);
}

TEST_F(MarketStatus, FlagsSetOnlyOnMatchingTeams)
{
    rosa(1, 1, 1);
    rosa(2, 1, 0);
    cFantasquadra quarta;
    quarta.ID = t.squadra(4);
    // Loading the record first lets the update write the team's other fields back as they were.
    LeggiFantasquadra(t.db(), quarta);
    quarta.CMTerminato = true; // does not match, but its flag is not cleared
    AggiornaFantasquadra(t.db(), quarta);

    AggiornaCMTerminato(t.db());
    EXPECT_TRUE(flag(1));
    EXPECT_FALSE(flag(2));
    EXPECT_TRUE(flag(4));
    EXPECT_FALSE(VerificaMercatoTerminato(t.db()));

    // Closing ends the market although teams 2, 3 and 4 are short of players; reopening then
    // clears even team 1, whose roster still matches.
    ChiudiCalciomercato(t.db());
    EXPECT_TRUE(VerificaMercatoTerminato(t.db()));
    RiapriCalciomercato(t.db());
    EXPECT_FALSE(flag(1));
}

TEST_F(MarketStatus, FreeRostersChangeNoFlag)
{
    // SetUp already put defenders and midfielders at 0, so the empty rosters now match exactly:
    // what keeps the flag down is RoseLibere.
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Lega SET RoseLibere=True, GiocatoriInRosaA=0, GiocatoriInRosaP=0;"));
    AggiornaCMTerminato(t.db());
    EXPECT_FALSE(flag(1));
}

TEST_F(MarketStatus, CancellingTheMarketWindowRestoresTheFlags)
{
    ChiudiCalciomercato(t.db());
    // The market is closed before the transaction begins, so the rollback undoes the reopening
    // alone.
    t.db().IniziaTransazione();
    RiapriCalciomercato(t.db());
    EXPECT_FALSE(VerificaMercatoTerminato(t.db()));
    t.db().AnnullaTransazione();
    EXPECT_TRUE(VerificaMercatoTerminato(t.db()));
}

TEST_F(MarketStatus, GateStatements)
{
    EXPECT_FALSE(ConsentiInserimentoFormazioni(t.db()));
    EXPECT_FALSE(ConsentiCalcoloRisultati(t.db()));
    // One box for each refusal. It is an ASSERT because the next lines index the list; further
    // down the count must still be 2, as a gate that lets the user through shows nothing.
    ASSERT_EQ(t.f.ui.boxes().size(), 2);
    EXPECT_EQ(t.f.ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(t.f.ui.boxes()[0].text,
              QStringLiteral("Prima di poter inserire le formazioni è necessario che le fantasquadre abbiano le rose "
                             "complete. Se usi le Rose Libere è necessario che nella finestra Calciomercato imposti la "
                             "casella \"CM Terminato\" per tutte le fantasquadre."));
    EXPECT_TRUE(t.f.ui.boxes()[1].text.startsWith(QStringLiteral("Prima di poter calcolare i risultati")));
    ChiudiCalciomercato(t.db());
    EXPECT_TRUE(ConsentiInserimentoFormazioni(t.db()));
    EXPECT_TRUE(ConsentiCalcoloRisultati(t.db()));
    EXPECT_EQ(t.f.ui.boxes().size(), 2);
    // The spaces around the name are trimmed before it enters the sentence.
    EXPECT_TRUE(DomandaChiudiRoseLibere(QStringLiteral(" Quorvane ")).contains(QStringLiteral("Vuoi che Quorvane imposti")));
}

} // namespace qvr::test
