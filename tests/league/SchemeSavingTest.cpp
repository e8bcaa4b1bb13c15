// The scheme editor's OK: places, fixtures, commit, and the mirrors in other league files.
#include "db/core/SeparateFile.h"
#include "db/fixtures/Groups.h"
#include "db/records/CacheRecords.h"
#include "db/teams/OtherLeagueCache.h"
#include "league/SchemeSaving.h"
#include "tests/support/FileAltraLega.h"
#include "tests/support/LegaRifiutata.h"
#include "tests/league/SchemeFixture.h"
#include "tests/support/OlderLeagueFiles.h"

namespace qvr::test {

namespace {

// What the progress display received.
struct Registro : AvanzamentoSchema
{
    QStringList etichette;
    QList<std::pair<int, int>> valori;
    void etichetta(const QString &testo) override { etichette << testo; }
    void valore(int v, int massimo) override { valori.append({v, massimo}); }
};

TestLeague partner(const QString &nome)
{
    TestLeague l;
    l.nome = nome;
    l.squadre = {QStringLiteral("Uno"), QStringLiteral("Due")};
    return l;
}

} // namespace

class SchemeSavingTest : public SchemeFixture
{
protected:
    int righe(const QString &nome, const QString &sql)
    {
        FileSeparato file(f.dataFile(partner(nome).fileLega()));
        dao::Recordset rs = file.db().OpenRecordset(sql, dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }

    qint32 idLega() { return valore(db, QStringLiteral("SELECT IDLega FROM Lega;")).toInt(); }
};

TEST_F(SchemeSavingTest, PlacesAreStoredRoundedAndTheFixturesGeneratedWithoutCrossingPasses)
{
    const qint32 a = girone(coppa, QStringLiteral("A"));
    const qint32 b = girone(coppa, QStringLiteral("B"), 0, 500, 700);
    iscrivi(a, squadre[0], 1);
    iscrivi(a, squadre[1], 2);
    criterio(a, 1, 1);
    accoppiamento(a, giornata(), 1, 1, 2);
    db.IniziaTransazione();
    Registro r;
    ASSERT_TRUE(SalvaSchema(db, {{a, 100.4, 200.6}, {b, 0, 0}, {99999, 5, 5}}, r));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    cGirone g;
    g.ID = a;
    LeggiGirone(db, g);
    EXPECT_EQ(g.PosX, 100);
    EXPECT_EQ(g.PosY, 201);
    g.ID = b;
    LeggiGirone(db, g);
    EXPECT_EQ(g.PosX, 0); // stored as (0, 0): the next opening places it as unplaced
    EXPECT_EQ(g.PosY, 0);
    EXPECT_EQ(conta(db, QStringLiteral("Incontro"), QStringLiteral("IDGirone=%1").arg(a)), 1);
    EXPECT_EQ(r.etichette, QStringList{QStringLiteral("Generazione incontri....")});
    EXPECT_EQ(r.valori.last(), std::make_pair(100, 100));
}

// A league of version 6 with an archive of version 7, upgraded by its opening: the compaction
// after the editor's OK leaves both files writable.
TEST_F(SchemeSavingTest, TheCompactionAfterAnUpgradingOpeningLeavesTheLeagueWritable)
{
    apriDopoAggiornamento(f, LegaSchema());
    const qint32 a = girone(coppa, QStringLiteral("A"));
    db.IniziaTransazione();
    Registro r;
    ASSERT_TRUE(SalvaSchema(db, {{a, 10, 10}}, r));
    expectWritesReachTheFiles(f, LegaSchema());
}

TEST_F(SchemeSavingTest, AFailedWriteCommitsNothingAndLeavesTheEditorOpen)
{
    const qint32 a = girone(coppa, QStringLiteral("A"));
    db.IniziaTransazione();
    girone(coppa, QStringLiteral("added in the editor"));
    db.leagueHandle().TableDefs()[QStringLiteral("Girone")].Fields().Delete(QStringLiteral("PosX"));
    Registro r;
    EXPECT_FALSE(SalvaSchema(db, {{a, 100, 100}}, r));
    EXPECT_EQ(erroriRiportati(f.ui), 1);
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_FALSE(db.LivelloInternoFallito());
    EXPECT_EQ(r.valori.last().first, 0);
    db.AnnullaTransazione();
    EXPECT_EQ(conta(db, QStringLiteral("Girone")), 1);
}

TEST_F(SchemeSavingTest, MirrorsReachTwoOtherLeaguesOnceAfterTwoOksAndAMissingOneIsNamed)
{
    const qint32 a = girone(coppa, QStringLiteral("A"));
    const qint32 b = girone(coppa, QStringLiteral("B"));
    // A pass from a group of groups names its destination group in both files (the tables
    // relate it to a group): Sud's group with b's number.
    f.createLeague(partner(QStringLiteral("Nord")));
    f.createLeague(partner(QStringLiteral("Sud")));
    for (const auto &[nome, id] : QList<std::pair<QString, int>>{{QStringLiteral("Nord"), 301}, {QStringLiteral("Sud"), 302}}) {
        FileSeparato file(f.dataFile(partner(nome).fileLega()));
        file.db().Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(id));
        FileAltraLega altra{file.db()};
        const qint32 c = altra.competizione();
        while (altra.girone(c) < b) {
        }
    }
    AggiungiCacheNomeLega(db, {303, QStringLiteral("Sparita"), QStringLiteral("Sparita-1-2006.qvr")});
    const qint32 gr = gruppo(QStringLiteral("Tutti"));
    passaGirone(a, b, 1, 1);
    passaGirone(7, b, 1, 2, 301, 0);   // from Nord
    passaGirone(a, 9, 2, 1, 0, 303);   // towards a league that is gone
    passaGruppo(gr, b, 1, 1, 4, 0, 302); // towards Sud
    passaGruppo(gr, b, 2, 1, 3);

    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        f.ui.clear();
        db.IniziaTransazione();
        Registro r;
        ASSERT_TRUE(SalvaSchema(db, {{a, 10, 0}, {b, 3000, 0}}, r));
        EXPECT_EQ(r.etichette, (QStringList{QStringLiteral("Generazione incontri...."), QStringLiteral("Passaggi interlega...")}));
        EXPECT_EQ(r.valori.last(), std::make_pair(10, 10));
        EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Nella definizione di un passaggio interlega non è stata "
                                                           "trovata una lega (Sparita).")});
    }
    const qint32 id = idLega();
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone;")), 1);
    EXPECT_EQ(righe(QStringLiteral("Nord"), QStringLiteral("SELECT Count(*) FROM PassaGirone WHERE IDGirPart=7 AND "
                                                           "IDLegaPart=0 AND IDLegaDest=%1;")
                                                .arg(id)),
              1);
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM PassaGruppo WHERE IDLegaPart=%1 AND "
                                                          "IDLegaDest=0 AND IDGirDest=%2;")
                                               .arg(id)
                                               .arg(b)),
              1);
    EXPECT_EQ(righe(QStringLiteral("Sud"), QStringLiteral("SELECT Count(*) FROM CacheNomelega WHERE IDLega=%1;").arg(id)), 1);
}

