#include "engine/standings/LettoriAltraLega.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

// Another league file of DATA, filled row by row through its own handle.
struct FileAltraLega
{
    dao::Database db;

    qint32 ultimoID(const QString &tabella)
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Max(ID) AS M FROM ") + tabella + u';',
                                             dao::dbOpenSnapshot);
        const qint32 id = qint32(rs[0].Value().toLongLong());
        rs.Close();
        return id;
    }
    void esegui(const QString &sql) { db.Execute(sql); }
    qint32 competizione()
    {
        esegui(QStringLiteral("INSERT INTO Competizione (Nome) VALUES ('Coppa');"));
        return ultimoID(QStringLiteral("Competizione"));
    }
    qint32 giornata()
    {
        esegui(QStringLiteral("INSERT INTO Giornata (Desc) VALUES ('G');"));
        return ultimoID(QStringLiteral("Giornata"));
    }
    qint32 girone(qint32 competizione, qint32 gruppo = 0)
    {
        esegui(QStringLiteral("INSERT INTO Girone (IDCompetizione, IDGruppo, Nome) VALUES (%1, %2, 'A');")
                   .arg(competizione)
                   .arg(gruppo));
        return ultimoID(QStringLiteral("Girone"));
    }
    void incontro(qint32 girone, qint32 giornata, int giornataDiA, qint32 casa, qint32 fuori, int golCasa, int golFuori,
                  bool giocato, qint32 legaFuori = 0)
    {
        esegui(QStringLiteral("INSERT INTO Incontro (IDTipo, IDGirone, IDGiornata, GiornataDiA, IDCasa, IDFuori, "
                              "GolCasa, GolFuori, Giocato, IDLegaCasa, IDLegaFuori) VALUES (1, %1, %2, %3, %4, %5, %6, "
                              "%7, %8, 0, %9);")
                   .arg(girone)
                   .arg(giornata)
                   .arg(giornataDiA)
                   .arg(casa)
                   .arg(fuori)
                   .arg(golCasa)
                   .arg(golFuori)
                   .arg(giocato ? QStringLiteral("True") : QStringLiteral("False"))
                   .arg(legaFuori));
    }
    void accoppiamento(qint32 girone, qint32 giornata, int giornataDiA, int casa, int fuori)
    {
        esegui(QStringLiteral("INSERT INTO Accoppiamento (IDTipo, IDGirone, IDGiornata, GiornataDiA, PosCasa, "
                              "PosFuori) VALUES (1, %1, %2, %3, %4, %5);")
                   .arg(girone)
                   .arg(giornata)
                   .arg(giornataDiA)
                   .arg(casa)
                   .arg(fuori));
    }
    void criterio(qint32 girone, int codice, int ordinale)
    {
        esegui(QStringLiteral("INSERT INTO GironeUsaClassifica (IDGirone, CodiceClassifica, Ordinale) VALUES (%1, %2, "
                              "%3);")
                   .arg(girone)
                   .arg(codice)
                   .arg(ordinale));
    }
};

struct OtherLeagueReadersTest : ::testing::Test
{
    LeagueFactory factory;
    FileAltraLega altra;

    void SetUp() override
    {
        TestLeague b;
        b.nome = QStringLiteral("Lega B");
        const QString file = factory.createLeague(b);
        factory.openLeague();
        altra.db = factory.db.WorkspaceSeparato().OpenDatabase(factory.dataFile(b.fileLega()));
    }
    void TearDown() override { altra.db.Close(); }
};

