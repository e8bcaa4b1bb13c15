// Another league's file is read as it is by a sound league's opening: the identifier drawn for
// a league that has none is checked against every league file of DATA, and the copies of other
// leagues are read again from their files, without converting, reindexing or otherwise writing
// a league that only its own opening may rewrite, and that opening refuses.
#include "db/core/LeagueDb.h"
#include "db/core/SeparateFile.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LegaRifiutata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace qvr::test {

TEST(OtherLeagueAsItIs, ASoundLeaguesOpeningLeavesALeagueItsOwnOpeningRefusesByteForByte)
{
    const QString cartella = QDir::currentPath();
    for (const bool copie : {false, true}) {
        SCOPED_TRACE(copie ? "copies naming the other league" : "an identifier drawn against DATA");
        // The opening leaves its data folder the current one, which goes with the factory.
        const auto torna = qScopeGuard([&] { QDir::setCurrent(cartella); });
        LeagueFactory f;
        const LegaRifiutata nord = CreaLegaRifiutata(f, 777);
        TestLeague questa; // a new league: its identifier is 0 until its first opening
        f.createLeague(questa);
        if (copie) {
            FileForEdits file(f.dataFile(questa.fileLega()));
            dao::Database &db = file.db;
            db.Execute(QStringLiteral("UPDATE Lega SET IDLega=5;"));
            addRow(db, QStringLiteral("CacheNomelega"),
                   {{QStringLiteral("IDLega"), 777},
                    {QStringLiteral("Nome"), QStringLiteral("vecchio")},
                    {QStringLiteral("Filename"), nord.lega.fileLega()}});
            addRow(db, QStringLiteral("CacheFantasquadra"),
                   {{QStringLiteral("IDLega"), 777},
                    {QStringLiteral("IDSquadra"), 1},
                    {QStringLiteral("Nome"), QStringLiteral("vecchio")},
                    {QStringLiteral("TipoMaglia"), 1},
                    {QStringLiteral("TipoPantaloncino"), 1},
                    {QStringLiteral("TipoCalzettone"), 1}});
            addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Interlega")}});
            addRow(db, QStringLiteral("Girone"),
                   {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("A")}});
            addRow(
                db, QStringLiteral("Iscritta"),
                {{QStringLiteral("IDSquadra"), 1}, {QStringLiteral("IDGirone"), 1}, {QStringLiteral("IDLega"), 777}});
        }

        LeagueDb &db = f.openLeague(questa);
        EXPECT_EQ(f.ui.texts(), QStringList());
        if (copie) {
            // What the other league's file holds, as the program reads it.
            EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT Nome FROM CacheNomelega;")),
                      QStringList{nord.nome});
            EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT Nome FROM CacheFantasquadra;")),
                      QStringList{QStringLiteral("Lupi")});
        } else {
            const qint32 id = scalar(db.leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
            EXPECT_NE(id, 0);
            EXPECT_NE(id, 777);
        }
        EXPECT_TRUE(nord.intatta(f));
        db.ChiudiLegaCorrente();
        EspettaRifiutataDallaSuaApertura(f, nord);
    }
}

// Another league's file that another tool left in WAL mode (a commit in its WAL, with the WAL's
// index beside it or without, or every commit written into the file) cannot be read by the
// engine as it is: the reader is told to open that league once, and the file and what lies
// beside it keep every byte.
TEST(OtherLeagueAsItIs, AFileLeftInWalModeIsSaidAndLeftByteForByte)
{
    for (const FormaWal &forma : kFormeWal) {
        SCOPED_TRACE(forma.nome);
        LeagueFactory f;
        const TestLeague nord;
        f.createLeague(nord);
        const QString file = f.dataFile(nord.fileLega());
        const char *sql = "UPDATE Lega SET Nome = 'Nel WAL'";
        LasciaInFormaWal(file, forma, sql);
        const QString data = QFileInfo(file).absolutePath();
        const QStringList prima = fotografiaCartella(data);
        try {
            FileSeparato altra(file, true);
            ADD_FAILURE() << "read through the engine";
        } catch (const dao::DaoError &e) {
            EXPECT_EQ(e.number(), dao::jet::kCannotOpen);
            EXPECT_EQ(
                e.description(),
                QStringLiteral("Il file %1 è stato lasciato da un altro programma nel modo WAL, con le sue ultime "
                               "modifiche in un file accanto: lo riporta al modo del programma la prima apertura "
                               "della sua lega, che va aperta una volta prima che un'altra lega possa leggerlo. "
                               "Il file è stato lasciato com'era.")
                    .arg(nord.fileLega()));
        }
        EXPECT_EQ(fotografiaCartella(data), prima);
    }
}

} // namespace qvr::test
