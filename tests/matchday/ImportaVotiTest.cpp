// The grade-file import on the season fixture: where the files are found and how they are
// read, what each line stores, the players the files add, move or no longer name, and the
// files that are refused whole.
#include "db/archive/ArchiveHeader.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaVoti.h"
#include "platform/codec/Cp1252.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/FileKrv.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Runs the import against a freshly built season and compares what the archive holds afterwards
// with what the test wrote into the files. A test takes the season's own player lines, changes a
// few, writes them as a scrambled file into the league's grade folder, calls importa() and reads
// the records back. The dialogs are scripted: answers are set in dialoghi before the import, and
// what was asked or shown is read from it after. Message texts collect in f().ui, so a test with
// several cases clears them between imports. Tests whose cases would disturb one another build a
// separate Season per case instead of using the fixture's.
class ImportaVotiTest : public ::testing::Test
{
protected:
    // The ids of the three special teams are looked up once here because every import call needs
    // them. Texts produced while the season was built are dropped, so a test can compare the whole
    // message list with the one text it expects.
    void SetUp() override
    {
        GetIDSquadreSpeciali(db, minore, estera, eliminata);
        f().ui.clear();
    }

    LeagueFactory &f() { return stagione.f; }

    // Both result flags are reset first, since they are passed by reference and a test may import
    // several times: a value left by the previous call would otherwise pass for a result of this
    // one. The default serie "0" imports the matchday by its number; a letter such as "A" takes
    // the number as the real one of that series.
    bool importa(qint16 giornata, const QString &serie = QStringLiteral("0"), bool alternativa = false)
    {
        importati = false;
        incompleto = false;
        return ImportaVotiGiornata(db, servizi, giornata, minore, estera, eliminata, importati, incompleto, serie,
                                   alternativa);
    }

    QString file(const QString &nome) const { return QDir(CartellaVoti(const_cast<LeagueDb &>(db))).filePath(nome); }

    // Writes the player lines with the default grade key. The lines in prima go ahead of the
    // players, which lets a test put a comment or a statement where it runs before any player is
    // stored.
    void scrivi(const QString &nome, const QList<RigaVotiTest> &righe, const QStringList &prima = {})
    {
        QStringList testo = prima;
        for (const RigaVotiTest &r : righe)
            testo << r.testo();
        ScriviFileKrv(file(nome), ChiaviFileKrv::predefinite().voti, testo);
    }

    // Goes from file code to player id, from there to the membership of that matchday, and from
    // the membership to the grade record it points to. A player without a membership gets a
    // default Appartenenza, and the failed read is then reported here. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    cPunteggio punteggioDi(qint32 codice, int giornata)
    {
        cPunteggio p;
        p.ID = AppartenenzaDi(db, IdGiocatorePerCodice(db, codice), giornata).value_or(Appartenenza{}).idPunteggio;
        EXPECT_TRUE(LeggiPunteggio(db, p));
        return p;
    }

    // Reads the header, lets the caller change it and writes it back whole, so the fields a test
    // does not touch keep the season's values.
    void impostaArchivio(const std::function<void(cArchivioA &)> &cambia)
    {
        cArchivioA a;
        LeggiArchivio(db, a);
        cambia(a);
        AggiornaArchivio(db, a);
    }

    // The order of these members matters, because they are initialised from top to bottom: db is
    // bound to the database inside stagione, and servizi is built from dialoghi. Moving either
    // above its source would use an object that does not exist yet.
    Season stagione;
    LeagueDb &db = stagione.db();
    DialoghiScritti dialoghi;
    // One scripted object plays all three dialog roles, so a test sets and inspects everything in
    // a single place.
    ServiziImportaVoti servizi{dialoghi, dialoghi, dialoghi};
    qint32 minore = 0, estera = 0, eliminata = 0;
    bool importati = false;
    bool incompleto = false;
};

// Returns a reference into the list, so an assignment through it changes the line that will be
// written. Take it anew after adding or removing lines, as the list may move its elements. An
// unknown code is recorded as a failure and the first line is returned so that the test can go on,
// which requires a list that is not empty.
RigaVotiTest &rigaDi(QList<RigaVotiTest> &righe, int codice)
{
    for (RigaVotiTest &r : righe)
        if (r.codice.toInt() == codice)
            return r;
    ADD_FAILURE() << "no line for " << codice;
    return righe.first();
}

// Comma and point both work as the decimal sign, and blanks around the number are ignored. The
// codes are easily mixed up: "0" and an empty field are stored as -1, while "-1" is stored as 0.
TEST_F(ImportaVotiTest, GradeFieldsAreDecimalNumbersWithTheFilesCodesForNoGrade)
{
    const struct
    {
        int codice;
        const char *campo;
        double voto;
    } casi[] = {{101, "6,5", 6.5}, {102, "6.5", 6.5}, {103, "0", -1}, {104, "-1", 0}, {105, "", -1}, {106, " 7 ", 7}};
    QList<RigaVotiTest> righe = RigheStagione(db, 5);
    for (const auto &c : casi)
        rigaDi(righe, c.codice).voti[0] = QString::fromLatin1(c.campo);
    scrivi(QStringLiteral("VOTI05A.KRV"), righe);

    ASSERT_TRUE(importa(5)) << f().ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(importati);
    EXPECT_FALSE(incompleto);
    for (const auto &c : casi) {
        const cPunteggio p = punteggioDi(c.codice, 5);
        EXPECT_DOUBLE_EQ(p.Voto1, c.voto) << c.campo;
        // The three Def flags are set even for the players whose grade field means no grade: being
        // in the file is enough.
        EXPECT_TRUE(p.Def1 && p.Def2 && p.Def3) << c.campo;
    }
}

// Matchday 7 of the archive is given real number 8. Both files exist and differ in one grade, 4 in
// VOTI07A and 8 in VOTI08A, so the stored 8 tells which one was read.
TEST_F(ImportaVotiTest, TheFileOfTheMatchdaysRealNumberIsRead)
{
    cGiornataDiA g;
    g.Giornata = 7;
    ASSERT_TRUE(LeggiGiornataDiA(db, g));
    g.RealeA = 8;
    ASSERT_TRUE(AggiornaGiornataDiA(db, g));
    QList<RigaVotiTest> righe = RigheStagione(db, 7);
    rigaDi(righe, 101).voti[0] = QStringLiteral("4");
    scrivi(QStringLiteral("VOTI07A.KRV"), righe);
    // The same list is changed and written again; the first file is already on disk with its 4.
    rigaDi(righe, 101).voti[0] = QStringLiteral("8");
    scrivi(QStringLiteral("VOTI08A.KRV"), righe);

    ASSERT_TRUE(importa(7));
    EXPECT_DOUBLE_EQ(punteggioDi(101, 7).Voto1, 8);
}

