// The archive's matchdays, real matches and "Tutti 6" marks: the record procedures with
// their Null and zero rules, the lists of a matchday's matches, one team's match, the
// saving and deleting of results, and the mapping from real matchdays.
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

namespace {

// Runs the archive's matchday, match and mark procedures on a small calendar and checks what they
// return, and often what SQL then finds in the tables. Before each test SetUp stores four teams,
// the unplayed matchday 1 and three matches, and the tests share db and the team IDs. Many
// expected counts, goals and list sizes follow from those rows, so a change to SetUp shifts them.
// The lists that the procedures fill keep a blank element at index 0: three matches give a size of
// 4.
class Matchdays : public ArchiveTest
{
protected:
    // Teams 5 and 9 of the documented example are Casa and Ospite here; Orfana's matches name a
    // team that does not exist.
    void SetUp() override
    {
        casa = aggiungiSquadra(QStringLiteral("Bologna"));
        ospite = aggiungiSquadra(QStringLiteral("Atalanta"));
        terza = aggiungiSquadra(QStringLiteral("Como"));
        quarta = aggiungiSquadra(QStringLiteral("Dea"));
        aggiungiGiornata(1);
        // The fields run home ID, away ID, matchday, home goals, away goals, so the team in ospite
        // is the home side here: Atalanta - Bologna 2 - 1.
        ASSERT_TRUE(AggiungiIncontraInA(db, {ospite, casa, 1, 2, 1}));
        ASSERT_TRUE(AggiungiIncontraInA(db, {terza, quarta, 1, 0, 0}));
        ASSERT_TRUE(AggiungiIncontraInA(db, {terza, 9999, 1, 3, 3}));
    }

    qint32 casa = 0, ospite = 0, terza = 0, quarta = 0;
};

} // namespace

TEST_F(Matchdays, EmptyCalendarGivesZeroAndFirstRealMatchdayOne)
{
    // The matchday from SetUp has to go first, otherwise UltimaGiornataDiA would give 1.
    esegui(QStringLiteral("DELETE FROM GiornataDiA;"));
    EXPECT_EQ(UltimaGiornataDiA(db), 0);
    EXPECT_EQ(UltimaGiornataGiocata(db), 0);
    EXPECT_EQ(ContaGiornateGiocate(db), 0);
    for (const char *serie : {"A", "B", "C"})
        EXPECT_EQ(PrimaGiornataReale(db, QString::fromLatin1(serie)), 1) << serie;
}

TEST_F(Matchdays, ReadTurnsZeroRealMatchdaysIntoItsOwnNumberAndKeepsFieldsForNull)
{
    // This local record hides the fixture's team ID of the same name. RealeA is left unset and is
    // stored as zero.
    cGiornataDiA quarta;
    quarta.Giornata = 4;
    quarta.RealeB = 6;
    ASSERT_TRUE(AggiungiGiornataDiA(db, quarta));
    esegui(QStringLiteral("UPDATE GiornataDiA SET RealeC=Null, UltimoUpdateB=Null WHERE Giornata=4;"));

    // Values set before the read tell Null from zero: the Null columns leave RealeC at 7 and
    // UltimoUpdateB at its date, while the zero in RealeA comes back as 4.
    cGiornataDiA letta;
    letta.Giornata = 4;
    letta.RealeC = 7;
    letta.UltimoUpdateB = QDateTime(QDate(2006, 9, 10), QTime(15, 30));
    ASSERT_TRUE(LeggiGiornataDiA(db, letta));
    EXPECT_EQ(letta.RealeA, 4);
    EXPECT_EQ(letta.RealeB, 6);
    EXPECT_EQ(letta.RealeC, 7);
    EXPECT_EQ(letta.UltimoUpdateA, dataZeroArchivio());
    EXPECT_EQ(letta.UltimoUpdateB, QDateTime(QDate(2006, 9, 10), QTime(15, 30)));

    // Written back, the stored zero becomes the matchday's number.
    ASSERT_TRUE(AggiornaGiornataDiA(db, letta));
    EXPECT_EQ(valore(QStringLiteral("SELECT RealeA FROM GiornataDiA WHERE Giornata=4;")).toInt(), 4);

    // No row exists for matchday 30, yet the read returns true and leaves the record as it was:
    // RealeA stays 9 and does not become 30. The return value therefore does not tell whether the
    // matchday exists.
    cGiornataDiA assente;
    assente.Giornata = 30;
    assente.RealeA = 9;
    EXPECT_TRUE(LeggiGiornataDiA(db, assente));
    EXPECT_EQ(assente.RealeA, 9);
    EXPECT_FALSE(assente.Giocata);
}

