// The league file to version 7, on a new file taken back to version 6 (what the step adds
// taken away): its schema becomes a new file's again, rows kept, and a second opening
// changes nothing; a failure undoes the step and the next opening finishes it.
#include "db/core/LeagueDb.h"
#include "db/schema/LeagueSchema.h"
#include "tests/db/DbTestSupport.h"
#include "tests/db/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {

namespace {

const QString kCompetizione = QStringLiteral("Competizione");

class UpgradeLeagueVersion7 : public ::testing::Test
{
protected:
    LeagueFactory f;
    void SetUp() override { f.createLeague(); }

    template <class Edit>
    void editLeague(Edit edit)
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        edit(lega.db);
    }
    dao::Database &lega() { return f.db.leagueHandle(); }
    dao::Variant versione() { return scalar(lega(), QStringLiteral("SELECT Versione FROM Lega;")); }

    // The schema of both files, rows left out: links included.
    QStringList schema()
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        QStringList linee = pictureOf(lega.db) + pictureOf(archivio.db);
        linee.removeIf([](const QString &l) { return l.startsWith(QStringLiteral("  row ")); });
        return linee;
    }
    // A new pair's schema, after its first opening linked the files.
    QStringList schemaNuovo()
    {
        f.openLeague();
        f.db.ChiudiLegaCorrente();
        return schema();
    }
};

// A statement the league engine would not run, straight on the stored file.
void sqlNativo(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Everything the step to 7 adds, taken away from a new file, which is then stamped 6. Two
// competitions and a pass stand for the rows.
void versione6(dao::Database &db)
{
    addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
    addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Coppa")}});
    addRow(db, QStringLiteral("PassaGirone"),
           {{QStringLiteral("IDGirPart"), 1}, {QStringLiteral("IDGirDest"), 1}, {QStringLiteral("Xesimo"), 1},
            {QStringLiteral("InPosizione"), 1}});
    for (const char *t : {"Documento", "DocCategoria", "IscrittaPassaggio", "Tabellino", "Sito", "SitoVariabili",
                          "AlboCompetizione", "AlboFantasquadra", "AlboPosizione", "Piazzamento"})
        dropTable(db, QString::fromLatin1(t));
    dropField(db, QStringLiteral("PassaGirone"), QStringLiteral("PuntiBonusMalus"));
    dropField(db, QStringLiteral("PassaGruppo"), QStringLiteral("PuntiBonusMalus"));
    for (const char *c : {"CalcoloPreciso", "RegolaPortiereNoRigori", "RegolaPortiereAvversario"})
        dropField(db, kCompetizione, QString::fromLatin1(c));
    db.Execute(QStringLiteral("UPDATE Lega SET Versione=6;"));
}

// What a new file has and the step to 7 does not give: the version-8 fields of the documents
// and the site, and the "Immagini" category.
void senzaVersione8(dao::Database &db)
{
    for (const char *c : {"Squadra_ID", "Squadra_Nome", "Squadra_Ordine", "Esporta", "PubblicaSito"})
        dropField(db, QStringLiteral("Documento"), QString::fromLatin1(c));
    dropField(db, QStringLiteral("Sito"), QStringLiteral("PASV"));
}

} // namespace

TEST_F(UpgradeLeagueVersion7, Version6ReachesANewFilesSchemaWithItsRowsKept)
{
    // The reference: a new pair, then the same pair without what only version 8 adds.
    schemaNuovo();
    editLeague(senzaVersione8);
    const QStringList atteso = schema();

    editLeague(versione6);
    f.openLeague();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(versione().toDouble(), 7);
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(pictureDifference(atteso, schema()), "");

    ASSERT_TRUE(f.db.ApriLegaPerIndice(1));
    // The ten categories in order, "Immagini" left to version 8.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria ORDER BY ID;")),
              (QStringList{QStringLiteral("[Nessuna]"), QStringLiteral("Rose"), QStringLiteral("Risultati"),
                           QStringLiteral("Regolamenti"), QStringLiteral("Formazioni"), QStringLiteral("Classifiche"),
                           QStringLiteral("Calendari"), QStringLiteral("Registri voti"), QStringLiteral("Email"),
                           QStringLiteral("Personale")}));
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria WHERE [Default]=False;")),
              QStringList{QStringLiteral("Personale")});
    // Older rows: the pass bonuses and the precise calculation hold no value (their readers
    // give it), the two goalkeeper rules are off.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT CalcoloPreciso FROM Competizione ORDER BY ID;")),
              (QStringList{QStringLiteral("<null>"), QStringLiteral("<null>")}));
    for (const char *regola : {"RegolaPortiereNoRigori", "RegolaPortiereAvversario"})
        EXPECT_EQ(column(lega(), QStringLiteral("SELECT %1 FROM Competizione;").arg(QString::fromLatin1(regola))),
                  (QStringList{QStringLiteral("False"), QStringLiteral("False")}))
            << regola;
    EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT PuntiBonusMalus FROM PassaGirone;")).isNull());
    f.db.ChiudiLegaCorrente();
}