TEST_F(ImportaVotiTest, EachSourceTakesTheFileColumnTheHeaderNames)
{
    // Source 1 takes file column 4, source 2 column 1 and source 3 column 2, while column 3 is
    // used by none. With grades 5, 6, 7, 8 in the line this must give 8, 5, 6, and the goals
    // follow the same mapping.
    impostaArchivio([](cArchivioA &a) {
        a.NumeroQuot1 = 4;
        a.NumeroQuot2 = 1;
        a.NumeroQuot3 = 2;
    });
    QList<RigaVotiTest> righe = RigheStagione(db, 3);
    RigaVotiTest &r = rigaDi(righe, 122);
    r.voti = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    r.gol = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // These values go with the goals column by column. Column 4 has 9 penalties for 4 goals and is
    // cut to 4; columns 1 and 2 have as many penalties as goals and stay at 1 and 2.
    r.golRigore = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("9")};
    scrivi(QStringLiteral("VOTI03A.KRV"), righe);

    ASSERT_TRUE(importa(3));
    const cPunteggio p = punteggioDi(122, 3);
    EXPECT_DOUBLE_EQ(p.Voto1, 8);
    EXPECT_DOUBLE_EQ(p.Voto2, 5);
    EXPECT_DOUBLE_EQ(p.Voto3, 6);
    EXPECT_EQ(p.GolFatti1, 4);
    EXPECT_EQ(p.GolFatti2, 1);
    EXPECT_EQ(p.GolFatti3, 2);
    // Penalty goals are held at the goals of their source: 9 of 4 goals give 4.
    EXPECT_EQ(p.GolFattiSuRigore1, 4);
    EXPECT_EQ(p.GolFattiSuRigore2, 1);
    EXPECT_EQ(p.GolFattiSuRigore3, 2);
}

// The same limit as for goals scored: 3 penalties conceded with 2 goals conceded are stored as 2.
TEST_F(ImportaVotiTest, PenaltiesConcededAreHeldAtTheGoalsConceded)
{
    QList<RigaVotiTest> righe = RigheStagione(db, 4);
    rigaDi(righe, 101).golSubiti = QStringLiteral("2");
    rigaDi(righe, 101).golSubitiRigore = QStringLiteral("3");
    scrivi(QStringLiteral("VOTI04A.KRV"), righe);
    ASSERT_TRUE(importa(4));
    const cPunteggio p = punteggioDi(101, 4);
    EXPECT_EQ(p.GolSubiti, 2);
    EXPECT_EQ(p.GolSubitiSuRigore, 2);
}

// A player added at matchday 12 needs a membership on every matchday of the season. Before 12 he
// is in the foreign team with the no-grade record, on 12 he has the file's grades in his team, and
// after 12 he stays in that team with the blank record.
TEST_F(ImportaVotiTest, ANewPlayerComesFromAbroadBeforeHisMatchday)
{
    // Shortens the season to 34 matchdays, removing from the end, to show that the new player's
    // memberships stop at the last existing matchday and not at a fixed 38.
    for (int g = 38; g > 34; --g)
        EliminaGiornataDiA(db, qint16(g));
    QList<RigaVotiTest> righe = RigheStagione(db, 12);
    RigaVotiTest nuovo;
    nuovo.codice = QStringLiteral("9999");
    nuovo.nome = QStringLiteral("NUOVO Arrivato");
    // A lower-case role and a team name in lower case with blanks around it must still resolve,
    // here to role 2 and to Roma.
    nuovo.ruolo = QStringLiteral("d");
    nuovo.squadra = QStringLiteral(" roma ");
    nuovo.voti[0] = QStringLiteral("6,5");
    righe << nuovo;
    scrivi(QStringLiteral("VOTI12A.KRV"), righe);
    // The scripted answer to the question about the unknown player; the 0 is the archive player
    // id, which matters only when he is imported as somebody else.
    dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}};

    ASSERT_TRUE(importa(12));
    EXPECT_EQ(dialoghi.chiesti, QStringList{QStringLiteral("9999 NUOVO Arrivato")});
    const qint32 id = IdGiocatorePerCodice(db, 9999);
    ASSERT_NE(id, 0);
    cGiocatoreA g;
    g.ID = id;
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.Ruolo, 2);
    EXPECT_FALSE(g.MarkTesserato);
    const qint32 roma = CercaIDSquadraDiAPerNome(db, QStringLiteral("Roma"));
    // Both reference records need a name because TrovaOAggiungiPunteggio takes a variable. As
    // equal grades share one record, asking for these values gives the ids the import must have
    // used.
    cPunteggio senzaVoto = punteggioSenzaVoto(), vuoto = punteggioVuoto();
    const qint32 idSenzaVoto = *TrovaOAggiungiPunteggio(db, senzaVoto);
    const qint32 idVuoto = *TrovaOAggiungiPunteggio(db, vuoto);
    for (int giornata = 1; giornata <= 34; ++giornata) {
        const auto a = AppartenenzaDi(db, id, giornata);
        ASSERT_TRUE(a) << giornata;
        if (giornata < 12) {
            EXPECT_EQ(a->idSquadra, estera) << giornata;
            EXPECT_EQ(a->idPunteggio, idSenzaVoto) << giornata;
        } else {
            EXPECT_EQ(a->idSquadra, roma) << giornata;
            // Matchday 12 is left out of the blank check because it holds the file's own grades,
            // which are checked after the loop.
            if (giornata > 12) {
                EXPECT_EQ(a->idPunteggio, idVuoto) << giornata;
            }
        }
    }
    EXPECT_DOUBLE_EQ(punteggioDi(9999, 12).Voto1, 6.5);
    // Matchday 35 was deleted above, so no membership may have been created for it.
    EXPECT_FALSE(AppartenenzaDi(db, id, 35).has_value());
}

