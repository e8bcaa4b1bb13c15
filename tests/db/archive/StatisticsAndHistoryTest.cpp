// The statistics tables and the players' season history.
#include "db/archive/SeasonHistory.h"
#include "db/archive/StatisticsTables.h"
#include "db/records/StatisticsRecords.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

namespace {

using StatisticsTables = ArchiveTest;
using SeasonHistory = ArchiveTest;

// Writes statistics, header and season rows through the archive's record procedures and checks
// them by reading them back or by direct SQL. The two builders below supply filled records; the
// caller chooses only the values that matter to a test. Both suites are aliases of one fixture, so
// they share its db handle and its query helpers. An insert that must be refused runs inside a
// transaction that is then cancelled, and the checks after it look at the rows stored earlier.
cStatistiche statistiche(qint32 id, const QString &fantasquadre)
{
    cStatistiche s;
    s.ID = id;
    s.Nome = QStringLiteral("Kakà");
    s.Squadra = QStringLiteral("Milan");
    s.MVT = 6.75;
    s.AndamentoMV = 0.125;
    s.Fantasquadre = fantasquadre;
    return s;
}

cStorico storico(qint32 giocatore, qint16 anno, double m1, double m2, double m3)
{
    cStorico s;
    s.IDGiocatore = giocatore;
    s.Anno = anno;
    s.ListaSquadre = QStringLiteral("Milan");
    s.MediaVoto1 = m1;
    s.MediaVoto2 = m2;
    s.MediaVoto3 = m3;
    s.Presenze = 30;
    return s;
}

} // namespace

TEST_F(StatisticsTables, OwnerTeamsGetTheirSortableCopyAndTrendsTheirColumns)
{
    // The 300 characters are kept whole in Fantasquadre but cut to 254 in FantasquadreTxt, the
    // copy that can be sorted on.
    ASSERT_TRUE(AggiungiStatistiche(db, statistiche(1, QString(300, QLatin1Char('+')))));
    ASSERT_TRUE(AggiungiStatistiche(db, statistiche(2, QString())));
    EXPECT_EQ(valore(QStringLiteral("SELECT Len(Fantasquadre) FROM Statistiche WHERE ID=1;")).toInt(), 300);
    EXPECT_EQ(valore(QStringLiteral("SELECT Len(FantasquadreTxt) FROM Statistiche WHERE ID=1;")).toInt(), 254);
    // A null and an empty QString compare equal, so this holds whether the column has Null or an
    // empty text.
    EXPECT_EQ(valore(QStringLiteral("SELECT FantasquadreTxt FROM Statistiche WHERE ID=2;")).toString(), QString());
    // 0.125 is an exact binary fraction, so comparing doubles with EXPECT_EQ is sound. The field
    // AndamentoMV lands in the column MVAnd.
    EXPECT_EQ(valore(QStringLiteral("SELECT MVAnd FROM Statistiche WHERE ID=1;")).toDouble(), 0.125);

    db.IniziaTransazione();
    // ID 1 is already taken, so the insert is refused and the count stays at 2.
    EXPECT_FALSE(AggiungiStatistiche(db, statistiche(1, QString())));
    db.AnnullaTransazione();
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Statistiche;")), 2);
}

TEST_F(StatisticsTables, TopFlopRowsAndHeaderReadBack)
{
    cStatisticheTopFlop riga;
    riga.ID = 7;
    riga.Nome = QStringLiteral("Pirlo");
    riga.Squadra = QStringLiteral("Milan");
    riga.FMT = 7.5;
    riga.Affidabilita = 90;
    ASSERT_TRUE(AggiungiStatisticheTopFlop(db, riga));
    esegui(QStringLiteral("UPDATE StatisticheTopFlop SET Fantasquadre=Null;"));
    cStatisticheTopFlop letta;
    letta.ID = 7;
    // Filled beforehand so that the read has to overwrite it: a Null text column must clear the
    // field, not leave the old value.
    letta.Fantasquadre = QStringLiteral("+vecchia+");
    ASSERT_TRUE(LeggiStatisticheTopFlop(db, letta));
    EXPECT_EQ(letta.Nome, QStringLiteral("Pirlo"));
    EXPECT_EQ(letta.FMT, 7.5);
    EXPECT_EQ(letta.Fantasquadre, QString());
    cStatisticheTopFlop assente;
    assente.ID = 8;
    assente.Nome = QStringLiteral("resta");
    // Reading an ID with no row still returns true and leaves the record as it was, so the result
    // alone does not tell a caller that the row exists.
    ASSERT_TRUE(LeggiStatisticheTopFlop(db, assente));
    EXPECT_EQ(assente.Nome, QStringLiteral("resta"));

    cStatisticheTopFlopInfo info;
    info.Lega = QStringLiteral("AMICI-1-2006.QVR");
    info.Data = QDateTime(QDate(2006, 10, 1), QTime(18, 0));
    info.GiornataDa = 1;
    info.GiornataA = 5;
    cStatisticheTopFlopInfo vuota;
    vuota.GiornataA = 99;
    // An empty header table behaves the same way: success, and the 99 stays.
    ASSERT_TRUE(LeggiStatisticheTopFlopInfo(db, vuota));
    EXPECT_EQ(vuota.GiornataA, 99);
    ASSERT_TRUE(AggiungiStatisticheTopFlopInfo(db, info));
    db.IniziaTransazione();
    EXPECT_FALSE(AggiungiStatisticheTopFlopInfo(db, info));
    db.AnnullaTransazione();
    cStatisticheTopFlopInfo letto;
    ASSERT_TRUE(LeggiStatisticheTopFlopInfo(db, letto));
    EXPECT_EQ(letto.Lega, info.Lega);
    EXPECT_EQ(letto.Data, info.Data);
    EXPECT_EQ(letto.GiornataA, 5);
    // Only the refused second header showed an error; the reads that found no row showed none.
    EXPECT_EQ(erroriMostrati(), 1);
}

