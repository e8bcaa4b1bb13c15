// The value rules that the table definitions carry, applied by the engine: ranges of the
// number types, text sizes, the empty text where it is refused, Required fields, unique
// indexes and primary keys, and the defaults that fill a new row. The tables are made by their
// builders alone, without the relations, so that each rule shows by itself.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "platform/dao/Dao.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;
using dao::Variant;
using test::Values;

namespace {

using Builder = bool (*)(dao::Database &, QString &);

// Gives a test a database file of its own in a temporary folder, with the tables listed below
// built empty in it. GoogleTest constructs the fixture anew for each test, so rows and counters
// from one test are never seen by another.
class ValueRulesTest : public ::testing::Test
{
protected:
    // Opening the database uses both the folder and the engine, which works because members are
    // initialised in the order they are declared: dir, engine, then db.
    ValueRulesTest() : db(engine.Workspaces(0).CreateDatabase(dir.file(QStringLiteral("rules.mdb"))))
    {
        // League and archive tables share one database here. A case names its table by text, so a
        // case on a further table needs that table's builder in this list first.
        const Builder builders[] = {
            CreaTabellaCacheFantasquadra, CreaTabellaCompetizione, CreaTabellaDocumento, CreaTabellaEntryInBilancio,
            CreaTabellaFantasquadra, CreaTabellaFormazione, CreaTabellaGiornata, CreaTabellaGirone,
            CreaTabellaGruppoUsaClassifica, CreaTabellaGironeUsaClassifica, CreaTabellaIncontro,
            CreaTabellaIscritta, CreaTabellaIscrittaPassaggio, CreaTabellaLega, CreaTabellaOpzione,
            CreaTabellaSitoQuery, CreaTabellaTabellino, CreaTabellaTesserato, CreaTabellaTipoClassifica,
            CreaTabellaTipoIncontro, CreaTabellaGiocaIn, CreaTabellaGiocatoreA, CreaTabellaStatistiche,
            CreaTabellaStatisticheInfo, CreaTabellaTutti6,
        };
        // The builders share this one text, which is printed only when a build answers false. The
        // loop uses EXPECT because the fatal ASSERT macros cannot be used in a constructor, so
        // after a failed build the remaining tables are still tried.
        QString errorText;
        for (Builder build : builders)
            EXPECT_TRUE(build(db, errorText)) << errorText.toStdString();
    }

    // Keep this order. Destruction runs backwards, so the database goes first, then the engine,
    // and the folder that holds the file last.
    test::TempDir dir;
    dao::DBEngine engine;
    dao::Database db;
};

// Makes a text of exactly n characters, to land on a field's size or one past it: Lega.Nome takes
// letters(40) and refuses letters(41).
QString letters(int n)
{
    return QString(n, u'x');
}

// One rule as data: the table, what is stored beforehand, the row to try and the answer expected.
// A new rule needs a new entry, not new code.
struct RefusedCase
{
    // Serves as the label in failure messages and has no effect on the check itself.
    const char *rule;
    const char *table;
    Values before;   // a row stored first, when the rule needs one
    Values row;
    int error;       // the engine's error number; 0: the row is accepted
};

} // namespace

