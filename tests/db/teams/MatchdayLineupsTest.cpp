// Many line-ups read at once, by Serie A matchday or by team: each side exactly as the
// one-side loader gives it.
#include "db/records/cFormazione.h"
#include "db/teams/LineupLoading.h"
#include "db/statistics/TeamLineupCounts.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"
#include "tests/support/ArchivioDanneggiato.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Every field of every row: a wrong join, column, role or order shows.
QStringList descrivi(const QList<RigaFormazioneConPunteggio> &righe)
{
    QStringList d;
    for (const RigaFormazioneConPunteggio &r : righe) {
        QStringList campi{QString::number(r.IDGiocatore), r.Nome, QString::number(r.CodiceDudud),
                          QString::number(r.Extracom), QString::number(r.Ruolo), QString::number(r.Pos),
                          QString::number(r.Rig), QString::number(r.Entrato), QString::number(r.EntratoRiserva),
                          QString::number(r.Manuale), r.NomeSquadra, QString::number(r.IDSquadraDiA),
                          QString::number(r.IDLega), QString::number(r.IDPunteggio)};
        for (int v : {int(r.GolFatti1), int(r.GolFatti2), int(r.GolFatti3), int(r.GolFattiSuRigore1),
                      int(r.GolFattiSuRigore2), int(r.GolFattiSuRigore3), int(r.GolVittoria), int(r.GolPareggio),
                      int(r.Def1), int(r.Def2), int(r.Def3), int(r.RigSba), int(r.RigPar), int(r.Autogol1),
                      int(r.Autogol2), int(r.Autogol3), int(r.GolSubiti), int(r.GolSubitiSuRigore), int(r.Assist),
                      int(r.Amm), int(r.Esp), int(r.Finder1), int(r.Finder2)})
            campi << QString::number(v);
        for (double v : {r.Voto1, r.Voto2, r.Voto3, r.ValoreSpeciale})
            campi << QString::number(v);
        d << campi.join(u' ');
    }
    return d;
}

QList<RigaFormazioneConPunteggio> unLato(LeagueDb &db, qint32 incontro, qint32 squadra)
{
    QList<RigaFormazioneConPunteggio> righe;
    CaricaFormazioneConPunteggio(db, incontro, squadra, 0, righe);
    return righe;
}

QStringList descrivi(const QList<RigaFormazione> &righe)
{
    QStringList d;
    for (const RigaFormazione &r : righe)
        d << QStringList{QString::number(r.IDGiocatore), r.Nome, QString::number(r.CodiceDudud),
                         QString::number(r.Extracom), QString::number(r.Ruolo), QString::number(r.Pos),
                         QString::number(r.Rig), QString::number(r.Entrato), QString::number(r.EntratoRiserva),
                         QString::number(r.Manuale), r.NomeSquadra, QString::number(r.IDSquadraDiA),
                         QString::number(r.IDLega)}
                 .join(u' ');
    return d;
}

// Four matches without line-ups on the Serie A matchday, between teams 3 and 4: with them a
// list holds enough of the matchday's matches to read its appearances apart from the rows.
QList<qint32> quattroSenzaFormazioni(TeamsFixture &t, int giornataA)
{
    QList<qint32> incontri;
    for (int i = 0; i < 4; ++i)
        incontri << t.incontro(giornataA, t.squadra(3), t.squadra(4));
    return incontri;
}

// The rows without grades, as the plain one-side loader gives them.
QStringList senzaVoti(LeagueDb &db, qint32 incontro, qint32 squadra)
{
    QList<RigaFormazione> righe;
    CaricaFormazione(db, incontro, squadra, 0, righe);
    return descrivi(righe);
}

} // namespace

