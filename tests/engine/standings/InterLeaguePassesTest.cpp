#include "db/records/CacheRecords.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/OtherLeagueCache.h"
#include "engine/standings/PassaggiInterlega.h"
#include "tests/support/FileAltraLega.h"
#include "tests/support/LeagueFactory.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {
namespace {

// The open league A and two other league files of DATA, B and C, each with four teams.
struct InterLeaguePassesTest : ::testing::Test
{
    LeagueFactory factory;
    FileAltraLega b, c;
    qint32 idB = 0, idC = 0;
    qint32 ultimoId = 100;
    qint32 comp = 0; // the open league's competition whose fixtures are generated
    QList<qint32> squadreB, squadreC;

    static QList<qint32> squadre(FileAltraLega &f)
    {
        QList<qint32> out;
        dao::Recordset rs = f.db.OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY ID;"),
                                               dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            out.append(qint32(rs[0].Value().toLongLong()));
        rs.Close();
        return out;
    }

    void apri(FileAltraLega &f, const QString &nome, qint32 &id, QList<qint32> &elenco)
    {
        TestLeague l;
        l.nome = nome;
        factory.createLeague(l);
        f.db = factory.db.WorkspaceSeparato().OpenDatabase(factory.dataFile(l.fileLega()));
        // A new league file has no number of its own yet: each gets one, so passes name it.
        f.db.Execute(QStringLiteral("UPDATE Lega SET IDLega = %1;").arg(++ultimoId));
        id = LeggiIDLegaFile(factory.cartellaDati, l.fileLega());
        ASSERT_EQ(id, ultimoId);
        elenco = squadre(f);
    }

    void SetUp() override
    {
        apri(b, QStringLiteral("Lega B"), idB, squadreB);
        apri(c, QStringLiteral("Lega C"), idC, squadreC);
        TestLeague a;
        a.competizioni = {QStringLiteral("Coppa delle leghe")};
        factory.openLeague(a);
        QList<cCompetizione> competizioni;
        ListaCompetizioni(factory.db, competizioni);
        comp = competizioni.first().ID;
    }
    void TearDown() override
    {
        b.db.Close();
        c.db.Close();
    }

    cCacheFantasquadra cache(qint32 lega, qint32 squadra)
    {
        cCacheFantasquadra r;
        r.IDLega = lega;
        r.IDSquadra = squadra;
        LeggiCacheFantasquadra(factory.db, r);
        return r;
    }
};

// A <- B's group <- C's group: the walk settles and caches C's team too, and B's winner comes
// back under B's league.
TEST_F(InterLeaguePassesTest, PassAcrossThreeLeagueFiles)
{
    const qint32 gC = c.gironeTerminato(c.competizione(), {squadreC[2], squadreC[0], squadreC[1], squadreC[3]});
    const qint32 gB = b.gironeTerminato(b.competizione(), {squadreB[1], squadreB[0], squadreB[2], squadreB[3]});
    b.passaGirone(gC, gB, 1, 5, idC, 0);
    b.passaGirone(gB, 999, 1, 1, 0, 4242); // leaves B for another league: never walked

    PassaggiInterlega passaggi(factory.db);
    const SquadraLega s = passaggi.PassaGironeInterlega(comp, gB, 1, idB);
    EXPECT_EQ(s.ID, squadreB[1]);
    EXPECT_EQ(s.IDLega, idB);
    EXPECT_EQ(cache(idB, squadreB[1]).Nome, QStringLiteral("Briganti"));
    EXPECT_EQ(cache(idC, squadreC[2]).Nome, QStringLiteral("Corsari"));
    EXPECT_TRUE(passaggi.Segnalazioni().isEmpty()) << passaggi.Segnalazioni().join(u'\n').toStdString();
    cCacheNomelega nomeB;
    nomeB.IDLega = idB;
    LeggiCacheNomeLega(factory.db, nomeB);
    EXPECT_FALSE(nomeB.Filename.isEmpty());
    // Position beyond the ranked teams: nothing.
    EXPECT_EQ(passaggi.PassaGironeInterlega(comp, gB, 5, idB).ID, -1);
}

// The groups of a group of groups are looked up among the given competition's groups in the
// source file; the second-placed teams of B's two groups are ranked by points, then goals.
// B's group was won by a team that reached it from C: it is cached under C with its own name,
// not with the name of B's team that carries the same number.
TEST_F(InterLeaguePassesTest, ATeamFromAThirdLeagueIsNamedFromItsOwnLeague)
{
    c.esegui(QStringLiteral("UPDATE Fantasquadra SET Nome = 'Vichinghi' WHERE ID = %1;").arg(squadreC[2]));
    const qint32 gB = b.girone(b.competizione());
    const qint32 d = b.giornata();
    b.criterio(gB, 1, 1);
    b.iscritta(gB, squadreB[0], 1);
    b.accoppiamento(gB, d, 1, 1, 2);
    b.incontro(gB, d, 1, squadreB[0], squadreC[2], 0, 1, true, idC);

    PassaggiInterlega passaggi(factory.db);
    const SquadraLega s = passaggi.PassaGironeInterlega(comp, gB, 1, idB);
    EXPECT_EQ(s.ID, squadreC[2]);
    EXPECT_EQ(s.IDLega, idC);
    EXPECT_EQ(cache(idC, squadreC[2]).Nome, QStringLiteral("Vichinghi"));
    EXPECT_TRUE(passaggi.Segnalazioni().isEmpty()) << passaggi.Segnalazioni().join(u'\n').toStdString();
}

// The team cannot be cached in the open league: the failure is reported and the pass is left
// unresolved instead of delivering a team the league holds no copy of.
TEST_F(InterLeaguePassesTest, ATeamThatCannotBeCachedLeavesThePassUnresolved)
{
    const qint32 gB = b.gironeTerminato(b.competizione(), squadreB);
    {
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(factory.dataFile(TestLeague().fileLega())).constData(), &file), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file,
                               "CREATE TRIGGER prova BEFORE INSERT ON CacheFantasquadra "
                               "BEGIN SELECT RAISE(ABORT, 'qvr:3201:Fantasquadra'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(file);
    }
    PassaggiInterlega passaggi(factory.db);
    EXPECT_EQ(passaggi.PassaGironeInterlega(comp, gB, 1, idB).ID, -1);
    ASSERT_FALSE(factory.ui.boxes().isEmpty());
    EXPECT_EQ(factory.ui.boxes().last().title, QStringLiteral("Errore rilevato"));
}

