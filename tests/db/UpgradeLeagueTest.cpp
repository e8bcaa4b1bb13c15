// The league-file steps of the upgrade at load, each on a new file taken back to the version
// before the step (what the step adds taken away): the file reaches the step's schema, and a
// second opening changes nothing.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/schema/LeagueSchema.h"
#include "db/settings/ColumnList.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/QtPrinters.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Each test starts from a new league file, takes it back to an older state with direct edits,
// opens it through the league opening and then reads the schema and rows to see what the upgrade
// did. The fixture's LeagueFactory is the shared state: it makes the files, holds the database
// object under test and collects the messages shown. The order is edit, open, check, because the
// upgrade acts at opening. Small helpers seed linked rows and turn extra-time bands into one
// comparable string. The last two tests cover a step that fails and a conversion that is forced.
class UpgradeLeague : public ::testing::Test
{
protected:
    LeagueFactory f;
    void SetUp() override { f.createLeague(); }

    // Takes a callable so that the edit handle lives only inside this call: when it returns, the
    // handle is out of scope and the test can open the league through the code under test.
    template <class Edit>
    void editLeague(Edit edit)
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        edit(lega.db);
    }
    // Asked of the database object at each call instead of being kept, because tests close and
    // reopen the league between checks.
    dao::Database &lega() { return f.db.leagueHandle(); }
    // Gives a plain number, which cannot tell a missing value apart, so the test with a Null
    // version reads the field through scalar and isNull.
    double versione() { return scalar(lega(), QStringLiteral("SELECT Versione FROM Lega;")).toDouble(); }

    // Opens the league, expecting no message.
    void open()
    {
        f.openLeague();
        // The texts of the messages are streamed so that a failed step shows its own explanation
        // in the test output, not just a count that is wrong.
        EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    }

    // The test:: prefix is needed: without it the name would resolve to this member, which takes
    // no argument, and the call would not compile.
    void expectSecondOpeningChangesNothing() { test::expectSecondOpeningChangesNothing(f); }
};

// A competition, a group, a matchday, a match with one line-up row, an entry and a pass of
// each kind: the rows the league-identifier step gives their league fields.
void seedStructure(dao::Database &db)
{
    // The rows below refer to one another by identifier 1 (group 1 in competition 1, match 1 in
    // group 1), so they must go into tables that have held no rows yet, parents before children.
    addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
    addRow(db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("A")}});
    addRow(db, QStringLiteral("Giornata"), {{QStringLiteral("Desc"), QStringLiteral("1a giornata")}});
    addRow(db, QStringLiteral("Incontro"),
           {{QStringLiteral("IDTipo"), 1}, {QStringLiteral("IDCasa"), 1}, {QStringLiteral("IDFuori"), 2},
            {QStringLiteral("IDGirone"), 1}, {QStringLiteral("GiornataDiA"), 1}, {QStringLiteral("IDGiornata"), 1}});
    addRow(db, QStringLiteral("Formazione"),
           {{QStringLiteral("IDGioc"), 7}, {QStringLiteral("IDIncontro"), 1}, {QStringLiteral("IDSquadra"), 1}});
    // No league field is given a value here or in the other rows. The test that uses them drops
    // those columns after seeding, so the zeros it reads later can only come from the upgrade.
    addRow(db, QStringLiteral("Iscritta"), {{QStringLiteral("IDSquadra"), 1}, {QStringLiteral("IDGirone"), 1}});
    addRow(db, QStringLiteral("PassaGirone"),
           {{QStringLiteral("IDGirPart"), 1}, {QStringLiteral("IDGirDest"), 1}, {QStringLiteral("Xesimo"), 1},
            {QStringLiteral("InPosizione"), 1}});
    addRow(db, QStringLiteral("PassaGruppo"),
           {{QStringLiteral("IDGruppoPart"), 1}, {QStringLiteral("IDGirDest"), 1}, {QStringLiteral("Xesimo"), 1},
            {QStringLiteral("PosYesima"), 1}, {QStringLiteral("InPosizione"), 1}});
}

