// A league's files in the stock sqlite3 shell, with the file's functions it loads from the
// program folder (".load <program folder>/qvrjet"): the shell checks them ("ok"), finds text
// as the program does, in any letter case, sorts names as the program sorts them, writes rows
// through the files' own rules, which the program then reads back, and recovers a damaged file
// into one the program opens.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"
#include "tests/support/ShellSqlite.h"
#include "tests/support/TaglioCorrente.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace qvr::test {

namespace {

QStringList righe(const QString &uscita)
{
    return uscita.split(u'\n', Qt::SkipEmptyParts);
}

QStringList leggiNelProgramma(dao::Database &db, const QString &sql)
{
    QStringList valori;
    db.CreateQueryDef(QString(), sql).ReadRows([&valori](const dao::Row &r) {
        QStringList campi;
        for (int i = 0; i < r.columnCount(); ++i)
            campi << r[i].toString();
        valori << campi.join(u'|');
    });
    return valori;
}

class SqliteShellTest : public ::testing::Test
{
protected:
    Season s;
    LeagueDb &db = s.db();
    QString lega = db.leagueHandle().Name();
    QString archivio = db.archiveHandle().Name();
};

TEST_F(SqliteShellTest, ChecksBothFilesOnlyWithTheFunctionsLoaded)
{
    for (const QString &file : {lega, archivio}) {
        SCOPED_TRACE(file.toStdString());
        const RispostaShell r = ShellSqlite(file, QStringLiteral("PRAGMA integrity_check;\n"));
        ASSERT_TRUE(r.finito) << r.errori.toStdString();
        EXPECT_EQ(r.uscita, QStringLiteral("ok")) << r.errori.toStdString();
        EXPECT_EQ(r.errori, QString());
        // Without them the shell cannot read what the file's schema asks for.
        const RispostaShell senza = ShellSqlite(file, QStringLiteral("PRAGMA integrity_check;\n"), false);
        EXPECT_TRUE(senza.errori.contains(QLatin1String("JETTEXT")) || senza.uscita.contains(QLatin1String("JETTEXT")))
            << senza.uscita.toStdString() << senza.errori.toStdString();
    }
}

// The functions on values that have no answer, as anyone may give them in the shell: the
// statement fails with the function's error, and the shell goes on with the next one.
TEST(SqliteShellFunctions, HostileValuesFailTheirStatementAndTheShellGoesOn)
{
    const struct
    {
        const char *chiamata;
        const char *valore; // what the statement shows; nothing when it fails
        const char *errore;
    } casi[] = {
        {"JETIDIV(1e308, -1)", "", "Overflow"},
        {"JETMOD(1e308, -1)", "", "Overflow"},
        {"JETIDIV(-9223372036854775808, -1)", "", "Overflow"},
        {"JETMOD(-9223372036854775808, -1)", "0", ""},
        {"JETIDIV(1e999, 1)", "", "Overflow"}, // SQLite reads 1e999 as infinity
        {"JETIDIV(1, 0)", "", "Division by zero"},
        {"JETLEFT('abc', 1e300)", "", "Overflow"},
        {"JETMID('abc', 1, -1e300)", "", "Overflow"},
        {"JETINSTR(1e19, 'abc', 'b', 1)", "", "Overflow"},
        {"JETVAL('&HFFFFFFFFFFFFFFFFFFFF')", "", "Overflow"},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.chiamata);
        const RispostaShell r = ShellSqlite(QStringLiteral(":memory:"), QStringLiteral("SELECT %1;\nSELECT 'dopo';\n")
                                                                 .arg(QString::fromLatin1(caso.chiamata)));
        ASSERT_TRUE(r.finito);
        EXPECT_NE(r.codice, -1) << "the shell ended abnormally: " << r.errori.toStdString();
        QStringList attese;
        if (*caso.valore)
            attese << QString::fromLatin1(caso.valore);
        EXPECT_EQ(righe(r.uscita), attese << QStringLiteral("dopo"));
        if (*caso.errore)
            EXPECT_TRUE(r.errori.contains(QLatin1String(caso.errore))) << r.errori.toStdString();
        else
            EXPECT_EQ(r.errori, QString());
    }
}