// A different team in the file is a transfer that starts at the imported matchday: the past stays
// as it was, and all later matchdays follow.
TEST_F(ImportaVotiTest, APlayerListedInAnotherTeamMovesFromTheMatchdayOn)
{
    const qint32 id = IdGiocatorePerCodice(db, 105);
    const qint32 ascoli = CercaIDSquadraDiAPerNome(db, QStringLiteral("Ascoli"));
    const qint32 lazio = CercaIDSquadraDiAPerNome(db, QStringLiteral("Lazio"));
    QList<RigaVotiTest> righe = RigheStagione(db, 10);
    rigaDi(righe, 105).squadra = QStringLiteral("Lazio");
    rigaDi(righe, 106).squadra = QStringLiteral("  ASCOLI ");  // the same team written otherwise
    scrivi(QStringLiteral("VOTI10A.KRV"), righe);

    ASSERT_TRUE(importa(10));
    // Matchday 9 must still say Ascoli, while 10 to 38 must say Lazio, although the file covers
    // matchday 10 alone.
    for (int giornata = 1; giornata <= 38; ++giornata)
        EXPECT_EQ(AppartenenzaDi(db, id, giornata)->idSquadra, giornata < 10 ? ascoli : lazio) << giornata;
    EXPECT_EQ(AppartenenzaDi(db, IdGiocatorePerCodice(db, 106), 38)->idSquadra, ascoli);
}

// Grade records are shared between memberships, so importing must look for an equal record before
// it adds one. The hand-typed special value is no part of the file and has to survive the import.
TEST_F(ImportaVotiTest, EqualGradesShareOneRecordAndAReimportAddsNone)
{
    // A special value typed by hand for one player.
    const qint32 id = IdGiocatorePerCodice(db, 107);
    cGiocaIn giocaIn{id, 0, 6, 0};
    ASSERT_TRUE(LeggiGiocaIn(db, giocaIn));
    // The record is copied, changed and then found or added as another one, and the membership is
    // pointed to it. Changing the existing record in place would give the special value to every
    // player sharing it.
    cPunteggio speciale = punteggioDi(107, 6);
    speciale.ValoreSpeciale = 2;
    giocaIn.IDPunteggio = *TrovaOAggiungiPunteggio(db, speciale);
    ASSERT_TRUE(AggiornaGiocaIn(db, giocaIn));

    QList<RigaVotiTest> righe = RigheStagione(db, 6);
    scrivi(QStringLiteral("VOTI06A.KRV"), righe);
    ASSERT_TRUE(importa(6));
    // Two defenders of different teams with the same line values share a record.
    EXPECT_EQ(AppartenenzaDi(db, IdGiocatorePerCodice(db, 104), 6)->idPunteggio,
              AppartenenzaDi(db, IdGiocatorePerCodice(db, 204), 6)->idPunteggio);
    EXPECT_DOUBLE_EQ(punteggioDi(107, 6).ValoreSpeciale, 2);
    // Count and snapshot are taken after the first import, which may add records; the second one
    // reads the same file and must add none.
    const int record = ContaPunteggi(db);
    const QStringList foto = FotoArchivio(db);

    ASSERT_TRUE(importa(6));
    EXPECT_EQ(ContaPunteggi(db), record);
    EXPECT_DOUBLE_EQ(punteggioDi(107, 6).ValoreSpeciale, 2);
    // The second import changed nothing but the file dates it stamps.
    EXPECT_EQ(FotoArchivio(db).filter(QStringLiteral("GiocaIn|")), foto.filter(QStringLiteral("GiocaIn|")));
}

// Two differences between file and archive end in a dialog: player 110 is missing from the file,
// and player 113 has another role there. Each must be shown once, and the scripted choices must
// then be stored.
TEST_F(ImportaVotiTest, PlayersTheFileNoLongerNamesGetNoGradeAndAreOffered)
{
    QList<RigaVotiTest> righe = RigheStagione(db, 8);
    righe.removeIf([](const RigaVotiTest &r) { return r.codice == QLatin1String("110"); });
    rigaDi(righe, 113).ruolo = QStringLiteral("A");   // stored as a midfielder
    scrivi(QStringLiteral("VOTI08A.KRV"), righe);
    // Picks the role dialog's action that takes over the file's role, which is why player 113 ends
    // with role 4 and no longer 3.
    dialoghi.azioneRuoli = 1;

    ASSERT_TRUE(importa(8));
    ASSERT_EQ(dialoghi.nonTrovatiMostrati.size(), 1);
    EXPECT_EQ(dialoghi.nonTrovatiMostrati[0].codice, 110);
    // Compared without surrounding blanks, so padding in the name shown to the user does not
    // matter.
    EXPECT_EQ(dialoghi.nonTrovatiMostrati[0].squadra.trimmed(), QStringLiteral("Ascoli"));
    const qint32 id = IdGiocatorePerCodice(db, 110);
    cPunteggio senzaVoto = punteggioSenzaVoto();
    // The missing player gets the no-grade record on this matchday and does not keep the grade he
    // had.
    EXPECT_EQ(AppartenenzaDi(db, id, 8)->idPunteggio, *TrovaOAggiungiPunteggio(db, senzaVoto));
    // The preselected action moves him to {SERIE MINORE} from the matchday on.
    EXPECT_NE(AppartenenzaDi(db, id, 7)->idSquadra, minore);
    EXPECT_EQ(AppartenenzaDi(db, id, 8)->idSquadra, minore);
    EXPECT_EQ(AppartenenzaDi(db, id, 38)->idSquadra, minore);

    ASSERT_EQ(dialoghi.ruoliMostrati.size(), 1);
    EXPECT_EQ(dialoghi.ruoliMostrati[0].ruoloArchivio, 3);
    EXPECT_EQ(dialoghi.ruoliMostrati[0].ruoloFile, 4);
    cGiocatoreA g;
    g.ID = IdGiocatorePerCodice(db, 113);
    ASSERT_TRUE(LeggiGiocatoreA(db, g));
    EXPECT_EQ(g.Ruolo, 4);
    EXPECT_FALSE(g.MarkTesserato);
}

