// The league list of the DATA folder and the scans that tell which leagues use an archive
// and which archives a season has.
#include "common/RuntimeError.h"
#include "db/core/LeagueList.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SchemaACatena.h"
#include "tests/support/ShellSqlite.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

QByteArray leggiFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One league made through the program, then copied under other names with other settings:
// as many league files as a test needs, quickly.
class LeagueList : public ::testing::Test
{
protected:
    LeagueFactory f;
    void SetUp() override { f.createLeague(); }

    void copy(const QString &file, const QString &nome, int stagione, int anno, const QString &archivio)
    {
        ASSERT_TRUE(QFile::copy(f.dataFile(TestLeague().fileLega()), f.dataFile(file)));
        FileForEdits lega(f.dataFile(file));
        dao::Recordset rs = lega.db.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
        rs.MoveFirst();
        rs.Edit();
        rs["Nome"].SetValue(nome);
        rs["Stagione"].SetValue(stagione);
        rs["AnnoArchivio"].SetValue(anno);
        rs["NomeArchivio"].SetValue(archivio);
        rs.Update();
        rs.Close();
    }
    QStringList nomiInElenco()
    {
        QStringList nomi;
        for (const InfoLega &l : f.db.ElencoLeghe())
            nomi << l.Nome + u' ' + QString::number(l.Stagione);
        return nomi;
    }
};

} // namespace

TEST(LeagueListEmpty, MissingDataFolderIsMadeAndTheListHoldsTheEmptyEntryAlone)
{
    LeagueFactory f;
    ASSERT_FALSE(QDir(f.folder.file(QStringLiteral("DATA"))).exists());
    f.db.CaricaElencoLeghe();
    EXPECT_TRUE(QDir(f.folder.file(QStringLiteral("DATA"))).exists());
    ASSERT_EQ(f.db.ElencoLeghe().size(), 1);
    EXPECT_EQ(f.db.ElencoLeghe()[0].FileLega, QString());
}

TEST_F(LeagueList, SortedByNameAndTwoDigitSeasonIgnoringCase)
{
    copy(QStringLiteral("a.qvr"), QStringLiteral("Zeta"), 3, 2006, QStringLiteral("Standard"));
    copy(QStringLiteral("b.qvr"), QStringLiteral("gamma"), 12, 2006, QStringLiteral("Standard"));
    copy(QStringLiteral("c.qvr"), QStringLiteral("Gamma"), 4, 2006, QStringLiteral("Standard"));
    QFile::remove(f.dataFile(TestLeague().fileLega()));
    f.db.CaricaElencoLeghe();
    EXPECT_EQ(nomiInElenco(), (QStringList{QStringLiteral(" 0"), QStringLiteral("Gamma 4"), QStringLiteral("gamma 12"),
                                           QStringLiteral("Zeta 3")}));
    EXPECT_EQ(f.db.ElencoLeghe()[1].FileLega, QStringLiteral("data\\c.qvr"));
}

TEST_F(LeagueList, UnreadableFilesAreReportedAndLeftOutFoldersAreNotListed)
{
    QDir().mkpath(f.dataFile(QStringLiteral("cartella.qvr")));
    copy(QStringLiteral("a vuota.qvr"), QStringLiteral("x"), 1, 2006, QStringLiteral("Standard"));
    {
        FileForEdits vuota(f.dataFile(QStringLiteral("a vuota.qvr")));
        vuota.db.Execute(QStringLiteral("DELETE FROM Lega;"));
    }
    f.db.CaricaElencoLeghe();
    EXPECT_EQ(nomiInElenco(), (QStringList{QStringLiteral(" 0"), QStringLiteral("Lega di prova 1")}));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].text, QStringLiteral("Errore nel caricamento della lega a vuota.qvr. Tale lega verrà ignorata "
                                                   "e non sarà presente nella lista."));
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Exclamation);
}