TEST_F(InterLeaguePassesTest, PassFromAGroupOfGroupsOfAnotherFile)
{
    // The walk reads the source file under the open league's competition: B's has its number.
    const qint32 cb = b.competizione();
    ASSERT_EQ(cb, comp);
    const qint32 y = b.gruppo({1, 10});
    b.gironeTerminato(cb, {squadreB[0], squadreB[1]}, y);
    b.gironeTerminato(cb, {squadreB[2], squadreB[3]}, y);
    PassaggiInterlega passaggi(factory.db);
    // Under a competition the file does not hold, the group of groups has no group: nothing.
    EXPECT_EQ(passaggi.PassaGruppoInterlega(comp + 1000, y, 1, 1, idB).ID, -1);
    // Both groups' winners won 1-0 with 3 points: the first listed group's comes first.
    const SquadraLega s = passaggi.PassaGruppoInterlega(cb, y, 1, 1, idB);
    EXPECT_EQ(s.ID, squadreB[0]);
    EXPECT_EQ(s.IDLega, idB);
    EXPECT_EQ(passaggi.PassaGruppoInterlega(cb, y, 2, 1, idB).ID, squadreB[2]);
    EXPECT_EQ(passaggi.PassaGruppoInterlega(cb, y, 3, 1, idB).ID, -1);
    EXPECT_EQ(cache(idB, squadreB[2]).Nome, QStringLiteral("Corsari"));
}

TEST_F(InterLeaguePassesTest, CycleBetweenFilesEndsAndUnfinishedSourceGivesNothing)
{
    const qint32 gC = c.gironeTerminato(c.competizione(), squadreC);
    const qint32 gB = b.gironeTerminato(b.competizione(), squadreB);
    b.passaGirone(gC, gB, 1, 5, idC, 0);
    c.passaGirone(gB, gC, 1, 5, idB, 0);
    PassaggiInterlega passaggi(factory.db);
    EXPECT_EQ(passaggi.PassaGironeInterlega(comp, gB, 1, idB).ID, squadreB[0]);
    ASSERT_EQ(passaggi.Segnalazioni().size(), 1);
    EXPECT_TRUE(passaggi.Segnalazioni().first().startsWith(QStringLiteral("Ciclo di passaggi")));

    const qint32 aperto = b.girone(b.competizione());
    const qint32 d = b.giornata();
    b.accoppiamento(aperto, d, 1, 1, 2);
    b.incontro(aperto, d, 1, squadreB[0], squadreB[1], 1, 0, false);
    PassaggiInterlega altri(factory.db);
    EXPECT_EQ(altri.PassaGironeInterlega(comp, aperto, 1, idB).ID, -1);
    EXPECT_EQ(cache(idB, squadreB[1]).Nome, QString()); // nothing cached for it
}

TEST_F(InterLeaguePassesTest, MissingFileWarnsAndAReadErrorKeepsTheOpenLeaguesWork)
{
    PassaggiInterlega passaggi(factory.db);
    EXPECT_EQ(passaggi.PassaGironeInterlega(comp, 1, 1, 123456).ID, -1);
    ASSERT_FALSE(factory.ui.boxes().isEmpty());
    EXPECT_TRUE(factory.ui.boxes().last().text.startsWith(QStringLiteral("Non è stato trovato il file della lega ")));

    const qint32 gB = b.gironeTerminato(b.competizione(), squadreB);
    // A file of an older shape: its entries lack a column the standings read.
    b.db.TableDefs()[QStringLiteral("Iscritta")].Fields().Delete(QStringLiteral("GiornataDiIscrizione"));
    factory.db.IniziaTransazione();
    PassaggiInterlega altri(factory.db);
    EXPECT_EQ(altri.PassaGironeInterlega(comp, gB, 1, idB).ID, -1);
    EXPECT_EQ(altri.Segnalazioni().size(), 1);
    EXPECT_FALSE(factory.db.LivelloInternoFallito());
    factory.db.AnnullaTransazione();
}

} // namespace
} // namespace qvr::test
