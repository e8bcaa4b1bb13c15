// The league file to versions 7 and 8 and the archive to version 8, on a new pair taken back
// to an older version (what the steps add taken away): its schema becomes a new pair's again,
// rows kept, and a second opening changes nothing; a failure undoes its step and the next
// opening finishes it.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/schema/LeagueSchema.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/LeagueFactory.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {

namespace {

// Takes the files of a newly made league back to an older state, lets the program open them, and
// reads the upgraded tables, rows and versions back with queries. Edits go to the stored files, so
// they come before an opening or after ChiudiLegaCorrente, while lega(), archivio() and the
// version readers work on the league that is open. A test that compares schemas takes the target
// from schemaNuovo first, closes the league again after the upgrade and only then reads the schema
// of the result. The tests that run through a table of cases build a factory of their own for each
// case and leave the fixture's league alone.
class UpgradeLaterVersions : public ::testing::Test
{
protected:
    LeagueFactory f;
    // The framework builds a new fixture object for each test, so f and its pair of files start
    // fresh and no edit reaches another test.
    void SetUp() override { f.createLeague(); }

    // Takes a plain function such as versione7 as well as a lambda with captures. The file object
    // lives only for this call, so a following openLeague or sqlNativo starts after the edit has
    // ended.
    template <class Edit>
    void editLeague(Edit edit)
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        edit(lega.db);
    }
    template <class Edit>
    void editArchive(Edit edit)
    {
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        edit(archivio.db);
    }
    // Asks f.db again at each call, so the same helper serves after the league has been closed and
    // reopened within a test.
    dao::Database &lega() { return f.db.leagueHandle(); }
    dao::Database &archivio() { return f.db.archiveHandle(); }
    dao::Variant versione() { return scalar(lega(), QStringLiteral("SELECT Versione FROM Lega;")); }
    dao::Variant versioneArchivio() { return scalar(archivio(), QStringLiteral("SELECT Versione FROM Archivio;")); }

    // Reads both files by path, not through the open handles; the callers close the league first.
    QStringList schema() { return schemaDellaCoppia(f.dataFile(TestLeague().fileLega()), f.dataFile(TestLeague().fileArchivio())); }
    // A new pair's schema, after its first opening linked the files.
    QStringList schemaNuovo()
    {
        // Has to run before any edit: it is an ordinary opening, and on files already taken back
        // it would upgrade them and spoil the test's starting point.
        f.openLeague();
        f.db.ChiudiLegaCorrente();
        return schema();
    }
};

// Gives an empty array when the file cannot be opened, the same as for an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A statement the league engine would not run, straight on the stored file.
void sqlNativo(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    // An ASSERT returns from this helper only; the test that called it goes on, with the failure
    // recorded. It also needs the helper to return void.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    // sqlite3_exec runs several statements parted by semicolons in one call, which the replacement
    // of a trigger further down relies on. EXPECT and not ASSERT, so that the connection is still
    // closed after a refused statement.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

TEST_F(UpgradeLaterVersions, Version7ReachesANewPairsSchemaWithItsRowsKept)
{
    // The target is taken while the pair is still new; the edits below then work on files that
    // have been opened and closed once.
    const QStringList atteso = schemaNuovo();
    editLeague(versione7);
    editArchive([](dao::Database &db) { archivioSenzaStatistiche(db, "7"); });
    QStringList valori;
    // Read after versione7 has done its work, in a second edit, so the comparison is with the
    // older file's rows as the opening will meet them.
    editLeague([&](dao::Database &db) { valori = valoriSquadre(db); });
    // Without this count, two empty lists would compare equal below and the check on kept rows
    // would prove nothing.
    ASSERT_EQ(valori.size(), 4);

    f.openLeague();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(versione().toDouble(), 8);
    EXPECT_EQ(versioneArchivio().toDouble(), 8);
    // Every team keeps its name and contacts, at the new width.
    EXPECT_EQ(valoriSquadre(lega()), valori);
    EXPECT_EQ(larghezza(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("EMail")), 250);
    EXPECT_EQ(larghezza(lega(), QStringLiteral("CacheFantasquadra"), QStringLiteral("Nome")), 250);
    EXPECT_EQ(indexFields(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("FantasquadraNome")),
              QStringList{QStringLiteral("Nome")});
    // Filed documents are exported; a filed mail is not published, a roster is.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Esporta FROM Documento ORDER BY ID;")),
              (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT PubblicaSito FROM Documento ORDER BY ID;")),
              (QStringList{QStringLiteral("False"), QStringLiteral("True")}));
    // Default is a reserved word in this SQL, hence the brackets.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT [Default] FROM DocCategoria WHERE Categoria='Immagini';")),
              QStringList{QStringLiteral("True")});
    // The group and competition options on for older rows; no date limit in the settings.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT TotaleSquadraED FROM Girone;")), QStringList{QStringLiteral("True")});
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT RegolaDelta3Drevani FROM Competizione;")),
              QStringList{QStringLiteral("True")});
    EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT VincoloData FROM Lega;")).isNull());
    // Closed before the comparison because schema() reads the stored files.
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(pictureDifference(atteso, schema()), "");

    // Opened again because the check of a second opening is handed a league that is open, here as
    // in the failure test below.
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    expectSecondOpeningChangesNothing(f);
}