// Writes each band as Min/Max/Valore, in order of Min and parted by spaces: a band from 18 to 18
// worth 1 becomes "18/18/1". The inner join leaves out bands without a link and links without a
// band, so strays of either kind have to be looked for with separate counts.
QString bands(dao::Database &db, qint32 competizione)
{
    return column(db, QStringLiteral("SELECT Fascia.Min & '/' & Fascia.Max & '/' & Fascia.Valore "
                                     "FROM Fascia INNER JOIN TabellaGolSupple ON Fascia.ID = TabellaGolSupple.IDFascia "
                                     "WHERE TabellaGolSupple.IDCompetizione = %1 ORDER BY Fascia.Min;")
                                  .arg(competizione))
        .join(u' ');
}

// Ten bands of a single total each, three apart: band n starts and ends at 15 + 3n and is worth n,
// so the first is 18/18/1 and the tenth 45/45/10.
const QString kBandeStandard = QStringLiteral("18/18/1 21/21/2 24/24/3 27/27/4 30/30/5 33/33/6 36/36/7 39/39/8 42/42/9 45/45/10");

} // namespace

TEST_F(UpgradeLeague, Version3ReachesVersion4WithLoanCostsAndTheEnglishAverage)
{
    editLeague([](dao::Database &db) {
        // Takes away the columns the helper lists for version 4; the loops below drop by name
        // further fields that the same upgrade has to bring back.
        senzaColonneDi(db, 4);
        for (const char *c : {"PosX", "PosY"})
            dropField(db, QStringLiteral("Girone"), QString::fromLatin1(c));
        for (const char *c : {"NGiocCasa", "NGiocFuori"})
            dropField(db, QStringLiteral("Incontro"), QString::fromLatin1(c));
        for (const char *c : {"OperazioniP", "OperazioniDCA"})
            dropField(db, QStringLiteral("Fantasquadra"), QString::fromLatin1(c));
        // A new file already holds this row. Unless it is deleted first, finding it after the
        // opening would prove nothing about the step.
        db.Execute(QStringLiteral("DELETE FROM TipoClassifica WHERE Codice=16;"));
        dropQuery(db, QStringLiteral("TuttiIncontriSquadra"));
        // The stored version decides which steps run. Left at a new file's number, the file would
        // open without the step to 4 and the dropped fields would stay missing.
        db.Execute(QStringLiteral("UPDATE Lega SET Versione=3;"));
    });
    open();
    // The later league steps follow in the same opening.
    EXPECT_EQ(versione(), 8);
    // The four costs are joined into one string, so a single comparison covers their values and
    // which role each belongs to; the one-element list also requires that Lega still has exactly
    // one row.
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT CostoPrestitoP & ' ' & CostoPrestitoD & ' ' & CostoPrestitoC & ' ' & "
                                            "CostoPrestitoA FROM Lega;")),
              QStringList{QStringLiteral("3 3 5 10")});
    // Added with a type only: PosX and PosY are Double here, where a new file has Long.
    struct Atteso
    {
        const char *tabella;
        const char *campo;
        int tipo;
    };
    // One field stands for each pair added alike: NGiocFuori for NGiocCasa too, OperazioniDCA for
    // OperazioniP too. The field name is streamed because the loop would otherwise hide which
    // entry failed.
    for (const Atteso &a : {Atteso{"Lega", "CostoPrestitoA", dao::dbLong}, Atteso{"Girone", "PosX", dao::dbDouble},
                            Atteso{"Girone", "PosY", dao::dbDouble}, Atteso{"Incontro", "NGiocFuori", dao::dbByte},
                            Atteso{"Fantasquadra", "OperazioniDCA", dao::dbByte}})
        EXPECT_EQ(lega().TableDefs()[QString::fromLatin1(a.tabella)].Fields()[QString::fromLatin1(a.campo)].Type(), a.tipo)
            << a.campo;
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Descrizione FROM TipoClassifica WHERE Codice=16;")),
              QStringList{QStringLiteral("Media Inglese")});
    // The match list of a team ends as a new file has it (the step to 6 re-creates it).
    EXPECT_EQ(lega().QueryDefs()[QStringLiteral("TuttiIncontriSquadra")].SQL(),
              TestoQueryLega(QStringLiteral("TuttiIncontriSquadra")));
    expectSecondOpeningChangesNothing();
}

