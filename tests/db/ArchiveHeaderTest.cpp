// The archive header and the grade-series labels through the archive record layer: blank
// names stored as Null, the columns of later versions read and written only where they exist,
// and failures reported through the database error report.
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace qvr::test {

// Values written through the record layer are checked twice, with plain SQL on the stored row and
// by reading them into a second record.
TEST(ArchiveHeader, BlankNamesAreStoredAsNullAndNamesKeepTheirBlanks)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    cArchivioA intestazione;
    LeggiArchivio(db, intestazione);
    EXPECT_EQ(intestazione.NomeQuot1, QStringLiteral("Gazzetta dello Sport"));
    EXPECT_EQ(intestazione.Versione, 8);
    EXPECT_EQ(intestazione.NumeroQuot3, 3);
    EXPECT_TRUE(intestazione.ImportaA);

    // Three blanks count as no name, while a name with other characters is stored untouched, so "
    // S.V. " keeps the space at each end.
    intestazione.NomeQuot2 = QStringLiteral("   ");
    intestazione.NomeSpeciale = QStringLiteral(" S.V. ");
    AggiornaArchivio(db, intestazione);
    // Asked of the table directly, because a QString comparison treats null and empty alike and
    // could not show that Null was stored.
    EXPECT_TRUE(scalar(db.archiveHandle(), QStringLiteral("SELECT NomeQuot2 FROM Archivio;")).isNull());
    cArchivioA riletta;
    LeggiArchivio(db, riletta);
    EXPECT_EQ(riletta.NomeQuot2, QString());
    EXPECT_EQ(riletta.NomeSpeciale, QStringLiteral(" S.V. "));

    AggiungiSerieQuotidiani(db, cSerieQuotidiani{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("   "), QStringLiteral("D")});
    // The & operator joins Null as empty text, so the blank third name gives "A||D"; stored blanks
    // would show between the bars.
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT Q1 & '|' & Q3 & '|' & Q4 FROM SerieQuotidiani WHERE Q1='A';")),
              QStringList{QStringLiteral("A||D")});
    EXPECT_TRUE(f.ui.boxes().isEmpty());
}

TEST(ArchiveHeader, HeaderOfAnOlderArchiveReadsAndWritesWithoutItsLaterColumns)
{
    LeagueFactory f;
    f.openLeague();
    f.db.ChiudiLegaCorrente();
    {
        // The inner block ends this handle's life before the archive is opened again below.
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        for (const char *c : {"NumeroQuot1", "NumeroQuot2", "NumeroQuot3", "ImportaA", "ImportaB", "ImportaC"})
            dropField(archivio.db, QStringLiteral("Archivio"), QString::fromLatin1(c));
    }
    // Open the files as the record layer has them, without the opening's upgrade.
    f.db.ApriDBArchivio(QStringLiteral("data\\") + TestLeague().fileArchivio());
    cArchivioA intestazione;
    // Both values are set before the read to show what a missing column does to each: the number
    // stays 7, the flag does not stay true.
    intestazione.NumeroQuot2 = 7;
    intestazione.ImportaB = true;
    LeggiArchivio(f.db, intestazione);
    EXPECT_EQ(intestazione.NumeroQuot2, 7); // kept: the column is not there
    EXPECT_FALSE(intestazione.ImportaB);
    // Versione still has its column, so reading 4 back shows that the update went through without
    // the six dropped ones.
    intestazione.Versione = 4;
    AggiornaArchivio(f.db, intestazione);
    EXPECT_EQ(scalar(f.db.archiveRecordHandle(), QStringLiteral("SELECT Versione FROM Archivio;")).toInt(), 4);
    EXPECT_TRUE(f.ui.boxes().isEmpty());
    f.db.ChiudiDBArchivio();
}

TEST(ArchiveHeader, EmptyHeaderTableIsReportedOnceAndLeavesTheRecordAsItWas)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    db.archiveHandle().Execute(QStringLiteral("DELETE FROM Archivio;"));
    // Begun after the DELETE, so the failures below happen inside a level that this test owns.
    db.IniziaTransazione();
    cArchivioA intestazione;
    intestazione.NomeQuot1 = QStringLiteral("mio");
    LeggiArchivio(db, intestazione);
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].title, QStringLiteral("Errore rilevato"));
    EXPECT_TRUE(f.ui.boxes()[0].text.contains(QLatin1String(" nel modulo LeggiArchivio alla linea 0.")));
    EXPECT_EQ(intestazione.NomeQuot1, QStringLiteral("mio"));
    AggiornaArchivio(db, intestazione);
    // The boxes add up: one from the failed read, one from the failed update, which also inserts
    // no header row.
    EXPECT_EQ(f.ui.boxes().size(), 2);
    EXPECT_EQ(scalar(db.archiveHandle(), QStringLiteral("SELECT Count(*) FROM Archivio;")).toInt(), 0);
    // The level stays open for its owner, marked failed.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_TRUE(db.LivelloInternoFallito());
    db.AnnullaTransazione();
}

} // namespace qvr::test