TEST_F(UpgradeLaterVersions, Version6ReachesVersion8WithItsRowsKept)
{
    const QStringList atteso = schemaNuovo();
    // With the league at 6, one opening has to run the step to 7 and then the step to 8; the
    // version is 8 only if both went through.
    editLeague(versione6);
    editArchive([](dao::Database &db) { archivioSenzaStatistiche(db, "6"); });
    f.openLeague();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(versione().toDouble(), 8);
    EXPECT_EQ(versioneArchivio().toDouble(), 8);
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(pictureDifference(atteso, schema()), "");

    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    // The ten categories of version 7 in order, then the one of version 8.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria ORDER BY ID;")),
              (QStringList{QStringLiteral("[Nessuna]"), QStringLiteral("Rose"), QStringLiteral("Risultati"),
                           QStringLiteral("Regolamenti"), QStringLiteral("Formazioni"), QStringLiteral("Classifiche"),
                           QStringLiteral("Calendari"), QStringLiteral("Registri voti"), QStringLiteral("Email"),
                           QStringLiteral("Personale"), QStringLiteral("Immagini")}));
    // Every other category is built in; "Personale" is the one the step itself adds with the flag
    // off.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria WHERE [Default]=False;")),
              QStringList{QStringLiteral("Personale")});
    // Older rows: the pass bonuses hold no value (their readers give 0), the precise
    // calculation is on as it was before the rule, the two goalkeeper rules are off.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT CalcoloPreciso FROM Competizione ORDER BY ID;")),
              (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    for (const char *regola : {"RegolaPortiereNoRigori", "RegolaPortiereAvversario"})
        EXPECT_EQ(column(lega(), QStringLiteral("SELECT %1 FROM Competizione;").arg(QString::fromLatin1(regola))),
                  (QStringList{QStringLiteral("False"), QStringLiteral("False")}))
            << regola;
    EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT PuntiBonusMalus FROM PassaGirone;")).isNull());
    // A competition added afterwards gets the field's default.
    addRow(lega(), kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Nuova")}});
    // False here against True in the two older rows: the step writes True into the rows it finds,
    // and this is not the default that later rows get.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT CalcoloPreciso FROM Competizione WHERE Nome='Nuova';")),
              QStringList{QStringLiteral("False")});
    f.db.ChiudiLegaCorrente();
}

