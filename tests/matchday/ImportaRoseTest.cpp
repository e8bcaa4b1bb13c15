// The roster-file import on the season fixture: the file of the chosen matchday, the players
// it updates, moves and adds, the ones it no longer lists, and the files refused whole.
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaRose.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/FileKrv.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Each test takes the season's own players as roster lines, alters a few, writes them as the
// matchday's file and runs the import with scripted dialogs. What it did is read back from the
// player records, from the team each player has on each matchday, from the boxes shown and from a
// snapshot of the archive.
class ImportaRoseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fills the IDs of the three special teams, which importa passes on and the tests compare
        // with. Until then they are 0.
        GetIDSquadreSpeciali(db, minore, estera, eliminata);
        stagione.f.ui.clear();
    }

    // One line per player of a real team at the matchday, as the portal lists them.
    QStringList righe(int giornata)
    {
        QStringList r;
        for (const RigaVotiTest &v : RigheStagione(db, giornata))
            r << RigaRoseTest(v.codice, v.nome, v.ruolo, v.squadra, QStringLiteral("20"));
        return r;
    }

    // Folder, name and key are those the import uses for the same matchday, so a file written for
    // one matchday is not found when another is imported.
    void scrivi(int giornata, const QStringList &linee)
    {
        ScriviFileKrv(QDir(CartellaRose(db)).filePath(NomeFileRose(giornata)), ChiaviFileKrv::predefinite().rose, linee);
    }

    // The level is confirmed whatever the outcome. After an error or a cancel the archive is
    // unchanged only if the import itself undid its work.
    EsitoImportaRose importa(int giornata, bool esteso = false)
    {
        db.IniziaTransazione();   // the editor's level
        const EsitoImportaRose esito = ImportaRose(db, servizi, giornata, esteso, minore, estera, eliminata);
        db.ConfermaTransazione();
        return esito;
    }

    // Goes from the code to the ID and from there to the full record. A player who cannot be read
    // fails the test but does not stop it, as ASSERT cannot be used in a function that returns a
    // value.
    cGiocatoreA giocatore(qint32 codice)
    {
        cGiocatoreA g;
        g.ID = IdGiocatorePerCodice(db, codice);
        EXPECT_TRUE(LeggiGiocatoreA(db, g));
        return g;
    }

    Season stagione;
    // The declaration order counts: the database reference needs the season above it, and the
    // services need the dialogs.
    LeagueDb &db = stagione.db();
    DialoghiScritti dialoghi;
    // One object plays all three services, so its answers and its records of what was asked or
    // shown lie in one place.
    ServiziImportaRose servizi{dialoghi, dialoghi, dialoghi};
    qint32 minore = 0, estera = 0, eliminata = 0;
};

TEST_F(ImportaRoseTest, TheFileIsNamedByTheMatchday)
{
    // The number is padded to two digits but not cut to two: 5 gives 05 and 100 stays 100.
    EXPECT_EQ(NomeFileRose(5), QStringLiteral("ROSE05.KRV"));
    EXPECT_EQ(NomeFileRose(10), QStringLiteral("ROSE10.KRV"));
    EXPECT_EQ(NomeFileRose(100), QStringLiteral("ROSE100.KRV"));
    // The key is the piece and the name: 16 characters for a two-digit matchday.
    EXPECT_EQ(ChiaveFileKrv(ChiaviFileKrv::predefinite().rose, QStringLiteral(" rose05.krv ")).size(), 16);
}

TEST_F(ImportaRoseTest, AMissingFileIsReportedAndItsFolderMade)
{
    const QStringList prima = FotoArchivio(db);
    EXPECT_EQ(importa(9), EsitoImportaRose::FileMancante);
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{QStringLiteral("Il file di aggiornamento (ROSE09.KRV) non è stato trovato nella directory ROSE "
                                         "di Quorvane 2006 - Vantor Edition. Controlla di aver selezionato la giornata "
                                         "corretta.")});
    // The folder exists afterwards even though the import failed, ready to receive the file.
    EXPECT_TRUE(QFileInfo(CartellaRose(db)).isDir());
    EXPECT_EQ(FotoArchivio(db), prima);
}