TEST(MatchdayLineups, EverySideOfTheSeasonAsTheOneSideLoaderGivesIt)
{
    Season s;
    LeagueDb &db = s.db();
    // One reader for the whole season, its registrations read at the first matchday.
    LettoreFormazioniGiornate lettore(db);
    for (int giornata = 1; giornata <= 38; ++giornata) {
        const FormazioniConPunteggio caricate = CaricaFormazioniGiornataConPunteggio(db, qint16(giornata));
        const FormazioniConPunteggio senzaGradi = lettore.SenzaVoti(qint16(giornata));
        const FormazioniConPunteggio conLettore = lettore.ConPunteggio(qint16(giornata));
        // The championship's sides and those of the other competitions on the matchday.
        EXPECT_GT(caricate.lati().size(), 20) << giornata;
        const auto campionato = s.incontriGiornata(giornata);
        QList<qint32> elenco;
        for (const auto &[incontro, casa, fuori] : campionato)
            elenco << incontro;
        const FormazioniConPunteggio elencate = CaricaFormazioniIncontriConPunteggio(db, elenco);
        EXPECT_EQ(elencate.lati().size(), 20);
        for (const auto &[incontro, casa, fuori] : campionato)
            for (qint32 squadra : {casa, fuori}) {
                const QStringList attesa = descrivi(unLato(db, incontro, squadra));
                ASSERT_EQ(descrivi(caricate.formazione(incontro, squadra)), attesa)
                    << "matchday " << giornata << " match " << incontro << " team " << squadra;
                ASSERT_EQ(descrivi(elencate.formazione(incontro, squadra)), attesa);
                ASSERT_EQ(descrivi(elencate.formazioneSenzaVoti(incontro, squadra)), senzaVoti(db, incontro, squadra));
            }
        ASSERT_EQ(conLettore.lati().size(), caricate.lati().size());
        for (const FormazioniConPunteggio::Lato &lato : caricate.lati()) {
            const QStringList attesa = descrivi(unLato(db, lato.idIncontro, lato.idSquadra));
            ASSERT_EQ(descrivi(caricate.formazione(lato.idIncontro, lato.idSquadra)), attesa);
            ASSERT_EQ(descrivi(conLettore.formazione(lato.idIncontro, lato.idSquadra)), attesa);
            const QStringList righe = senzaVoti(db, lato.idIncontro, lato.idSquadra);
            ASSERT_EQ(descrivi(caricate.formazioneSenzaVoti(lato.idIncontro, lato.idSquadra)), righe)
                << "matchday " << giornata << " match " << lato.idIncontro << " team " << lato.idSquadra;
            ASSERT_EQ(descrivi(senzaGradi.formazioneSenzaVoti(lato.idIncontro, lato.idSquadra)), righe);
        }
    }

    // Each team over the season: each of its matches, and only its own.
    for (qint32 squadra : s.squadre.squadre) {
        const FormazioniConPunteggio stagione = CaricaFormazioniSquadraConPunteggio(db, squadra);
        const int partite = scalar(db.leagueHandle(),
                                   QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT IDIncontro FROM Formazione "
                                                  "WHERE IDSquadra=%1 AND IDLega=0);")
                                       .arg(squadra))
                                .toInt();
        ASSERT_EQ(stagione.lati().size(), partite) << "team " << squadra;
        qint32 precedente = 0;
        for (const FormazioniConPunteggio::Lato &lato : stagione.lati()) {
            EXPECT_EQ(lato.idSquadra, squadra);
            EXPECT_GT(lato.idIncontro, precedente);
            precedente = lato.idIncontro;
            ASSERT_EQ(descrivi(stagione.formazione(lato.idIncontro, squadra)),
                      descrivi(unLato(db, lato.idIncontro, squadra)))
                << "team " << squadra << " match " << lato.idIncontro;
        }
    }
}