// A pattern of a hundred megabytes makes the function run out of memory in a shell held to
// 1.5 GB: SQLite's own "out of memory" fails the statement, and the shell goes on.
TEST(SqliteShellFunctions, AFunctionOutOfMemoryFailsItsStatementOnly)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the bound";
#endif
    const RispostaShell r = ShellSqlite(QStringLiteral(":memory:"),
                             QStringLiteral("SELECT JETLIKE('a', hex(zeroblob(50000000)));\nSELECT 'dopo';\n"), true,
                             rlim_t(1536) << 20);
    ASSERT_TRUE(r.finito);
    EXPECT_NE(r.codice, -1) << "the shell ended abnormally: " << r.errori.toStdString();
    EXPECT_EQ(r.uscita, QStringLiteral("dopo"));
    EXPECT_TRUE(r.errori.contains(QLatin1String("out of memory"))) << r.errori.toStdString();
}

// A text lookup in another letter case finds the row the program finds, through the index.
TEST_F(SqliteShellTest, FindsTextInAnyLetterCaseAsTheProgram)
{
    const QStringList squadre = leggiNelProgramma(db.leagueHandle(), QStringLiteral("SELECT ID, Nome FROM Fantasquadra ORDER BY ID;"));
    ASSERT_FALSE(squadre.isEmpty());
    const QString id = squadre.first().section(u'|', 0, 0);
    const QString nome = squadre.first().section(u'|', 1);
    const RispostaShell r = ShellSqlite(lega, QStringLiteral("SELECT ID FROM Fantasquadra WHERE Nome = '%1';\n"
                                                  "SELECT count(*) FROM Fantasquadra WHERE Nome = '%2';\n")
                                       .arg(nome.toUpper(), nome.toLower()));
    EXPECT_EQ(righe(r.uscita), (QStringList{id, QStringLiteral("1")})) << r.errori.toStdString();
}

// Names with accents, apostrophes, hyphens and digits come in the program's order.
TEST_F(SqliteShellTest, SortsNamesAsTheProgram)
{
    const QStringList nomi{QStringLiteral("D'Ambrosio"), QStringLiteral("Dambrosio"), QStringLiteral("Dàmaso"),
                           QStringLiteral("Òrsolini"),   QStringLiteral("Orsi"),      QStringLiteral("Zé Maria"),
                           QStringLiteral("Zapata"),     QStringLiteral("10 Maggio"), QStringLiteral("2 Giugno"),
                           QStringLiteral("Èmerson"),    QStringLiteral("emerson"),   QStringLiteral("Kessié"),
                           QStringLiteral("Kessie"),     QStringLiteral("Jean-Luc"),  QStringLiteral("Jeanluc"),
                           QStringLiteral("Çalhanoğlu"), QStringLiteral("Calabria"),  QStringLiteral("N'Dicka")};
    dao::QueryDef q = db.archiveHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [N] Text, [I] Long; UPDATE GiocatoreA SET Nome = [N] WHERE ID = [I];"));
    const QStringList ids = leggiNelProgramma(db.archiveHandle(), QStringLiteral("SELECT ID FROM GiocatoreA ORDER BY ID;"));
    ASSERT_GE(ids.size(), nomi.size());
    for (int i = 0; i < nomi.size(); ++i) {
        q.SetParameter(QStringLiteral("N"), nomi[i]);
        q.SetParameter(QStringLiteral("I"), ids[i].toInt());
        q.Execute();
    }
    const QStringList nelProgramma =
        leggiNelProgramma(db.archiveHandle(), QStringLiteral("SELECT Nome, ID FROM GiocatoreA ORDER BY Nome, ID;"));
    const RispostaShell r = ShellSqlite(archivio, QStringLiteral("SELECT Nome, ID FROM GiocatoreA ORDER BY Nome, ID;\n"));
    EXPECT_EQ(righe(r.uscita), nelProgramma) << r.errori.toStdString();
    // The names above, among the others, as the program orders them.
    QStringList scelti;
    for (const QString &riga : righe(r.uscita))
        if (nomi.contains(riga.section(u'|', 0, 0)))
            scelti << riga.section(u'|', 0, 0);
    EXPECT_EQ(scelti, (QStringList{QStringLiteral("10 Maggio"), QStringLiteral("2 Giugno"), QStringLiteral("Calabria"),
                                   QStringLiteral("Çalhanoğlu"), QStringLiteral("Dàmaso"), QStringLiteral("D'Ambrosio"),
                                   QStringLiteral("Dambrosio"), QStringLiteral("emerson"), QStringLiteral("Èmerson"),
                                   QStringLiteral("Jean-Luc"), QStringLiteral("Jeanluc"), QStringLiteral("Kessie"),
                                   QStringLiteral("Kessié"), QStringLiteral("N'Dicka"), QStringLiteral("Orsi"),
                                   QStringLiteral("Òrsolini"), QStringLiteral("Zapata"), QStringLiteral("Zé Maria")}));
}

