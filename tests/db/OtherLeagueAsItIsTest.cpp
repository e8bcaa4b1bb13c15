// Another league's file is read as it is by a sound league's opening: the identifier drawn for
// a league that has none is checked against every league file of DATA, and the copies of other
// leagues are read again from their files, without converting, reindexing or otherwise writing
// a league that only its own opening may rewrite, and that opening refuses.
#include "db/core/LeagueDb.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LegaRifiutata.h"

#include <QDir>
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

} // namespace qvr::test