TEST_F(ImportaRoseTest, ListedPlayersAreUpdatedAndMovedFromTheMatchdayOn)
{
    QStringList linee = righe(10);
    // Code 101 is known, so the other name and role in the file must be ignored, while team, price
    // and the non-EU flag are taken.
    linee[0] = RigaRoseTest(QStringLiteral("101"), QStringLiteral("ALTRO Nome"), QStringLiteral("A"),
                            QStringLiteral("Lazio"), QStringLiteral("33"), QStringLiteral("1"));
    // Found by name with another code; listed under his team in another case.
    const cGiocatoreA secondo = giocatore(102);
    // Code 9102 is unknown and only the name leads to the player. The team is written with blanks
    // and in small letters, and must still be recognised as his own.
    linee[1] = RigaRoseTest(QStringLiteral("9102"), secondo.Nome, QStringLiteral("d"), QStringLiteral(" ascoli "),
                            QStringLiteral("7"));
    // Added after the edits by index above, since it shifts every line by one. A line starting
    // with a semicolon, a line with code 0 and an empty one are all passed over.
    linee.prepend(QStringLiteral(";commento\t101\tX"));
    linee << QStringLiteral("0\tNESSUNO\tP\tRoma\t1\t0") << QString();
    scrivi(10, linee);

    // No dialog answer is scripted: neither the known code nor the known name should need one.
    ASSERT_EQ(importa(10), EsitoImportaRose::Importato) << stagione.f.ui.texts().join(u'\n').toStdString();
    const cGiocatoreA primo = giocatore(101);
    EXPECT_EQ(primo.CostoDudud, 33);
    EXPECT_TRUE(primo.Extracom);
    EXPECT_NE(primo.Nome, QStringLiteral("ALTRO Nome"));
    // Still 1, the goalkeeper's role, although the line said A.
    EXPECT_EQ(primo.Ruolo, 1);
    EXPECT_FALSE(primo.MarkTesserato);
    const qint32 ascoli = CercaIDSquadraDiAPerNome(db, QStringLiteral("Ascoli"));
    const qint32 lazio = CercaIDSquadraDiAPerNome(db, QStringLiteral("Lazio"));
    // The move takes effect on matchday 10 itself: 1 to 9 keep the old team, 10 to 38 have the new
    // one.
    for (int g = 1; g <= 38; ++g)
        EXPECT_EQ(AppartenenzaDi(db, primo.ID, g)->idSquadra, g < 10 ? ascoli : lazio) << g;
    // The same ID under the new code: the stored player took over the file's code and no second
    // player was made.
    EXPECT_EQ(IdGiocatorePerCodice(db, 9102), secondo.ID);
    EXPECT_EQ(AppartenenzaDi(db, secondo.ID, 38)->idSquadra, ascoli);
    // The grade links of the moved matchdays stay.
    EXPECT_NE(AppartenenzaDi(db, primo.ID, 12)->idPunteggio, 0);
}

TEST_F(ImportaRoseTest, ANewPlayerComesFromAbroadBeforeTheMatchday)
{
    QStringList linee = righe(10);
    linee << RigaRoseTest(QStringLiteral("4444"), QStringLiteral("NUOVO Arrivo"), QStringLiteral("c"),
                          QStringLiteral("Roma"), QStringLiteral("15"), QStringLiteral("0"),
                          {QStringLiteral("Bari"), QStringLiteral("03/04/1990"), QStringLiteral("181"), QStringLiteral("x")});
    scrivi(10, linee);
    // One scripted answer for the one unknown player: add him.
    dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}};
    ASSERT_EQ(importa(10, true), EsitoImportaRose::Importato);
    const cGiocatoreA g = giocatore(4444);
    // The small letter "c" is accepted and stored as role 3.
    EXPECT_EQ(g.Ruolo, 3);
    EXPECT_EQ(g.LuogoDiNascita, QStringLiteral("Bari"));
    // Day before month: 03/04/1990 is the 3rd of April.
    EXPECT_EQ(g.DataDiNascita.date(), QDate(1990, 4, 3));
    EXPECT_EQ(g.Altezza, 181);
    // A weight of "x" is read as 0 and does not stop the import, unlike letters in the height.
    EXPECT_EQ(g.Peso, 0);
    // Two different scores are expected: the one without a grade for the matchdays abroad, and the
    // empty one from the matchday of arrival on.
    cPunteggio senzaVoto = punteggioSenzaVoto(), vuoto = punteggioVuoto();
    const qint32 idSenzaVoto = *TrovaOAggiungiPunteggio(db, senzaVoto), idVuoto = *TrovaOAggiungiPunteggio(db, vuoto);
    const qint32 roma = CercaIDSquadraDiAPerNome(db, QStringLiteral("Roma"));
    for (int giornata = 1; giornata <= 38; ++giornata) {
        const auto a = AppartenenzaDi(db, g.ID, giornata);
        // Stops the test if a matchday has no row for the player, because the next two lines read
        // through the result.
        ASSERT_TRUE(a) << giornata;
        EXPECT_EQ(a->idSquadra, giornata < 10 ? estera : roma) << giornata;
        EXPECT_EQ(a->idPunteggio, giornata < 10 ? idSenzaVoto : idVuoto) << giornata;
    }
}

