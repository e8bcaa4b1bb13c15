// A header damaged by Nulls (names, series numbers and flags emptied by another program)
// still reads without an error, as the upgrade at opening and every grade window need it.
#include "db/archive/ArchiveHeader.h"
#include "db/records/ArchiveRecords.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

using DamagedHeader = ArchiveTest;

TEST_F(DamagedHeader, NullNamesNumbersAndFlagsReadWithoutAReport)
{
    esegui(QStringLiteral("UPDATE Archivio SET NomeQuot1=Null, NomeQuot2=Null, NomeQuot3=Null, NomeSpeciale=Null, "
                          "NumeroQuot2=Null, ImportaA=Null, ImportaB=Null;"));
    cArchivioA intestazione;
    intestazione.NomeQuot1 = QStringLiteral("vecchio");
    intestazione.NumeroQuot2 = 7;
    intestazione.ImportaA = true;
    LeggiArchivio(db, intestazione);
    EXPECT_EQ(intestazione.NomeQuot1, QString());
    EXPECT_EQ(intestazione.NumeroQuot2, 7); // a Null number leaves the field
    EXPECT_EQ(intestazione.NumeroQuot3, 3);
    EXPECT_FALSE(intestazione.ImportaA);
    EXPECT_EQ(intestazione.Versione, 8);
    EXPECT_EQ(erroriMostrati(), 0);

    // Written back unchanged, the names stay Null and nothing else moves.
    AggiornaArchivio(db, intestazione);
    EXPECT_TRUE(valore(QStringLiteral("SELECT NomeQuot2 FROM Archivio;")).isNull());
    EXPECT_EQ(valore(QStringLiteral("SELECT NumeroQuot2 FROM Archivio;")).toInt(), 7);
    EXPECT_EQ(erroriMostrati(), 0);
}

} // namespace qvr::test
