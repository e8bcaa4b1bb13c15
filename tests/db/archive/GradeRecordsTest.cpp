// Grade records: shared by their values through the finder keys, found by comparing the
// values when they cannot be packed, never answered with a missing row after a failure; a
// new matchday starting everyone on the blank record; the consolidation before a matchday
// is computed and the marks of the grade imports.
#include "db/archive/GradeConsolidation.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/archive/ArchiveTestSupport.h"

namespace qvr::test {

namespace {

using GradeRecords = ArchiveTest;
using Consolidation = ArchiveTest;

} // namespace

// Pins the packed keys as literal numbers. Records are looked up by the keys stored with them, so
// a change in the packing would no longer match the rows already in an archive. Note that 0 is a
// real key here, not a sign of a missing one.
TEST_F(GradeRecords, TheTwoRecurringRecordsPackToTheirKnownKeys)
{
    cPunteggio vuoto = punteggioVuoto();
    cPunteggio senzaVoto = punteggioSenzaVoto();
    ASSERT_TRUE(TrovaOAggiungiPunteggio(db, vuoto));
    ASSERT_TRUE(TrovaOAggiungiPunteggio(db, senzaVoto));
    EXPECT_EQ(vuoto.Finder1, 8658944);
    EXPECT_EQ(vuoto.Finder2, 1310720);
    EXPECT_EQ(senzaVoto.Finder1, 0);
    EXPECT_EQ(senzaVoto.Finder2, 1312512);
}

TEST_F(GradeRecords, EqualValuesShareOneRecordAndAnyDifferenceMakesAnother)
{
    // The test counts from here rather than from zero, so it does not depend on which records the
    // archive already holds. Two searches with equal values must then add exactly one.
    const int prima = conta(QStringLiteral("SELECT Count(*) FROM Punteggio;"));
    cPunteggio a = voti(6.5, 6, 7);
    a.GolFatti1 = 1;
    const qint32 idA = idPunteggio(a);
    cPunteggio copia = voti(6.5, 6, 7);
    copia.GolFatti1 = 1;
    // An ID no search would answer by chance, to show that it takes no part in the comparison and
    // is not overwritten.
    copia.ID = 12345;
    EXPECT_EQ(TrovaOAggiungiPunteggio(db, copia), idA);
    EXPECT_EQ(copia.ID, 12345); // a found record leaves the caller's record as it was
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Punteggio;")), prima + 1);

    // The grades are the same and only one flag differs, so the flags must count as part of a
    // record's values.
    cPunteggio soloDef = a;
    soloDef.Def3 = false;
    EXPECT_NE(idPunteggio(soloDef), idA);
    // The ends of the range that can still be packed: 10 and -1 for a grade, with -10 as the
    // special value.
    cPunteggio limite = voti(10, -1, 0);
    limite.ValoreSpeciale = -10;
    // Called directly and not through idPunteggio, which works on a copy and would hide the ID and
    // keys written into the record.
    const qint32 idLimite = TrovaOAggiungiPunteggio(db, limite).value_or(0);
    EXPECT_EQ(limite.ID, idLimite);
    EXPECT_GE(limite.Finder1, 0); // packed
}

// Records that cannot be packed all carry the same marker in both keys, so the keys cannot tell
// them apart and the search has to compare the values. The test checks both directions: equal
// values meet again, different ones stay separate.
TEST_F(GradeRecords, UnpackableValuesAreFoundByValueAndNeverByAnotherRecordsKeys)
{
    // A fresh record carries keys 0 and 0, the packing of three -1 grades and a special value
    // of -10: the unpackable record must not be stored under them.
    cPunteggio quarto = voti(6.25, 6, 6);
    quarto.Finder1 = 0;
    quarto.Finder2 = 0;
    const qint32 idQuarto = TrovaOAggiungiPunteggio(db, quarto).value_or(0);
    EXPECT_EQ(quarto.Finder1, kFinderNonCalcolabile);
    EXPECT_EQ(quarto.Finder2, kFinderNonCalcolabile);
    cPunteggio ancora = voti(6.25, 6, 6);
    EXPECT_EQ(idPunteggio(ancora), idQuarto);

    // This record really does pack to 0 and 0. Had the 6.25 record been stored under those keys,
    // the search would answer its ID here.
    cPunteggio zeri;
    zeri.Voto1 = zeri.Voto2 = zeri.Voto3 = -1;
    zeri.ValoreSpeciale = -10;
    EXPECT_NE(idPunteggio(zeri), idQuarto);

    cPunteggio dueRigori = voti(7, 7, 7);
    dueRigori.GolFattiSuRigore1 = 2;
    const qint32 idRigori = idPunteggio(dueRigori);
    // The helper leaves dueRigori untouched, so the second search starts from the same input as
    // the first and must find the row by its values.
    EXPECT_EQ(idPunteggio(dueRigori), idRigori);
    EXPECT_NE(idRigori, idQuarto);

    // Both values are whole half steps, unlike 6.25, so it is the range from -1 to 10 that they
    // break. They are still stored and get a valid ID.
    for (const double fuori : {10.5, -1.5}) {
        cPunteggio p = voti(fuori, 6, 6);
        EXPECT_GT(TrovaOAggiungiPunteggio(db, p).value_or(0), 0);
        EXPECT_EQ(p.Finder1, kFinderNonCalcolabile) << fuori;
    }
}

// A search that fails must not be taken for one that found nothing, or each failure would add
// another copy of the record.
TEST_F(GradeRecords, AFailedSearchIsNeverAnsweredWithAnId)
{
    // An archive whose search query is missing: the search fails, and the find-or-add
    // neither answers an ID nor adds a row.
    NewLeagueFiles altri(f.folder.path());
    dropQuery(altri.archive, QStringLiteral("CercaIDPunteggio"));
    cPunteggio quarto = voti(6.25, 6, 6);
    EXPECT_FALSE(TrovaOAggiungiPunteggioInDatabase(db, altri.archive, quarto).has_value());
    EXPECT_EQ(quarto.ID, 0);
    // New league files start without grade records, so 0 means that nothing was added.
    EXPECT_EQ(scalar(altri.archive, QStringLiteral("SELECT Count(*) FROM Punteggio;")).toInt(), 0);
    // The work was on the other archive, yet the error is shown through the league passed as db.
    EXPECT_EQ(erroriMostrati(), 1);
}

TEST_F(GradeRecords, ReadingByIdFillsEveryColumnAndAMissingIdChangesNothing)
{
    // The three grades differ so that columns read into the wrong fields would show.
    cPunteggio p = voti(5.5, 6, 6.5);
    p.Autogol2 = 1;
    p.Assist = 3;
    p.Esp = true;
    const qint32 id = TrovaOAggiungiPunteggio(db, p).value_or(0);
    cPunteggio letto;
    letto.ID = id;
    ASSERT_TRUE(LeggiPunteggio(db, letto));
    EXPECT_TRUE(stessiValori(letto, p));
    EXPECT_EQ(letto.Finder1, p.Finder1);

    // Success does not mean that a row was found: with an unknown ID the call still answers true
    // and the record keeps its old values, here the grade 3. A caller that needs the row must
    // check for it separately.
    cPunteggio assente;
    assente.ID = 987654;
    assente.Voto1 = 3;
    ASSERT_TRUE(LeggiPunteggio(db, assente));
    EXPECT_EQ(assente.Voto1, 3);
}

// Both the search and the insertion must go to the archive passed in and not to the league's own,
// so the results are read from that other archive.
TEST_F(GradeRecords, TheTwinWorksOnAnotherArchive)
{
    NewLeagueFiles altri(f.folder.path());
    cPunteggio senzaVoto = punteggioSenzaVoto();
    const std::optional<qint32> id = TrovaOAggiungiPunteggioInDatabase(db, altri.archive, senzaVoto);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(scalar(altri.archive, QStringLiteral("SELECT Finder2 FROM Punteggio WHERE Finder1=0;")).toInt(), 1312512);
    cPunteggio ancora = punteggioSenzaVoto();
    // Compares two optionals: a failed second search would hold no value and so differ from id.
    EXPECT_EQ(TrovaOAggiungiPunteggioInDatabase(db, altri.archive, ancora), id);
    EXPECT_EQ(scalar(altri.archive, QStringLiteral("SELECT Count(*) FROM Punteggio;")).toInt(), 1);
}

// Both players have real grades on matchday 1. Matchday 2 must take over their teams, the special
// one included, but not their grades, and a team without players must stay without.
TEST_F(GradeRecords, ANewMatchdayStartsEveryoneInLastMatchdaysTeamOnTheBlankRecord)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Roma"));
    const qint32 vuota = aggiungiSquadra(QStringLiteral("Vuota"));
    const qint32 eliminata = speciale(QStringLiteral("{ELIMINATA}"));
    const qint32 titolare = aggiungiGiocatore(QStringLiteral("Totti"), 4);
    const qint32 partito = aggiungiGiocatore(QStringLiteral("Cassano"), 4);
    aggiungiGiornata(1);
    aggiungiPresenza(titolare, squadra, 1, idPunteggio(voti(7, 7, 7)));
    aggiungiPresenza(partito, eliminata, 1, idPunteggio(voti(6, 6, 6)));