// A roster file written in UTF-8 by a newer tool: the new player's name and birthplace as
// written, not "NICOLÃ’ MÃ¼ller".
TEST_F(ImportaRoseTest, AUtf8FileKeepsItsLetters)
{
    QStringList linee = righe(10);
    linee << RigaRoseTest(QStringLiteral("4446"), QStringLiteral("NICOLÒ Müller"), QStringLiteral("A"),
                          QStringLiteral("Roma"), QStringLiteral("15"), QStringLiteral("0"),
                          {QStringLiteral("Forlì"), QStringLiteral("03/04/1990"), QStringLiteral("181"), QStringLiteral("70")});
    // Writes the UTF-8 bytes directly instead of going through scrivi, so the encoding under test
    // is fixed here.
    ScriviByteKrv(QDir(CartellaRose(db)).filePath(NomeFileRose(10)), ChiaviFileKrv::predefinite().rose,
                  TestoFileKrv(linee).toUtf8());
    dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}};
    ASSERT_EQ(importa(10, true), EsitoImportaRose::Importato) << stagione.f.ui.texts().join(u'\n').toStdString();
    // The name is already right when the question is put, not only once it is stored.
    EXPECT_EQ(dialoghi.chiesti, QStringList{QStringLiteral("4446 NICOLÒ Müller")});
    const cGiocatoreA g = giocatore(4446);
    EXPECT_EQ(g.Nome, QStringLiteral("NICOLÒ Müller"));
    EXPECT_EQ(g.LuogoDiNascita, QStringLiteral("Forlì"));
}

TEST_F(ImportaRoseTest, ThePlainFormatIgnoresTheExtendedFields)
{
    // The line below carries the four extended fields, but the import runs with esteso left false.
    QStringList linee = righe(1);
    linee << RigaRoseTest(QStringLiteral("4445"), QStringLiteral("NUOVO Semplice"), QStringLiteral("P"),
                          QStringLiteral("Roma"), QStringLiteral("3"), QStringLiteral("0"),
                          {QStringLiteral("Bari"), QStringLiteral("03/04/1990"), QStringLiteral("181"), QStringLiteral("80")});
    scrivi(1, linee);
    dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}};
    ASSERT_EQ(importa(1), EsitoImportaRose::Importato);
    const cGiocatoreA g = giocatore(4445);
    EXPECT_TRUE(g.LuogoDiNascita.isEmpty());
    // The date stored when none was read, instead of an invalid one.
    EXPECT_EQ(g.DataDiNascita.date(), QDate(1900, 1, 1));
    EXPECT_EQ(g.Altezza, 0);
    // From matchday 1 there is no row abroad.
    EXPECT_NE(AppartenenzaDi(db, g.ID, 1)->idSquadra, estera);
}