TEST_F(UpgradeLeagueVersion7, ExistingObjectsStayExactlyAsTheyAre)
{
    editLeague([](dao::Database &db) {
        versione6(db);
        // A categories table with a category in other letters and "Personale" built in.
        addTable(db, QStringLiteral("Tabellino"));
        addRow(db, QStringLiteral("Tabellino"), {{QStringLiteral("X"), 5}});
        QString errore;
        ASSERT_TRUE(CreaTabellaDocCategoria(db, errore));
        addRow(db, QStringLiteral("DocCategoria"), {{QStringLiteral("Categoria"), QStringLiteral("rose")}, {QStringLiteral("Default"), false}});
        addRow(db, QStringLiteral("DocCategoria"), {{QStringLiteral("Categoria"), QStringLiteral("Personale")}, {QStringLiteral("Default"), true}});
        // A rule field in lower case, already set.
        dao::TableDef competizioni = db.TableDefs()[kCompetizione];
        competizioni.Fields().Append(competizioni.CreateField(QStringLiteral("regolaportiereavversario"), dao::dbBoolean, 1));
        db.Execute(QStringLiteral("UPDATE Competizione SET regolaportiereavversario=True;"));
    });
    f.openLeague();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(versione().toDouble(), 7);
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT X FROM Tabellino;")), QStringList{QStringLiteral("5")});
    EXPECT_FALSE(hasField(lega(), QStringLiteral("Tabellino"), QStringLiteral("IDIncontro")));
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria ORDER BY ID;")),
              (QStringList{QStringLiteral("rose"), QStringLiteral("Personale"), QStringLiteral("[Nessuna]"),
                           QStringLiteral("Risultati"), QStringLiteral("Regolamenti"), QStringLiteral("Formazioni"),
                           QStringLiteral("Classifiche"), QStringLiteral("Calendari"), QStringLiteral("Registri voti"),
                           QStringLiteral("Email")}));
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Categoria FROM DocCategoria WHERE [Default]=False;")),
              QStringList{QStringLiteral("rose")});
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT RegolaPortiereAvversario FROM Competizione;")),
              (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    QStringList regole;
    for (const dao::Field &campo : lega().TableDefs()[kCompetizione].Fields())
        if (campo.Name().toUpper() == QStringLiteral("REGOLAPORTIEREAVVERSARIO"))
            regole << campo.Name();
    EXPECT_EQ(regole, QStringList{QStringLiteral("regolaportiereavversario")});
}

TEST_F(UpgradeLeagueVersion7, GatesOfTheStepAndTheRuleOfEveryOpening)
{
    // Each stored version, with the field of every opening and a table of the step taken away.
    struct Caso
    {
        const char *versione;
        bool forzata;
        bool tabellaAggiunta;
        const char *versioneDopo;
    };
    for (const Caso &c : {Caso{"8", false, false, "8"}, Caso{"7", false, false, "7"}, Caso{"6", false, true, "7"},
                          Caso{"Null", false, false, "<null>"}, Caso{"9", false, false, "9"},
                          Caso{"8", true, true, "7"}}) {
        SCOPED_TRACE(std::string(c.versione) + (c.forzata ? " forced" : ""));
        LeagueFactory g;
        g.createLeague();
        {
            FileForEdits file(g.dataFile(TestLeague().fileLega()));
            addRow(file.db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
            dropTable(file.db, QStringLiteral("Piazzamento"));
            dropField(file.db, kCompetizione, QStringLiteral("RegolaPortiereAvversario"));
            file.db.Execute(QStringLiteral("UPDATE Lega SET Versione=%1;").arg(QString::fromLatin1(c.versione)));
        }
        g.db.ConversioneForzata = c.forzata;
        g.openLeague();
        dao::Database &db = g.db.leagueHandle();
        EXPECT_TRUE(g.ui.boxes().isEmpty()) << g.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(db.TableDefs().Contains(QStringLiteral("Piazzamento")), c.tabellaAggiunta);
        EXPECT_EQ(column(db, QStringLiteral("SELECT Versione FROM Lega;")), QStringList{QString::fromLatin1(c.versioneDopo)});
        // Every opening: the rule at its place, off for the competition stored before it.
        EXPECT_EQ(fieldPicture(db, kCompetizione, QStringLiteral("RegolaPortiereAvversario")),
                  QStringLiteral("1 1 1 '' 87 0 0"));
        EXPECT_EQ(column(db, QStringLiteral("SELECT RegolaPortiereAvversario FROM Competizione;")),
                  QStringList{QStringLiteral("False")});
    }
}

TEST_F(UpgradeLeagueVersion7, FailureUndoesTheStepSaysSoAndTheNextOpeningFinishesIt)
{
    // A trigger refuses the first category: the step cannot complete.
    editLeague([](dao::Database &db) {
        versione6(db);
        QString errore;
        ASSERT_TRUE(CreaTabellaDocCategoria(db, errore));
    });
    sqlNativo(f.dataFile(TestLeague().fileLega()), "CREATE TRIGGER rifiuta BEFORE INSERT ON DocCategoria "
                                                   "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END;");
    f.openLeague();
    ASSERT_TRUE(f.db.legaAperta());
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Non è stato possibile completare l'aggiornamento della lega alla versione 7")))
        << f.ui.boxes()[0].text.toStdString();
    EXPECT_EQ(versione().toDouble(), 6);
    EXPECT_FALSE(lega().TableDefs().Contains(QStringLiteral("Documento")));
    EXPECT_FALSE(hasField(lega(), QStringLiteral("PassaGirone"), QStringLiteral("PuntiBonusMalus")));
    // The rule of every opening has its own savepoint.
    EXPECT_TRUE(hasField(lega(), kCompetizione, QStringLiteral("RegolaPortiereAvversario")));
    f.db.ChiudiLegaCorrente();

    sqlNativo(f.dataFile(TestLeague().fileLega()), "DROP TRIGGER rifiuta;");
    f.ui.clear();
    ASSERT_TRUE(f.db.ApriLegaPerIndice(1));
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(versione().toDouble(), 7);
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT Count(*) FROM DocCategoria;")).toInt(), 10);
    expectSecondOpeningChangesNothing(f);
}

} // namespace qvr::test