TEST_F(Matchdays, PlayedCountsAndTheLastPlayedMatchday)
{
    aggiungiGiornata(2, true);
    aggiungiGiornata(3, true);
    aggiungiGiornata(4);
    EXPECT_EQ(UltimaGiornataDiA(db), 4);
    EXPECT_EQ(UltimaGiornataGiocata(db), 3);
    EXPECT_EQ(ContaGiornateGiocate(db), 2);
    // The lower end belongs to the interval: 3 to 4 counts the played matchday 3 and not the
    // unplayed 4.
    EXPECT_EQ(ContaGiornateGiocateIntervallo(db, 3, 4), 1);
    EXPECT_EQ(ContaGiornateGiocateIntervallo(db, 1, 1), 0);
}

TEST_F(Matchdays, RealMatchdayLookupPicksTheColumnBySeriesLetter)
{
    cGiornataDiA g;
    g.Giornata = 2;
    g.RealeA = 5;
    g.RealeB = 6;
    g.RealeC = 7;
    ASSERT_TRUE(AggiungiGiornataDiA(db, g));
    // Each column holds a different number, so a lookup in the wrong one shows: 5 is found under A
    // but gives 0, meaning no matchday, under C.
    EXPECT_EQ(GiornataDaReale(db, 5, QStringLiteral("A")), 2);
    EXPECT_EQ(GiornataDaReale(db, 6, QStringLiteral("B")), 2);
    EXPECT_EQ(GiornataDaReale(db, 7, QStringLiteral("a")), 2); // any other letter: series C
    EXPECT_EQ(GiornataDaReale(db, 5, QStringLiteral("C")), 0);
    // Matchday 1 stores 0 in every column: 0 counts as the lowest.
    EXPECT_EQ(PrimaGiornataReale(db, QStringLiteral("B")), 0);
}

TEST_F(Matchdays, ResultListsShowGoalsOnlyOnceTheMatchdayIsPlayed)
{
    QStringList incontri, risultati;
    // An unplayed matchday still lists its pairings, home team first. The results list has the
    // same length with empty strings, so one index serves both lists.
    ListaRisultatiGiornataDiA(db, incontri, risultati, 1);
    EXPECT_EQ(incontri, (QStringList{QString(), QStringLiteral("Atalanta - Bologna"), QStringLiteral("Como - Dea")}));
    EXPECT_EQ(risultati, (QStringList{QString(), QString(), QString()}));

    // The record is read before the flag is set, so that the update writes back the stored fields
    // and not the defaults of a new record.
    cGiornataDiA prima;
    prima.Giornata = 1;
    LeggiGiornataDiA(db, prima);
    prima.Giocata = true;
    ASSERT_TRUE(AggiornaGiornataDiA(db, prima));
    // The lists still hold the first call's entries; a size of 3 again shows that they are
    // refilled and not appended to.
    ListaRisultatiGiornataDiA(db, incontri, risultati, 1);
    EXPECT_EQ(risultati, (QStringList{QString(), QStringLiteral("2 - 1"), QStringLiteral("0 - 0")}));

    QList<QPair<qint32, qint32>> squadre;
    QList<QPair<QString, QString>> nomi, gol;
    ListaRisultatiSerieA(db, squadre, nomi, gol, 1);
    ASSERT_EQ(squadre.size(), 3);
    EXPECT_EQ(squadre[1], qMakePair(ospite, casa));
    EXPECT_EQ(nomi[2], qMakePair(QStringLiteral("Como"), QStringLiteral("Dea")));
    EXPECT_EQ(gol[1], qMakePair(QStringLiteral("2"), QStringLiteral("1")));

    // The match of the missing team is only in the plain list of the matchday.
    QList<qint32> idCasa, idFuori;
    QList<qint16> golCasa, golFuori;
    ListaIncontriGiornataDiA(db, idCasa, idFuori, golCasa, golFuori, 1);
    EXPECT_EQ(idCasa, (QList<qint32>{0, ospite, terza}));
    EXPECT_EQ(golCasa, (QList<qint16>{0, 2, 0}));
    QList<cIncontraInA> tutti;
    CaricaIncontriGiornataDiA(db, tutti, 1);
    EXPECT_EQ(tutti.size(), 4);
}