TEST_F(ImportaRoseTest, PlayersNoLongerListedAreOfferedAndMovedToTheLowerSeries)
{
    QStringList linee = righe(20);
    // One player is taken from the first team and one from the end of the list, so two are missing
    // and the rest of the file stays complete enough to be accepted.
    linee.removeAt(4);   // the fifth player of the first team
    linee.removeLast();
    scrivi(20, linee);

    ASSERT_EQ(importa(20), EsitoImportaRose::Importato);
    // Must be exactly two: an empty list would let the loop below pass without checking anything.
    ASSERT_EQ(dialoghi.nonTrovatiMostrati.size(), 2);
    for (const RigaNonTrovato &r : dialoghi.nonTrovatiMostrati) {
        // The matchday before the import keeps a team other than the lower series; the move begins
        // at 20 and runs to 38.
        EXPECT_EQ(AppartenenzaDi(db, r.id, 19)->idSquadra == minore, false);
        EXPECT_EQ(AppartenenzaDi(db, r.id, 20)->idSquadra, minore);
        EXPECT_EQ(AppartenenzaDi(db, r.id, 38)->idSquadra, minore);
    }
    // Now in a special team, they are not offered again.
    scrivi(21, righe(21));
    // Emptied, or the two players of the first import would still be in it.
    dialoghi.nonTrovatiMostrati.clear();
    ASSERT_EQ(importa(21), EsitoImportaRose::Importato);
    EXPECT_TRUE(dialoghi.nonTrovatiMostrati.isEmpty());
}

// A file broken off while it was copied: its last line without line break, or a file cut at
// a line end that holds a sixth of the players, stores nothing and offers nobody for a move.
TEST_F(ImportaRoseTest, AFileCutShortIsRefusedAsIncompleteWithNothingStored)
{
    const QStringList linee = righe(10);
    // The text ends with two line breaks, the last line's own and a closing one, which is why 13
    // characters have to go to cut into the line itself.
    QString ultimaTagliata = TestoFileKrv(linee);
    ultimaTagliata.chop(2 + 2 + 9);   // the closing line break, the last line's and 9 of its characters
    // The second case drops only the closing break. Its last line is whole, so the line-end check
    // passes and only the count of 100 players against those in the archive reveals the cut.
    const struct
    {
        const char *caso;
        QString testo;
        QString motivo;
    } casi[] = {
        {"the last line cut inside", ultimaTagliata,
         QStringLiteral("la sua ultima riga non termina con un a capo, come accade a un file interrotto durante lo "
                        "scaricamento o la copia.")},
        {"cut at a line end after 100 players", TestoFileKrv(linee.mid(0, 100)).chopped(2),
         QStringLiteral("elenca 100 giocatori, mentre l'Archivio Giocatori ne ha %1 nelle squadre di Serie A alla "
                        "giornata 10.")
             .arg(linee.size())},
    };
    const QStringList prima = FotoArchivio(db);
    for (const auto &c : casi) {
        stagione.f.ui.clear();
        dialoghi.nonTrovatiMostrati.clear();
        ScriviTestoKrv(QDir(CartellaRose(db)).filePath(NomeFileRose(10)), ChiaviFileKrv::predefinite().rose, c.testo);
        EXPECT_EQ(importa(10), EsitoImportaRose::Errore) << c.caso;
        // The message gives the reason for that very case, so each of the two checks is shown to
        // have fired, and not the other in its place.
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Il file ROSE10.KRV sembra incompleto: ") + c.motivo
                                                     + QStringLiteral(" Non è stato importato nulla.")})
            << c.caso;
        // Had the short file been accepted, each unlisted player would have been offered for a
        // move to the lower series.
        EXPECT_TRUE(dialoghi.nonTrovatiMostrati.isEmpty()) << c.caso;
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
    }
}

