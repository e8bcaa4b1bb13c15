// A file closed and opened again takes back the catalog the workspace read, unless the file
// changed in between: then what the other program did is seen.
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

QStringList tableNames(Database &db)
{
    QStringList names;
    for (const TableDef &t : db.TableDefs())
        names << t.Name();
    return names;
}

TEST_F(DaoTest, AFileChangedElsewhereIsReadAnewWhenOpenedAgain)
{
    {
        Database db = create();
        makeTable(db, QStringLiteral("Uno"), {{"ID", dbLong, 4}});
        db.Close();
    }
    Database first = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    EXPECT_EQ(tableNames(first), QStringList{QStringLiteral("Uno")});
    first.Close();

    // Another workspace (another connection) adds a table and a query.
    {
        Workspace other = engine.CreateWorkspace(QStringLiteral("altro"));
        Database db = other.OpenDatabase(path(QStringLiteral("league.qvr")));
        makeTable(db, QStringLiteral("Due"), {{"ID", dbLong, 4}});
        db.CreateQueryDef(QStringLiteral("Q"), QStringLiteral("SELECT ID FROM Due"));
        db.Close();
        other.Close();
    }

    Database again = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    EXPECT_EQ(tableNames(again), (QStringList{QStringLiteral("Due"), QStringLiteral("Uno")}));
    EXPECT_EQ(again.QueryDefs()[QStringLiteral("Q")].SQL(), QStringLiteral("SELECT ID FROM Due"));
    again.Close();

    // Unchanged since: the same catalog, and the same answers.
    Database third = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    EXPECT_EQ(tableNames(third), (QStringList{QStringLiteral("Due"), QStringLiteral("Uno")}));
}

} // namespace