TEST_F(UpgradeLaterVersions, ExistingObjectsStayExactlyAsTheyAre)
{
    // versione6 goes first because it takes away the tables that are then put back by hand. The
    // replacements have a field X and none of the real fields, so a step that rebuilt or completed
    // a table found under its name would be seen.
    editLeague([](dao::Database &db) {
        versione6(db);
        addTable(db, QStringLiteral("Tabellino"));
        addRow(db, QStringLiteral("Tabellino"), {{QStringLiteral("X"), 5}});
        addTable(db, QStringLiteral("Opzione"));
        addRow(db, QStringLiteral("Opzione"), {{QStringLiteral("X"), 6}});
        // Categories in other letters, "Personale" built in.
        QString errore;
        // Inside the lambda this leaves the edit only, not the test.
        ASSERT_TRUE(CreaTabellaDocCategoria(db, errore));
        for (const auto &[categoria, predefinita] : {std::pair{"rose", false}, std::pair{"Personale", true},
                                                     std::pair{"immagini", false}})
            addRow(db, QStringLiteral("DocCategoria"),
                   {{QStringLiteral("Categoria"), QString::fromLatin1(categoria)}, {QStringLiteral("Default"), predefinita}});
        // A rule field in lower case, already set.
        dao::TableDef competizioni = db.TableDefs()[kCompetizione];
        // Jet field names do not depend on case, so this is the rule's field already. It is set to
        // True because the opening gives False to older rows when it adds the field itself: a
        // False afterwards would mean the field had been made again.
        competizioni.Fields().Append(competizioni.CreateField(QStringLiteral("regolaportiereavversario"), dao::dbBoolean, 1));
        db.Execute(QStringLiteral("UPDATE Competizione SET regolaportiereavversario=True;"));
    });
    // The archive keeps the statistics table it has, with its row.
    editArchive([](dao::Database &db) {
        // One of the archive's statistics tables is missing and another is there with a row, so
        // the step has to decide table by table: make StatisticheTopFlop, leave StatisticheInfo.
        dropTable(db, QStringLiteral("StatisticheTopFlop"));
        addRow(db, QStringLiteral("StatisticheInfo"), {{QStringLiteral("Lega"), QStringLiteral("Amici.qvr")}});
        db.Execute(QStringLiteral("UPDATE Archivio SET Versione=6;"));
    });
    f.openLeague();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(versione().toDouble(), 8);
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT X FROM Tabellino;")), QStringList{QStringLiteral("5")});
    EXPECT_FALSE(hasField(lega(), QStringLiteral("Tabellino"), QStringLiteral("IDIncontro")));
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT X FROM Opzione;")), QStringList{QStringLiteral("6")});
    EXPECT_FALSE(hasField(lega(), QStringLiteral("Opzione"), QStringLiteral("Valore")));
    // Three rows were there, so they come first by ID. Of the ten categories of version 7, "rose"
    // and "Personale" are found whatever their case, and the other eight are added after them.
    // "Immagini" of version 8 is found as "immagini" and not added: 3 + 8 = 11 rows.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria ORDER BY ID;")),
              (QStringList{QStringLiteral("rose"), QStringLiteral("Personale"), QStringLiteral("immagini"),
                           QStringLiteral("[Nessuna]"), QStringLiteral("Risultati"), QStringLiteral("Regolamenti"),
                           QStringLiteral("Formazioni"), QStringLiteral("Classifiche"), QStringLiteral("Calendari"),
                           QStringLiteral("Registri voti"), QStringLiteral("Email")}));
    // The flags stay as stored too: "Personale" keeps True, though the step would add it with
    // False, and "rose" and "immagini" keep False.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria WHERE [Default]=False;")),
              (QStringList{QStringLiteral("rose"), QStringLiteral("immagini")}));
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT RegolaPortiereAvversario FROM Competizione;")),
              (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    // Names are compared in capitals, so a second field in other letters would appear in the list;
    // the single entry also shows that the spelling was not changed.
    QStringList regole;
    for (const dao::Field &campo : lega().TableDefs()[kCompetizione].Fields())
        if (campo.Name().toUpper() == QStringLiteral("REGOLAPORTIEREAVVERSARIO"))
            regole << campo.Name();
    EXPECT_EQ(regole, QStringList{QStringLiteral("regolaportiereavversario")});
    EXPECT_EQ(versioneArchivio().toDouble(), 8);
    EXPECT_TRUE(archivio().TableDefs().Contains(QStringLiteral("StatisticheTopFlop")));
    EXPECT_EQ(column(archivio(), QStringLiteral("SELECT Lega FROM StatisticheInfo;")), QStringList{QStringLiteral("Amici.qvr")});
}