// Every team's line-ups read at once: each team's sides, every row of each, and its tallied
// starts and substitutions, as its own read gives them; a row of a player the team never
// registered stays out of its line-ups, though another team registered him.
TEST(MatchdayLineups, EveryTeamReadAtOnceAsEachTeamAlone)
{
    Season s;
    LeagueDb &db = s.db();
    const qint32 primo = s.squadre.squadre.first();
    const qint32 estraneo =
        scalar(db.leagueHandle(),
               QStringLiteral("SELECT TOP 1 IDGiocatore FROM Tesserato WHERE IDSquadra<>%1 AND IDGiocatore NOT IN "
                              "(SELECT IDGiocatore FROM Tesserato WHERE IDSquadra=%1);")
                   .arg(primo))
            .toInt();
    const qint32 partita =
        scalar(db.leagueHandle(), QStringLiteral("SELECT TOP 1 IDIncontro FROM Formazione WHERE IDSquadra=%1;").arg(primo))
            .toInt();
    db.leagueHandle().Execute(QStringLiteral("INSERT INTO Formazione (IDGioc, IDIncontro, IDSquadra, Pos, Entrato, IDLega) "
                                             "VALUES (%1, %2, %3, 0, 0, 0);")
                                  .arg(estraneo)
                                  .arg(partita)
                                  .arg(primo));
    QHash<qint32, ConteggioTitolariEdEntrati> conteggi;
    const FormazioniConPunteggio tutte = CaricaFormazioniSquadreConPunteggio(db, &conteggi);
    int lati = 0;
    for (qint32 squadra : s.squadre.squadre) {
        ConteggioTitolariEdEntrati conteggio;
        const FormazioniConPunteggio sola = CaricaFormazioniSquadraConPunteggio(db, squadra, &conteggio);
        ASSERT_FALSE(sola.lati().isEmpty());
        for (const FormazioniConPunteggio::Lato &lato : sola.lati()) {
            ASSERT_EQ(descrivi(tutte.formazione(lato.idIncontro, squadra)), descrivi(sola.formazione(lato.idIncontro, squadra)))
                << "team " << squadra << " match " << lato.idIncontro;
            ++lati;
        }
        const TitolariEdEntrati attesi = conteggio.conteggi(db, squadra);
        const TitolariEdEntrati letti = conteggi[squadra].conteggi(db, squadra);
        EXPECT_EQ(letti.titolari, attesi.titolari) << "team " << squadra;
        EXPECT_EQ(letti.entrati, attesi.entrati) << "team " << squadra;
    }
    EXPECT_EQ(tutte.lati().size(), lati);
    for (const RigaFormazioneConPunteggio &r : tutte.formazione(partita, primo))
        EXPECT_NE(r.IDGiocatore, estraneo);
}

// Many pieces at once, with every team's registrations read once for all of them.
TEST(MatchdayLineups, TheWholeSeasonListedAtOnceAsTheOneSideLoaderGivesIt)
{
    Season s;
    LeagueDb &db = s.db();
    QList<qint32> elenco;
    for (int giornata = 38; giornata >= 1; --giornata)
        for (const auto &[incontro, casa, fuori] : s.incontriGiornata(giornata))
            elenco << incontro;
    const FormazioniConPunteggio stagione = CaricaFormazioniIncontriConPunteggio(db, elenco);
    ASSERT_EQ(stagione.lati().size(), 2 * elenco.size());
    for (const FormazioniConPunteggio::Lato &lato : stagione.lati())
        ASSERT_EQ(descrivi(stagione.formazione(lato.idIncontro, lato.idSquadra)),
                  descrivi(unLato(db, lato.idIncontro, lato.idSquadra)))
            << "match " << lato.idIncontro << " team " << lato.idSquadra;
}

// Lists of a few matches read only their teams' registrations, longer ones every team's: both
// give each side as the one-side loader does.
TEST(MatchdayLineups, ShortAndLongListsAsTheOneSideLoaderGivesThem)
{
    Season s;
    LeagueDb &db = s.db();
    for (int giornata : {1, 19, 38}) {
        QList<qint32> elenco;
        for (const auto &[incontro, casa, fuori] : s.incontriGiornata(giornata))
            elenco << incontro;
        for (qsizetype quanti = 1; quanti <= elenco.size(); ++quanti) {
            const QList<qint32> parte = elenco.mid(elenco.size() - quanti);
            const FormazioniConPunteggio caricate = CaricaFormazioniIncontriConPunteggio(db, parte);
            ASSERT_EQ(caricate.lati().size(), 2 * quanti);
            for (const FormazioniConPunteggio::Lato &lato : caricate.lati())
                ASSERT_EQ(descrivi(caricate.formazione(lato.idIncontro, lato.idSquadra)),
                          descrivi(unLato(db, lato.idIncontro, lato.idSquadra)))
                    << "matchday " << giornata << ", " << quanti << " matches, match " << lato.idIncontro;
        }
    }
}