TEST_F(UpgradeLeague, Version4ReachesVersion5WithTenStandardExtraTimeBandsPerCompetition)
{
    editLeague([](dao::Database &db) {
        senzaColonneDi(db, 5);
        dropField(db, QStringLiteral("EntryInBilancio"), QStringLiteral("DataTransazione"));
        dropField(db, QStringLiteral("Formazione"), QStringLiteral("Manuale"));
        dropField(db, QStringLiteral("Fantasquadra"), QStringLiteral("PasswordPersonale"));
        dropTable(db, QStringLiteral("TabellaGolSupple"));
        db.Execute(QStringLiteral("DELETE FROM TipoIncontro WHERE ID=8;"));
        // Two competitions, so that the test can tell bands made for each competition from one set
        // made once. They get identifiers 1 and 2 in this order, which the later calls to bands
        // rely on.
        addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
        addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Coppa")}});
        // The older percentage gets a value of its own, 30. If the step copied it into
        // PercentualeRecuperoTutti, the check that this new field is Null would fail.
        db.Execute(QStringLiteral("UPDATE Lega SET Versione=4, PercentualeRecupero=30;"));
    });
    open();
    EXPECT_EQ(versione(), 8);
    // Twenty links, ten per competition, each to a band of its own.
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT Count(*) FROM TabellaGolSupple;")).toInt(), 20);
    // Tells separate bands from shared ones: if both competitions pointed to the same ten bands,
    // the links would still number 20 but Fascia would hold 10 rows.
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT Count(*) FROM Fascia;")).toInt(), 20);
    EXPECT_EQ(bands(lega(), 1), kBandeStandard);
    EXPECT_EQ(bands(lega(), 2), kBandeStandard);
    // The extra-time table as a new file has it (positions 0 and 1), with no relation.
    EXPECT_EQ(indexFields(lega(), QStringLiteral("TabellaGolSupple"), QStringLiteral("PrimaryKey")),
              (QStringList{QStringLiteral("IDCompetizione"), QStringLiteral("IDFascia")}));
    // fieldPicture puts several properties of a field into one string, its position included, so a
    // field created with the right type but in the wrong order fails too.
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("TabellaGolSupple"), QStringLiteral("IDFascia")),
              QStringLiteral("4 4 1 '0' 1 1 0"));

    // Each added field as the step defines it.
    struct Atteso
    {
        const char *tabella;
        const char *campo;
        const char *figura;
    };
    // The fields are spread over five tables, and each picture also fixes the field's place in its
    // table. An extra field added before one of these would shift the position and show up here.
    for (const Atteso &a : {Atteso{"Lega", "RecuperaCreditiTutti", "1 1 1 '' 37 0 0"},
                            Atteso{"Lega", "PercentualeRecuperoTutti", "2 1 1 '0' 38 0 0"},
                            Atteso{"Lega", "ArrotondaPerEccesso", "1 1 1 '' 40 0 0"},
                            Atteso{"Competizione", "FattoreCampoSupple", "7 8 1 '0' 70 0 0"},
                            Atteso{"Competizione", "NonApplicareRegoleSupple", "1 1 1 '' 79 0 0"},
                            Atteso{"EntryInBilancio", "DataTransazione", "8 8 1 '' 6 0 0"},
                            Atteso{"Formazione", "Manuale", "4 4 1 '0' 8 0 0"},
                            Atteso{"Fantasquadra", "PasswordPersonale", "10 50 2 '' 26 0 0"}})
        EXPECT_EQ(fieldPicture(lega(), QString::fromLatin1(a.tabella), QString::fromLatin1(a.campo)),
                  QString::fromLatin1(a.figura))
            << a.campo;
    // Existing rows get no value from the new fields' defaults.
    EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT PercentualeRecuperoTutti FROM Lega;")).isNull());
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT Desc FROM TipoIncontro WHERE ID=8;")),
              QStringList{QStringLiteral("Partita secca ad elim. dir. con fattore campo")});
    expectSecondOpeningChangesNothing();
}