TEST_F(OtherLeagueReadersTest, GroupMatchesTeamsCriteriaAndEnd)
{
    const qint32 c = altra.competizione();
    const qint32 g = altra.girone(c);
    const qint32 d1 = altra.giornata();
    const qint32 d2 = altra.giornata();
    altra.accoppiamento(g, d1, 1, 1, 2);
    altra.accoppiamento(g, d2, 2, 2, 1);
    altra.incontro(g, d2, 2, 2, 1, 0, 0, false, 77);
    altra.incontro(g, d1, 1, 1, 2, 2, 1, true, 77);
    altra.criterio(g, 3, 2);
    altra.criterio(g, 1, 1);

    QList<cIncontro> incontri;
    ListaIncontriGironeDaDatabase(altra.db, g, incontri);
    ASSERT_EQ(incontri.size(), 2);
    EXPECT_EQ(incontri[0].GiornataDiA, 1);
    EXPECT_EQ(incontri[0].GolCasa, 2);
    EXPECT_TRUE(incontri[0].Giocato);
    EXPECT_EQ(incontri[0].IDLegaFuori, 77);

    QList<SquadraLega> squadre;
    QString errore;
    ListaSquadreIncontriDaDatabase(altra.db, g, squadre, &errore);
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    EXPECT_EQ(squadre.size(), 4); // (1, 0), (2, 0), (1, 77), (2, 77)

    QList<cTipoClassifica> criteri;
    ListaClassificheGironeDaDatabase(altra.db, g, criteri);
    ASSERT_EQ(criteri.size(), 2);
    EXPECT_EQ(criteri[0].Codice, 1);
    EXPECT_EQ(criteri[1].Codice, 3);

    QList<cGirone> gironi;
    ListaGironiCompetizioneDaDatabase(altra.db, c, gironi);
    ASSERT_EQ(gironi.size(), 1);
    EXPECT_EQ(gironi[0].ID, g);

    // One match still to play: not ended; both played: ended; a group without templates never.
    EXPECT_FALSE(GironeTerminatoDaDatabase(altra.db, g));
    altra.esegui(QStringLiteral("UPDATE Incontro SET Giocato = True;"));
    EXPECT_TRUE(GironeTerminatoDaDatabase(altra.db, g));
    EXPECT_FALSE(GironeTerminatoDaDatabase(altra.db, altra.girone(c)));
}

TEST_F(OtherLeagueReadersTest, EntriesAndPassesReadNullLeaguesAsZero)
{
    const qint32 c = altra.competizione();
    const qint32 g = altra.girone(c);
    altra.esegui(QStringLiteral("INSERT INTO Iscritta (IDGirone, IDSquadra, InPosizione, PuntiBonusMalus, "
                                "GiornataDiIscrizione) VALUES (%1, 5, 2, 1.5, 3);")
                     .arg(g));
    altra.esegui(QStringLiteral("INSERT INTO Iscritta (IDGirone, IDSquadra, InPosizione, IDLega) VALUES (%1, 6, 1, 9);")
                     .arg(g));
    QList<cIscritta> iscritte;
    ListaIscritteGironeDaDatabase(altra.db, g, iscritte);
    ASSERT_EQ(iscritte.size(), 2);
    EXPECT_EQ(iscritte[0].IDSquadra, 6);
    EXPECT_EQ(iscritte[0].IDLega, 9);
    EXPECT_EQ(iscritte[1].PuntiBonusMalus, 1.5);
    EXPECT_EQ(iscritte[1].GiornataDiIscrizione, 3);
    EXPECT_EQ(iscritte[1].IDLega, 0);

    altra.esegui(QStringLiteral("INSERT INTO PassaGirone (IDGirPart, IDGirDest, Xesimo, InPosizione) VALUES (%1, %1, 1, "
                                "2);")
                     .arg(g));
    QList<cPassaGirone> passaggi;
    ListaPassaGironeDaDatabase(altra.db, passaggi);
    ASSERT_EQ(passaggi.size(), 1);
    EXPECT_EQ(passaggi[0].IDLegaPart, 0);
    EXPECT_EQ(passaggi[0].IDLegaDest, 0);
    EXPECT_EQ(passaggi[0].InPosizione, 2);
}

} // namespace
} // namespace qvr::test