// Both series are switched on but only the A file is written. The import succeeds and reports
// itself incomplete; the C players keep their records and are not offered as missing, because no
// file that could name them was read.
TEST_F(ImportaVotiTest, ASeriesWithoutItsFileGivesNobodyNoGrade)
{
    impostaArchivio([](cArchivioA &a) {
        a.ImportaA = true;
        a.ImportaC = true;
    });
    QList<RigaVotiTest> righe = RigheStagione(db, 9);
    // The series is told from the code by whole-number division: 101 / 100 is 1 and stays, 1501 /
    // 100 is 15 and is removed.
    righe.removeIf([](const RigaVotiTest &r) { return r.codice.toInt() / 100 > 10; });   // the C players
    scrivi(QStringLiteral("VOTI09A.KRV"), righe);
    const qint32 assente = IdGiocatorePerCodice(db, 1501);
    // Remembered before the import, to show that the absent series' player still points to the
    // same record and was not given the no-grade one.
    const qint32 prima = AppartenenzaDi(db, assente, 9)->idPunteggio;

    ASSERT_TRUE(importa(9));
    EXPECT_TRUE(incompleto);
    EXPECT_EQ(AppartenenzaDi(db, assente, 9)->idPunteggio, prima);
    EXPECT_TRUE(dialoghi.nonTrovatiMostrati.isEmpty());
    cGiornataDiA g;
    g.Giornata = 9;
    ASSERT_TRUE(LeggiGiornataDiA(db, g));
    // The stored stamp is the file's modification time in UTC, cut to the minute. That is why
    // date, hour and minute are compared one by one and the seconds must be 0. Series C, which had
    // no file, keeps the zero date.
    const QDateTime scritto = QFileInfo(file(QStringLiteral("VOTI09A.KRV"))).lastModified().toUTC();
    EXPECT_EQ(g.UltimoUpdateA.date(), scritto.date());
    EXPECT_EQ(g.UltimoUpdateA.time().hour(), scritto.time().hour());
    EXPECT_EQ(g.UltimoUpdateA.time().minute(), scritto.time().minute());
    EXPECT_EQ(g.UltimoUpdateA.time().second(), 0);
    EXPECT_EQ(g.UltimoUpdateC, dataZeroArchivio());
}

// With a letter, the number is the series' real matchday. Matchday 7 has real number 9 for series
// A, so importing 9 with "A" reads VOTI09A and stores on 7.
TEST_F(ImportaVotiTest, ALetterImportStoresOnTheMatchdayItFound)
{
    cGiornataDiA g;
    g.Giornata = 7;
    ASSERT_TRUE(LeggiGiornataDiA(db, g));
    g.RealeA = 9;
    ASSERT_TRUE(AggiornaGiornataDiA(db, g));
    QList<RigaVotiTest> righe = RigheStagione(db, 7);
    rigaDi(righe, 101).voti[0] = QStringLiteral("9,5");
    scrivi(QStringLiteral("VOTI09A.KRV"), righe);

    ASSERT_TRUE(importa(9, QStringLiteral("A")));
    EXPECT_DOUBLE_EQ(punteggioDi(101, 7).Voto1, 9.5);
    // Archive matchday 9 must not receive the grade, although its number equals the one that was
    // asked for.
    EXPECT_NE(punteggioDi(101, 9).Voto1, 9.5);
}

// No VOTI01A exists here, so matchday 1 falls back to VOTI00A and its grades are stored as usual.
TEST_F(ImportaVotiTest, TheInitialRosterFileStandsInForTheFirstMatchday)
{
    QList<RigaVotiTest> righe = RigheStagione(db, 1);
    rigaDi(righe, 101).voti[0] = QStringLiteral("7,5");
    scrivi(QStringLiteral("VOTI00A.KRV"), righe);

    ASSERT_TRUE(importa(1));
    EXPECT_DOUBLE_EQ(punteggioDi(101, 1).Voto1, 7.5);

    // Matchday 0: the initial rosters point every found player's first matchday to the blank
    // record.
    ASSERT_TRUE(importa(0));
    EXPECT_FALSE(punteggioDi(101, 1).Def1);
}

// The import returns false here and yet importati comes back true, unlike after a cancel or a
// refused file, where it stays false. A caller can therefore not read the flag as the success of
// the import.
TEST_F(ImportaVotiTest, NoFileIsReportedAndTheDatesZeroed)
{
    ASSERT_FALSE(importa(11));
    EXPECT_TRUE(importati);
    // The sentence names the folder as it is on disk, and the file that was looked for there.
    // It ends at the folder: nothing after the path reads as the folder's owner.
    EXPECT_EQ(f().ui.texts(), QStringList{QStringLiteral("I file di aggiornamento per questa giornata non sono stati "
                                                         "trovati nella directory:\n")
                                          + QDir::cleanPath(CartellaVoti(db))
                                          + QStringLiteral("/\nFile cercato: VOTI11A.KRV.")});
    // The folder exists, so the message is about the missing file; the path in it is written with
    // forward slashes.
    EXPECT_TRUE(QFileInfo(CartellaVoti(db)).isDir());
    EXPECT_FALSE(f().ui.texts().constFirst().contains(u'\\'));
    // For the first matchday the initial rosters would do too: both names are given.
    f().ui.clear();
    ASSERT_FALSE(importa(1));
    ASSERT_EQ(f().ui.texts().size(), 1);
    EXPECT_TRUE(f().ui.texts()[0].endsWith(QStringLiteral("\nFile cercato: VOTI01A.KRV (o VOTI00A.KRV).")))
        << qPrintable(f().ui.texts()[0]);
}