// A schema whose tree reaches its pages along billions of paths would keep the start reading
// the list for ever: the file is reported as damaged files are, the list goes on. So in
// another text encoding too (the shell's writing), which the list would convert: the file is
// left as it was.
TEST_F(LeagueList, SchemaThatWouldTakeForeverToReadIsReportedAndLeftOut)
{
    const QString file = f.dataFile(QStringLiteral("catena.qvr"));
    for (const QString &codifica : {QString(), QStringLiteral("UTF-8"), QStringLiteral("UTF-16be")}) {
        SCOPED_TRACE(codifica.toStdString());
        QFile::remove(file);
        copy(QStringLiteral("catena.qvr"), QStringLiteral("Catena"), 1, 2006, QStringLiteral("Standard"));
        if (!codifica.isEmpty())
            SostituisciConRicaricato(file, codifica);
        AggiungiCatenaAlloSchema(file);
        const QByteArray prima = leggiFile(file);
        f.ui.clear();
        const LimiteDiTempo limite(std::chrono::seconds(60));
        f.db.CaricaElencoLeghe();
        EXPECT_EQ(nomiInElenco(), (QStringList{QStringLiteral(" 0"), QStringLiteral("Lega di prova 1")}));
        ASSERT_EQ(f.ui.boxes().size(), 1);
        EXPECT_EQ(f.ui.boxes()[0].text, QStringLiteral("Errore nel caricamento della lega catena.qvr. Tale lega verrà "
                                                       "ignorata e non sarà presente nella lista."));
        EXPECT_TRUE(leggiFile(file) == prima);
    }
}

// A league the opening rewrites before its checks (written again by the shell in UTF-8 or
// UTF-16be, or recording an order of texts other than the program's, as a later version of
// it would) and would then refuse: the list must not rewrite it first (a text no UTF-8 holds,
// in its name, would be changed for good). The list and the scan of an archive's leagues read
// it as it is, as the quick loader does, and list it; the opening asked for it refuses it; the
// file keeps every byte.
TEST_F(LeagueList, AFileItsOpeningWouldRewriteAndRefuseIsListedAndLeftAsItWas)
{
    struct Caso
    {
        const char *nome;
        const char *sql;
        const char *mancanza;        // what the opening's message names, when anything
        const char *tolta = nullptr; // a table taken out with its definition, by a program
    };
    const Caso casi[] = {
        {"the same name twice in an index the shell dropped",
         "DROP INDEX \"Opzione$PrimaryKey\";\nINSERT INTO Opzione (Nome) VALUES ('Doppia'), ('Doppia');\n", nullptr},
        // Equal in the program's order of texts, not in SQLite's own.
        {"names that differ in case alone in an index the shell dropped",
         "DROP INDEX \"Opzione$PrimaryKey\";\nINSERT INTO Opzione (Nome) VALUES ('Doppia'), ('DOPPIA');\n", nullptr},
        {"a row its table's rule refuses", "PRAGMA ignore_check_constraints = 1;\nUPDATE Lega SET RoseLibere = 7;\n",
         nullptr},
        {"a column the shell dropped", "ALTER TABLE Fantasquadra DROP COLUMN Telef3;\n",
         ": vi manca il campo Telef3 della tabella Fantasquadra"},
        // Only what a new league file holds tells it is missing.
        {"a table and its definition", "", ": vi manca la tabella Piazzamento", "Piazzamento"},
    };
    const QString file = f.dataFile(QStringLiteral("doppia.qvr"));
    for (const char *forma : {"UTF-8", "UTF-16be", "another order"}) {
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(forma);
            QFile::remove(file);
            copy(QStringLiteral("doppia.qvr"), QStringLiteral("Doppia"), 1, 2006, QStringLiteral("Standard"));
            if (c.tolta) {
                FileForEdits lega(file);
                dropTable(lega.db, QString::fromLatin1(c.tolta));
            }
            QString sql =
                QString::fromLatin1(c.sql) + QStringLiteral("UPDATE Lega SET Nome = CAST(x'446F7070C0AF' AS TEXT);\n");
            if (QLatin1String(forma) == QLatin1String("another order"))
                sql += QStringLiteral("INSERT OR REPLACE INTO qvr_info (key, value) VALUES ('collation', '2');\n");
            else
                SostituisciConRicaricato(file, QString::fromLatin1(forma));
            const RispostaShell shell = ShellSqlite(file, sql);
            ASSERT_TRUE(shell.finito && shell.codice == 0) << shell.errori.toStdString();
            const QByteArray prima = leggiFile(file);
            f.ui.clear();

            f.db.CaricaElencoLeghe();
            EXPECT_EQ(f.ui.boxes().size(), 0) << f.ui.texts().join(u'\n').toStdString();
            const QList<InfoLega> elenco = f.db.ElencoLeghe();
            EXPECT_TRUE(std::any_of(elenco.cbegin(), elenco.cend(),
                                    [](const InfoLega &l) { return l.FileLega == QLatin1String("data\\doppia.qvr"); }));
            EXPECT_TRUE(
                LegaUsaArchivio(f.cartellaDati, 2006, QStringLiteral("Standard"), QStringLiteral("doppia.qvr")));
            EXPECT_TRUE(leggiFile(file) == prima);

            ApriLegaPerNome(f.db, QStringLiteral("data\\doppia.qvr"));
            EXPECT_FALSE(f.db.legaAperta());
            ASSERT_EQ(f.ui.boxes().size(), 1);
            EXPECT_EQ(f.ui.boxes()[0].text,
                      QStringLiteral("Il file doppia.qvr di questa Lega è danneggiato%1. La Lega non è stata aperta e "
                                     "il file è stato lasciato com'era. Si puo' provare a recuperare un backup.")
                          .arg(QString::fromUtf8(c.mancanza ? c.mancanza : "")));
            EXPECT_TRUE(leggiFile(file) == prima);
        }
    }
}

