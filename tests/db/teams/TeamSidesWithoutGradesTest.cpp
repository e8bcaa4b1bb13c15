// A team's sides read without grades and graded from its players' seasons: each side the rows,
// roles, places, flags of who played, order and grade records the loader with grades gives it.
#include "db/archive/RegisterLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/TeamSidesWithoutGrades.h"
#include "tests/db/teams/TeamsFixture.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// A row with the grade values the averages read (the record's own key is not among them), of a
// grade record or of a line-up row with its record.
template <class Voti>
QString descrivi(qint32 giocatore, int ruolo, int pos, bool entrato, const Voti &p)
{
    return QStringLiteral("%1 r%2 p%3 e%4 v%5/%6/%7/%8 g%9/%10/%11/%12 %13%14")
        .arg(giocatore).arg(ruolo).arg(pos).arg(int(entrato))
        .arg(p.Voto1).arg(p.Voto2).arg(p.Voto3).arg(p.ValoreSpeciale)
        .arg(p.GolFatti1).arg(p.GolSubiti).arg(p.Assist).arg(p.Autogol1)
        .arg(int(p.Amm)).arg(int(p.Esp));
}

QStringList comeIlLoaderConVoti(const FormazioniConPunteggio &formazioni, qint32 incontro, qint32 squadra)
{
    const QList<RigaFormazioneConPunteggio> righe = formazioni.formazione(incontro, squadra);
    QStringList d;
    for (qsizetype i = 1; i < righe.size(); ++i)
        d << descrivi(righe[i].IDGiocatore, righe[i].Ruolo, righe[i].Pos, righe[i].Entrato, righe[i]);
    return d;
}

// Every side of the team's matches compared; the number of graded rows seen.
int confronta(LeagueDb &db, qint32 squadra, const QList<QPair<qint32, int>> &incontri)
{
    QList<qint32> giocatori;
    const QHash<qint32, QList<RigaLatoSquadra>> lati = CaricaLatiSquadraSenzaVoti(db, squadra, &giocatori);
    QHash<qint32, StagioneArchivio> stagioni;
    ListaStagioniGiocatori(db, giocatori, UltimaGiornataDiA(db), stagioni);
    QList<VoceSquadraDiA> elenco;
    ListaSquadreDiA(db, elenco);
    QHash<qint32, QString> squadreA;
    for (const VoceSquadraDiA &s : elenco)
        squadreA.insert(s.ID, s.Nome);
    const FormazioniConPunteggio formazioni = CaricaFormazioniSquadraConPunteggio(db, squadra);

    int votate = 0;
    for (const auto &[incontro, giornata] : incontri) {
        QStringList lette;
        for (const RigaLatoSquadra &r : lati.value(incontro))
            if (const cPunteggio *p = PunteggioDelLato(stagioni, squadreA, r.IDGiocatore, giornata))
                lette << descrivi(r.IDGiocatore, r.Ruolo, r.Pos, r.Entrato, *p);
        EXPECT_EQ(lette, comeIlLoaderConVoti(formazioni, incontro, squadra)) << "team " << squadra << " match " << incontro;
        votate += int(lette.size());
    }
    return votate;
}

} // namespace

TEST(TeamSidesWithoutGrades, EveryTeamOfTheSeasonAsTheLoaderWithGrades)
{
    Season s;
    LeagueDb &db = s.db();
    // Some who came on, so that the flag is compared too.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Entrato=True WHERE Pos=0 OR Pos=2;"));
    for (qint32 squadra : s.squadre.squadre) {
        QList<IncontroSquadra> lista;
        ListaIncontriFantasquadra(db, lista, squadra);
        QList<QPair<qint32, int>> incontri;
        for (const IncontroSquadra &i : lista)
            incontri.append({i.ID, i.GiornataDiA});
        ASSERT_GT(incontri.size(), 40);
        EXPECT_GT(confronta(db, squadra, incontri), 500) << "team " << squadra;
    }
}

// The registration cases (a role changed, ended registrations, two current roles, a player never
// registered), a matchday without the player's appearance, another league's rows.
TEST(TeamSidesWithoutGrades, RegistrationsAndAppearancesAsTheLoaderWithGrades)
{
    TeamsFixture t;
    const CasiTesseramento c = PreparaCasiTesseramento(t);
    // One more player, who came on, with an appearance on the second matchday alone.
    const qint32 secondaSola = t.giocatore(2, QStringLiteral("Solo ritorno"));
    t.presenza(secondaSola, 2, c.juve, 7);
    t.tessera(c.uno, secondaSola, 2);
    for (qint32 incontro : {c.andata, c.ritorno})
        t.formazione(incontro, c.uno, secondaSola, 4);
    t.db().leagueHandle().Execute(
        QStringLiteral("UPDATE Formazione SET Entrato=True WHERE IDGioc IN (%1, %2);").arg(c.cambio).arg(secondaSola));

    // Of the eight rows of each side: the player never registered is left out, the one with two
    // current roles shows twice; on each matchday one player has no appearance.
    EXPECT_EQ(confronta(t.db(), c.uno, {{c.andata, 1}, {c.ritorno, 2}, {c.altraLega, 1}}), 7 + 7);
    EXPECT_EQ(confronta(t.db(), c.due, {{c.andata, 1}, {c.ritorno, 2}}), 1);
    QList<qint32> giocatori;
    const QHash<qint32, QList<RigaLatoSquadra>> lati = CaricaLatiSquadraSenzaVoti(t.db(), c.uno, &giocatori);
    EXPECT_EQ(lati.keys().size(), 2);   // not another league's rows
    EXPECT_EQ(lati.value(c.andata).size(), 8);
    EXPECT_TRUE(giocatori.contains(c.finiti));
    EXPECT_FALSE(giocatori.contains(c.mai));
}

} // namespace qvr::test