// Teams the archive lacks: one box for the players left in their team and one for the new
// players put into the first team, each naming them, not a nameless box per line.
TEST_F(ImportaRoseTest, TeamsTheArchiveLacksAreToldOnceNamingThePlayers)
{
    QStringList linee = righe(10);
    // The two keep their own names in the file, so that the team is the only thing the import
    // cannot resolve.
    const cGiocatoreA primo = giocatore(101), secondo = giocatore(102);
    linee[0] = RigaRoseTest(QStringLiteral("101"), primo.Nome, QStringLiteral("P"), QStringLiteral("Atlantide"),
                            QStringLiteral("20"));
    linee[1] = RigaRoseTest(QStringLiteral("102"), secondo.Nome, QStringLiteral("P"), QStringLiteral("Utopia"),
                            QStringLiteral("20"));
    linee << RigaRoseTest(QStringLiteral("4447"), QStringLiteral("NUOVO Uno"), QStringLiteral("C"),
                          QStringLiteral("Atlantide"), QStringLiteral("5"))
          << RigaRoseTest(QStringLiteral("4448"), QStringLiteral("NUOVO Due"), QStringLiteral("C"),
                          QStringLiteral("Utopia"), QStringLiteral("5"));
    scrivi(10, linee);
    // Two new players, two answers, used in the order of the lines.
    dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}, {SceltaGiocatore::Aggiungi, 0}};
    // An unknown team does not refuse the file: the import goes on and tells of it in the boxes.
    ASSERT_EQ(importa(10), EsitoImportaRose::Importato);
    // Exactly two texts in this order, first the players who stay, then the new ones, each with
    // the team as the file spells it.
    EXPECT_EQ(stagione.f.ui.texts(),
              (QStringList{QStringLiteral("Attenzione: non è stato possibile risalire alla squadra di appartenenza dei "
                                          "giocatori elencati qui sotto. Questo non causa errori, semplicemente non "
                                          "verranno trasferiti alla loro nuova squadra.\n\n")
                               + primo.Nome.trimmed() + QStringLiteral(" (nel file: \"Atlantide\")\n")
                               + secondo.Nome.trimmed() + QStringLiteral(" (nel file: \"Utopia\")"),
                           QStringLiteral("Non è stata trovata la squadra corrispondente dei giocatori elencati qui "
                                          "sotto. Sono stati inseriti nella prima squadra in archivio (trasferirli "
                                          "successivamente alla squadra effettiva).\n\nNUOVO Uno (nel file: "
                                          "\"Atlantide\")\nNUOVO Due (nel file: \"Utopia\")")}));
    // They stayed in their teams; the new ones are in the first real team.
    const qint32 ascoli = CercaIDSquadraDiAPerNome(db, QStringLiteral("Ascoli"));
    EXPECT_EQ(AppartenenzaDi(db, primo.ID, 38)->idSquadra, ascoli);
    EXPECT_EQ(AppartenenzaDi(db, giocatore(4447).ID, 10)->idSquadra, GetIDPrimaSquadraDiA(db));
}

// A name or birthplace longer than the archive's field stops the import before anything is
// written, with the field named, instead of an engine error in the middle of it.
TEST_F(ImportaRoseTest, ATooLongNameOrBirthplaceIsRefusedNamingTheField)
{
    // The limit is 60 characters for both fields: 61 is the first length refused and 300 lies far
    // beyond it.
    const struct
    {
        const char *caso;
        QString riga;
        QString messaggio;
    } casi[] = {
        {"a new player's name of 300 characters",
         RigaRoseTest(QStringLiteral("4449"), QString(300, u'N'), QStringLiteral("C"), QStringLiteral("Roma"),
                      QStringLiteral("5")),
         QStringLiteral("il nome del giocatore con codice 4449 ha 300 caratteri, ma il campo \"Nome\"")},
        {"a birthplace of 61 characters",
         RigaRoseTest(QStringLiteral("4450"), QStringLiteral("NUOVO Tre"), QStringLiteral("C"), QStringLiteral("Roma"),
                      QStringLiteral("5"), QStringLiteral("0"),
                      {QString(61, u'B'), QStringLiteral("01/01/1990"), QStringLiteral("180"), QStringLiteral("70")}),
         QStringLiteral("il luogo di nascita del giocatore con codice 4450 ha 61 caratteri, ma il campo \"Luogo di "
                        "nascita\"")},
    };
    const QStringList prima = FotoArchivio(db);
    for (const auto &c : casi) {
        stagione.f.ui.clear();
        dialoghi.chiesti.clear();
        // Set again for each case. The answer would let an import that did reach the dialog
        // continue, and the empty list of questions shows that it did not.
        dialoghi.risposte = {{SceltaGiocatore::Aggiungi, 0}};
        QStringList linee = righe(10);
        // Index 20 is the 21st line, the number the message must give, as people count from 1.
        linee.insert(20, c.riga);
        scrivi(10, linee);
        // Runs in the extended format, since the plain one does not read the birthplace at all.
        EXPECT_EQ(importa(10, true), EsitoImportaRose::Errore) << c.caso;
        EXPECT_EQ(stagione.f.ui.texts(),
                  QStringList{QStringLiteral("Alla riga 21 del file ") + c.messaggio
                              + QStringLiteral(" dell'Archivio Giocatori ne ammette al massimo 60. Il processo verrà "
                                               "annullato.")})
            << c.caso;
        EXPECT_TRUE(dialoghi.chiesti.isEmpty()) << c.caso;
        // The 20 good lines before the faulty one must leave no trace either.
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
    }
}