TEST(MatchdayLineups, RegistrationsOtherLeaguesAndEmptySides)
{
    TeamsFixture t;
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    t.giornataA(2);
    const qint32 uno = t.squadra(1), due = t.squadra(2), tre = t.squadra(3);
    const qint32 partita = t.incontro(1, uno, due);
    const qint32 altraLega = t.incontro(1, tre, 77, false, 1, 0, 4242);
    const qint32 seconda = t.incontro(2, uno, tre);
    const auto gioc = [&](int ruolo, const QString &nome) {
        const qint32 g = t.giocatore(ruolo, nome);
        t.presenza(g, 1, juve, 6);
        t.presenza(g, 2, juve, 7);
        return g;
    };
    // The registration cases of the one-side loader, on two teams, with names that tie.
    const qint32 gk = gioc(1, QStringLiteral("Toldo"));
    const qint32 cambio = gioc(3, QStringLiteral("Rossi"));      // current D, ended C
    const qint32 omonimo = gioc(2, QStringLiteral("ROSSI"));     // same role and name, another player
    const qint32 finiti = gioc(4, QStringLiteral("Finiti"));     // two ended: C and A
    const qint32 doppio = gioc(2, QStringLiteral("Doppio"));     // current D and C, ended D
    const qint32 mai = gioc(4, QStringLiteral("Mai tesserato"));
    t.tessera(uno, gk, 1);
    t.tessera(uno, cambio, 3, true);
    t.tessera(uno, cambio, 2);
    t.tessera(uno, omonimo, 2);
    t.tessera(uno, finiti, 3, true);
    t.tessera(uno, finiti, 4, true);
    t.tessera(due, doppio, 2);
    t.tessera(due, doppio, 3);
    t.tessera(due, doppio, 2, true);
    t.tessera(tre, gk, 1);
    for (qint32 incontro : {partita, seconda})
        for (qint32 g : {omonimo, gk, cambio, finiti, mai})
            t.formazione(incontro, uno, g, g == gk ? 0 : -1);
    t.formazione(partita, due, doppio, 0);
    t.formazione(altraLega, 77, gk, 0, 4242);
    t.formazione(altraLega, tre, gk, 0);

    const FormazioniConPunteggio giornata = CaricaFormazioniGiornataConPunteggio(t.db(), 1);
    // Another league's side is left to the one-side loader, which reads that league's file.
    QList<QPair<qint32, qint32>> lati;
    for (const FormazioniConPunteggio::Lato &l : giornata.lati())
        lati << std::pair(l.idIncontro, l.idSquadra);
    EXPECT_EQ(lati, (QList<QPair<qint32, qint32>>{{partita, uno}, {partita, due}, {altraLega, tre}}));
    for (const auto &[incontro, squadra] : lati)
        EXPECT_EQ(descrivi(giornata.formazione(incontro, squadra)), descrivi(unLato(t.db(), incontro, squadra)));
    const QList<RigaFormazioneConPunteggio> righe = giornata.formazione(partita, uno);
    ASSERT_EQ(righe.size(), 5);
    EXPECT_EQ(righe[1].IDGiocatore, gk);
    EXPECT_EQ(righe[2].IDGiocatore, omonimo);   // the tie keeps the order the rows were stored in
    EXPECT_EQ(righe[3].IDGiocatore, cambio);
    EXPECT_EQ(righe[4].IDGiocatore, finiti);
    // A side with no rows: element 0 alone, as the one-side loader gives it.
    EXPECT_EQ(giornata.formazione(seconda, uno).size(), 1);
    EXPECT_EQ(giornata.formazione(partita, tre).size(), 1);

    // A list of matches: each once, whatever the order and repetitions; long lists in pieces,
    // matchday 1 with enough of them to read its appearances apart.
    QList<qint32> elenco{seconda, partita, altraLega, partita};
    elenco << quattroSenzaFormazioni(t, 1);
    for (qint32 assente = 100000; assente < 100500; ++assente)
        elenco << assente;
    const FormazioniConPunteggio elencate = CaricaFormazioniIncontriConPunteggio(t.db(), elenco);
    lati.clear();
    for (const FormazioniConPunteggio::Lato &l : elencate.lati())
        lati << std::pair(l.idIncontro, l.idSquadra);
    EXPECT_EQ(lati, (QList<QPair<qint32, qint32>>{{partita, uno}, {partita, due}, {altraLega, tre}, {seconda, uno}}));
    EXPECT_EQ(descrivi(elencate.formazione(seconda, uno)), descrivi(unLato(t.db(), seconda, uno)));
    EXPECT_EQ(CaricaFormazioniIncontriConPunteggio(t.db(), {}).lati().size(), 0);

    // By team: both matchdays, each with its own grades.
    const FormazioniConPunteggio squadra = CaricaFormazioniSquadraConPunteggio(t.db(), uno);
    ASSERT_EQ(squadra.lati().size(), 2);
    for (qint32 incontro : {partita, seconda})
        EXPECT_EQ(descrivi(squadra.formazione(incontro, uno)), descrivi(unLato(t.db(), incontro, uno)));
    EXPECT_DOUBLE_EQ(squadra.formazione(seconda, uno)[1].Voto1, 7);
    // Another league's team of the same number has no open-league sides.
    EXPECT_TRUE(CaricaFormazioniSquadraConPunteggio(t.db(), 77).lati().isEmpty());
    EXPECT_EQ(t.db().ProfonditaTransazioni(), 0);
}