TEST_F(Matchdays, OneTeamsMatchAndOpponent)
{
    // The sign of avversario tells the side: the opponent's ID is positive when the team plays at
    // home, negative when it plays away, and 0 means no match. For Bologna, away at Atalanta, it
    // is -ospite.
    struct Caso
    {
        qint32 squadra;
        qint32 avversario;
        bool inCasa;
        qint32 idCasa, idFuori;
    };
    // Bologna plays away at Atalanta; Como at home twice (the first row counts); nobody else.
    const qint32 nessuna = aggiungiSquadra(QStringLiteral("Senza partita"));
    for (const Caso &c : {Caso{casa, -ospite, false, ospite, casa}, Caso{ospite, casa, true, ospite, casa},
                          Caso{nessuna, 0, false, 0, 0}}) {
        EXPECT_EQ(GetAvversarioSerieA(db, c.squadra, 1), c.avversario);
        cIncontraInA incontro;
        // The returned bool means "plays at home", not "found": it is false both for Bologna away
        // and for the team without a match. Only the zero IDs tell the second case apart.
        EXPECT_EQ(CaricaIncontroSerieASquadra(db, c.squadra, 1, incontro), c.inCasa);
        EXPECT_EQ(incontro.IDCasa, c.idCasa);
        EXPECT_EQ(incontro.IDFuori, c.idFuori);
        EXPECT_EQ(incontro.Giornata, 1);
    }
}

TEST_F(Matchdays, SavingReplacesTheMatchdaysMatchesAndCanMarkItPlayed)
{
    // Index 0 of each list is a placeholder, so this saves a single match, 3 - 1. It replaces the
    // three stored ones, which is why the reload gives a size of 2.
    ASSERT_TRUE(SalvaRisultatiGiornataDiA(db, {0, casa}, {0, quarta}, {0, 3}, {0, 1}, 1, true, true));
    QList<cIncontraInA> incontri;
    CaricaIncontriGiornataDiA(db, incontri, 1);
    ASSERT_EQ(incontri.size(), 2);
    EXPECT_EQ(incontri[1].IDCasa, casa);
    EXPECT_EQ(incontri[1].GolCasa, 3);
    EXPECT_EQ(UltimaGiornataGiocata(db), 1);

    // Empty lists delete the matches; a missing matchday row is added with its flag.
    ASSERT_TRUE(SalvaRisultatiGiornataDiA(db, {0}, {0}, {0}, {0}, 5, true, false));
    EXPECT_EQ(UltimaGiornataDiA(db), 5);
    ASSERT_TRUE(SalvaRisultatiGiornataDiA(db, {0}, {0}, {0}, {0}, 1));
    CaricaIncontriGiornataDiA(db, incontri, 1);
    EXPECT_EQ(incontri.size(), 1);
}

// A goal number the byte column cannot hold is refused before the matchday's stored matches
// are touched, with a message that names the match; values at the ends of the range pass.
TEST_F(Matchdays, SavingRefusesGoalsOutsideAByteAndKeepsTheStoredMatches)
{
    struct Caso
    {
        qint16 golCasa, golFuori;
        bool salvato;
    };
    // Only the second match of the lists takes these goals. The accepted case must stay last,
    // because its save replaces the set-up matches that the refused cases count.
    for (const Caso &c : {Caso{-1, 0, false}, Caso{2, 300, false}, Caso{256, 0, false}, Caso{0, 255, true}}) {
        const qsizetype boxPrima = f.ui.boxes().size();
        // The valid 1 - 1 comes before the match under test, so a check made only while writing
        // would already have changed the stored rows when it met the bad number.
        EXPECT_EQ(SalvaRisultatiGiornataDiA(db, {0, terza, casa}, {0, quarta, ospite}, {0, 1, c.golCasa},
                                            {0, 1, c.golFuori}, 1),
                  c.salvato)
            << c.golCasa << " " << c.golFuori;
        if (c.salvato) {
            EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=1 AND GolFuori=255;")), 1);
            continue;
        }
        // The three matches of the set-up are still there, with their goals.
        EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=1;")), 3);
        // Atalanta is at home only in the set-up match, and away in the lists passed above, so
        // this row can only be the old one.
        EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=1 AND GolCasa=2 AND IDCasa=%1;")
                            .arg(ospite)),
                  1);
        ASSERT_EQ(f.ui.boxes().size(), boxPrima + 1);
        EXPECT_TRUE(f.ui.boxes().last().text.contains(QStringLiteral("Bologna - Atalanta")))
            << f.ui.boxes().last().text.toStdString();
    }
}