    ASSERT_TRUE(InizializzaGiornataDiA(db, 2));
    EXPECT_EQ(UltimaGiornataDiA(db), 2);
    EXPECT_EQ(GetSquadraDiAGiocatore(db, titolare, 2), squadra);
    EXPECT_EQ(GetSquadraDiAGiocatore(db, partito, 2), eliminata);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDSquadra=") + QString::number(vuota)
                    + QStringLiteral(";")),
              0);
    cPunteggio vuoto = punteggioVuoto();
    const qint32 idVuoto = idPunteggio(vuoto);
    // One row for each of the two players, both on the same shared blank record.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=2 AND IDPunteggio=")
                    + QString::number(idVuoto) + QStringLiteral(";")),
              2);

    // An existing matchday is left alone.
    esegui(QStringLiteral("DELETE FROM GiocaIn WHERE Giornata=2 AND IDGiocatore=") + QString::number(partito)
           + QStringLiteral(";"));
    ASSERT_TRUE(InizializzaGiornataDiA(db, 2));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=2;")), 1);
}

// Four players cover the cases: a blank record in an ordinary team, a blank record in a special
// team, a partly filled record and a complete one, which must not be replaced.
TEST_F(Consolidation, UnfilledSourcesBecomeNoGradeAndAppearancesShareTheNewRecord)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Parma"));
    const qint32 ospite = speciale(QStringLiteral("{SERIE ESTERA}"));
    aggiungiGiornata(1);
    const qint32 idVuoto = idPunteggio(punteggioVuoto());
    // Source 1 is filled in, source 2 has a goal but no grade, and source 3 has nothing.
    // Consolidation turns this into the grades 6.5, -1 and -1 with all three flags set and the
    // goal kept.
    cPunteggio parziale;
    parziale.Voto1 = 6.5;
    parziale.Def1 = true;
    parziale.GolFatti2 = 1; // a source not filled in keeps its goals
    const qint32 idParziale = idPunteggio(parziale);
    const qint32 idCompleto = idPunteggio(voti(7, 7, 7));
    QList<qint32> giocatori;
    for (int i = 0; i < 4; ++i)
        giocatori.append(aggiungiGiocatore(QStringLiteral("G%1").arg(i)));
    aggiungiPresenza(giocatori[0], squadra, 1, idVuoto);
    aggiungiPresenza(giocatori[1], ospite, 1, idVuoto);
    aggiungiPresenza(giocatori[2], squadra, 1, idParziale);
    aggiungiPresenza(giocatori[3], squadra, 1, idCompleto);

    ASSERT_TRUE(ConsolidaVotiGiornata(db, 1));
    cPunteggio senzaVoto = punteggioSenzaVoto();
    // Looked up after the consolidation: had that not stored the record, this call would add a new
    // one, and its ID would match no appearance.
    const qint32 idSenzaVoto = idPunteggio(senzaVoto);
    // Reads the appearance again each time, by player and matchday, and answers the ID of the
    // grade record it points to.
    const auto puntaA = [&](qint32 giocatore) {
        cGiocaIn g;
        g.IDGiocatore = giocatore;
        g.Giornata = 1;
        LeggiGiocaIn(db, g);
        return g.IDPunteggio;
    };
    EXPECT_EQ(puntaA(giocatori[0]), idSenzaVoto);
    EXPECT_EQ(puntaA(giocatori[1]), idSenzaVoto);
    EXPECT_EQ(puntaA(giocatori[3]), idCompleto);
    cPunteggio nuovo;
    nuovo.ID = puntaA(giocatori[2]);
    LeggiPunteggio(db, nuovo);
    EXPECT_EQ(nuovo.Voto1, 6.5);
    EXPECT_EQ(nuovo.Voto2, -1);
    EXPECT_EQ(nuovo.Voto3, -1);
    EXPECT_TRUE(nuovo.Def1 && nuovo.Def2 && nuovo.Def3);
    EXPECT_EQ(nuovo.GolFatti2, 1);
    // The blank record stays until the clean-up; a second run changes nothing.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Punteggio WHERE ID=") + QString::number(idVuoto)
                    + QStringLiteral(";")),
              1);
    // Ordered by player, so that the lists before and after can be compared place by place.
    const QStringList prima = column(db.archiveHandle(), QStringLiteral("SELECT IDPunteggio FROM GiocaIn ORDER BY IDGiocatore;"));
    ASSERT_TRUE(ConsolidaVotiGiornata(db, 1));
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT IDPunteggio FROM GiocaIn ORDER BY IDGiocatore;")), prima);
}

