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
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    t.giornataA(2);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 andata = t.incontro(1, uno, due);
    const qint32 ritorno = t.incontro(2, due, uno);
    const qint32 altraLega = t.incontro(1, uno, 77, false, 1, 0, 4242);
    const auto gioc = [&](int ruolo, const QString &nome, bool seconda = true) {
        const qint32 g = t.giocatore(ruolo, nome);
        t.presenza(g, 1, juve, 6 + ruolo);
        if (seconda)
            t.presenza(g, 2, juve, 5 + ruolo);
        return g;
    };
    const qint32 gk = gioc(1, QStringLiteral("Toldo"));
    const qint32 cambio = gioc(3, QStringLiteral("Rossi"));
    const qint32 finiti = gioc(4, QStringLiteral("Finiti"));
    const qint32 doppio = gioc(2, QStringLiteral("Doppio"));
    const qint32 mai = gioc(4, QStringLiteral("Mai tesserato"));
    const qint32 primaSola = gioc(4, QStringLiteral("Solo andata"), false);
    const qint32 secondaSola = gioc(2, QStringLiteral("Solo ritorno"));
    t.db().archiveHandle().Execute(
        QStringLiteral("DELETE FROM GiocaIn WHERE IDGiocatore=%1 AND Giornata=1;").arg(secondaSola));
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
    t.tessera(uno, secondaSola, 2);
    t.tessera(due, gk, 1);
    for (qint32 incontro : {andata, ritorno}) {
        const QList<QPair<qint32, int>> posti{{gk, 0},        {cambio, 1}, {finiti, 2},     {doppio, 0},
                                              {mai, 0},       {primaSola, 3}, {fuori, -1}, {secondaSola, 4}};
        for (const auto &[g, pos] : posti)
            t.formazione(incontro, uno, g, pos);
    }
    t.formazione(andata, due, gk, 0);
    t.formazione(altraLega, uno, doppio, 0, 4242);
    t.db().leagueHandle().Execute(
        QStringLiteral("UPDATE Formazione SET Entrato=True WHERE IDGioc IN (%1, %2);").arg(cambio).arg(secondaSola));

    // Of the eight rows of each side: the player never registered is left out, the one with two
    // current roles shows twice; on each matchday one player has no appearance.
    EXPECT_EQ(confronta(t.db(), uno, {{andata, 1}, {ritorno, 2}, {altraLega, 1}}), 7 + 7);
    EXPECT_EQ(confronta(t.db(), due, {{andata, 1}, {ritorno, 2}}), 1);
    QList<qint32> giocatori;
    const QHash<qint32, QList<RigaLatoSquadra>> lati = CaricaLatiSquadraSenzaVoti(t.db(), uno, &giocatori);
    EXPECT_EQ(lati.keys().size(), 2);   // not another league's rows
    EXPECT_EQ(lati.value(andata).size(), 8);
    EXPECT_TRUE(giocatori.contains(finiti));
    EXPECT_FALSE(giocatori.contains(mai));
}

} // namespace qvr::test