// A league another tool left in WAL mode: a commit in its WAL, with the WAL's index beside it
// (a tool killed) or without, or every commit written into the file (SQLite's own end), the file
// still in WAL mode. The list and the scan of an archive's leagues read it with its last commit
// and leave DATA byte for byte, at every reading; its own opening takes the commit in, or, with
// the league's archive damaged, refuses the league and leaves the file and what lies beside it
// as they were.
TEST_F(LeagueList, AWalLeagueIsReadWithItsLastCommitAndLeftByteForByte)
{
    const QString file = f.dataFile(QStringLiteral("wal.qvr"));
    const QString data = QFileInfo(file).absolutePath();
    const auto fileEAccanto = [&] {
        return QList<QByteArray>{leggiFile(file), leggiFile(file + QStringLiteral("-wal")),
                                 leggiFile(file + QStringLiteral("-shm"))};
    };
    for (const bool archivioDanneggiato : {false, true}) {
        if (archivioDanneggiato) {
            const QString archivio = f.dataFile(TestLeague().fileArchivio());
            SovrascriviPagina(archivio, RadiceTabella(archivio, "SquadraDiA"));
        }
        for (const FormaWal &forma : kFormeWal) {
            SCOPED_TRACE(forma.nome);
            SCOPED_TRACE(archivioDanneggiato ? "its archive damaged" : "its archive whole");
            for (const QString &resto : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QFile::remove(file + resto);
            copy(QStringLiteral("wal.qvr"), QStringLiteral("Prima"), 1, 2006, QStringLiteral("Standard"));
            const char *sql = "UPDATE Lega SET Nome = 'Nel WAL'";
            LasciaInFormaWal(file, forma, sql);
            ASSERT_EQ(QFileInfo::exists(file + QStringLiteral("-shm")), forma.conIndice);
            const QStringList prima = fotografiaCartella(data);
            const QList<QByteArray> lega = fileEAccanto();

            for (int lettura = 1; lettura <= 2; ++lettura) {
                SCOPED_TRACE(lettura);
                f.ui.clear();
                f.db.CaricaElencoLeghe();
                EXPECT_EQ(f.ui.boxes().size(), 0) << f.ui.texts().join(u'\n').toStdString();
                EXPECT_TRUE(nomiInElenco().contains(QStringLiteral("Nel WAL 1")))
                    << nomiInElenco().join(u'|').toStdString();
                EXPECT_TRUE(
                    LegaUsaArchivio(f.cartellaDati, 2006, QStringLiteral("Standard"), QStringLiteral("wal.qvr")));
                EXPECT_EQ(fotografiaCartella(data), prima);
            }

            f.ui.clear();
            ApriLegaPerNome(f.db, QStringLiteral("data\\wal.qvr"));
            if (archivioDanneggiato) {
                EXPECT_FALSE(f.db.legaAperta());
                EXPECT_EQ(
                    f.ui.texts(),
                    QStringList{QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata aperta "
                                               "e il file è stato lasciato com'era. Si puo' provare a recuperare "
                                               "un backup.")
                                    .arg(TestLeague().fileArchivio())});
                EXPECT_TRUE(fileEAccanto() == lega);
            } else {
                ASSERT_TRUE(f.db.legaAperta()) << f.ui.texts().join(u'\n').toStdString();
                EXPECT_EQ(f.db.NomeLegaCorrente(), QStringLiteral("Nel WAL"));
                f.db.ChiudiLegaCorrente();
                EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
            }
        }
    }
}