// A row written in the shell goes through the file's rules (a text longer than its field is
// refused, and so is a roster entry of a team that is not there) and the program reads it back.
TEST_F(SqliteShellTest, WritesThroughTheFilesRulesWhatTheProgramReadsBack)
{
    const QStringList squadra =
        leggiNelProgramma(db.leagueHandle(), QStringLiteral("SELECT TOP 1 ID, Nome FROM Fantasquadra ORDER BY ID;"));
    ASSERT_EQ(squadra.size(), 1);
    const QString id = squadra.first().section(u'|', 0, 0);
    const QString nome = squadra.first().section(u'|', 1);
    db.ChiudiLega();

    const RispostaShell r = ShellSqlite(lega, QStringLiteral("UPDATE Fantasquadra SET Nome = 'Città d''Oro' WHERE Nome = '%1';\n"
                                                  "SELECT changes();\n"
                                                  "UPDATE Fantasquadra SET Codice = 'SETTELETTERE' WHERE ID = %2;\n"
                                                  "UPDATE Tesserato SET IDSquadra = 999999 WHERE rowid = "
                                                  "(SELECT min(rowid) FROM Tesserato);\n"
                                                  "PRAGMA integrity_check;\n")
                                       .arg(nome.toLower(), id));
    EXPECT_EQ(righe(r.uscita), (QStringList{QStringLiteral("1"), QStringLiteral("ok")})) << r.errori.toStdString();
    // The field's size and the relation of a team to its roster, each with the program's number.
    EXPECT_TRUE(r.errori.contains(QLatin1String("qvr:3163"))) << r.errori.toStdString();
    EXPECT_TRUE(r.errori.contains(QLatin1String("qvr:3201:Fantasquadra"))) << r.errori.toStdString();

    LeagueDb &riaperta = s.f.openLeague(Season::lega());
    EXPECT_EQ(leggiNelProgramma(riaperta.leagueHandle(), QStringLiteral("SELECT Nome, Codice FROM Fantasquadra WHERE ID = %1;").arg(id)),
              QStringList{QStringLiteral("Città d'Oro|")});
}

// A file damaged in one of its indexes: the shell's recovery writes a new file with every row,
// which the shell finds sound and the program opens and reads.
TEST_F(SqliteShellTest, RecoversADamagedArchiveIntoAFileTheProgramOpens)
{
    const QStringList giocatori =
        leggiNelProgramma(db.archiveHandle(), QStringLiteral("SELECT ID, Nome, Ruolo FROM GiocatoreA ORDER BY ID;"));
    const QStringList presenze = leggiNelProgramma(db.archiveHandle(), QStringLiteral("SELECT Count(*) FROM GiocaIn;"));
    db.ChiudiLega();

    const QString danneggiato = s.f.dataFile(QStringLiteral("danneggiato.qva"));
    ASSERT_TRUE(QFile::copy(archivio, danneggiato));
    const RispostaShell radice = ShellSqlite(danneggiato, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'GiocatoreA$Nome';\n"
                                                              "PRAGMA page_size;\n"));
    const QStringList valori = righe(radice.uscita);
    ASSERT_EQ(valori.size(), 2) << radice.errori.toStdString();
    {
        QFile f(danneggiato);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const int pagina = valori[1].toInt();
        ASSERT_TRUE(f.seek(qint64(valori[0].toInt() - 1) * pagina));
        f.write(QByteArray(pagina, '\x5a'));
    }
    EXPECT_NE(ShellSqlite(danneggiato, QStringLiteral("PRAGMA integrity_check;\n")).uscita, QStringLiteral("ok"));

    const RispostaShell recupero = ShellSqlite(danneggiato, QStringLiteral(".recover\n"));
    ASSERT_TRUE(recupero.finito);
    ASSERT_TRUE(recupero.uscita.contains(QLatin1String("INSERT"))) << recupero.errori.toStdString();
    const QString recuperato = s.f.dataFile(QStringLiteral("recuperato.qva"));
    const RispostaShell scritto = ShellSqlite(recuperato, recupero.uscita + QStringLiteral("\nPRAGMA integrity_check;\n"));
    EXPECT_EQ(righe(scritto.uscita).value(righe(scritto.uscita).size() - 1), QStringLiteral("ok")) << scritto.errori.toStdString();

    dao::DBEngine programma;
    dao::Database file = programma.OpenDatabase(recuperato);
    EXPECT_EQ(file.OpeningCheck(), QString());
    EXPECT_EQ(leggiNelProgramma(file, QStringLiteral("SELECT ID, Nome, Ruolo FROM GiocatoreA ORDER BY ID;")), giocatori);
    EXPECT_EQ(leggiNelProgramma(file, QStringLiteral("SELECT Count(*) FROM GiocaIn;")), presenze);
    // The index rebuilt by the recovery finds a name as the program does, in another letter case.
    dao::QueryDef q = file.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [N] Text; SELECT ID FROM GiocatoreA WHERE Nome = [N];"));
    q.SetParameter(QStringLiteral("N"), giocatori.first().section(u'|', 1, 1).toUpper());
    QStringList trovati;
    q.ReadRows([&trovati](const dao::Row &r) { trovati << r[0].toString(); });
    EXPECT_TRUE(trovati.contains(giocatori.first().section(u'|', 0, 0))) << trovati.join(u' ').toStdString();
}