TEST_F(StatisticsTables, TheHeaderIsReplacedWholeOrNotAtAll)
{
    cStatisticheInfo info;
    info.Lega = QStringLiteral("Prima.qvr");
    info.GiornataDa = info.GiornataA = -1;
    info.Divisioni = QStringLiteral("   ");
    ASSERT_TRUE(SalvaStatisticheInfo(db, info));
    info.Lega = QStringLiteral("Seconda.qvr");
    info.Divisioni = QStringLiteral("  3%5%");
    ASSERT_TRUE(SalvaStatisticheInfo(db, info));
    // The list has one element, so the second save replaced the first row. Leading blanks are
    // dropped on the way in: "  3%5%" is stored as "3%5%".
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT Lega & '|' & Divisioni FROM StatisticheInfo;")),
              QStringList{QStringLiteral("Seconda.qvr|3%5%")});

    // A header that cannot be stored (a league name too long) leaves the old one.
    info.Lega = QString(300, QLatin1Char('x'));
    EXPECT_FALSE(SalvaStatisticheInfo(db, info));
    EXPECT_EQ(erroriMostrati(), 1);
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT Lega FROM StatisticheInfo;")),
              QStringList{QStringLiteral("Seconda.qvr")});

    esegui(QStringLiteral("UPDATE StatisticheInfo SET Data=Null, Divisioni=Null;"));
    cStatisticheInfo letto;
    letto.Divisioni = QStringLiteral("x");
    ASSERT_TRUE(LeggiStatisticheInfo(db, letto));
    // A Null date reads as the archive's zero date and a Null text as empty, while GiornataDa
    // keeps the -1 that was saved.
    EXPECT_EQ(letto.Data, dataZeroArchivio());
    EXPECT_EQ(letto.Divisioni, QString());
    EXPECT_EQ(letto.GiornataDa, -1);

    esegui(QStringLiteral("DELETE FROM StatisticheInfo;"));
    cStatisticheInfo intatto;
    intatto.Lega = QStringLiteral("resta");
    ASSERT_TRUE(LeggiStatisticheInfo(db, intatto));
    EXPECT_EQ(intatto.Lega, QStringLiteral("resta"));
}

TEST_F(SeasonHistory, SeasonsComeNewestFirstWithTheMeansOfTheGradedSources)
{
    const qint32 giocatore = aggiungiGiocatore(QStringLiteral("Maldini"));
    ASSERT_TRUE(AggiungiStorico(db, storico(giocatore, 2004, 6, 6, 6)));
    ASSERT_TRUE(AggiungiStorico(db, storico(giocatore, 2006, 6.5, 0, 6)));
    ASSERT_TRUE(AggiungiStorico(db, storico(giocatore, 2005, 0, 0, 0)));
    QList<StagioneStorico> stagioni;
    LeggiStoricoGiocatore(db, giocatore, stagioni);
    // Three seasons give four entries, because the list is read from index 1 and entry 0 is not a
    // season.
    ASSERT_EQ(stagioni.size(), 4);
    EXPECT_EQ(stagioni[1].riga.Anno, 2006);
    // A mean of 0 counts as not graded: 6.5, 0 and 6 give (6.5 + 6) / 2 = 6.25, not 12.5 / 3. With
    // all three at 0, as in 2005, the result is 0.
    EXPECT_EQ(stagioni[1].MediaVoti, 6.25);
    EXPECT_EQ(stagioni[2].MediaVoti, 0);
    EXPECT_EQ(stagioni[3].riga.Anno, 2004);

    // The list still holds the four entries of the previous call; a player without history brings
    // it back to entry 0 alone.
    LeggiStoricoGiocatore(db, 424242, stagioni);
    EXPECT_EQ(stagioni.size(), 1);
}

TEST_F(SeasonHistory, AnExistingYearIsRefusedAndDeletingTheKeyMakesRoom)
{
    const qint32 giocatore = aggiungiGiocatore(QStringLiteral("Costacurta"));
    ASSERT_TRUE(AggiungiStorico(db, storico(giocatore, 2006, 6, 6, 6)));
    db.IniziaTransazione();
    EXPECT_FALSE(AggiungiStorico(db, storico(giocatore, 2006, 7, 7, 7)));
    db.AnnullaTransazione();
    EXPECT_EQ(valore(QStringLiteral("SELECT MediaVoto1 FROM Storico;")).toDouble(), 6);
    // Deleting a year that has no row also succeeds. The next call passes marks of 0 for a row
    // stored with 6, so player and year alone select what is deleted.
    ASSERT_TRUE(EliminaStorico(db, storico(giocatore, 2005, 0, 0, 0)));
    ASSERT_TRUE(EliminaStorico(db, storico(giocatore, 2006, 0, 0, 0)));
    ASSERT_TRUE(AggiungiStorico(db, storico(giocatore, 2006, 7, 7, 7)));
    EXPECT_EQ(valore(QStringLiteral("SELECT MediaVoto1 FROM Storico;")).toDouble(), 7);
}

} // namespace qvr::test
