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
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    t.giornataA(2);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 andata = t.incontro(1, uno, due);
    const qint32 ritorno = t.incontro(2, due, uno);
    const qint32 altraLega = t.incontro(1, uno, 77, false, 1, 0, 4242);
    const auto gioc = [&](int ruolo, const QString &nome, bool seconda = true) {
        const qint32 g = t.giocatore(ruolo, nome);
        t.presenza(g, 1, juve);
        if (seconda)
            t.presenza(g, 2, juve);
        return g;
    };
    const qint32 gk = gioc(1, QStringLiteral("Toldo"));
    const qint32 cambio = gioc(3, QStringLiteral("Rossi"));
    const qint32 finiti = gioc(4, QStringLiteral("Finiti"));
    const qint32 doppio = gioc(2, QStringLiteral("Doppio"));
    const qint32 mai = gioc(4, QStringLiteral("Mai tesserato"));
    const qint32 primaSola = gioc(4, QStringLiteral("Solo andata"), false);
    t.tessera(uno, gk, 1);
    t.tessera(uno, cambio, 3, true);
    t.tessera(uno, cambio, 2);
    t.tessera(uno, finiti, 3, true);
    t.tessera(uno, finiti, 4, true);
    t.tessera(uno, doppio, 2);
    t.tessera(uno, doppio, 3);
    t.tessera(uno, primaSola, 4);
    const qint32 fuori = gioc(3, QStringLiteral("Fuori"));
    t.tessera(uno, fuori, 3);
    t.tessera(due, gk, 1);
    for (qint32 incontro : {andata, ritorno}) {
        const QList<QPair<qint32, int>> posti{{gk, 0}, {cambio, 1}, {finiti, 2}, {doppio, 0},
                                              {mai, 0}, {primaSola, 3}, {fuori, -1}};
        for (const auto &[g, pos] : posti)
            t.formazione(incontro, uno, g, pos);
    }
    t.formazione(andata, due, gk, 0);
    t.formazione(altraLega, uno, doppio, 0, 4242);

    const QHash<qint32, QList<PosizioneFormazione>> lette =
        CaricaPosizioniFormazioniSquadra(t.db(), uno, {andata, ritorno, altraLega});
    EXPECT_EQ(lette.keys().size(), 2);
    for (qint32 incontro : {andata, ritorno})
        EXPECT_EQ(lette.value(incontro), comeUnLato(t.db(), incontro, uno)) << incontro;
    // By role, then name; each player once per role that counts; no row for the player never registered nor for
    // the one left out (Pos -1).
    QList<QPair<qint32, int>> ruoli;
    for (const PosizioneFormazione &p : lette[andata])
        ruoli << QPair(p.IDGiocatore, int(p.Ruolo));
    EXPECT_EQ(ruoli, (QList<QPair<qint32, int>>{
                         {gk, 1}, {doppio, 2}, {cambio, 2}, {doppio, 3}, {finiti, 4}, {primaSola, 4}}));
    EXPECT_EQ(lette[ritorno].size(), 5);   // no grade record on the second matchday
    EXPECT_TRUE(CaricaPosizioniFormazioniSquadra(t.db(), due, {ritorno}).isEmpty());
}

} // namespace qvr::test
