// Who played where in a team's line-ups, read in one statement: the same rows, roles and
// order as the one-side loader (those of Pos 0 or more), without the grade records.
#include "db/fixtures/TeamMatches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupPositions.h"
#include "tests/db/teams/TeamsFixture.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

QList<PosizioneFormazione> comeUnLato(LeagueDb &db, qint32 incontro, qint32 squadra)
{
    QList<RigaFormazioneConPunteggio> righe;
    CaricaFormazioneConPunteggio(db, incontro, squadra, 0, righe);
    QList<PosizioneFormazione> posizioni;
    for (qsizetype r = 1; r < righe.size(); ++r)
        if (righe[r].Pos >= 0)
            posizioni.append({righe[r].IDGiocatore, righe[r].Nome, righe[r].Ruolo, righe[r].Pos});
    return posizioni;
}

} // namespace

TEST(LineupPositions, EveryTeamOfTheSeasonAsTheOneSideLoaderGivesIt)
{
    Season s;
    LeagueDb &db = s.db();
    for (qint32 squadra : s.squadre.squadre) {
        QList<IncontroSquadra> lista;
        ListaIncontriFantasquadra(db, lista, squadra);
        QList<qint32> incontri;
        for (const IncontroSquadra &i : lista)
            if (i.ID != 0)
                incontri.append(i.ID);
        ASSERT_GT(incontri.size(), 40);
        const QHash<qint32, QList<PosizioneFormazione>> lette = CaricaPosizioniFormazioniSquadra(db, squadra, incontri);
        int conRighe = 0;
        for (qint32 incontro : incontri) {
            const QList<PosizioneFormazione> attese = comeUnLato(db, incontro, squadra);
            ASSERT_EQ(lette.value(incontro), attese) << "team " << squadra << " match " << incontro;
            EXPECT_EQ(lette.contains(incontro), !attese.isEmpty());
            conRighe += attese.isEmpty() ? 0 : 1;
        }
        EXPECT_GT(conRighe, 30);
        EXPECT_EQ(lette.size(), conRighe);
    }
    // Only the matches asked for.
    const qint32 squadra = s.squadre.squadre.at(0);
    const qint32 incontro = std::get<0>(s.incontriGiornata(1).first());
    const qint32 diAltri = std::get<1>(s.incontriGiornata(1).first()) == squadra
                               ? std::get<0>(s.incontriGiornata(2).first())
                               : incontro;
    EXPECT_TRUE(CaricaPosizioniFormazioniSquadra(db, squadra, {}).isEmpty());
    const auto sola = CaricaPosizioniFormazioniSquadra(db, squadra, {diAltri, 123456789});
    EXPECT_LE(sola.size(), 1);
}

// The registration cases: a role changed, ended registrations, two current roles, a player
// never registered, a row without the player's grade record on the matchday, another
// league's rows.
TEST(LineupPositions, RegistrationsAndMissingGrades)
{
    TeamsFixture t;
    const CasiTesseramento c = PreparaCasiTesseramento(t);
    const QHash<qint32, QList<PosizioneFormazione>> lette =
        CaricaPosizioniFormazioniSquadra(t.db(), c.uno, {c.andata, c.ritorno, c.altraLega});
    EXPECT_EQ(lette.keys().size(), 2);
    for (qint32 incontro : {c.andata, c.ritorno})
        EXPECT_EQ(lette.value(incontro), comeUnLato(t.db(), incontro, c.uno)) << incontro;
    // By role, then name; each player once per role that counts; no row for the player never registered nor for
    // the one left out (Pos -1).
    QList<QPair<qint32, int>> ruoli;
    for (const PosizioneFormazione &p : lette[c.andata])
        ruoli << std::pair(p.IDGiocatore, int(p.Ruolo));
    EXPECT_EQ(ruoli, (QList<QPair<qint32, int>>{
                         {c.gk, 1}, {c.doppio, 2}, {c.cambio, 2}, {c.doppio, 3}, {c.finiti, 4}, {c.primaSola, 4}}));
    EXPECT_EQ(lette[c.ritorno].size(), 5);   // no grade record on the second matchday
    EXPECT_TRUE(CaricaPosizioniFormazioniSquadra(t.db(), c.due, {c.ritorno}).isEmpty());
}

} // namespace qvr::test
