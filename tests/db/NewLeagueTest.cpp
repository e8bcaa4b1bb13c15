// A new league: its two files with their default rows, a shared archive left as it is, an
// existing league file replaced only when the user asked, and a failure that leaves DATA
// as it was.
#include "db/core/LeagueDb.h"
#include "db/opening/NewLeague.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/FolderEntries.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Expected word for word both when the league has no name and when its name is too long, so the
// user sees the same text whatever stopped the creation.
const QString kNonGenerata = QStringLiteral("Non è stato possibile generare i file della nuova lega, probabilmente per "
                                            "mancanza di spazio su disco sufficiente.");

// The folder is taken from the path of a placeholder name: section(0, -2) drops what follows the
// last slash, so "a/data/x" gives "a/data" and no file "x" has to exist. Subfolders are not
// listed, and callers compare the list in order, archive before league.
QStringList filesInData(LeagueFactory &f)
{
    return test::entriesOf(f.dataFile(QStringLiteral("x")).section(u'/', 0, -2), QDir::Files);
}

// The warnings the program writes to its log while it lives.
class AvvisiNelRegistro
{
public:
    // Installing a handler returns the one it replaces, which is kept for the destructor to put
    // back.
    AvvisiNelRegistro()
        : m_prima(qInstallMessageHandler(&AvvisiNelRegistro::raccogli))
    {
        // The list is static and outlives the object, so warnings gathered by an earlier instance
        // have to go before this one counts its own.
        s_avvisi.clear();
    }
    ~AvvisiNelRegistro() { qInstallMessageHandler(m_prima); }
    // A copy would put the old handler back when it died, ending the capture while the first
    // object still lives.
    AvvisiNelRegistro(const AvvisiNelRegistro &) = delete;
    AvvisiNelRegistro &operator=(const AvvisiNelRegistro &) = delete;

    const QStringList &avvisi() const { return s_avvisi; }

private:
    // Static because Qt takes a plain function pointer, which is also why the list it fills is
    // static. Messages are not passed on to the previous handler, so while the object lives those
    // of other types are dropped.
    static void raccogli(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
    {
        if (tipo == QtWarningMsg)
            s_avvisi << testo;
    }
    static inline QStringList s_avvisi;
    QtMessageHandler m_prima;
};

} // namespace