TEST_F(UpgradeLeague, Version5ReachesVersion6WithDivisionsLeagueIdentifiersAndCaches)
{
    editLeague([](dao::Database &db) {
        // Seeding comes first, while the file still has its full schema. The rows then exist
        // before the upgrade adds the league fields, which is the case that matters: a default
        // alone does not fill rows already stored.
        seedStructure(db);
        db.Execute(QStringLiteral("UPDATE Girone SET Rigori=False, Supplementari=False, Sorteggia=False;"));
        dropField(db, QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione"));
        dropTable(db, QStringLiteral("Divisione"));
        dropTable(db, QStringLiteral("DivComp"));
        senzaColonneDi(db, 6);
        // Passes keyed without the leagues at their ends, as before version 6.
        for (const char *t : {"PassaGirone", "PassaGruppo"}) {
            const QString tabella = QString::fromLatin1(t);
            // Both ends of the pass go, in both tables, so the upgrade has to add the fields, fill
            // them in the seeded rows and put them into the keys.
            dropField(db, tabella, QStringLiteral("IDLegaPart"));
            dropField(db, tabella, QStringLiteral("IDLegaDest"));
        }
        // Gives PassaGirone back a key of three fields. The upgrade must therefore replace an
        // existing PrimaryKey, not just create one where none is found; the check below wants five
        // fields.
        addIndex(db, QStringLiteral("PassaGirone"), QStringLiteral("PrimaryKey"),
                 {QStringLiteral("IDGirPart"), QStringLiteral("IDGirDest"), QStringLiteral("Xesimo")}, true);
        dropField(db, QStringLiteral("Iscritta"), QStringLiteral("IDLega"));
        dropField(db, QStringLiteral("Incontro"), QStringLiteral("IDLegaCasa"));
        dropField(db, QStringLiteral("Incontro"), QStringLiteral("IDLegaFuori"));
        dropField(db, QStringLiteral("Formazione"), QStringLiteral("IDLega"));
        dropTable(db, QStringLiteral("CacheFantasquadra"));
        dropTable(db, QStringLiteral("CacheNomelega"));
        for (const char *c : {"Supplementari", "Rigori", "Sorteggia"})
            dropField(db, QStringLiteral("Girone"), QString::fromLatin1(c));
        // Of the six queries compared with TestoQueryLega after the opening, GetFormazione and
        // TuttiIncontriGP are dropped here and have to be created again. The other four are not
        // dropped by name, so for them the comparison shows that the upgrade ends with the
        // expected text.
        for (const char *q : {"MarcaTesseratiDivisione", "ListaIDSquadreIncontri", "TuttiIncontriGP", "GetFormazione"})
            dropQuery(db, QString::fromLatin1(q));
        db.Execute(QStringLiteral("UPDATE Lega SET Versione=5;"));
    });
    open();
    EXPECT_EQ(versione(), 8);

    // Divisions: the team field with its index, the two tables, the marking query.
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione")),
              QStringLiteral("4 4 1 '0' 27 0 0"));
    EXPECT_EQ(indexFields(lega(), QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione")),
              QStringList{QStringLiteral("IDDivisione")});
    // The team was stored before the field came back, so it holds Null although the field's
    // default is 0. The league identifiers checked further down differ: they belong to keys, and a
    // primary key cannot hold Null, so the step has to write 0 into the old rows.
    EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT IDDivisione FROM Fantasquadra WHERE NumeroSquadra=1;")).isNull());
    EXPECT_TRUE(lega().TableDefs()[QStringLiteral("Divisione")].Indexes()[QStringLiteral("ID")].Unique());
    EXPECT_TRUE(lega().QueryDefs().Contains(QStringLiteral("MarcaTesseratiDivisione")));
    // The repairs of the same opening gave DivComp its key.
    EXPECT_EQ(indexFields(lega(), QStringLiteral("DivComp"), QStringLiteral("PrimaryKey")),
              (QStringList{QStringLiteral("IDCompetizione"), QStringLiteral("IDDivisione")}));

    // League identifiers: the league's own, drawn once; 0 in every row of links, entries,
    // matches and line-ups, the keys holding them.
    EXPECT_NE(scalar(lega(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt(), 0);
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT PercentualeRecuperoEliminata FROM Lega;")).toInt(), 50);
    // Iscritta and Formazione have a single league field, which is selected twice so that the same
    // expected "0 0" serves all five tables. Joining Null with & gives empty text, so a field left
    // without a value would yield a lone space and fail.
    for (const char *sql : {"SELECT IDLegaPart & ' ' & IDLegaDest FROM PassaGirone;",
                            "SELECT IDLegaPart & ' ' & IDLegaDest FROM PassaGruppo;",
                            "SELECT IDLega & ' ' & IDLega FROM Iscritta;",
                            "SELECT IDLegaCasa & ' ' & IDLegaFuori FROM Incontro;",
                            "SELECT IDLega & ' ' & IDLega FROM Formazione;"})
        EXPECT_EQ(column(lega(), QString::fromLatin1(sql)), QStringList{QStringLiteral("0 0")}) << sql;
    // The lists are compared element by element, so order counts: the three older key fields keep
    // their places and the two league ends follow them.
    EXPECT_EQ(indexFields(lega(), QStringLiteral("PassaGirone"), QStringLiteral("PrimaryKey")),
              (QStringList{QStringLiteral("IDGirPart"), QStringLiteral("IDGirDest"), QStringLiteral("Xesimo"),
                           QStringLiteral("IDLegaPart"), QStringLiteral("IDLegaDest")}));
    EXPECT_EQ(indexFields(lega(), QStringLiteral("PassaGruppo"), QStringLiteral("PrimaryKey")).size(), 6);
    EXPECT_EQ(indexFields(lega(), QStringLiteral("Iscritta"), QStringLiteral("PrimaryKey")),
              (QStringList{QStringLiteral("IDSquadra"), QStringLiteral("IDGirone"), QStringLiteral("IDLega")}));
    EXPECT_EQ(indexFields(lega(), QStringLiteral("Incontro"), QStringLiteral("KeyAddSePresente")).size(), 8);
    EXPECT_EQ(indexFields(lega(), QStringLiteral("Formazione"), QStringLiteral("PrimaryKey")),
              (QStringList{QStringLiteral("IDGioc"), QStringLiteral("IDIncontro"), QStringLiteral("IDSquadra"),
                           QStringLiteral("IDLega")}));
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("PassaGruppo"), QStringLiteral("IDLegaDest")),
              QStringLiteral("4 4 1 '0' 7 1 0"));

    // Caches of other leagues: the narrower texts of this step are widened by the check of
    // every opening that follows.
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("CacheFantasquadra"), QStringLiteral("Nome")),
              QStringLiteral("10 250 2 '' 3 0 0"));
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("CacheNomelega"), QStringLiteral("Filename")),
              QStringLiteral("10 250 2 '' 3 0 0"));

    // Queries as a new file has them, or in the step's own wording.
    for (const char *q : {"GetFormazione", "GetFormazioneConPunteggio", "TuttiIncontriGP", "TuttiIncontriSD",
                          "TuttiIncontriSquadra", "ListaIDSquadreGiaPassateGruppo"})
        EXPECT_EQ(lega().QueryDefs()[QString::fromLatin1(q)].SQL(), TestoQueryLega(QString::fromLatin1(q))) << q;
    // Only the condition on the league is looked for, not the whole text. Without it the query
    // could mix line-up rows that share match and team numbers but belong to different leagues.
    EXPECT_TRUE(lega().QueryDefs()[QStringLiteral("GetFormazioneAttuale")].SQL().contains(
        QLatin1String("AND Formazione.IDLega=[IDLega]")));
    EXPECT_TRUE(lega().QueryDefs().Contains(QStringLiteral("ListaIDSquadreIncontri")));

    // Knock-out options switched on in every group.
    for (const char *opzione : {"Supplementari", "Rigori", "Sorteggia"})
        EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT %1 FROM Girone;").arg(QLatin1String(opzione))).toBool()) << opzione;
    // The column was dropped before the opening, so this picture is the upgrade's own definition,
    // and the values read just above cannot be left over from the seeded group.
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("Girone"), QStringLiteral("Sorteggia")), QStringLiteral("1 1 1 '' 9 0 0"));
    // For this step it also covers the league identifier: it is drawn, so a second draw would give
    // the file a different value.
    expectSecondOpeningChangesNothing();
}