// Runs all the cases through the same steps in one database: empty the table, store the
// preparatory row if there is one, try the row, then compare the error number and the row count.
// Expecting the exact number, not just a refusal, shows that the intended rule answered and not
// some other one.
TEST_F(ValueRulesTest, TheEngineRefusesOrAcceptsEachValueAsTheTableDefines)
{
    // Holds the fields that the Lega cases start from, so that a refusal comes from the field a
    // case adds and not from a missing name.
    const Values lega{{"Nome", "Amici"}, {"NomeArchivio", "SerieA"}};
    // The base is taken by value: appending changes the lambda's copy, and lega stays as it is for
    // the next case.
    auto with = [](Values base, const Values &more) { return base << more; };
    // Where a limit is tested, the accepted value often stands beside the refused one:
    // NomeArchivio takes 20 letters and refuses 21, FantasquadreTxt takes 254 and refuses 255. A
    // Null in a key place does not have one common error: GironeUsaClassifica answers kNullInIndex
    // and GruppoUsaClassifica kNullInRequiredField for the same field name. The two SitoQuery rows
    // have different names and still collide, because both leave the number unset.
    const RefusedCase cases[] = {
        // Byte: 0 to 255.
        {"Byte above 255", "Lega", {}, with(lega, {{"Stagione", 256}}), dao::jet::kConversionError},
        {"Byte below 0", "Formazione", {}, {{"Rig", -1}}, dao::jet::kConversionError},
        {"Byte at 255", "Lega", {}, with(lega, {{"NumeroSquadre", 255}}), 0},
        // Integer: 16-bit signed; a matchday is stored negated during a fixture generation.
        {"Integer beyond 32767", "Incontro", {}, {{"GiornataDiA", 32768}}, dao::jet::kConversionError},
        {"Integer at -32767", "Incontro", {}, {{"GiornataDiA", -32767}}, 0},
        // Text sizes.
        {"text over its size", "Lega", {}, {{"Nome", letters(41)}, {"NomeArchivio", "SerieA"}},
         dao::jet::kFieldTooSmall},
        {"text at its size", "Lega", {}, {{"Nome", letters(40)}, {"NomeArchivio", letters(20)}}, 0},
        {"archive name over 20", "Lega", {}, {{"Nome", "Amici"}, {"NomeArchivio", letters(21)}},
         dao::jet::kFieldTooSmall},
        {"text of 255 in a Text(255)", "Giornata", {}, {{"Desc", letters(255)}}, 0},
        {"Memo of any length", "Statistiche", {}, {{"ID", 1}, {"Fantasquadre", letters(5000)}}, 0},
        {"254 in FantasquadreTxt", "Statistiche", {}, {{"ID", 1}, {"FantasquadreTxt", letters(254)}}, 0},
        {"255 in FantasquadreTxt", "Statistiche", {}, {{"ID", 1}, {"FantasquadreTxt", letters(255)}},
         dao::jet::kFieldTooSmall},
        // The empty text where the field refuses it, Null accepted beside it.
        {"empty matchday name", "Giornata", {}, {{"Desc", ""}}, dao::jet::kZeroLengthString},
        {"Null matchday name", "Giornata", {}, {{"Desc", Variant()}}, 0},
        {"empty group name is allowed", "Girone", {}, {{"Nome", ""}}, 0},
        {"empty digest", "Documento", {}, {{"MD5", ""}}, dao::jet::kZeroLengthString},
        {"empty description", "Documento", {}, {{"Descrizione", ""}, {"Nomefile", ""}}, 0},
        {"empty cached team name", "CacheFantasquadra", {}, {{"Nome", ""}}, dao::jet::kZeroLengthString},
        {"empty criterion description", "TipoClassifica", {}, {{"Descrizione", ""}}, dao::jet::kZeroLengthString},
        {"empty match kind description", "TipoIncontro", {}, {{"Desc", ""}}, 0},
        {"empty player name", "GiocatoreA", {}, {{"Nome", ""}}, dao::jet::kZeroLengthString},
        {"empty photo", "GiocatoreA", {}, {{"Foto", ""}}, 0},
        {"empty league in the statistics header", "StatisticheInfo", {}, {{"Lega", ""}}, 0},
        // Required fields: Null refused, left unset a default fills them.
        {"team without a name", "Fantasquadra", {}, {{"NumeroSquadra", 1}}, dao::jet::kNullInRequiredField},
        {"team with an empty name", "Fantasquadra", {}, {{"NumeroSquadra", 1}, {"Nome", ""}},
         dao::jet::kZeroLengthString},
        {"shirt shape set to Null", "Fantasquadra", {}, {{"NumeroSquadra", 1}, {"Nome", "A"}, {"TipoMaglia", Variant()}},
         dao::jet::kNullInRequiredField},
        {"required group key left to its default", "Girone", {}, {}, 0},
        {"required league id set to Null", "Formazione", {}, {{"IDLega", Variant()}}, dao::jet::kNullInRequiredField},
        {"flat-grade team without a matchday", "Tutti6", {}, {{"IDSquadra", 1}, {"Quotidiano", 1}},
         dao::jet::kNullInRequiredField},
        {"membership with a Null grade record", "GiocaIn", {}, {{"IDPunteggio", Variant()}},
         dao::jet::kNullInRequiredField},
        // Unique indexes and primary keys.
        {"second team with the same number", "Fantasquadra", {{"NumeroSquadra", 1}, {"Nome", "A"}},
         {{"NumeroSquadra", 1}, {"Nome", "B"}}, dao::jet::kDuplicateKey},
        {"second team with the same name", "Fantasquadra", {{"NumeroSquadra", 1}, {"Nome", "A"}},
         {{"NumeroSquadra", 2}, {"Nome", "A"}}, 0},
        {"second ledger entry with the same number", "EntryInBilancio", {{"IDSquadra", 1}, {"Progressivo", 1}},
         {{"IDSquadra", 1}, {"Progressivo", 1}}, dao::jet::kDuplicateKey},
        {"same ledger number in another team", "EntryInBilancio", {{"IDSquadra", 1}, {"Progressivo", 1}},
         {{"IDSquadra", 2}, {"Progressivo", 1}}, 0},
        {"second league row with the same name and season", "Lega", with(lega, {{"Stagione", 1}}),
         with(lega, {{"Stagione", 1}}), dao::jet::kDuplicateKey},
        {"same league name in another season", "Lega", with(lega, {{"Stagione", 1}}), with(lega, {{"Stagione", 2}}), 0},
        {"option names compared without case", "Opzione", {{"Nome", "Top11RisP"}}, {{"Nome", "TOP11RISP"}},
         dao::jet::kDuplicateKey},
        {"second published query without a number", "SitoQuery", {{"Nome", "a"}}, {{"Nome", "b"}}, dao::jet::kDuplicateKey},
        {"same criterion code twice", "TipoClassifica", {{"Codice", 11}}, {{"Codice", 11}}, dao::jet::kDuplicateKey},
        {"same criterion at another place", "GironeUsaClassifica", {{"IDGirone", 1}, {"CodiceClassifica", 2}},
         {{"IDGirone", 1}, {"CodiceClassifica", 2}, {"Ordinale", 1}}, 0},
        {"Null place of a criterion", "GironeUsaClassifica", {}, {{"IDGirone", 1}, {"Ordinale", Variant()}},
         dao::jet::kNullInIndex},
        {"Null place of a group-of-groups criterion", "GruppoUsaClassifica", {}, {{"IDGruppo", 1}, {"Ordinale", Variant()}},
         dao::jet::kNullInRequiredField},
        {"pass entry with a Null position", "IscrittaPassaggio", {}, {{"InPosizione", Variant()}}, dao::jet::kNullInIndex},
        {"same team in a group for another league", "Iscritta", {{"IDSquadra", 1}, {"IDGirone", 1}},
         {{"IDSquadra", 1}, {"IDGirone", 1}, {"IDLega", 77}}, 0},
        {"two match sheets that differ in league only", "Tabellino", {{"IDIncontro", 1}, {"IDSquadra", 1}},
         {{"IDIncontro", 1}, {"IDSquadra", 1}, {"IDLega", 5}}, 0},
        {"same registration twice", "Tesserato", {{"IDGiocatore", 9}, {"IDSquadra", 1}},
         {{"IDGiocatore", 9}, {"IDSquadra", 1}}, 0},
    };
    for (const RefusedCase &c : cases) {
        // All cases fail on the same few lines, so the label is what tells which one it was.
        SCOPED_TRACE(c.rule);
        const QString table = QString::fromLatin1(c.table);
        // Several cases reuse the same keys, such as team number 1 in Fantasquadra, and a row left
        // over would turn a good row into a duplicate. The test stops here on failure, since later
        // results would mean nothing.
        ASSERT_EQ(test::tryDelete(db, table, QStringLiteral("True")), 0);
        // An empty list cannot simply be passed on: adding it would store a row made of defaults,
        // as the Girone case with an empty row does on purpose.
        if (!c.before.isEmpty()) {
            // The first row has to be accepted, otherwise the second would have nothing to collide
            // with.
            ASSERT_EQ(test::tryAddRow(db, table, c.before), 0);
        }
        // Counted after the preparatory row, so it is 1 for the cases that have one and 0 for the
        // others.
        const int rowsBefore = test::rowCount(db, table);
        EXPECT_EQ(test::tryAddRow(db, table, c.row), c.error);
        // The error number alone does not show what was stored. For the second team with the same
        // number the count stays at 1; for the second team with the same name it goes from 1 to 2.
        EXPECT_EQ(test::rowCount(db, table), rowsBefore + (c.error == 0 ? 1 : 0));
    }
}

