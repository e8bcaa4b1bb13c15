// Who played and the substitutes' flags of many line-ups written in a row.
#include "db/records/cFormazione.h"
#include "db/teams/LineupRows.h"
#include "db/teams/SubstituteFlags.h"
#include "tests/db/teams/TeamsFixture.h"

#include <gtest/gtest.h>

namespace qvr::test {

// Runs the same scenario once for each of the two flags, with the flag to write as the parameter.
class SubstituteFlags : public ::testing::TestWithParam<RegistroEntrati::Flag>
{
};

INSTANTIATE_TEST_SUITE_P(BothFlags, SubstituteFlags,
                         ::testing::Values(RegistroEntrati::Flag::Entrato, RegistroEntrati::Flag::EntratoRiserva));

TEST_P(SubstituteFlags, EachLineUpGetsExactlyItsChoice)
{
    const bool entratoRiserva = GetParam() == RegistroEntrati::Flag::EntratoRiserva;
    TeamsFixture t;
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 partita = t.incontro(1, uno, due);
    // The same eight players line up for both teams in the same match and positions. A write that
    // forgot to filter by team would therefore show up on the other side.
    QList<qint32> giocatori;
    for (int k = 0; k < 8; ++k) {
        giocatori << t.giocatore(2, QStringLiteral("Giocatore %1").arg(k));
        t.presenza(giocatori.last(), 1, juve);
        t.formazione(partita, uno, giocatori.last(), k + 1);
        t.formazione(partita, due, giocatori.last(), k + 1);
    }
    // Reads one line-up row back from the database and returns the flag under test, checking on
    // the way that the other flag is still false.
    const auto entrato = [&](qint32 squadra, qint32 giocatore) {
        cFormazione r;
        r.IDGIoc = giocatore;
        r.IDIncontro = partita;
        r.IDSquadra = squadra;
        EXPECT_TRUE(LeggiFormazione(t.db(), r));
        // The other flag is never touched.
        EXPECT_FALSE(entratoRiserva ? r.Entrato : r.EntratoRiserva);
        return entratoRiserva ? r.EntratoRiserva : r.Entrato;
    };

    RegistroEntrati registro(t.db(), GetParam());
    // Each call gives the full set of players who came on for one match, team and league, so it
    // must clear flags as well as set them.
    registro.Registra(partita, uno, 0, {giocatori[0], giocatori[1]});
    registro.Registra(partita, due, 0, {giocatori[3]});
    // A new choice replaces the old one; a player without a row is passed over.
    registro.Registra(partita, uno, 0, {giocatori[1], giocatori[2], 999999});
    // Compares both teams after each round, so a call for one side that changes the other is
    // caught too.
    const auto verifica = [&](const QList<bool> &attesiUno, const QList<bool> &attesiDue) {
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(entrato(uno, giocatori[k]), attesiUno[k]) << k;
            EXPECT_EQ(entrato(due, giocatori[k]), attesiDue[k]) << k;
        }
    };
    // For the first team, player 0 was dropped by the second choice, 1 was kept and 2 was added.
    // The unknown key 999999 did not stop the others from being written.
    verifica({false, true, true, false, false, false, false, false},
             {false, false, false, true, false, false, false, false});
    // Long choices (past a side's eleven), repeated players, the same choice again, an empty one.
    QList<qint32> tutti = giocatori;
    // Six more players for the first team only bring its choice to fourteen, past eleven.
    for (int k = 0; k < 6; ++k) {
        tutti << t.giocatore(3, QStringLiteral("Altro %1").arg(k));
        t.presenza(tutti.last(), 1, juve);
        t.formazione(partita, uno, tutti.last(), 10 + k);
    }
    registro.Registra(partita, uno, 0, tutti);
    verifica({true, true, true, true, true, true, true, true}, {false, false, false, true, false, false, false, false});
    // The comparison covers just the first eight players, so the last of the fourteen is checked
    // on its own.
    EXPECT_TRUE(entrato(uno, tutti.last()));
    registro.Registra(partita, uno, 0, {giocatori[7], giocatori[0], giocatori[1], giocatori[2], giocatori[3],
                                        giocatori[4], giocatori[5]});
    // Players 6 and 3 appear twice. The result must equal that of the distinct set 2 to 6.
    registro.Registra(partita, due, 0, {giocatori[6], giocatori[6], giocatori[5], giocatori[4], giocatori[3],
                                        giocatori[2], giocatori[3]});
    verifica({true, true, true, true, true, true, false, true}, {false, false, true, true, true, true, true, false});
    // Moving from seven players to six both sets and clears: 6 comes on, while 3 and 7 go off. The
    // second team's choice is repeated unchanged and must leave its flags as they were.
    registro.Registra(partita, uno, 0, {giocatori[6], giocatori[1], giocatori[0], giocatori[2], giocatori[4],
                                        giocatori[5]});
    registro.Registra(partita, due, 0, {giocatori[6], giocatori[6], giocatori[5], giocatori[4], giocatori[3],
                                        giocatori[2], giocatori[3]});
    verifica({true, true, true, false, true, true, true, false}, {false, false, true, true, true, true, true, false});
    // An empty choice is a real one: it clears the whole side, including the six extra players.
    registro.Registra(partita, uno, 0, {});
    registro.Registra(partita, due, 0, {giocatori[0]});
    verifica({false, false, false, false, false, false, false, false},
             {true, false, false, false, false, false, false, false});
    registro.Registra(partita, due, 0, {giocatori[3]});
    // Another league's line-up of the same team number is not touched.
    registro.Registra(partita, due, 4242, {});
    EXPECT_TRUE(entrato(due, giocatori[3]));
    // No transaction may remain open after the calls, even while the register object still exists.
    EXPECT_EQ(t.db().ProfonditaTransazioni(), 0);
}

} // namespace qvr::test