// A partner league that its own opening refuses (written again by the shell in UTF-8, its
// archive damaged): the pass from it is not resolved, as its file cannot be read as it is, and
// the mirror towards it is refused before a byte is written, each said once; both its files
// keep every byte, and its own opening still refuses it, saying so.
TEST_F(SchemeSavingTest, APartnerItsOwnOpeningRefusesIsReadAsItIsAndNeverWritten)
{
    const LegaRifiutata nord = CreaLegaRifiutata(f, 301);
    AggiungiCacheNomeLega(db, {301, QStringLiteral("Nord"), nord.lega.fileLega()});
    const qint32 a = girone(coppa, QStringLiteral("A"));
    const qint32 b = girone(coppa, QStringLiteral("B"));
    passaGirone(7, b, 1, 1, 301, 0); // from Nord
    passaGirone(a, 9, 2, 1, 0, 301); // towards Nord
    f.ui.clear();
    db.IniziaTransazione();
    Registro r;
    ASSERT_TRUE(SalvaSchema(db, {{a, 0, 0}, {b, 0, 0}}, r));
    EXPECT_EQ(f.ui.texts(),
              (QStringList{QStringLiteral("Impossibile leggere il file della lega Nord (%1): Il file %1 non è ancora "
                                          "stato convertito nella codifica dei testi del programma (UTF-16): lo "
                                          "converte la prima apertura della sua lega, che va aperta una volta prima "
                                          "che un'altra lega possa leggerlo. Il file è stato lasciato com'era.")
                               .arg(nord.lega.fileLega()),
                           QStringLiteral("Il file %1, l'archivio della lega %2, è danneggiato: la lega non è stata "
                                          "modificata e i suoi file sono stati lasciati com'erano. Si puo' provare a "
                                          "recuperare un backup.")
                               .arg(nord.lega.fileArchivio(), nord.lega.fileLega())}));
    EXPECT_TRUE(nord.intatta(f));
    db.ChiudiLegaCorrente();
    EspettaRifiutataDallaSuaApertura(f, nord);
}

} // namespace qvr::test