// A line runs when it starts with the QUERY mark, in capitals or not and with or without a blank
// after the colon, and holds one UPDATE on the tables allowed. A second statement, another table
// even inside a subquery, ATTACH and SELECT are passed over, and the import still succeeds.
TEST_F(ImportaVotiTest, StatementLinesRunOnlyOnTheArchivesOwnTables)
{
    const struct
    {
        const char *riga;
        bool eseguita;
    } casi[] = {
        {";QUERY: UPDATE GiocatoreA SET Peso = 99 WHERE CodiceDudud = 101", true},
        {";query:UPDATE GiocatoreA SET Peso = 99 WHERE CodiceDudud = 101", true},
        {";QUERY: ATTACH DATABASE 'altro.db' AS altro", false},
        {";QUERY: UPDATE GiocatoreA SET Peso = 99 WHERE CodiceDudud = 101; DELETE FROM Punteggio", false},
        {";QUERY: UPDATE Lega SET Nome = 'Presa'", false},
        {";QUERY: UPDATE GiocatoreA SET Peso = 99 WHERE ID IN (SELECT ID FROM Lega)", false},
        {";QUERY: SELECT * FROM GiocatoreA", false},
        {"; UPDATE GiocatoreA SET Peso = 99 WHERE CodiceDudud = 101", false},
    };
    // Every case gets a season of its own, as an executed statement would leave its weight of 99
    // behind for the next one.
    for (const auto &c : casi) {
        Season copia;
        LeagueDb &d = copia.db();
        DialoghiScritti dlg;
        ServiziImportaVoti s{dlg, dlg, dlg};
        // The statement comes after the players, whose lines give the weight 75.
        QStringList testo;
        for (const RigaVotiTest &r : RigheStagione(d, 5))
            testo << r.testo();
        testo << QString::fromUtf8(c.riga);
        ScriviFileKrv(QDir(CartellaVoti(d)).filePath(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti,
                      testo);
        bool imp = false, inc = false;
        qint32 m, e, el;
        // Fills the three ids, which have no value until this call and are passed to the import
        // below.
        GetIDSquadreSpeciali(d, m, e, el);
        EXPECT_TRUE(ImportaVotiGiornata(d, s, 5, m, e, el, imp, inc, QStringLiteral("0"))) << c.riga;
        cGiocatoreA g;
        g.ID = IdGiocatorePerCodice(d, 101);
        ASSERT_TRUE(LeggiGiocatoreA(d, g));
        // 99 shows that the statement ran after the player's line was stored; 75 is the weight
        // from the line itself.
        EXPECT_EQ(g.Peso, c.eseguita ? 99 : 75) << c.riga;
    }
}

// A statement line that would run for hours (a join of the memberships with themselves) is
// stopped at its time bound or by Esc: the import is undone with the reason, and the level the
// grade entry window holds keeps what the user did there before.
TEST_F(ImportaVotiTest, AStatementLineIsStoppedAtItsBoundsWithTheWindowsWorkKept)
{
    QStringList testo;
    for (const RigaVotiTest &r : RigheStagione(db, 5))
        testo << r.testo();
    // Three copies of the table without a join condition give the cube of its rows, so 1,000 rows
    // would already make a billion combinations to count.
    testo << QStringLiteral(";QUERY: UPDATE GiocatoreA SET Peso = (SELECT Count(*) FROM GiocaIn AS a, GiocaIn AS b, "
                            "GiocaIn AS c) WHERE CodiceDudud = 101");
    // Taken after the statement was added, so the size is the statement's line number counted from
    // 1, as the message gives it.
    const int riga = int(testo.size());
    ScriviFileKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, testo);
    // With 0 no Esc ever comes and the time limit has to stop the statement; with 5 the fifth time
    // the import asks finds Esc pressed. The two messages differ only in the reason, which is
    // missing after Esc.
    const struct
    {
        const char *caso;
        int escAllaDomanda;
        QString motivo;
    } casi[] = {
        {"past its time", 0, QStringLiteral(" perché durava più di 2 secondi")},
        {"Esc", 5, QString()},
    };
    // Short enough to keep the test quick. The limit holds for the Esc case too, so Esc must be
    // noticed within these 2 seconds or the wrong message appears.
    servizi.limitiIstruzioni.timeMs = 2000;
    for (const auto &c : casi) {
        f().ui.clear();
        dialoghi.escAllaDomanda = c.escAllaDomanda;
        // The count of questions starts again, otherwise the fifth one would not be the fifth of
        // this import.
        dialoghi.domandeEsc = 0;
        db.IniziaTransazione();   // the grade entry window's level, with an edit of its own
        db.EseguiSQL(QStringLiteral("UPDATE GiocatoreA SET Altezza = 201 WHERE CodiceDudud = 102"), false);
        // Taken after the window's edit. An equal snapshot later means both that the import left
        // nothing and that the edit is still there.
        const QStringList prima = FotoArchivio(db);
        EXPECT_FALSE(importa(5)) << c.caso;
        EXPECT_EQ(f().ui.texts(), QStringList{QStringLiteral("L'istruzione alla riga %1 del file voti è stata interrotta")
                                                  .arg(riga)
                                              + c.motivo
                                              + QStringLiteral(". Il processo verrà annullato: nessun dato è stato "
                                                               "modificato.")})
            << c.caso;
        // The depth is back at the caller's one level: the import has undone its own work without
        // closing the level it was called in.
        EXPECT_EQ(db.ProfonditaTransazioni(), 1) << c.caso;
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
        // Drops the window's level, so the next case starts from the same archive.
        db.AnnullaTransazione();
    }
}

// A file of 100,000 short statement lines, each over before its watch first looks: Esc, looked
// for between the lines, stops it, and the import is undone to the last byte the window's level
// holds, the window's own edit kept.
TEST_F(ImportaVotiTest, AHundredThousandStatementLinesStopAtEsc)
{
    QStringList testo;
    for (const RigaVotiTest &r : RigheStagione(db, 5))
        testo << r.testo();
    // The player lines come first, so the n-th statement stands on line dati + n.
    const int dati = int(testo.size());
    // The ids run from 1 to 20 and start over: i = 0 gives 1, i = 19 gives 20, i = 20 gives 1
    // again.
    for (int i = 0; i < 100000; ++i)
        testo << QStringLiteral(";QUERY: UPDATE GiocatoreA SET Peso = Peso + 1 WHERE ID = %1").arg(1 + i % 20);
    ScriviFileKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, testo);
    // Esc is looked for once per statement, so the 3000th question belongs to the 3000th statement
    // and the message must name line dati + 3000.
    dialoghi.escAllaDomanda = 3000;
    db.IniziaTransazione();   // the grade entry window's level, with an edit of its own
    db.EseguiSQL(QStringLiteral("UPDATE GiocatoreA SET Altezza = 201 WHERE CodiceDudud = 102"), false);
    const QStringList prima = FotoArchivio(db);

    EXPECT_FALSE(importa(5));
    EXPECT_EQ(f().ui.texts(), QStringList{QStringLiteral("L'istruzione alla riga %1 del file voti è stata interrotta. Il "
                                                         "processo verrà annullato: nessun dato è stato modificato.")
                                              .arg(dati + 3000)});
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_EQ(FotoArchivio(db), prima);
    db.AnnullaTransazione();
}