TEST(NewLeague, BothFilesHoldTheirDefaultRows)
{
    LeagueFactory f;
    // Leagues are opened by paths relative to the current folder, such as "data\...", so the
    // creation must leave that folder as it found it.
    const QString cartellaCorrente = QDir::currentPath();
    TestLeague lega;
    QList<cFantasquadra> squadre(2);
    squadre[0].Nome = QStringLiteral("Aquile");
    squadre[0].Presidente = QStringLiteral("Anna");
    squadre[1].Nome = QStringLiteral("Briganti");
    squadre[1].Presidente = QStringLiteral("Bruno");
    // What else the records hold is not the new teams' business.
    squadre[1].NumeroSquadra = 9;
    // These values are there to be ignored: the checks on Fantasquadra below expect none of them
    // in the new row.
    squadre[1].Codice = QStringLiteral("BR");
    squadre[1].ColoreMaglia1 = 255;
    squadre[1].CreditiBonus = 10;
    ASSERT_TRUE(CreaNuovaLega(f.db, lega.fileLega(), lega.fileArchivio(), lega.impostazioni(), squadre));
    EXPECT_TRUE(f.ui.boxes().isEmpty());
    EXPECT_EQ(QDir::currentPath(), cartellaCorrente);
    // Only the two files, no temporary leftovers.
    EXPECT_EQ(filesInData(f), (QStringList{lega.fileArchivio(), lega.fileLega()}));

    FileForEdits archivio(f.dataFile(lega.fileArchivio()));
    dao::Database &a = archivio.db;
    // One string per row checks all the columns at once; the closing "123" is the three NumeroQuot
    // columns, 1, 2 and 3. The & operator turns Null into an empty text, so an unset column would
    // show as a gap.
    EXPECT_EQ(column(a, QStringLiteral("SELECT NomeQuot1 & '|' & NomeQuot2 & '|' & NomeQuot3 & '|' & Versione & '|' & "
                                       "NumeroQuot1 & NumeroQuot2 & NumeroQuot3 FROM Archivio;")),
              QStringList{QStringLiteral("Gazzetta dello Sport|Corriere dello Sport|Tuttosport|8|123")});
    // Asked for on its own because joined with & a Null could not be told from an empty text.
    EXPECT_TRUE(scalar(a, QStringLiteral("SELECT NomeSpeciale FROM Archivio;")).isNull());
    EXPECT_TRUE(scalar(a, QStringLiteral("SELECT ImportaA FROM Archivio;")).toBool());
    EXPECT_FALSE(scalar(a, QStringLiteral("SELECT ImportaC FROM Archivio;")).toBool());
    EXPECT_EQ(column(a, QStringLiteral("SELECT Q4 FROM SerieQuotidiani;")), QStringList{QStringLiteral("KRV (Repubblica)")});
    EXPECT_EQ(column(a, QStringLiteral("SELECT Giornata FROM GiornataDiA WHERE Giocata=False ORDER BY Giornata;")).size(), 34);
    // The order of insertion matters here: the three entries in braces take IDs 1 to 3, so the
    // first real team starts at 4. "111" is the three kit types, each 1.
    EXPECT_EQ(column(a, QStringLiteral("SELECT ID & ' ' & Nome & ' ' & TipoMaglia & TipoPantaloncino & TipoCalzettone "
                                       "FROM SquadraDiA ORDER BY ID;")),
              (QStringList{QStringLiteral("1 {SERIE ESTERA} 111"), QStringLiteral("2 {SERIE MINORE} 111"),
                           QStringLiteral("3 {ELIMINATA} 111"), QStringLiteral("4 Squadra 1 111"),
                           QStringLiteral("5 Squadra 2 111")}));

    FileForEdits file(f.dataFile(lega.fileLega()));
    dao::Database &l = file.db;
    // IDLega is still 0 in the file just created; the league gets its identifier at its first
    // opening.
    EXPECT_EQ(column(l, QStringLiteral("SELECT Nome & '|' & Stagione & '|' & AnnoArchivio & '|' & NomeArchivio & '|' & "
                                       "Versione & '|' & IDLega & '|' & CreditiIniziali FROM Lega;")),
              QStringList{QStringLiteral("Lega di prova|1|2006|Standard|8|0|250")});
    const QStringList moduli = column(l, QStringLiteral("SELECT ID & ':' & NumDife & NumCent & NumAtta FROM Modulo ORDER BY ID;"));
    // Stops the test here if rows are lacking, since the index 8 below would run past a shorter
    // list.
    ASSERT_EQ(moduli.size(), 16);
    EXPECT_EQ(moduli.first(), QStringLiteral("1:325"));
    // The list counts from 0, so position 8 holds ID 9. The digits of each formation checked add
    // up to 10, as 4 + 4 + 2 here.
    EXPECT_EQ(moduli[8], QStringLiteral("9:442"));
    EXPECT_EQ(moduli.last(), QStringLiteral("16:631"));
    EXPECT_EQ(column(l, QStringLiteral("SELECT Desc FROM TipoIncontro WHERE ID IN (2, 8) ORDER BY ID;")),
              (QStringList{QStringLiteral("Squadra in riposo"), QStringLiteral("Partita secca ad elim. dir. con fattore campo")}));
    EXPECT_EQ(column(l, QStringLiteral("SELECT Descrizione FROM TipoClassifica ORDER BY Codice;")).size(), 16);
    EXPECT_EQ(column(l, QStringLiteral("SELECT Descrizione FROM TipoClassifica WHERE Codice=5;")),
              QStringList{QStringLiteral("Differenza reti scontri diretti (x2 fuori casa)")});
    // For the second team "1000" is TipoMaglia 1, then 0 for the colour, the bonus and the
    // division, although the record held 255 and 10. Its number is 2, its place in the list, not
    // the 9 it was given.
    EXPECT_EQ(column(l, QStringLiteral("SELECT ID & ' ' & NumeroSquadra & ' ' & Nome & ' ' & Presidente & ' ' & "
                                       "TipoMaglia & ColoreMaglia1 & CreditiBonus & IDDivisione FROM Fantasquadra ORDER BY ID;")),
              (QStringList{QStringLiteral("1 1 Aquile Anna 1000"), QStringLiteral("2 2 Briganti Bruno 1000")}));
    EXPECT_TRUE(scalar(l, QStringLiteral("SELECT Codice FROM Fantasquadra WHERE ID=2;")).isNull());
    EXPECT_EQ(column(l, QStringLiteral("SELECT Categoria FROM DocCategoria WHERE Default=False;")),
              QStringList{QStringLiteral("Personale")});
    EXPECT_EQ(column(l, QStringLiteral("SELECT Categoria FROM DocCategoria ORDER BY ID;")).first(), QStringLiteral("[Nessuna]"));
}

TEST(NewLeague, WithoutTeamsAndInAMissingDataFolder)
{
    LeagueFactory f;
    TestLeague lega;
    lega.squadre.clear();
    f.createLeague(lega);
    FileForEdits file(f.dataFile(lega.fileLega()));
    EXPECT_EQ(scalar(file.db, QStringLiteral("SELECT Count(*) FROM Fantasquadra;")).toInt(), 0);
    // The default rows do not depend on the teams: the formations are written even when the list
    // is empty.
    EXPECT_EQ(scalar(file.db, QStringLiteral("SELECT Count(*) FROM Modulo;")).toInt(), 16);
}