// The league's own Versione is left alone here. These changes depend on the version stored in the
// archive file, which is why the test sets that one back to 5.
TEST_F(UpgradeLeague, StepsUnderTheArchiveVersion6TestAddRulesWithTheirValuesOnce)
{
    editLeague([](dao::Database &db) {
        addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
        senzaColonneDi(db, PostoColonna::kConArchivio6);
        dropQuery(db, QStringLiteral("ListaTuttiTesseratiDuplicati"));
        // A line-up query saved by another source, marked "espr1".
        db.QueryDefs()[QStringLiteral("GetFormazioneAttuale")].SetSQL(QStringLiteral("SELECT 1 AS ESPR1;"));
    });
    {
        // The archive is a second file with its own edit handle. The enclosing block ends that
        // handle's life before the league is opened.
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        archivio.db.Execute(QStringLiteral("UPDATE Archivio SET Versione=5;"));
    }
    open();
    EXPECT_FALSE(scalar(lega(), QStringLiteral("SELECT RegolaDifesaVU FROM Competizione;")).toBool());
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT VUDifensore & ' ' & VotoDufficioTS FROM Competizione;")),
              QStringList{QStringLiteral("5 4")});
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT PercentualeRecuperoEstero FROM Lega;")).toInt(), 50);
    EXPECT_EQ(fieldPicture(lega(), QStringLiteral("Competizione"), QStringLiteral("VotoDufficioTS")),
              QStringLiteral("7 8 1 '0' 82 0 0"));
    EXPECT_TRUE(lega().QueryDefs().Contains(QStringLiteral("ListaTuttiTesseratiDuplicati")));
    // The query was replaced by "SELECT 1 AS ESPR1;" before the opening. The marker is in capitals
    // there, so it is recognised whatever its case, and the whole text gives way to the
    // parametrised one.
    EXPECT_TRUE(lega().QueryDefs()[QStringLiteral("GetFormazioneAttuale")].SQL().startsWith(
        QLatin1String("PARAMETERS IDIncontro Long, IDSquadra Long, IDLega Long;  SELECT DISTINCT")));
    EXPECT_EQ(lega().QueryDefs()[QStringLiteral("GetFormazioneConPunteggio")].SQL(),
              TestoQueryLega(QStringLiteral("GetFormazioneConPunteggio")));

    // A value the user sets afterwards survives later openings: the archive is at 6 now.
    lega().Execute(QStringLiteral("UPDATE Competizione SET VUDifensore=6;"));
    expectSecondOpeningChangesNothing();
    // The value is read back through a new opening, not through the handle that wrote it. The step
    // itself sets VUDifensore to 5, so finding 6 shows that it did not run again.
    ApriLegaPerIndice(f.db, 1);
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT VUDifensore FROM Competizione;")).toInt(), 6);
}