// Facts that differ between a player's rows or between teams: his Serie A team changes, he
// has no Serie A team on one matchday, he moved between two of the league's teams.
TEST(MatchdayLineups, PlayersWhoMovedOrMissedAMatchday)
{
    TeamsFixture t;
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    const qint32 roma = t.squadraA(QStringLiteral("Roma"));
    t.giornataA(1);
    t.giornataA(2);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 andata = t.incontro(1, uno, due);
    const qint32 ritorno = t.incontro(2, due, uno);
    const qint32 trasferito = t.giocatore(3, QStringLiteral("Trasferito"), 77, 1, true);
    const qint32 assente = t.giocatore(4, QStringLiteral("Assente"));
    const qint32 ceduto = t.giocatore(2, QStringLiteral("Ceduto"));
    t.presenza(trasferito, 1, juve, 6.5);
    t.presenza(trasferito, 2, roma, 7.5);
    t.presenza(assente, 1, roma);
    t.presenza(ceduto, 1, juve);
    t.presenza(ceduto, 2, juve);
    t.tessera(uno, trasferito, 3);
    t.tessera(uno, assente, 4);
    t.tessera(uno, ceduto, 2, true);   // ended in one team, current in the other
    t.tessera(due, ceduto, 3);
    for (qint32 incontro : {andata, ritorno}) {
        for (qint32 g : {trasferito, assente, ceduto})
            t.formazione(incontro, uno, g, 1);
        t.formazione(incontro, due, ceduto, 1);
    }

    const FormazioniConPunteggio perSquadra = CaricaFormazioniSquadraConPunteggio(t.db(), uno);
    const FormazioniConPunteggio elencate = CaricaFormazioniIncontriConPunteggio(t.db(), {ritorno, andata});
    // Each matchday with enough matches of the list to read its appearances apart.
    const FormazioniConPunteggio lunga = CaricaFormazioniIncontriConPunteggio(
        t.db(), QList<qint32>{ritorno, andata} + quattroSenzaFormazioni(t, 1) + quattroSenzaFormazioni(t, 2));
    for (int giornata : {1, 2}) {
        const qint32 incontro = giornata == 1 ? andata : ritorno;
        const FormazioniConPunteggio perGiornata = CaricaFormazioniGiornataConPunteggio(t.db(), qint16(giornata));
        for (qint32 squadra : {uno, due}) {
            const QStringList attesa = descrivi(unLato(t.db(), incontro, squadra));
            EXPECT_EQ(descrivi(perGiornata.formazione(incontro, squadra)), attesa) << giornata << " " << squadra;
            EXPECT_EQ(descrivi(elencate.formazione(incontro, squadra)), attesa) << giornata << " " << squadra;
            EXPECT_EQ(descrivi(lunga.formazione(incontro, squadra)), attesa) << giornata << " " << squadra;
        }
        EXPECT_EQ(descrivi(perSquadra.formazione(incontro, uno)), descrivi(unLato(t.db(), incontro, uno)));
    }
    const QList<RigaFormazioneConPunteggio> secondaGiornata = elencate.formazione(ritorno, uno);
    ASSERT_EQ(secondaGiornata.size(), 3);   // element 0, the ended registration, the moved player
    EXPECT_EQ(secondaGiornata[2].IDGiocatore, trasferito);
    EXPECT_EQ(secondaGiornata[2].NomeSquadra, QStringLiteral("Roma"));
    EXPECT_EQ(secondaGiornata[2].IDSquadraDiA, roma);
    EXPECT_EQ(secondaGiornata[2].CodiceDudud, 77);
    EXPECT_TRUE(secondaGiornata[2].Extracom);
    EXPECT_DOUBLE_EQ(secondaGiornata[2].Voto1, 7.5);
    const QList<RigaFormazioneConPunteggio> primaGiornata = elencate.formazione(andata, uno);
    ASSERT_EQ(primaGiornata.size(), 4);
    EXPECT_EQ(primaGiornata[2].NomeSquadra, QStringLiteral("Juve"));
    EXPECT_EQ(primaGiornata[3].IDGiocatore, assente);
    EXPECT_EQ(elencate.formazione(ritorno, due)[1].Ruolo, 3);
}