TEST(NewLeague, AnArchiveOfThatNameIsSharedAsItIs)
{
    LeagueFactory f;
    f.createLeague();
    {
        // The deleted row marks the archive. The inner block closes the file before the second
        // creation uses it.
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        archivio.db.Execute(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 2';"));
    }
    TestLeague seconda;
    seconda.nome = QStringLiteral("Seconda");
    f.createLeague(seconda);
    FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
    // Five default teams less the deleted one. An archive made anew would show 5, and default rows
    // added again would show more.
    EXPECT_EQ(scalar(archivio.db, QStringLiteral("SELECT Count(*) FROM SquadraDiA;")).toInt(), 4);
    EXPECT_EQ(scalar(archivio.db, QStringLiteral("SELECT Count(*) FROM Archivio;")).toInt(), 1);
    EXPECT_TRUE(QFile::exists(f.dataFile(seconda.fileLega())));
}

TEST(NewLeague, AnExistingLeagueFileIsReplacedOnlyWhenTheUserAskedAndOnlyByACompleteFile)
{
    LeagueFactory f;
    TestLeague lega;
    f.createLeague(lega);
    {
        FileForEdits vecchia(f.dataFile(lega.fileLega()));
        // This row tells the two leagues apart: the count is 1 while the old file stands and 0
        // once a new one has replaced it.
        vecchia.db.Execute(QStringLiteral("INSERT INTO Divisione (Nome) VALUES ('della vecchia lega');"));
    }
    // Opens the file anew at each call and closes it on return, so no handle is held on it while
    // CreaNuovaLega tries to replace it.
    const auto divisioni = [&] {
        FileForEdits l(f.dataFile(lega.fileLega()));
        return scalar(l.db, QStringLiteral("SELECT Count(*) FROM Divisione;")).toInt();
    };

    // Not confirmed: refused with a message, the old league untouched.
    EXPECT_FALSE(CreaNuovaLega(f.db, lega.fileLega().toUpper(), lega.fileArchivio(), lega.impostazioni(), {}));
    // The name was passed in capitals, so the existing file has to be recognised whatever the
    // letter case.
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral("Esiste già una lega nel file ")));
    EXPECT_EQ(divisioni(), 1);

    // Confirmed, but the new file cannot be completed (a league must have a name): the old
    // league is still there, whole.
    cLega senzaNome = lega.impostazioni();
    senzaNome.Nome.clear();
    // Empties the recorded boxes so that the count of 1 below is the new failure's alone.
    f.ui.clear();
    EXPECT_FALSE(CreaNuovaLega(f.db, lega.fileLega(), lega.fileArchivio(), senzaNome, {}, true));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].text, kNonGenerata);
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(divisioni(), 1);
    // The archive was there before this attempt, so it stays, and the unfinished file leaves
    // nothing beside the two.
    EXPECT_EQ(filesInData(f), (QStringList{lega.fileArchivio(), lega.fileLega()}));

    // Confirmed: the new league takes the old one's place.
    EXPECT_TRUE(CreaNuovaLega(f.db, lega.fileLega(), lega.fileArchivio(), lega.impostazioni(), {}, true));
    EXPECT_EQ(divisioni(), 0);
    EXPECT_EQ(filesInData(f), (QStringList{lega.fileArchivio(), lega.fileLega()}));
}

TEST(NewLeague, FailureLeavesNoNewFileBehind)
{
    LeagueFactory f;
    TestLeague lega;
    cLega senzaNome = lega.impostazioni();
    senzaNome.Nome.clear();
    // Here no archive existed beforehand, so the one made during the attempt has to go as well,
    // unlike a shared one.
    EXPECT_FALSE(CreaNuovaLega(f.db, lega.fileLega(), lega.fileArchivio(), senzaNome, {}));
    EXPECT_EQ(f.ui.texts(), QStringList{kNonGenerata});
    // Neither the league file nor the archive made for it stays.
    EXPECT_EQ(filesInData(f), QStringList());

    // The box is the user's; the log names the column the new row could not hold, which is how
    // a column its table lacks shows too.
    {
        // Built before the call so that it catches its warnings; the end of the block restores the
        // previous handler.
        AvvisiNelRegistro registro;
        cLega nomeLungo = lega.impostazioni();
        // 41 letters are more than the column Nome accepts, so the row fails on a value that is
        // present but too long.
        nomeLungo.Nome = QString(41, u'x');
        f.ui.clear();
        EXPECT_FALSE(CreaNuovaLega(f.db, lega.fileLega(), lega.fileArchivio(), nomeLungo, {}));
        EXPECT_EQ(f.ui.texts(), QStringList{kNonGenerata});
        ASSERT_EQ(registro.avvisi().size(), 1);
        EXPECT_TRUE(registro.avvisi().first().contains(QStringLiteral("column Nome: ")))
            << registro.avvisi().first().toStdString();
        EXPECT_EQ(filesInData(f), QStringList());
    }

    // A name with folders in it still lands in DATA.
    EXPECT_TRUE(CreaNuovaLega(f.db, QStringLiteral("../fuori/") + lega.fileLega(), lega.fileArchivio(),
                              lega.impostazioni(), {}));
    // The "../fuori/" part is dropped from the name. The call needs no confirmation to replace,
    // because the failed attempts above left no league file behind.
    EXPECT_TRUE(QFile::exists(f.dataFile(lega.fileLega())));
}

} // namespace qvr::test