// Null is not treated as version 0: no step may start from it, even though the file lacks
// something that a step would add.
TEST_F(UpgradeLeague, VersionWithoutValueRunsNoLeagueStep)
{
    editLeague([](dao::Database &db) {
        // This field serves as a probe. It is one of the loan costs the step to 4 brings, so if it
        // is back after the opening, a league step has run.
        dropField(db, QStringLiteral("Lega"), QStringLiteral("CostoPrestitoA"));
        db.Execute(QStringLiteral("UPDATE Lega SET Versione=Null;"));
    });
    open();
    EXPECT_FALSE(hasField(lega(), QStringLiteral("Lega"), QStringLiteral("CostoPrestitoA")));
    EXPECT_TRUE(scalar(lega(), QStringLiteral("SELECT Versione FROM Lega;")).isNull());
}

TEST_F(UpgradeLeague, FailedStepLeavesTheFileAsItWasAndSaysSo)
{
    // A version-4 file whose match kinds table is gone: the step to 5 cannot add kind 8.
    editLeague([](dao::Database &db) {
        // The table and the LINoPrestito field are both things the step to 5 adds. Taking them
        // away means that work done before the failure would be visible if it were not undone.
        dropTable(db, QStringLiteral("TabellaGolSupple"));
        dropField(db, QStringLiteral("Lega"), QStringLiteral("LINoPrestito"));
        // The relations have to go before the table, since the engine refuses to delete a table
        // that still takes part in one.
        db.Relations().Delete(QStringLiteral("R_TipoIncontroIncontro"));
        db.Relations().Delete(QStringLiteral("R_TipoIncontroAccoppiamento"));
        dropTable(db, QStringLiteral("TipoIncontro"));
        db.Execute(QStringLiteral("UPDATE Lega SET Versione=4;"));
    });
    // Calls the factory directly, because open() would count the expected message as a failure.
    f.openLeague();
    // A failed step does not stop the opening: the league stays usable at its old version. This is
    // an ASSERT, as is the next check, because what follows reads the open handle and the first
    // message.
    ASSERT_TRUE(f.db.legaAperta());
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(
        QStringLiteral("Non è stato possibile completare l'aggiornamento della lega alla versione 5: i file della lega "
                       "sono rimasti come erano prima di questo passo.")))
        << f.ui.boxes()[0].text.toStdString();
    // Nothing of the step is kept, and the step to 6, which builds on it, waits too.
    EXPECT_EQ(versione(), 4);
    EXPECT_FALSE(lega().TableDefs().Contains(QStringLiteral("TabellaGolSupple")));
    EXPECT_FALSE(hasField(lega(), QStringLiteral("Lega"), QStringLiteral("LINoPrestito")));
    // CacheNomelega was not taken away beforehand, so it must still be there: the undo covers the
    // work of the failed step and leaves the other tables alone.
    EXPECT_TRUE(lega().TableDefs().Contains(QStringLiteral("CacheNomelega")));
    // Both the database object's own count and the engine's workspace must be back to 0. A level
    // left open would keep later writes inside a transaction that no one commits.
    EXPECT_EQ(f.db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(f.engine.Workspaces(0).TransactionDepth(), 0);
}