// Grade files come over plain HTTP: a statement line whose whole-number division has no 64-bit
// operand or quotient fails as any failing statement does, with nothing stored, and the
// program goes on (the processor's trap once ended it at the click).
TEST_F(ImportaVotiTest, AStatementLinePast64BitsFailsTheImportAndChangesNothing)
{
    // The doubled backslash is a single one in the file, the sign for whole-number division. 1E308
    // is far beyond 64 bits. In the last statement the smallest 64-bit number divided by -1 would
    // be 9223372036854775808, one more than the largest.
    for (const char *istruzione : {";QUERY: UPDATE GiocatoreA SET Peso = 1E308 \\ -1 WHERE CodiceDudud = 101",
                                   ";QUERY: UPDATE GiocatoreA SET Peso = 1E308 Mod -1 WHERE CodiceDudud = 101",
                                   ";QUERY: UPDATE GiocatoreA SET Peso = (-9223372036854775807 - 1) \\ -1 WHERE "
                                   "CodiceDudud = 101"}) {
        SCOPED_TRACE(istruzione);
        f().ui.clear();
        // The statement stands before the players, so it fails while none of their lines has been
        // stored, and the whole import must stop with it.
        scrivi(QStringLiteral("VOTI05A.KRV"), RigheStagione(db, 5), {QString::fromLatin1(istruzione)});
        const QStringList prima = FotoArchivio(db);
        EXPECT_FALSE(importa(5));
        EXPECT_EQ(f().ui.texts(), QStringList{MessaggioErroreImportazioneVoti()});
        EXPECT_EQ(FotoArchivio(db), prima);
        // The caller opened no transaction here, so none may be left open after the failure.
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    }
}

// By the time the question about the unknown player comes, the statement has set every weight to 1
// and player 101 has his new grade. Cancelling must take back both.
TEST_F(ImportaVotiTest, ACancelUndoesWhatTheLinesBeforeWrote)
{
    QList<RigaVotiTest> righe = RigheStagione(db, 5);
    rigaDi(righe, 101).voti[0] = QStringLiteral("9");
    RigaVotiTest sconosciuto;
    sconosciuto.codice = QStringLiteral("8888");
    sconosciuto.nome = QStringLiteral("IGNOTO");
    sconosciuto.squadra = QStringLiteral("Roma");
    // Added last on purpose, so all the known players are handled before the user cancels.
    righe << sconosciuto;
    scrivi(QStringLiteral("VOTI05A.KRV"), righe, {QStringLiteral(";QUERY: UPDATE GiocatoreA SET Peso = 1")});
    const QStringList prima = FotoArchivio(db);
    dialoghi.risposte = {{SceltaGiocatore::Annulla, 0}};

    EXPECT_FALSE(importa(5));
    EXPECT_FALSE(importati);
    // A cancel is the user's own choice and brings no message, unlike a file that fails.
    EXPECT_TRUE(f().ui.texts().isEmpty());
    EXPECT_EQ(FotoArchivio(db), prima);
    // The progress display is closed exactly once, also when the import ends early.
    EXPECT_EQ(dialoghi.chiusure, 1);
}

// The three answers to an unknown code: leave the line out, create a player, or treat it as an
// existing player, who then takes over the file's code.
TEST_F(ImportaVotiTest, AnUnknownPlayerIsSkippedAddedOrTakenForAnArchivePlayer)
{
    // Looked up in the fixture's season and used in the copies as well, which works because every
    // Season is built alike and gives player 130 the same id.
    const qint32 bersaglio = IdGiocatorePerCodice(db, 130);
    const struct
    {
        SceltaGiocatore scelta;
        bool aggiunto;
        int codiceDi130;
    } casi[] = {
        {{SceltaGiocatore::NonImportare, 0}, false, 130},
        {{SceltaGiocatore::Aggiungi, 0}, true, 130},
        {{SceltaGiocatore::ImportaCome, bersaglio}, false, 7777},
    };
    for (const auto &c : casi) {
        Season copia;
        LeagueDb &d = copia.db();
        DialoghiScritti dlg;
        dlg.risposte = {c.scelta};
        ServiziImportaVoti s{dlg, dlg, dlg};
        QList<RigaVotiTest> righe = RigheStagione(d, 5);
        RigaVotiTest nuovo;
        nuovo.codice = QStringLiteral("7777");
        nuovo.nome = QStringLiteral("SCONOSCIUTO Tale");
        nuovo.squadra = QStringLiteral("Roma");
        nuovo.voti[0] = QStringLiteral("8");
        righe << nuovo;
        QStringList testo;
        for (const RigaVotiTest &r : righe)
            testo << r.testo();
        ScriviFileKrv(QDir(CartellaVoti(d)).filePath(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti,
                      testo);
        bool imp = false, inc = false;
        qint32 m, e, el;
        GetIDSquadreSpeciali(d, m, e, el);
        ASSERT_TRUE(ImportaVotiGiornata(d, s, 5, m, e, el, imp, inc, QStringLiteral("0"))) << c.scelta.codice;
        // A code that leads to an id is not yet an added player: after ImportaCome 7777 is found
        // too, but it belongs to the target, so that id has to be excluded.
        EXPECT_EQ(IdGiocatorePerCodice(d, 7777) != 0 && IdGiocatorePerCodice(d, 7777) != bersaglio, c.aggiunto);
        cGiocatoreA g;
        g.ID = bersaglio;
        ASSERT_TRUE(LeggiGiocatoreA(d, g));
        EXPECT_EQ(g.CodiceDudud, c.codiceDi130) << c.scelta.codice;
        // Taking over the code is not enough; the grade of the unknown line must also land on the
        // chosen player.
        if (c.scelta.codice == SceltaGiocatore::ImportaCome) {
            cPunteggio p;
            p.ID = AppartenenzaDi(d, bersaglio, 5)->idPunteggio;
            ASSERT_TRUE(LeggiPunteggio(d, p));
            EXPECT_DOUBLE_EQ(p.Voto1, 8);
        }
    }
}

// Files refused whole: the message, and the archive as it was.
TEST_F(ImportaVotiTest, AMalformedFileIsRefusedWithNothingStored)
{
    QList<RigaVotiTest> tutte = RigheStagione(db, 5);
    QStringList lineeTutte;
    for (const RigaVotiTest &r : tutte)
        lineeTutte << r.testo();
    // The file with the fourth player's line changed.
    const auto riga = [&](const std::function<void(RigaVotiTest &)> &cambia) {
        QStringList linee = lineeTutte;
        RigaVotiTest r = tutte[3];
        cambia(r);
        linee[3] = r.testo();
        return TestoFileKrv(linee);
    };
    QStringList corta = lineeTutte;
    // Keeps fields 0 to 33, which are the first 34, and drops what follows.
    corta[3] = corta[3].section(u'\t', 0, 33);
    QStringList conIgnoto = lineeTutte;
    RigaVotiTest ignoto;
    ignoto.codice = QStringLiteral("6666");
    ignoto.nome = QStringLiteral("IGNOTO");
    conIgnoto << ignoto.testo();
    const struct
    {
        const char *caso;
        QString testo;
        // A case that names no answer gets this one; the last case replaces it with ImportaCome
        // and player id 0, which names nobody.
        SceltaGiocatore risposta = {SceltaGiocatore::NonImportare, 0};
    } casi[] = {
        {"a field missing", TestoFileKrv(corta)},
        {"a code that is no number", riga([](RigaVotiTest &r) { r.codice = QStringLiteral("12a"); })},
        {"a price above 255", riga([](RigaVotiTest &r) { r.costo = QStringLiteral("300"); })},
        {"goals above 255", riga([](RigaVotiTest &r) { r.gol[1] = QStringLiteral("256"); })},
        {"a negative count", riga([](RigaVotiTest &r) { r.assist = QStringLiteral("-1"); })},
        {"a flag that is no number", riga([](RigaVotiTest &r) { r.ammonito = QStringLiteral("si"); })},
        {"a grade that is no number", riga([](RigaVotiTest &r) { r.voti[2] = QStringLiteral("sei"); })},
        {"a role that is none of P D C A", riga([](RigaVotiTest &r) { r.ruolo = QStringLiteral("X"); })},
        {"letters in the height", riga([](RigaVotiTest &r) { r.altezza = QStringLiteral("1,80m"); })},
        {"lines ending in LF alone", lineeTutte.join(u'\n') + QStringLiteral("\n\n")},
        {"no data line", TestoFileKrv({QStringLiteral("; solo un commento"), QStringLiteral("0\tNESSUNO")})},
        {"a blank line among the players",
         TestoFileKrv(lineeTutte.mid(0, 10) + QStringList{QString()} + lineeTutte.mid(10))},
        {"Importa come without a player", TestoFileKrv(conIgnoto), {SceltaGiocatore::ImportaCome, 0}},
    };
    const QStringList prima = FotoArchivio(db);
    // The cases share one archive, which holds as long as each of them leaves it unchanged; the
    // snapshot at the end of the loop checks exactly that.
    for (const auto &c : casi) {
        f().ui.clear();
        dialoghi.risposte = {c.risposta};
        // The text is written as it stands, so that wrong line endings and blank lines reach the
        // import; ScriviFileKrv would build the text from lines itself.
        ScriviTestoKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, c.testo);
        importati = false;
        EXPECT_FALSE(importa(5)) << c.caso;
        EXPECT_FALSE(importati) << c.caso;
        EXPECT_EQ(f().ui.texts(), QStringList{MessaggioErroreImportazioneVoti()}) << c.caso;
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
    }
}