// A league and its archive reloaded from their dumps are UTF-8 files: the list of leagues and
// the opening convert them to the program's encoding, and every row stays as it was.
TEST_F(SqliteShellTest, ALeagueReloadedFromItsDumpOpensWithEveryRow)
{
    const QString letture[][2] = {
        {lega, QStringLiteral("SELECT ID, Nome, Codice FROM Fantasquadra ORDER BY ID;")},
        {lega, QStringLiteral("SELECT Count(*), Sum(IDGiocatore) FROM Tesserato;")},
        {lega, QStringLiteral("SELECT Count(*) FROM Formazione;")},
        {archivio, QStringLiteral("SELECT ID, Nome, Ruolo FROM GiocatoreA ORDER BY ID;")},
        {archivio, QStringLiteral("SELECT Count(*), Sum(IDPunteggio) FROM GiocaIn;")},
        {archivio, QStringLiteral("SELECT Count(*), Sum(Voto1), Sum(Voto2), Sum(Amm) FROM Punteggio;")},
    };
    const auto leggi = [&](LeagueDb &aperta) {
        QList<QStringList> valori;
        for (const auto &[file, sql] : letture)
            valori << leggiNelProgramma(file == lega ? aperta.leagueHandle() : aperta.archiveHandle(), sql);
        return valori;
    };
    const QList<QStringList> prima = leggi(db);
    const QString squadra = prima[0].first().section(u'|', 1, 1);
    db.ChiudiLega();
    SostituisciConRicaricato(lega);
    SostituisciConRicaricato(archivio);

    LeagueDb &riaperta = s.f.openLeague(Season::lega());
    ASSERT_TRUE(riaperta.legaAperta());
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(leggi(riaperta), prima);
    EXPECT_EQ(leggiNelProgramma(riaperta.leagueHandle(), QStringLiteral("SELECT ID FROM Fantasquadra WHERE Nome = '%1';")
                                                             .arg(squadra.toUpper())),
              QStringList{prima[0].first().section(u'|', 0, 0)});
    riaperta.ChiudiLega();

    for (const QString &file : {lega, archivio}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(righe(ShellSqlite(file, QStringLiteral("PRAGMA encoding;\nPRAGMA integrity_check;\n")).uscita),
                  (QStringList{QStringLiteral("UTF-16le"), QStringLiteral("ok")}));
    }
    const QDir cartella = QFileInfo(lega).dir();
    EXPECT_EQ(cartella.entryList({QStringLiteral("*utf16*")}, QDir::Files | QDir::Dirs | QDir::Hidden), QStringList());
}