TEST_F(Matchdays, AddingAMatchOnlyWhenAbsentKeepsTheStoredGoals)
{
    // The pairing is already stored for matchday 1, so the call succeeds without adding a row or
    // changing 2 - 1 to 0 - 0. The next call is for matchday 2 with the sides swapped and does add
    // one: 3 + 1 = 4.
    ASSERT_TRUE(AggiungiIncontroSerieASeAssente(db, {ospite, casa, 1, 0, 0}));
    ASSERT_TRUE(AggiungiIncontroSerieASeAssente(db, {casa, ospite, 2, 0, 0}));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA;")), 4);
    EXPECT_EQ(valore(QStringLiteral("SELECT GolCasa FROM IncontraInA WHERE Giornata=1 AND IDCasa=") + QString::number(ospite)
                     + QStringLiteral(";"))
                  .toInt(),
              2);
}

TEST_F(Matchdays, GoalsConcededSumTheTeamsGradeRecords)
{
    // The two appearances concede 2 + 1 = 3, although Bologna's stored match has it conceding 2.
    // Atalanta conceded 1 there but has no appearances, so its sum is 0: the match result plays no
    // part.
    const qint32 portiere = aggiungiGiocatore(QStringLiteral("Portiere"), 1);
    const qint32 difensore = aggiungiGiocatore(QStringLiteral("Difensore"), 2);
    cPunteggio subiti = voti(6, 6, 6);
    subiti.GolSubiti = 2;
    aggiungiPresenza(portiere, casa, 1, idPunteggio(subiti));
    subiti.GolSubiti = 1;
    aggiungiPresenza(difensore, casa, 1, idPunteggio(subiti));
    EXPECT_EQ(GolSubitiSquadraDiA(db, casa, 1), 3);
    EXPECT_EQ(GolSubitiSquadraDiA(db, ospite, 1), 0);
}

TEST_F(Matchdays, DeletingAMatchdayTakesItsMatchesAppearancesAndFlatSixMarksButNotGrades)
{
    const qint32 giocatore = aggiungiGiocatore(QStringLiteral("Rossi"));
    const qint32 voto = idPunteggio(voti(6.5, 6, 6));
    aggiungiPresenza(giocatore, casa, 1, voto);
    // The two marks differ only in their matchday, so the checks at the end show that the deletion
    // is limited to matchday 1.
    ASSERT_TRUE(AggiungiTutti6(db, {casa, 1, 2}));
    ASSERT_TRUE(AggiungiTutti6(db, {casa, 2, 2}));

    EliminaGiornataDiA(db, 1);
    EXPECT_EQ(UltimaGiornataDiA(db), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA;")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn;")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Punteggio WHERE ID=") + QString::number(voto) + QStringLiteral(";")), 1);
    // A matchday 1 added again must not find the old matchday's marks.
    EXPECT_FALSE(EsisteTutti6(db, casa, 1, 2));
    EXPECT_TRUE(EsisteTutti6(db, casa, 2, 2));
}

TEST_F(Matchdays, FlatSixMarksAreSeekedByTheirWholeKeyAndAddedOnce)
{
    ASSERT_TRUE(AggiungiTutti6(db, {casa, 1, 1}));
    EXPECT_TRUE(EsisteTutti6(db, casa, 1, 1));
    EXPECT_FALSE(EsisteTutti6(db, casa, 1, 2));

    // The duplicate is tried inside a transaction to show its effect on the caller: one error is
    // shown and the level is marked as failed. The first mark was added before the transaction
    // began, so it survives the rollback.
    db.IniziaTransazione();
    EXPECT_FALSE(AggiungiTutti6(db, {casa, 1, 1}));
    EXPECT_EQ(erroriMostrati(), 1);
    EXPECT_TRUE(db.LivelloInternoFallito());
    db.AnnullaTransazione();
    EXPECT_TRUE(EsisteTutti6(db, casa, 1, 1));

    ASSERT_TRUE(EliminaTutti6(db, {casa, 1, 1}));
    EXPECT_FALSE(EsisteTutti6(db, casa, 1, 1));
}

} // namespace qvr::test
