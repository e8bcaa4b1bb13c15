// The table builder protocol: a builder adds its whole table or nothing, reports the
// engine's description of a failure, and leaves the caller's error text alone on success.
// The relation and query builders stop at their first failure the same way.
#include "db/schema/LeagueSchema.h"
#include "db/schema/TableLayout.h"
#include "platform/dao/Dao.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class TableBuilderTest : public ::testing::Test
{
protected:
    TableBuilderTest() : db(engine.Workspaces(0).CreateDatabase(dir.file(QStringLiteral("builders.mdb")))) {}

    test::TempDir dir;
    dao::DBEngine engine;
    dao::Database db;
};

} // namespace

TEST_F(TableBuilderTest, ABuilderOnATableThatExistsFailsAndLeavesThatTableAsItWas)
{
    QString errorText;
    const schema::TableLayout other = schema::table("Giornata", {schema::integer("Numero")}, {});
    ASSERT_TRUE(schema::CreaTabella(db, other, errorText));
    test::addRow(db, QStringLiteral("Giornata"), {{"Numero", 4}});

    EXPECT_FALSE(CreaTabellaGiornata(db, errorText));
    EXPECT_EQ(errorText, dao::jetDescription(dao::jet::kTableExists, QStringLiteral("Giornata")));

    const dao::TableDef kept = db.TableDefs()[QStringLiteral("Giornata")];
    ASSERT_EQ(kept.Fields().Count(), 1);
    EXPECT_EQ(kept.Fields()[0].Name(), QStringLiteral("Numero"));
    EXPECT_EQ(kept.Indexes().Count(), 0);
    EXPECT_EQ(test::rowCount(db, QStringLiteral("Giornata")), 1);
}

TEST_F(TableBuilderTest, ADefinitionTheEngineRefusesLeavesNoPartOfItsTable)
{
    using namespace schema;
    const struct
    {
        const char *fault;
        TableLayout spec;
    } cases[] = {
        {"a field defined twice", table("Rotta", {longField("A"), longField("A")}, {})},
        {"an index over a missing field", table("Rotta", {longField("A")}, {index("B", {"B"}), primaryKey({"A"})})},
        {"two primary keys", table("Rotta", {longField("A"), longField("B")}, {primaryKey({"A"}), primaryKey({"B"})})},
        {"a default the engine cannot read", table("Rotta", {longField("A").def("Domani()")}, {})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        QString errorText;
        EXPECT_FALSE(CreaTabella(db, c.spec, errorText));
        EXPECT_FALSE(errorText.isEmpty());
        EXPECT_FALSE(db.TableDefs().Contains(QStringLiteral("Rotta")));
    }
}

TEST_F(TableBuilderTest, ASuccessfulBuilderAddsOneEmptyTableAndLeavesTheErrorTextAlone)
{
    QString errorText = QStringLiteral("from an earlier call");
    const int before = db.TableDefs().Count();
    EXPECT_TRUE(CreaTabellaFormazione(db, errorText));
    EXPECT_EQ(errorText, QStringLiteral("from an earlier call"));
    EXPECT_EQ(db.TableDefs().Count(), before + 1);
    EXPECT_EQ(test::rowCount(db, QStringLiteral("Formazione")), 0);
}

TEST_F(TableBuilderTest, TheRelationAndQueryBuildersStopAtTheFirstFailureAndKeepWhatCameBefore)
{
    // Only the tables of the first relation: the second one names a table that is missing.
    QString errorText;
    ASSERT_TRUE(CreaTabellaCompetizione(db, errorText));
    ASSERT_TRUE(CreaTabellaGirone(db, errorText));
    EXPECT_FALSE(CreaRelazioniLega(db, errorText));
    EXPECT_EQ(errorText, dao::jetDescription(dao::jet::kItemNotFound));
    EXPECT_EQ(db.Relations().Count(), 1);
    EXPECT_TRUE(db.Relations().Contains(QStringLiteral("R_CompetizioneGirone")));

    // A query of the third name is there already: the first two are stored, then the builder stops.
    db.CreateQueryDef(QStringLiteral("AccoSearch"), QStringLiteral("SELECT 1;"));
    errorText.clear();
    EXPECT_FALSE(CreaQueryLega(db, errorText));
    EXPECT_EQ(errorText, dao::jetDescription(dao::jet::kObjectExists, QStringLiteral("AccoSearch")));
    EXPECT_EQ(db.QueryDefs().Count(), 3);
    EXPECT_EQ(db.QueryDefs()[QStringLiteral("AccoSearch")].SQL(), QStringLiteral("SELECT 1;"));
}