// Consolidation is all or nothing. Player A's blank record could be replaced without trouble, but
// it must stay in place because player B's record cannot be read.
TEST_F(Consolidation, AnUnreadableRecordStopsItAndLeavesTheMatchdayAsItWas)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Siena"));
    aggiungiGiornata(1);
    const qint32 idVuoto = idPunteggio(punteggioVuoto());
    cPunteggio rotto;
    rotto.Voto1 = 5;
    const qint32 idRotto = idPunteggio(rotto);
    // The damage is done by SQL after the record is stored, as the record type's own fields hold
    // plain numbers.
    esegui(QStringLiteral("UPDATE Punteggio SET Voto2=Null WHERE ID=") + QString::number(idRotto) + QStringLiteral(";"));
    aggiungiPresenza(aggiungiGiocatore(QStringLiteral("A")), squadra, 1, idVuoto);
    aggiungiPresenza(aggiungiGiocatore(QStringLiteral("B")), squadra, 1, idRotto);
    const QStringList prima = column(db.archiveHandle(), QStringLiteral("SELECT IDPunteggio FROM GiocaIn ORDER BY IDGiocatore;"));

    EXPECT_FALSE(ConsolidaVotiGiornata(db, 1));
    EXPECT_EQ(erroriMostrati(), 1);
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT IDPunteggio FROM GiocaIn ORDER BY IDGiocatore;")), prima);
}