// Adds one row per table and reads the listed fields back. No table appears twice and none is
// emptied, which the expected ID of 1 for Incontro and Tesserato relies on: a row stored earlier
// would move the counter on.
TEST_F(ValueRulesTest, ANewRowTakesTheDefaultOfEveryFieldItLeavesUnset)
{
    struct DefaultsCase
    {
        const char *table;
        // The fields the row sets itself; when empty, the whole row is left to the defaults.
        Values given;
        // Variant() for a field that stays Null. A Boolean without a default is expected to
        // read as False: the engine may keep it Null or False, and readers take Null as False.
        Values expected;
    };
    // The expected values are numbers, flags and Nulls, because the loop compares them as numbers.
    // A text default would need a comparison of its own.
    const DefaultsCase cases[] = {
        {"Lega",
         {{"Nome", "Amici"}, {"NomeArchivio", "SerieA"}},
         {{"Stagione", 0}, {"AnnoArchivio", 0}, {"Versione", 3.0}, {"NumeroSquadre", 8}, {"MaxExtracomunitari", -1},
          {"GiocatoriInRosaP", 1}, {"GiocatoriInRosaA", 1}, {"PercentualeRecupero", 50}, {"CreditiIniziali", 240},
          {"CreditiTotali", 300}, {"CostoPrestitoA", 0}, {"IDLega", 0}, {"RecuperaCrediti", true},
          {"RoseLibere", false}, {"GestioneEconomicaStileGazzetta", false}, {"UnitaMinimaCrediti", Variant()},
          {"Approssima", false}, {"VincoloData", Variant()}}},
        {"Incontro",
         {{"IDTipo", 1}, {"IDCasa", 1}, {"IDFuori", 2}, {"IDGirone", 1}, {"GiornataDiA", 3}, {"IDGiornata", 1}},
         {{"ID", 1}, {"ParzCasa", 0.0}, {"GolFuori", 0}, {"M3Fuori", 0.0}, {"Giocato", false}, {"NGiocCasa", 11},
          {"NGiocFuori", 11}, {"IDLegaCasa", 0}, {"IDLegaFuori", 0}}},
        {"Fantasquadra",
         {{"NumeroSquadra", 1}, {"Nome", "Alfa"}},
         {{"PresGioc", false}, {"TipoMaglia", 0}, {"TipoPantaloncino", 0}, {"TipoCalzettone", 0},
          {"CMTerminato", false}, {"IDDivisione", 0}}},
        {"Formazione", {}, {{"Pos", 0}, {"Rig", 0}, {"Entrato", false}, {"EntratoRiserva", false}, {"Manuale", 0}}},
        {"Competizione", {}, {{"UsaTabellino", 1}, {"CalcoloPreciso", false}, {"GiocInPanchinaP", 0},
                               {"GiocInPanchinaTotale", Variant()}, {"RegolaPortiere", false}, {"Nome", Variant()}}},
        {"Iscritta", {}, {{"InPosizione", Variant()}, {"PuntiBonusMalus", 0.0}, {"IDLega", 0}}},
        {"IscrittaPassaggio", {}, {{"InPosizione", 0}, {"GironeGruppo", 0}}},
        {"Tabellino", {}, {{"Supplementari", false}, {"Rigori", false}, {"GolRigori", 0}, {"Gol", 0.0},
                            {"GolEsiste", false}, {"Lista", Variant()}}},
        {"Tesserato", {{"IDSquadra", 4}}, {{"ID", 1}, {"IDGiocatore", 0}, {"Ruolo", 0}, {"Venduto", false},
                                           {"InizioInfortunio", -1}, {"IDSostituito", Variant()}}},
        {"Documento", {}, {{"Sincronizza", false}, {"Compressione", 0}, {"Esporta", false}}},
        {"GiocatoreA", {}, {{"Extracom", false}, {"CodiceDudud", 0}, {"Ruolo", 0}, {"DataDiNascita", Variant()},
                             {"Peso", Variant()}}},
        {"Statistiche", {{"ID", 7}}, {{"CodiceDudud", 0}, {"DevStMV", 0.0}, {"Extracom", false}, {"DevStFM", Variant()},
                                       {"Presenze", Variant()}}},
    };
    for (const DefaultsCase &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        // Without the row there would be nothing to read the defaults from, so a refusal ends the
        // test.
        ASSERT_EQ(test::tryAddRow(db, table, c.given), 0);
        for (const auto &[field, value] : c.expected) {
            // Nested inside the table's trace, so a failure names both the table and the field.
            SCOPED_TRACE(field.toStdString());
            const Variant got = test::lastRowValue(db, table, field);
            // An expected Null is checked by itself: the numeric comparison has to let a Null
            // Boolean pass as False, and so cannot tell Null from 0.
            if (value.isNull()) {
                EXPECT_TRUE(got.isNull());
            } else {
                // Converting both sides lets 0, 0.0 or false in the table match whatever number
                // type the engine returns for the field.
                EXPECT_EQ(got.toDouble(), value.toDouble());
            }
        }
    }
}