// A file broken off while it was downloaded: wherever the cut falls, even exactly at a line
// end or two characters after one, nothing is stored and nobody is offered for a move.
TEST_F(ImportaVotiTest, AFileCutShortIsRefusedAsIncompleteWithNothingStored)
{
    QStringList linee;
    for (const RigaVotiTest &r : RigheStagione(db, 5))
        linee << r.testo();
    const QString intero = TestoFileKrv(linee);
    // Where line 100 ends, after its CR LF.
    qsizetype fine100 = 0;
    for (int i = 0; i < 100; ++i)
        fine100 = intero.indexOf(QStringLiteral("\r\n"), fine100) + 2;
    const QString senzaACapo = QStringLiteral("la sua ultima riga non termina con un a capo, come accade a un file "
                                              "interrotto durante lo scaricamento o la copia.");
    // The first four texts stop early, and all must be recognised by their ending, even the one
    // that stops right behind a CR LF. The last is properly closed and holds whole lines, so only
    // the number of players, 100 against those in the archive, gives it away.
    const struct
    {
        const char *caso;
        QString testo;
        QString motivo;
    } casi[] = {
        {"cut two characters after a line break", intero.left(fine100 + 2), senzaACapo},
        {"cut exactly at a line end", intero.left(fine100), senzaACapo},
        {"cut inside a line", intero.left(fine100 + 17), senzaACapo},
        {"cut inside the closing line break", intero.left(intero.size() - 1), senzaACapo},
        {"whole lines, a sixth of the players", TestoFileKrv(linee.mid(0, 100)),
         QStringLiteral("elenca 100 giocatori, mentre l'Archivio Giocatori ne ha %1 nelle squadre di Serie A alla "
                        "giornata 5.")
             .arg(linee.size())},
    };
    const QStringList prima = FotoArchivio(db);
    for (const auto &c : casi) {
        f().ui.clear();
        // This list is not emptied by importa(), so it is cleared for the check that nobody was
        // offered in this case.
        dialoghi.nonTrovatiMostrati.clear();
        ScriviTestoKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, c.testo);
        EXPECT_FALSE(importa(5)) << c.caso;
        EXPECT_FALSE(importati) << c.caso;
        EXPECT_EQ(f().ui.texts(), QStringList{QStringLiteral("Il file VOTI05A.KRV sembra incompleto: ") + c.motivo
                                              + QStringLiteral(" Non è stato importato nulla.")})
            << c.caso;
        EXPECT_TRUE(dialoghi.nonTrovatiMostrati.isEmpty()) << c.caso;
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
    }
    // The whole file is read.
    f().ui.clear();
    // The same lines, complete and under the same name, go through, so the refusals above come
    // from the cuts and not from the setup.
    ScriviTestoKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti, intero);
    EXPECT_TRUE(importa(5)) << f().ui.texts().join(u'\n').toStdString();
}

