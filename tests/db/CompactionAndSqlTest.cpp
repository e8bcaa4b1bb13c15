// Compaction and release of the open files, SQL run on either file, and the links of a league
// file made anew to its archive.
#include "db/core/LeagueDb.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

TEST(Compaction, CompactedLeagueFileIsSmallerAndStaysOpen)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    db.IniziaTransazione();
    for (int i = 0; i < 300; ++i)
        db.leagueHandle().Execute(QStringLiteral("INSERT INTO Divisione (Nome) VALUES ('%1');").arg(QString(80, u'x')));
    db.ConfermaTransazione();
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM Divisione;"));
    const qint64 prima = QFileInfo(f.dataFile(TestLeague().fileLega())).size();

    db.CompattaLega();
    EXPECT_LT(QFileInfo(f.dataFile(TestLeague().fileLega())).size(), prima);
    EXPECT_TRUE(f.ui.boxes().isEmpty());
    // Both handles work on the compacted file.
    addRow(db.leagueRecordHandle(), QStringLiteral("Divisione"), {{QStringLiteral("Nome"), QStringLiteral("Nuova")}});
    EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT Nome FROM Divisione;")), QStringList{QStringLiteral("Nuova")});
}

// An opening that upgraded a league file of version 6 and an archive of version 7 linked
// the files a second time: the compaction that follows must still leave every handle on the
// compacted files, so that writes go on reaching them.
TEST(Compaction, AfterAnUpgradingOpeningWritesReachTheCompactedFiles)
{
    LeagueFactory f;
    LeagueDb &db = apriDopoAggiornamento(f);
    db.CompattaArchivio();
    db.CompattaLega();
    expectWritesReachTheFiles(f);
}

// A handle that someone left open on the file keeps the workspace on it: the compaction
// does not replace the file under it.
TEST(Compaction, IsLeftForLaterWhileAnotherHandleHoldsTheFile)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    const QString file = f.dataFile(TestLeague().fileLega());
    dao::Database altro = f.engine.Workspaces(0).OpenDatabase(file);
    const QByteArray prima = [&] {
        QFile letto(file);
        letto.open(QIODevice::ReadOnly);
        return letto.readAll();
    }();
    db.CompattaLega();
    QFile dopo(file);
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    EXPECT_EQ(dopo.readAll(), prima);
    altro.Execute(QStringLiteral("INSERT INTO Divisione (Nome) VALUES ('altro');"), dao::dbFailOnError);
    altro.Close();
    expectWritesReachTheFiles(f);
}

TEST(Compaction, ReleasedFilesCanBeReplacedAndAreOpenedAgainFromTheList)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    const QString archivio = f.dataFile(TestLeague().fileArchivio());
    QFile::copy(archivio, archivio + QStringLiteral(".copia"));
    db.archiveHandle().Execute(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 2';"));

    // While released, the file can be put back from the copy by another program.
    db.ChiudiArchivioTemporaneo();
    ASSERT_TRUE(QFile::remove(archivio));
    ASSERT_TRUE(QFile::rename(archivio + QStringLiteral(".copia"), archivio));
    db.RiapriArchivio();
    EXPECT_EQ(scalar(db.archiveHandle(), QStringLiteral("SELECT Count(*) FROM SquadraDiA;")).toInt(), 5);
    EXPECT_EQ(scalar(db.archiveRecordHandle(), QStringLiteral("SELECT Count(*) FROM SquadraDiA;")).toInt(), 5);

    db.ChiudiLegaTemporanea();
    EXPECT_FALSE(db.leagueHandle().isOpen());
    EXPECT_FALSE(db.leagueRecordHandle().isOpen());
    db.RiapriLega();
    EXPECT_EQ(scalar(db.leagueRecordHandle(), QStringLiteral("SELECT Count(*) FROM Modulo;")).toInt(), 16);

    // With no league open, the pair changes nothing.
    db.ChiudiLegaCorrente();
    db.ChiudiArchivioTemporaneo();
    db.RiapriArchivio();
    db.RiapriLega();
    EXPECT_TRUE(db.archiveHandle().isNothing());
    EXPECT_TRUE(db.leagueHandle().isNothing());
    EXPECT_TRUE(f.ui.boxes().isEmpty());
}

