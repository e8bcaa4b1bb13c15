// A file closed and opened again takes back the catalog the workspace read, unless the file
// changed in between: then what the other program did is seen. A closed file never answers
// for the tables of the files still open.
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

// Links are many and change together at each opening of a league: what the workspace keeps
// about them must be what the file holds.
TEST_F(DaoTest, LinksMadeAndRemovedAreAsAnotherWorkspaceReadsThem)
{
    const auto links = [](Database &db) {
        QStringList described;
        for (const TableDef &t : db.TableDefs())
            described << t.Name() + u'|' + QString::number(t.Attributes()) + u'|' + t.Connect() + u'|' + t.SourceTableName();
        return described;
    };
    Database db = create();
    makeTable(db, QStringLiteral("Locale"), {{"ID", dbLong, 4}});
    for (const char *name : {"A", "B", "C"})
        db.TableDefs().Append(db.CreateTableDef(QString::fromLatin1(name), 0, QStringLiteral("Sorgente") + QLatin1String(name),
                                                QStringLiteral(";DATABASE=data\\archivio.qva")));
    db.TableDefs().Delete(QStringLiteral("B"));
    db.TableDefs().Append(db.CreateTableDef(QStringLiteral("B"), 0, QStringLiteral("Altra"), QStringLiteral(";DATABASE=data\\altro.qva")));
    const QStringList here = links(db);
    EXPECT_EQ(here.size(), 4);

    DBEngine other;
    Database fromFile = other.OpenDatabase(path(QStringLiteral("league.qvr")));
    EXPECT_EQ(links(fromFile), here);
}

TEST_F(DaoTest, AClosedFileNeverAnswersForTheTablesOfAnOpenOne)
{
    const auto makeFile = [&](const QString &name, const QString &row) {
        Database db = create(name);
        makeTable(db, QStringLiteral("T"), {{"Nome", dbText, 20}});
        db.Execute(QStringLiteral("INSERT INTO T (Nome) VALUES ('%1')").arg(row));
        db.Close();
    };
    const auto nome = [](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Nome FROM T"), dbOpenSnapshot);
        return rs.Eof() ? QString() : rs[QStringLiteral("Nome")].Value().toString();
    };
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        const QString firstName = QStringLiteral("first%1.qvr").arg(inTransaction);
        const QString secondName = QStringLiteral("second%1.qvr").arg(inTransaction);
        makeFile(firstName, QStringLiteral("primo"));
        makeFile(secondName, QStringLiteral("secondo"));

        // Both files have a table T; the first, opened first, is closed.
        Database first = engine.OpenDatabase(path(firstName));
        Database second = engine.OpenDatabase(path(secondName));
        first.Close();
        if (inTransaction)
            second.BeginTrans();
        EXPECT_EQ(nome(second), QStringLiteral("secondo"));
        second.Execute(QStringLiteral("UPDATE T SET Nome = 'cambiato'"));
        if (inTransaction)
            second.CommitTrans();
        EXPECT_EQ(nome(second), QStringLiteral("cambiato"));
        second.Close();

        Database reopened = engine.OpenDatabase(path(firstName));
        EXPECT_EQ(nome(reopened), QStringLiteral("primo"));
        reopened.Close();
    }
}

} // namespace