// Checks that a key written as a plain number can be searched for and read back as that same
// number. The engine keeps dates as day counts, so 57 survives in a date field as day 57.
TEST_F(ValueRulesTest, ALedgerEntryKeepsARegistrationKeyInItsDateField)
{
    test::addRow(db, QStringLiteral("EntryInBilancio"), {{"IDSquadra", 1}, {"Progressivo", 1}, {"IDTesserato", 57}});
    // The same team needs a new Progressivo, as the pair is unique. This row gives the search
    // below something to leave out, and being the last one added it is also the row read at the
    // end.
    test::addRow(db, QStringLiteral("EntryInBilancio"), {{"IDSquadra", 1}, {"Progressivo", 2}, {"IDTesserato", 0}});

    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Progressivo, IDTesserato FROM EntryInBilancio "
                                                        "WHERE IDTesserato=57;"),
                                         dao::dbOpenSnapshot);
    // Reading a field needs a current row, so an empty result must stop the test here.
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs[QStringLiteral("Progressivo")].Value().toInt(), 1);
    EXPECT_EQ(rs[QStringLiteral("IDTesserato")].Value().toInt(), 57);
    // Reaching the end after one step proves that a single row matched and that the entry with 0
    // did not.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(test::lastRowValue(db, QStringLiteral("EntryInBilancio"), QStringLiteral("IDTesserato")).toInt(), 0);
}