TEST_F(UpgradeLeague, ForcedConversionKeepsACopyOfBothFilesAndResetsTheExtraTimeBands)
{
    editLeague([](dao::Database &db) {
        addRow(db, QStringLiteral("Competizione"), {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
        for (int i = 1; i <= 3; ++i) {
            // The loop number is both the band's content and its expected identifier: i = 2 makes
            // the band 2/2/2 and links it as IDFascia 2. This holds because Fascia has had no rows
            // before.
            addRow(db, QStringLiteral("Fascia"), {{QStringLiteral("Min"), i}, {QStringLiteral("Max"), i}, {QStringLiteral("Valore"), i}});
            addRow(db, QStringLiteral("TabellaGolSupple"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("IDFascia"), i}});
        }
        // Inserted fourth, hence IDFascia 4 in the next row. It is linked through TabellaGol, not
        // the extra-time table, so the reset must leave it where it is.
        addRow(db, QStringLiteral("Fascia"), {{QStringLiteral("Min"), 66}, {QStringLiteral("Max"), 70}, {QStringLiteral("Valore"), 1}});
        addRow(db, QStringLiteral("TabellaGol"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("IDFascia"), 4}});
    });
    // These local paths hide the member function lega(), which is why the calls below go through
    // this->.
    const QString lega = f.dataFile(TestLeague().fileLega());
    const QString archivio = f.dataFile(TestLeague().fileArchivio());
    // Must be set before the opening that is to convert. It is not set again before the second
    // opening, which is still expected to make copies, so the flag has to stay on after use.
    f.db.ConversioneForzata = true;
    open();
    EXPECT_TRUE(QFileInfo::exists(lega + QStringLiteral(".bak")));
    EXPECT_TRUE(QFileInfo::exists(archivio + QStringLiteral(".bak")));
    EXPECT_EQ(bands(this->lega(), 1), kBandeStandard);
    EXPECT_EQ(column(this->lega(), QStringLiteral("SELECT Min FROM Fascia INNER JOIN TabellaGol ON Fascia.ID = "
                                                  "TabellaGol.IDFascia;")),
              QStringList{QStringLiteral("66")});
    // The three old bands end at 1, 2 and 3, the standard ones begin at 18 and the kept one ends
    // at 70. A count of 0 therefore means that the old bands themselves were deleted, not just
    // their links.
    EXPECT_EQ(scalar(this->lega(), QStringLiteral("SELECT Count(*) FROM Fascia WHERE Max <= 3;")).toInt(), 0);
    // A new file already has kind 8, and the forced run goes through the step that adds it;
    // exactly one row shows that it was not added twice.
    EXPECT_EQ(scalar(this->lega(), QStringLiteral("SELECT Count(*) FROM TipoIncontro WHERE ID=8;")).toInt(), 1);
    EXPECT_EQ(versione(), 8);

    // A second forced conversion keeps the first copies and makes new ones.
    f.db.ChiudiLegaCorrente();
    ApriLegaPerIndice(f.db, 1);
    EXPECT_TRUE(QFileInfo::exists(lega + QStringLiteral(".bak2")));
    EXPECT_TRUE(QFileInfo::exists(archivio + QStringLiteral(".bak2")));
    // The copies are no leagues of the list.
    f.db.ChiudiLegaCorrente();
    f.db.CaricaElencoLeghe();
    // By now four copies lie beside the two files, .bak and .bak2 of each. A copy taken for a
    // league would raise the number of entries above 2.
    EXPECT_EQ(f.db.ElencoLeghe().size(), 2);
}

} // namespace qvr::test