TEST_F(LeagueList, ArchiveFileIsBuiltFromTheSettingsAndNeverLeavesData)
{
    struct Caso
    {
        const char *nomeArchivio;
        const char *fileArchivio;
    };
    for (const Caso &c : {Caso{" Standard ", "data\\ArchivioA2006Standard.qva"},
                          Caso{"../../../etc/passwd", "data\\passwd.qva"},
                          Caso{"..\\Documenti\\x", "data\\x.qva"}}) {
        QFile::remove(f.dataFile(QStringLiteral("b.qvr")));
        copy(QStringLiteral("b.qvr"), QStringLiteral("B"), 1, 2006, QString::fromLatin1(c.nomeArchivio));
        f.db.CaricaElencoLeghe();
        ASSERT_EQ(f.db.ElencoLeghe().size(), 3);
        EXPECT_EQ(f.db.ElencoLeghe()[1].FileArchivio, QString::fromLatin1(c.fileArchivio)) << c.nomeArchivio;
        EXPECT_EQ(f.db.ElencoLeghe()[1].nomearchivio, QString::fromLatin1(c.nomeArchivio));
    }
}

TEST_F(LeagueList, ScansFindTheLeaguesOfAnArchive)
{
    copy(QStringLiteral("b.qvr"), QStringLiteral("B"), 1, 2006, QStringLiteral(" standard "));
    copy(QStringLiteral("c.qvr"), QStringLiteral("C"), 1, 2007, QStringLiteral("Standard"));
    const QString prima = TestLeague().fileLega();
    EXPECT_EQ(ElencaLegheStessoArchivio(f.cartellaDati, f.ui, 2006, QStringLiteral("STANDARD ")),
              (QStringList{QString(), QStringLiteral("b.qvr"), prima}));
    EXPECT_EQ(ElencaAltreLegheStessoArchivio(f.cartellaDati, f.ui, 2006, QStringLiteral("Standard"),
                                             QStringLiteral("  ") + prima.toUpper()),
              (QStringList{QString(), QStringLiteral("b.qvr")}));
    EXPECT_FALSE(LegaUsaArchivio(f.cartellaDati, 2006, QStringLiteral("Standard"), QStringLiteral("c.qvr")));
    EXPECT_TRUE(f.ui.boxes().isEmpty());

    // A file that cannot be read is reported and listed as if it used the archive.
    QFile rotto(f.dataFile(QStringLiteral("e.qvr")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("non è una lega");
    rotto.close();
    EXPECT_TRUE(ElencaLegheStessoArchivio(f.cartellaDati, f.ui, 2006, QStringLiteral("Standard")).contains(QStringLiteral("e.qvr")));
    EXPECT_EQ(f.ui.boxes().size(), 1);
}

TEST_F(LeagueList, ArchivesOfASeason)
{
    for (const char *nome : {"ArchivioA2007Standard.qva", "ArchivioA2006Serie B.qva", "Archivio.qva"}) {
        QFile file(f.dataFile(QString::fromLatin1(nome)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList archivi = ElencaArchiviStagione(f.cartellaDati, f.ui, 2006);
    EXPECT_EQ(archivi, (QStringList{QString(), QStringLiteral("Serie B"), QStringLiteral("Standard")}));
    // The name that does not follow the pattern is reported and skipped.
    EXPECT_EQ(f.ui.boxes().size(), 1);
}

TEST(ArchiveFileNames, YearAndNameComeFromTheirPlacesInTheFileName)
{
    EXPECT_EQ(AnnoDaFileArchivio(QStringLiteral("data\\ArchivioA2006Standard.qva")), 2006);
    EXPECT_EQ(NomeDaFileArchivio(QStringLiteral(" data\\ArchivioA2006Standard.qva ")), QStringLiteral("Standard"));
    EXPECT_EQ(NomeDaFileArchivio(QStringLiteral("ArchivioA2006X.qva")), QStringLiteral("X"));
    EXPECT_THROW(AnnoDaFileArchivio(QStringLiteral("ArchivioA20.qva")), RuntimeError);
    EXPECT_THROW(AnnoDaFileArchivio(QStringLiteral("ArchivioAduemilaX.qva")), RuntimeError);

    struct Caso
    {
        const char *testo;
        const char *nudo;
    };
    for (const Caso &c : {Caso{"Lega.qvr", "Lega.qvr"}, Caso{"data\\Lega.qvr", "Lega.qvr"}, Caso{"/tmp/../x.qvr", "x.qvr"},
                          Caso{" a/b\\c.qvr ", "c.qvr"}, Caso{"..", ""}, Caso{"data\\..", ""}, Caso{"", ""}})
        EXPECT_EQ(NomeFileNudo(QString::fromLatin1(c.testo)), QString::fromLatin1(c.nudo)) << c.testo;
}

} // namespace qvr::test