// A player whose grade record is missing on the matchday (a damaged archive): the loader with
// grades leaves his row out, the plain one keeps it; a side with no graded row is no side
// with grades at all.
TEST(MatchdayLineups, RowsWithoutAGradeRecordOnlyInTheLineUpWithoutGrades)
{
    TeamsFixture t;
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 partita = t.incontro(1, uno, due);
    const qint32 portiere = t.giocatore(1, QStringLiteral("Portiere"));
    const qint32 senzaVoto = t.giocatore(2, QStringLiteral("Senza voto"));
    const qint32 altro = t.giocatore(3, QStringLiteral("Altro"));
    for (qint32 g : {portiere, senzaVoto, altro})
        t.presenza(g, 1, juve);
    t.tessera(uno, portiere, 1);
    t.tessera(uno, senzaVoto, 2);
    t.tessera(due, altro, 3);
    t.formazione(partita, uno, portiere, 0);
    t.formazione(partita, uno, senzaVoto, 1);
    t.formazione(partita, due, altro, 0);
    for (qint32 g : {senzaVoto, altro})
        TogliPunteggioDiGiornata(t.f.dataFile(TeamsFixture::legaDiProva().fileArchivio()), g, 1);

    for (const FormazioniConPunteggio &caricate :
         {CaricaFormazioniGiornataConPunteggio(t.db(), 1), CaricaFormazioniIncontriConPunteggio(t.db(), {partita}),
          CaricaFormazioniIncontriConPunteggio(t.db(), QList<qint32>{partita} + quattroSenzaFormazioni(t, 1))}) {
        QList<QPair<qint32, qint32>> lati;
        for (const FormazioniConPunteggio::Lato &l : caricate.lati())
            lati << std::pair(l.idIncontro, l.idSquadra);
        EXPECT_EQ(lati, (QList<QPair<qint32, qint32>>{{partita, uno}}));
        for (qint32 squadra : {uno, due}) {
            EXPECT_EQ(descrivi(caricate.formazione(partita, squadra)), descrivi(unLato(t.db(), partita, squadra)));
            EXPECT_EQ(descrivi(caricate.formazioneSenzaVoti(partita, squadra)), senzaVoti(t.db(), partita, squadra));
        }
        ASSERT_EQ(caricate.formazione(partita, uno).size(), 2);
        EXPECT_EQ(caricate.formazione(partita, uno)[1].IDGiocatore, portiere);
        ASSERT_EQ(caricate.formazioneSenzaVoti(partita, uno).size(), 3);
        EXPECT_EQ(caricate.formazioneSenzaVoti(partita, uno)[2].IDGiocatore, senzaVoto);
        EXPECT_EQ(caricate.formazioneSenzaVoti(partita, uno)[2].Pos, 1);
        EXPECT_EQ(caricate.formazione(partita, due).size(), 1);
        EXPECT_EQ(caricate.formazioneSenzaVoti(partita, due).size(), 2);
    }
    // Read without grades: the same rows.
    const FormazioniConPunteggio senzaGradi = CaricaFormazioniGiornataSenzaVoti(t.db(), 1);
    for (qint32 squadra : {uno, due})
        EXPECT_EQ(descrivi(senzaGradi.formazioneSenzaVoti(partita, squadra)), senzaVoti(t.db(), partita, squadra));
}