// Joined files are judged each on its own ending, and together on their players.
TEST_F(ImportaVotiTest, JoinedFilesNameTheOneCutShort)
{
    impostaArchivio([](cArchivioA &a) {
        a.ImportaA = true;
        a.ImportaC = true;
    });
    QStringList serieA, serieC;
    for (const RigaVotiTest &r : RigheStagione(db, 9))
        (r.codice.toInt() / 100 > 10 ? serieC : serieA) << r.testo();
    ASSERT_FALSE(serieC.isEmpty());
    ScriviFileKrv(file(QStringLiteral("VOTI09A.KRV")), ChiaviFileKrv::predefinite().voti, serieA);
    QString tagliato = TestoFileKrv(serieC);
    // Removes the closing line break together with a few characters more. The A file is whole, so
    // the message must name the C file alone.
    tagliato.chop(7);
    ScriviTestoKrv(file(QStringLiteral("VOTI09C.KRV")), ChiaviFileKrv::predefinite().voti, tagliato);
    const QStringList prima = FotoArchivio(db);
    EXPECT_FALSE(importa(9));
    ASSERT_EQ(f().ui.texts().size(), 1);
    EXPECT_TRUE(f().ui.texts()[0].startsWith(QStringLiteral("Il file VOTI09C.KRV sembra incompleto: ")));
    EXPECT_EQ(FotoArchivio(db), prima);

    // Both closed, each with a tenth of its players.
    f().ui.clear();
    // Both endings are in order now, so the files are refused for their players, counted together,
    // and the message names both files in the plural.
    ScriviFileKrv(file(QStringLiteral("VOTI09A.KRV")), ChiaviFileKrv::predefinite().voti, serieA.mid(0, serieA.size() / 10));
    ScriviFileKrv(file(QStringLiteral("VOTI09C.KRV")), ChiaviFileKrv::predefinite().voti, serieC.mid(0, serieC.size() / 10));
    EXPECT_FALSE(importa(9));
    ASSERT_EQ(f().ui.texts().size(), 1);
    EXPECT_TRUE(f().ui.texts()[0].startsWith(QStringLiteral("I file VOTI09A.KRV e VOTI09C.KRV sembrano incompleti: "
                                                            "elencano ")))
        << f().ui.texts()[0].toStdString();
    EXPECT_EQ(FotoArchivio(db), prima);
}

// Files of older tools are Windows-1252, those of newer ones UTF-8 (some with its mark): the
// letters reach the archive as written either way.
TEST_F(ImportaVotiTest, AccentedNamesAreReadInTheFilesEncoding)
{
    const struct
    {
        const char *caso;
        int codice;
        QString nome;
        std::function<QByteArray(const QString &)> codifica;
    } casi[] = {
        {"Windows-1252", 5551, QStringLiteral("NICOLÒ Àlvarez Müller"), [](const QString &t) { return codec::toCp1252(t); }},
        {"UTF-8", 5552, QStringLiteral("NICOLÒ Müller"), [](const QString &t) { return t.toUtf8(); }},
        {"UTF-8 with its mark", 5553, QStringLiteral("ÀLVAREZ Forlì"),
         [](const QString &t) -> QByteArray { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }},
    };
    // The cases share one archive, so each has a code of its own; a repeated one would already be
    // known and raise no question.
    for (const auto &c : casi) {
        QStringList linee;
        // Taken by value, since the birthplace is changed for this file alone.
        for (RigaVotiTest r : RigheStagione(db, 5)) {
            r.luogo = QStringLiteral("Forlì");
            linee << r.testo();
        }
        RigaVotiTest nuovo;
        nuovo.codice = QString::number(c.codice);
        nuovo.nome = c.nome;
        nuovo.squadra = QStringLiteral("Roma");
        nuovo.luogo = QStringLiteral("Forlì");
        linee << nuovo.testo();
        // Writes ready bytes, so that the encoding is the one chosen by the case and not that of
        // the writer.
        ScriviByteKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().voti,
                      c.codifica(TestoFileKrv(linee)));
        dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}};
        ASSERT_TRUE(importa(5)) << c.caso;
        ASSERT_FALSE(dialoghi.chiesti.isEmpty()) << c.caso;
        // The questions of all cases pile up in this list, so the current one is the last.
        EXPECT_EQ(dialoghi.chiesti.last(), QString::number(c.codice) + u' ' + c.nome) << c.caso;
        cGiocatoreA g;
        g.ID = IdGiocatorePerCodice(db, c.codice);
        ASSERT_TRUE(LeggiGiocatoreA(db, g)) << c.caso;
        EXPECT_EQ(g.Nome, c.nome) << c.caso;
        EXPECT_EQ(g.LuogoDiNascita, QStringLiteral("Forlì")) << c.caso;
        // A player already in the archive takes the birthplace as written too.
        cGiocatoreA trovato;
        trovato.ID = IdGiocatorePerCodice(db, 101);
        ASSERT_TRUE(LeggiGiocatoreA(db, trovato));
        EXPECT_EQ(trovato.LuogoDiNascita, QStringLiteral("Forlì")) << c.caso;
    }
}

// Nothing is tried automatically: with the default key the file fails, and it is read when the
// caller asks for the alternative key.
TEST_F(ImportaVotiTest, TheAlternativeKeyReadsFilesScrambledWithIt)
{
    QList<RigaVotiTest> righe = RigheStagione(db, 5);
    rigaDi(righe, 101).voti[0] = QStringLiteral("9");
    QStringList testo;
    for (const RigaVotiTest &r : righe)
        testo << r.testo();
    ScriviFileKrv(file(QStringLiteral("VOTI05A.KRV")), ChiaviFileKrv::predefinite().votiAlternativa, testo);
    EXPECT_FALSE(importa(5));
    ASSERT_TRUE(importa(5, QStringLiteral("0"), true));
    EXPECT_DOUBLE_EQ(punteggioDi(101, 5).Voto1, 9);
}

TEST_F(ImportaVotiTest, TheProgressReachesAHundredAtTheLastLineAndNeverMore)
{
    // The comment line at the top counts as a line of the file but is no player; the progress must
    // still end at 100 exactly.
    scrivi(QStringLiteral("VOTI05A.KRV"), RigheStagione(db, 5), {QStringLiteral("; intestazione")});
    ASSERT_TRUE(importa(5));
    // Also needed by the two checks below, as an empty list has neither a last nor a largest
    // value.
    ASSERT_FALSE(dialoghi.valori.isEmpty());
    EXPECT_EQ(dialoghi.valori.last(), 100);
    EXPECT_LE(*std::max_element(dialoghi.valori.begin(), dialoghi.valori.end()), 100);
}

} // namespace