// The record must reach just the appearances that meet both conditions, a marked player and the
// given matchday. Two players with two matchdays each give four candidates, of which one
// qualifies.
TEST_F(Consolidation, MarkedPlayersGetTheRecordOnlyOnTheGivenMatchday)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Empoli"));
    aggiungiGiornata(1);
    aggiungiGiornata(2);
    const qint32 idVuoto = idPunteggio(punteggioVuoto());
    const qint32 marcato = aggiungiGiocatore(QStringLiteral("Marcato"));
    const qint32 trovato = aggiungiGiocatore(QStringLiteral("Nel file"));
    // Has no appearance at all: marking still includes this player, hence the count of 3, but the
    // assignment must not create a row for them.
    aggiungiGiocatore(QStringLiteral("Senza presenze"));
    for (const qint32 g : {marcato, trovato})
        for (int giornata = 1; giornata <= 2; ++giornata)
            aggiungiPresenza(g, squadra, giornata, idVuoto);

    MarcaTuttiGiocatori(db);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocatoreA WHERE MarkTesserato=True;")), 3);
    esegui(QStringLiteral("UPDATE GiocatoreA SET MarkTesserato=False WHERE ID=") + QString::number(trovato)
           + QStringLiteral(";"));
    const qint32 idSenzaVoto = idPunteggio(punteggioSenzaVoto());
    AssegnaPunteggioGiocatoriMarcati(db, 2, idSenzaVoto);
    // Player and matchday are joined into one text, such as 5/2 for player 5, so a single
    // comparison shows who got the record and when. A list of exactly one entry also rules out the
    // other three appearances.
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT IDGiocatore & '/' & Giornata FROM GiocaIn WHERE "
                                                        "IDPunteggio=")
                                             + QString::number(idSenzaVoto) + QStringLiteral(";")),
              QStringList{QString::number(marcato) + QStringLiteral("/2")});
}

} // namespace qvr::test