// A reloaded file that cannot be converted: opened only for reading, or in a folder where its
// copy cannot be written (here the copy's name is taken by a folder). The error says why, the
// opening shows it, and the file stays as it was; the list of leagues, which reads such a file
// as it is, lists its league and leaves it so.
TEST_F(SqliteShellTest, AReloadedFileThatCannotBeConvertedSaysWhyAndStaysAsItWas)
{
    db.ChiudiLega();
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto perche = [](const QString &file) {
        return QStringLiteral("Impossibile aprire il database '%1': i suoi testi non sono nella codifica del programma "
                              "(UTF-16) e non è stato possibile convertirli. La conversione scrive una copia del file "
                              "nella sua stessa cartella: servono il permesso di scrivervi e lo spazio per la copia. Il "
                              "file è stato lasciato com'era.")
            .arg(QFileInfo(file).canonicalFilePath());
    };
    const auto occupaLaCopia = [](const QString &file) {
        const QFileInfo info(file);
        return QDir(info.path()).mkpath(QStringLiteral(".") + info.fileName() + QStringLiteral("-utf16/occupata"));
    };
    SostituisciConRicaricato(archivio);
    const QByteArray archivioPrima = bytes(archivio);

    dao::DBEngine engine;
    try {
        engine.OpenDatabase(archivio, false, true);
        ADD_FAILURE() << "opened";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.number(), dao::jet::kCannotOpen);
        EXPECT_EQ(e.description(), perche(archivio));
    }
    EXPECT_TRUE(bytes(archivio) == archivioPrima);

    ASSERT_TRUE(occupaLaCopia(archivio));
    EXPECT_FALSE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
    ASSERT_EQ(s.f.ui.boxes().size(), 1);
    EXPECT_EQ(s.f.ui.boxes()[0].text, perche(archivio));
    EXPECT_TRUE(bytes(archivio) == archivioPrima);

    SostituisciConRicaricato(lega);
    const QByteArray legaPrima = bytes(lega);
    ASSERT_TRUE(occupaLaCopia(lega));
    EXPECT_GT(Season::indiceNellElenco(db), 0);
    EXPECT_EQ(s.f.ui.boxes().size(), 1);
    EXPECT_TRUE(bytes(lega) == legaPrima);
}

// The child of the power-cut test: the opening that converts the file the environment names.
TEST(SqliteShellConversion, ChildOpensTheFile)
{
    const QString file = qEnvironmentVariable("QVR_TEST_FILE_DA_CONVERTIRE");
    if (file.isEmpty())
        GTEST_SKIP() << "run by SqliteShellTest.APowerCutDuringTheConversionLeavesTheOldFileOrTheWholeNew";
    dao::DBEngine engine;
    dao::Database db = engine.OpenDatabase(file);
    db.Close();
}

// Every state a power cut during the conversion could leave (tests/support/TaglioCorrente.h)
// holds under the file's name the reloaded file as it was or the whole converted one.
TEST_F(SqliteShellTest, APowerCutDuringTheConversionLeavesTheOldFileOrTheWholeNew)
{
    db.ChiudiLega();
    // The file alone in its folder: each state is a copy of that folder.
    TempDir cartella;
    const QString file = cartella.file(QStringLiteral("ArchivioRicaricato.qva"));
    const RispostaShell r = RicaricaDump(archivio, file);
    ASSERT_TRUE(r.finito && r.codice == 0) << r.errori.toStdString();
    const QByteArray vecchio = cartella.read(QStringLiteral("ArchivioRicaricato.qva"));

    TaglioCorrente taglio(cartella.path());
    QString errore;
    ASSERT_TRUE(taglio.eseguiFiglio(QStringLiteral("SqliteShellConversion.ChildOpensTheFile"),
                                    {{QStringLiteral("QVR_TEST_FILE_DA_CONVERTIRE"), file}}, &errore))
        << errore.toStdString();
    const QByteArray nuovo = cartella.read(QStringLiteral("ArchivioRicaricato.qva"));
    ASSERT_EQ(ShellSqlite(file, QStringLiteral("PRAGMA encoding;\n")).uscita, QStringLiteral("UTF-16le"));

    int guasti = 0;
    taglio.perOgniStato([&](const QString &copia) {
        QFile f(QDir(copia).filePath(QStringLiteral("ArchivioRicaricato.qva")));
        const QByteArray c = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (c != vecchio && c != nuovo)
            ++guasti;
    });
    EXPECT_GT(taglio.stati(), 2);
    EXPECT_EQ(guasti, 0) << "of " << taglio.stati() << " states";
}

} // namespace

} // namespace qvr::test