// Who played, as stored, counts every row of the side: also those its line-up leaves out (a
// player without a Serie A team on the matchday, one the team never registered).
TEST(MatchdayLineups, TheStoredFlagsOfWhoPlayedCountEveryRowOfTheSide)
{
    TeamsFixture t;
    const qint32 juve = t.squadraA(QStringLiteral("Juve"));
    t.giornataA(1);
    const qint32 uno = t.squadra(1), due = t.squadra(2);
    const qint32 partita = t.incontro(1, uno, due);
    const qint32 titolare = t.giocatore(1, QStringLiteral("Titolare"));
    const qint32 riserva = t.giocatore(2, QStringLiteral("Riserva"));
    const qint32 senzaSquadra = t.giocatore(3, QStringLiteral("Senza squadra"));
    const qint32 maiTesserato = t.giocatore(4, QStringLiteral("Mai tesserato"));
    for (qint32 g : {titolare, riserva, maiTesserato})
        t.presenza(g, 1, juve);
    for (qint32 g : {titolare, riserva, senzaSquadra})
        t.tessera(uno, g, 1);
    for (qint32 g : {titolare, riserva, senzaSquadra, maiTesserato})
        t.formazione(partita, uno, g, g == titolare ? 0 : 1);
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Entrato=True WHERE IDGioc IN (%1, %2, %3);")
                                      .arg(titolare)
                                      .arg(senzaSquadra)
                                      .arg(maiTesserato));

    const FormazioniConPunteggio caricate = CaricaFormazioniGiornataConPunteggio(t.db(), 1);
    ASSERT_EQ(caricate.formazione(partita, uno).size(), 3);   // element 0, the two graded rows
    EXPECT_TRUE(caricate.entratiGiaMemorizzati(partita, uno, {maiTesserato, titolare, senzaSquadra, titolare}));
    EXPECT_FALSE(caricate.entratiGiaMemorizzati(partita, uno, {titolare}));
    EXPECT_FALSE(caricate.entratiGiaMemorizzati(partita, uno, {titolare, riserva, senzaSquadra, maiTesserato}));
    // A side without rows has nobody marked.
    EXPECT_TRUE(caricate.entratiGiaMemorizzati(partita, due, {}));
    EXPECT_FALSE(caricate.entratiGiaMemorizzati(partita, due, {riserva}));
    // The other readers know nothing of the flags.
    EXPECT_FALSE(CaricaFormazioniGiornataSenzaVoti(t.db(), 1).entratiGiaMemorizzati(partita, due, {}));
    EXPECT_FALSE(CaricaFormazioniIncontriConPunteggio(t.db(), {partita}).entratiGiaMemorizzati(partita, due, {}));
    EXPECT_FALSE(CaricaFormazioniSquadraConPunteggio(t.db(), uno).entratiGiaMemorizzati(partita, due, {}));
}

} // namespace qvr::test