TEST(SqlExecution, RunsOnTheChosenFileAndPassesFailuresOn)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    db.EseguiSQL(QStringLiteral("UPDATE SquadraDiA SET Penalizzazione=2 WHERE Nome='Squadra 1';"), false);
    db.EseguiSQL(QStringLiteral("UPDATE Lega SET CreditiIniziali=300;"), true);
    EXPECT_EQ(scalar(db.archiveRecordHandle(), QStringLiteral("SELECT Penalizzazione FROM SquadraDiA WHERE Nome='Squadra 1';")).toInt(), 2);
    EXPECT_EQ(scalar(db.leagueRecordHandle(), QStringLiteral("SELECT CreditiIniziali FROM Lega;")).toInt(), 300);
    EXPECT_THROW(db.EseguiSQL(QStringLiteral("UPDATE Tabella SET X=1;"), true), dao::DaoError);
    db.ChiudiLegaCorrente();
    EXPECT_THROW(db.EseguiSQL(QStringLiteral("UPDATE Lega SET CreditiIniziali=1;"), true), dao::DaoError);
}

TEST(Relinking, LeagueFileLinksExactlyTheTablesOfTheArchiveItsSettingsName)
{
    LeagueFactory f;
    TestLeague lega;
    f.openLeague(lega); // links both ways
    f.db.ChiudiLegaCorrente();
    {
        FileForEdits file(f.dataFile(lega.fileLega()));
        // Settings naming the archive with blanks around it, and a link to some other archive.
        file.db.Execute(QStringLiteral("UPDATE Lega SET NomeArchivio=' Standard ';"));
        file.db.TableDefs().Append(file.db.CreateTableDef(QStringLiteral("Estranea"), 0, QStringLiteral("Estranea"),
                                                          QStringLiteral(";DATABASE=data\\ArchivioA1999Vecchio.qva")));
        FileForEdits archivio(f.dataFile(lega.fileArchivio()));
        addTable(archivio.db, QStringLiteral("MSysSistema"));
    }
    f.db.RicollegaArchivioLega(QStringLiteral("data\\") + lega.fileLega());

    FileForEdits file(f.dataFile(lega.fileLega()));
    QStringList collegamenti;
    for (const dao::TableDef &t : file.db.TableDefs())
        if (t.Attributes() & dao::dbAttachedTable) {
            collegamenti << t.Name();
            EXPECT_EQ(t.Connect(), QStringLiteral(";DATABASE=data\\ArchivioA2006Standard.qva"));
            EXPECT_EQ(t.SourceTableName(), t.Name());
        }
    std::sort(collegamenti.begin(), collegamenti.end());
    EXPECT_EQ(collegamenti.size(), 15);
    EXPECT_TRUE(collegamenti.contains(QStringLiteral("GiocatoreA")));
    EXPECT_FALSE(collegamenti.contains(QStringLiteral("Estranea")));
    EXPECT_FALSE(collegamenti.contains(QStringLiteral("MSysSistema")));
}

TEST(Relinking, MissingArchiveLeavesTheLinksAsTheyWere)
{
    LeagueFactory f;
    TestLeague lega;
    f.openLeague(lega);
    f.db.ChiudiLegaCorrente();
    QFile::remove(f.dataFile(lega.fileArchivio()));
    EXPECT_THROW(f.db.RicollegaArchivioLega(QStringLiteral("data\\") + lega.fileLega()), dao::DaoError);
    FileForEdits file(f.dataFile(lega.fileLega()));
    EXPECT_TRUE(file.db.TableDefs().Contains(QStringLiteral("GiocatoreA")));
}

} // namespace qvr::test