TEST_F(ImportaRoseTest, ACancelUndoesEveryLineBefore)
{
    QStringList linee = righe(10);
    // A valid change on the first line: a new team and the price 99. It gives the cancel something
    // to undo.
    linee[0] = RigaRoseTest(QStringLiteral("101"), QStringLiteral("x"), QStringLiteral("P"), QStringLiteral("Lazio"),
                            QStringLiteral("99"));
    // Put in as the 50th line, with an unknown code and name, so the question comes after 49 lines
    // that need none.
    linee.insert(49, RigaRoseTest(QStringLiteral("7000"), QStringLiteral("IGNOTO"), QStringLiteral("P"),
                                  QStringLiteral("Roma"), QStringLiteral("1")));
    scrivi(10, linee);
    dialoghi.risposte = {{SceltaGiocatore::Annulla, 0}};
    const QStringList prima = FotoArchivio(db);
    EXPECT_EQ(importa(10), EsitoImportaRose::Annullato);
    // Cancelling is the user's choice and shows no message, unlike an error.
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty());
    EXPECT_EQ(FotoArchivio(db), prima);
}

TEST_F(ImportaRoseTest, AMalformedFileIsRefusedWithNothingStored)
{
    const QStringList buone = righe(10);
    // Replaces the eighth line and leaves the others valid, so the one bad line has to refuse the
    // whole file.
    const auto conRiga = [&](const QString &riga) {
        QStringList l = buone;
        l[7] = riga;
        return TestoFileKrv(l);
    };
    // The first case has the letter O in place of a zero, and "fields missing" has five fields
    // where the plain format needs six. The last one holds only a comment and a code 0, both
    // passed over elsewhere, which leaves no player at all.
    const struct
    {
        const char *caso;
        QString testo;
    } casi[] = {
        {"a code that is no number", conRiga(QStringLiteral("1O7\tNOME\tD\tAscoli\t5\t0"))},
        {"a price above 255", conRiga(QStringLiteral("108\tNOME\tD\tAscoli\t300\t0"))},
        {"a role none of P D C A", conRiga(QStringLiteral("108\tNOME\tZ\tAscoli\t5\t0"))},
        {"a non-EU flag that is no number", conRiga(QStringLiteral("108\tNOME\tD\tAscoli\t5\tsi"))},
        {"fields missing", conRiga(QStringLiteral("108\tNOME\tD\tAscoli\t5"))},
        {"lines ending in LF alone", buone.join(u'\n') + QStringLiteral("\n\n")},
        {"no player line", TestoFileKrv({QStringLiteral(";solo commenti"), QStringLiteral("0\tx\tP\tRoma\t1\t0")})},
    };
    const QStringList prima = FotoArchivio(db);
    for (const auto &c : casi) {
        stagione.f.ui.clear();
        // The text is written as it stands, because the case with LF alone depends on its exact
        // line ends.
        ScriviTestoKrv(QDir(CartellaRose(db)).filePath(NomeFileRose(10)), ChiaviFileKrv::predefinite().rose, c.testo);
        EXPECT_EQ(importa(10), EsitoImportaRose::Errore) << c.caso;
        // One general message serves all these cases, whatever the fault.
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{MessaggioErroreImportazioneRose()}) << c.caso;
        EXPECT_EQ(FotoArchivio(db), prima) << c.caso;
    }
    // Letters in the height of the extended format too.
    QStringList l = buone;
    // Only this line has the extended fields; its height "cento" refuses the file.
    l[3] += QStringLiteral("\tBari\t01/01/1990\tcento\t70");
    ScriviFileKrv(QDir(CartellaRose(db)).filePath(NomeFileRose(10)), ChiaviFileKrv::predefinite().rose, l);
    // The fields after the sixth are read only with esteso true, so the fault needs the extended
    // import to be seen.
    EXPECT_EQ(importa(10, true), EsitoImportaRose::Errore);
    EXPECT_EQ(FotoArchivio(db), prima);
}

} // namespace