namespace {

// A file of a new file's version that lacks tables of that version is the damaged file it is,
// when no step is forced to make them again: refused as it was, the message naming them.
void expectRefusedAsItWas(LeagueFactory &g, const QString &file, const QString &mancanze)
{
    // Read before the attempt to open, to be compared once it has been refused.
    const QByteArray prima = bytesOf(file);
    // ApriLegaPerIndice takes a place in the list of leagues, so the list is loaded first.
    g.db.CaricaElencoLeghe();
    EXPECT_FALSE(ApriLegaPerIndice(g.db, 1));
    // The whole list of texts is compared, so a second message fails the check as well as a
    // different wording.
    EXPECT_EQ(g.ui.texts(),
              QStringList{QStringLiteral("Il file %1 di questa Lega è danneggiato: %2. La Lega non è stata "
                                         "aperta e il file è stato lasciato com'era. Si puo' provare a "
                                         "recuperare un backup.")
                              .arg(QFileInfo(file).fileName(), mancanze)});
    // Compared inside EXPECT_TRUE so that a difference does not print the bytes of the whole file.
    EXPECT_TRUE(bytesOf(file) == prima);
}

} // namespace

TEST_F(UpgradeLaterVersions, GatesOfTheLeagueStepsAndTheActionsOfEveryOpening)
{
    // Each stored version, with a table of each step, the rule and the widening of every
    // opening taken away.
    struct Caso
    {
        // SQL text, not a number, so that Null can be put into the UPDATE below. The version
        // expected afterwards is text for the same reason: column() shows a null as "<null>".
        const char *versione;
        bool forzata;
        bool passo7;
        bool passo8;
        const char *versioneDopo;
        bool rifiutata = false;
    };
    // Piazzamento comes with the step to 7 and SitoQuery with the step to 8. From 7 only SitoQuery
    // returns; from 6 both do; from Null or 9 neither does, and the version stays as it was.
    // Version 8 is refused unless the conversion is forced, when both steps run again. The refusal
    // goes by the stored version: the file at 7 also lacks Piazzamento and is opened without it.
    for (const Caso &c : {Caso{"8", false, false, false, "8", true}, Caso{"7", false, false, true, "8"},
                          Caso{"6", false, true, true, "8"}, Caso{"Null", false, false, false, "<null>"},
                          Caso{"9", false, false, false, "9"}, Caso{"8", true, true, true, "8"}}) {
        SCOPED_TRACE(std::string(c.versione) + (c.forzata ? " forced" : ""));
        // A pair of its own for each case, as the opening changes the files.
        LeagueFactory g;
        g.createLeague();
        {
            FileForEdits file(g.dataFile(TestLeague().fileLega()));
            // Added before the rule field is dropped, so that the field made by the opening meets
            // a row already stored; it is the one row behind the single False read below.
            addRow(file.db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
            dropTable(file.db, QStringLiteral("Piazzamento"));
            dropTable(file.db, QStringLiteral("SitoQuery"));
            dropField(file.db, kCompetizione, QStringLiteral("RegolaPortiereAvversario"));
            stringiSquadre(file.db, 60, 60);
            file.db.Execute(QStringLiteral("UPDATE Lega SET Versione=%1;").arg(QString::fromLatin1(c.versione)));
        }
        // Set before the opening, since it decides which steps that opening runs.
        g.db.ConversioneForzata = c.forzata;
        if (c.rifiutata) {
            // Only the missing tables are named: the dropped rule field and the narrow team fields
            // are not part of the message.
            expectRefusedAsItWas(g, g.dataFile(TestLeague().fileLega()),
                                 QStringLiteral("vi mancano la tabella Piazzamento e la tabella SitoQuery"));
            // No league is open after a refusal, so the checks below have no handle to read.
            continue;
        }
        g.openLeague();
        dao::Database &db = g.db.leagueHandle();
        EXPECT_TRUE(g.ui.boxes().isEmpty()) << g.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(db.TableDefs().Contains(QStringLiteral("Piazzamento")), c.passo7);
        EXPECT_EQ(db.TableDefs().Contains(QStringLiteral("SitoQuery")), c.passo8);
        EXPECT_EQ(column(db, QStringLiteral("SELECT Versione FROM Lega;")), QStringList{QString::fromLatin1(c.versioneDopo)});
        // Every opening: the rule at its place, off for the competition stored before it, and
        // the team fields at the new width.
        EXPECT_EQ(fieldPicture(db, kCompetizione, QStringLiteral("RegolaPortiereAvversario")),
                  QStringLiteral("1 1 1 '' 87 0 0"));
        EXPECT_EQ(column(db, QStringLiteral("SELECT RegolaPortiereAvversario FROM Competizione;")),
                  QStringList{QStringLiteral("False")});
        EXPECT_EQ(larghezza(db, QStringLiteral("Fantasquadra"), QStringLiteral("Nome")), 250);
        EXPECT_EQ(larghezza(db, QStringLiteral("CacheFantasquadra"), QStringLiteral("Nome")), 250);
    }
}

// The same scheme for the archive, which has a single step here. The stored version may carry
// decimals: 7.4 still runs the step and ends at 8, 7.5 does not and stays 7.5, so the limit lies
// above 7.4 and not above 7.5. As with the league file, only a stored 8 that is not forced is
// refused for its missing table.
TEST_F(UpgradeLaterVersions, GatesOfTheArchiveStep)
{
    struct Caso
    {
        const char *versione;
        bool forzata;
        bool passo;
        double versioneDopo;
        bool rifiutata = false;
    };
    for (const Caso &c : {Caso{"6", false, true, 8}, Caso{"7", false, true, 8}, Caso{"7.4", false, true, 8},
                          Caso{"7.5", false, false, 7.5}, Caso{"8", false, false, 8, true}, Caso{"8", true, true, 8}}) {
        SCOPED_TRACE(std::string(c.versione) + (c.forzata ? " forced" : ""));
        LeagueFactory g;
        g.createLeague();
        {
            FileForEdits file(g.dataFile(TestLeague().fileArchivio()));
            dropTable(file.db, QStringLiteral("StatisticheInfo"));
            // This table is left in place with a row, and NomeQuot2 is set below, to show that
            // neither making the missing table nor writing the version touches what the archive
            // already holds.
            addRow(file.db, QStringLiteral("StatisticheTopFlopInfo"), {{QStringLiteral("Lega"), QStringLiteral("Amici.qvr")}});
            file.db.Execute(QStringLiteral("UPDATE Archivio SET Versione=%1, NomeQuot2='Il Giornale';")
                                .arg(QString::fromLatin1(c.versione)));
        }
        g.db.ConversioneForzata = c.forzata;
        if (c.rifiutata) {
            expectRefusedAsItWas(g, g.dataFile(TestLeague().fileArchivio()),
                                 QStringLiteral("vi manca la tabella StatisticheInfo"));
            continue;
        }
        g.openLeague();
        dao::Database &archivio = g.db.archiveHandle();
        EXPECT_TRUE(g.ui.boxes().isEmpty()) << g.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(archivio.TableDefs().Contains(QStringLiteral("StatisticheInfo")), c.passo);
        // Linked into the league file in the same opening.
        EXPECT_EQ(g.db.leagueHandle().TableDefs().Contains(QStringLiteral("StatisticheInfo")), c.passo);
        EXPECT_EQ(scalar(archivio, QStringLiteral("SELECT Versione FROM Archivio;")).toDouble(), c.versioneDopo);
        EXPECT_EQ(column(archivio, QStringLiteral("SELECT NomeQuot2 FROM Archivio;")), QStringList{QStringLiteral("Il Giornale")});
        EXPECT_EQ(column(archivio, QStringLiteral("SELECT Lega FROM StatisticheTopFlopInfo;")),
                  QStringList{QStringLiteral("Amici.qvr")});
    }
}

TEST_F(UpgradeLaterVersions, WideningFollowsTheWidthOfEachNameAndLosesNoValue)
{
    struct Caso
    {
        int squadre;
        int cache;
    };
    // Fields of 60 are widened to 250, fields of 61 are left at 61. Each case has one table at 60
    // and the other at 61, so a decision taken once for both tables would fail.
    for (const Caso &c : {Caso{60, 61}, Caso{61, 60}}) {
        SCOPED_TRACE(std::to_string(c.squadre) + " " + std::to_string(c.cache));
        LeagueFactory g;
        g.createLeague();
        QStringList valori;
        {
            FileForEdits file(g.dataFile(TestLeague().fileLega()));
            // The contacts are filled in before the fields are narrowed, and the values are read
            // last, as the opening will find them.
            squadreConContatti(file.db);
            stringiSquadre(file.db, c.squadre, c.cache);
            valori = valoriSquadre(file.db);
        }
        g.openLeague();
        dao::Database &db = g.db.leagueHandle();
        EXPECT_TRUE(g.ui.boxes().isEmpty()) << g.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(valoriSquadre(db), valori);
        // Each listed field is measured, not only the name: with squadre at 60 all must be 250,
        // with 61 all must still be 61.
        for (const QString &campo : kCampiSquadra)
            EXPECT_EQ(larghezza(db, QStringLiteral("Fantasquadra"), campo), c.squadre == 60 ? 250 : 61) << campo.toStdString();
        for (const QString &campo : kCampiCache)
            EXPECT_EQ(larghezza(db, QStringLiteral("CacheFantasquadra"), campo), c.cache == 60 ? 250 : 61) << campo.toStdString();
        // The index on the name must be there in both cases, whether or not the field was widened.
        EXPECT_EQ(indexFields(db, QStringLiteral("Fantasquadra"), QStringLiteral("FantasquadraNome")),
                  QStringList{QStringLiteral("Nome")});
        // The name stays required, the contacts may be empty.
        EXPECT_EQ(tryAddRow(db, QStringLiteral("Fantasquadra"), {{QStringLiteral("NumeroSquadra"), 9}}), dao::jet::kNullInRequiredField);
        // A name as long as the field allows, 250 or 61 letters, has to fit whole, and an empty
        // Presidente has to be accepted beside it.
        EXPECT_EQ(tryAddRow(db, QStringLiteral("Fantasquadra"),
                            {{QStringLiteral("NumeroSquadra"), 9}, {QStringLiteral("Nome"), QString(c.squadre == 60 ? 250 : 61, u'L')},
                             {QStringLiteral("Presidente"), QString()}}),
                  0);
    }
}

TEST_F(UpgradeLaterVersions, FailureUndoesItsStepSaysSoAndTheNextOpeningFinishesIt)
{
    // A trigger refuses every category: the step to 7 cannot complete, and the step to 8
    // waits for it.
    editLeague([](dao::Database &db) {
        // The categories table is put back by hand because the trigger needs a table to sit on.
        // The step keeps a table it finds, so it meets the trigger at its first insert.
        versione6(db);
        QString errore;
        ASSERT_TRUE(CreaTabellaDocCategoria(db, errore));
    });
    // RAISE(ABORT) undoes only the statement that fired it and leaves the transaction open, so
    // whatever else the step had done is left for the upgrade itself to undo.
    sqlNativo(f.dataFile(TestLeague().fileLega()), "CREATE TRIGGER rifiuta BEFORE INSERT ON DocCategoria "
                                                   "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END;");
    f.openLeague();
    // A failed step does not keep the league closed: it opens at its old version, with one
    // message. The step to 8 adds none of its own.
    ASSERT_TRUE(f.db.legaAperta());
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Non è stato possibile completare l'aggiornamento della lega alla versione 7")))
        << f.ui.boxes()[0].text.toStdString();
    // The engine's number of a rule of the file that refused the change; no conversion failed.
    EXPECT_TRUE(f.ui.boxes()[0].text.contains(QStringLiteral("Errore numero 3317 ("))) << f.ui.boxes()[0].text.toStdString();
    EXPECT_FALSE(f.ui.boxes()[0].text.contains(QStringLiteral("conversion"), Qt::CaseInsensitive));
    // Thirteen tables of the steps to 7 and 8 are still missing. DocCategoria is not among them,
    // since the edit above made it before the step began.
    EXPECT_EQ(TabelleMancanti(f.db),
              (QStringList{QStringLiteral("AlboCompetizione"), QStringLiteral("AlboFantasquadra"), QStringLiteral("AlboPosizione"),
                           QStringLiteral("Campo"), QStringLiteral("CampoValore"), QStringLiteral("Documento"),
                           QStringLiteral("IscrittaPassaggio"), QStringLiteral("Opzione"), QStringLiteral("Piazzamento"),
                           QStringLiteral("Sito"), QStringLiteral("SitoQuery"), QStringLiteral("SitoVariabili"),
                           QStringLiteral("Tabellino")}));
    // The version stays with the work it stands for: with the step undone it is still 6, so the
    // next opening runs the step again.
    EXPECT_EQ(versione().toDouble(), 6);
    EXPECT_FALSE(lega().TableDefs().Contains(QStringLiteral("Documento")));
    EXPECT_FALSE(lega().TableDefs().Contains(QStringLiteral("SitoQuery")));
    EXPECT_FALSE(hasField(lega(), QStringLiteral("PassaGirone"), QStringLiteral("PuntiBonusMalus")));
    // The actions of every opening have their own savepoints.
    EXPECT_TRUE(hasField(lega(), kCompetizione, QStringLiteral("RegolaPortiereAvversario")));
    EXPECT_EQ(larghezza(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("Nome")), 250);
    f.db.ChiudiLegaCorrente();

    // Let version 7 through: now the step to 8 fails on its category.
    sqlNativo(f.dataFile(TestLeague().fileLega()), "DROP TRIGGER rifiuta; CREATE TRIGGER rifiuta BEFORE INSERT ON "
                                                   "DocCategoria WHEN NEW.Categoria='Immagini' "
                                                   "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END;");
    // Cleared so that the count of boxes concerns this opening alone.
    f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Non è stato possibile completare l'aggiornamento della lega alla versione 8")))
        << f.ui.boxes()[0].text.toStdString();
    // The step to 7 is kept although the next one failed in the same opening: the version is 7,
    // and what the step to 8 had begun is gone, the Esporta field of Documento included.
    EXPECT_EQ(versione().toDouble(), 7);
    EXPECT_FALSE(lega().TableDefs().Contains(QStringLiteral("SitoQuery")));
    EXPECT_FALSE(hasField(lega(), QStringLiteral("Documento"), QStringLiteral("Esporta")));
    f.db.ChiudiLegaCorrente();

    sqlNativo(f.dataFile(TestLeague().fileLega()), "DROP TRIGGER rifiuta;");
    f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(TabelleMancanti(f.db), QStringList());
    EXPECT_EQ(versione().toDouble(), 8);
    // Ten categories of version 7 and one of version 8: the two failed attempts left no row behind
    // and none was added twice.
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT Count(*) FROM DocCategoria;")).toInt(), 11);
    expectSecondOpeningChangesNothing(f);
}

TEST_F(UpgradeLaterVersions, FailedWideningKeepsTheNarrowFieldsAndTheirValues)
{
    // An empty name, which the older field allowed and the new one refuses: the copy fails.
    QStringList valori;
    editLeague([&](dao::Database &db) {
        squadreConContatti(db);
        // Only Fantasquadra is narrow; the cache is already at 250 and needs no widening, so a
        // single message is expected.
        stringiSquadre(db, 60, 250);
        // Has to come before the UPDATE: without it the field would refuse the empty name that the
        // test needs.
        db.TableDefs()[QStringLiteral("Fantasquadra")].Fields()[QStringLiteral("Nome")].SetAllowZeroLength(true);
        db.Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='' WHERE NumeroSquadra=2;"));
        valori = valoriSquadre(db);
    });
    f.openLeague();
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Non è stato possibile completare l'aggiornamento dei campi di Fantasquadra")))
        << f.ui.boxes()[0].text.toStdString();
    // Still 60 wide with every value in place, the empty name included: the failed copy left
    // nothing half done.
    EXPECT_EQ(larghezza(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("Nome")), 60);
    EXPECT_EQ(valoriSquadre(lega()), valori);

    // Once the team has a name again, the next opening widens.
    lega().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='Briganti' WHERE NumeroSquadra=2;"));
    // Read again because the name of team 2 has just changed; the earlier list still has it empty.
    valori = valoriSquadre(lega());
    f.db.ChiudiLegaCorrente();
    f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(larghezza(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("Nome")), 250);
    EXPECT_EQ(valoriSquadre(lega()), valori);
}

} // namespace qvr::test
