// Two files of one layout open on one workspace, as other leagues' files are when passes
// between leagues are resolved: every statement reaches the file of the handle it runs on.
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// Both files hold the same tables, IDs and stored query. Only the texts in the rows differ, each
// carrying its file's letter, so a statement that reaches the wrong file still runs but returns
// the other letter.
class SameLayoutFilesTest : public DaoTest
{
protected:
    // Each file is built and closed first, then both are opened on the fixture's one engine and
    // stay open for the whole test.
    void SetUp() override
    {
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
            Database db = create(name + QStringLiteral(".qvr"));
            makeTable(db, QStringLiteral("Lega"), {{"ID", dbLong}, {"Nome", dbText, 50}});
            makeTable(db, QStringLiteral("Squadra"), {{"IDLega", dbLong}, {"Nome", dbText, 50}});
            // For the file a this stores the row (1, 'a') in Lega and, below, (1, 'a team') in
            // Squadra.
            db.Execute(QStringLiteral("INSERT INTO Lega (ID, Nome) VALUES (1, '%1');").arg(name));
            db.Execute(QStringLiteral("INSERT INTO Squadra (IDLega, Nome) VALUES (1, '%1 team');").arg(name));
            db.CreateQueryDef(QStringLiteral("Nomi"), QStringLiteral("SELECT Nome FROM Lega;"));
            db.Close();
        }
        a = engine.OpenDatabase(path(QStringLiteral("a.qvr")));
        b = engine.OpenDatabase(path(QStringLiteral("b.qvr")));
    }

    static QString first(Database &db, const QString &sql)
    {
        Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot);
        return rs.Eof() ? QStringLiteral("<none>") : rs[0].Value().toString();
    }

    Database a;
    Database b;
};

} // namespace

TEST_F(SameLayoutFilesTest, ReadsComeFromTheHandlesOwnFile)
{
    EXPECT_EQ(first(a, QStringLiteral("SELECT Nome FROM Lega;")), QStringLiteral("a"));
    EXPECT_EQ(first(b, QStringLiteral("SELECT Nome FROM Lega;")), QStringLiteral("b"));
    // Past a plain SELECT, the file must also be right for both sides of a join, for an alias, for
    // the table inside a stored query and for a recordset opened by table name.
    EXPECT_EQ(first(b, QStringLiteral("SELECT Squadra.Nome FROM Lega INNER JOIN Squadra ON Squadra.IDLega = Lega.ID;")),
              QStringLiteral("b team"));
    EXPECT_EQ(first(b, QStringLiteral("SELECT L.Nome FROM Lega AS L;")), QStringLiteral("b"));
    EXPECT_EQ(first(b, QStringLiteral("SELECT Nome FROM Nomi;")), QStringLiteral("b"));
    Recordset table = b.OpenRecordset(QStringLiteral("Lega"), dbOpenTable);
    EXPECT_EQ(table[QStringLiteral("Nome")].Value().toString(), QStringLiteral("b"));
}

TEST_F(SameLayoutFilesTest, WritesReachOnlyTheHandlesOwnFile)
{
    b.Execute(QStringLiteral("UPDATE Lega SET Nome = 'b2';"));
    // Needs the row with ID 1, so it runs before the DELETE below. It copies the 'b2' just written
    // to Lega into Squadra.
    b.Execute(QStringLiteral("UPDATE Squadra INNER JOIN Lega ON Lega.ID = Squadra.IDLega SET Squadra.Nome = Lega.Nome;"));
    b.Execute(QStringLiteral("INSERT INTO Lega (ID, Nome) VALUES (2, 'b3');"));
    b.Execute(QStringLiteral("DELETE FROM Lega WHERE ID = 1;"));
    // After the INSERT and the DELETE, b's Lega holds only the row (2, 'b3'), so the dynaset opens
    // on it and Edit needs no move.
    Recordset dynaset = b.OpenRecordset(QStringLiteral("SELECT * FROM Lega;"), dbOpenDynaset);
    dynaset.Edit();
    dynaset[QStringLiteral("Nome")].SetValue(QStringLiteral("b4"));
    dynaset.Update();

    EXPECT_EQ(first(b, QStringLiteral("SELECT Nome FROM Lega;")), QStringLiteral("b4"));
    EXPECT_EQ(first(b, QStringLiteral("SELECT Nome FROM Squadra;")), QStringLiteral("b2"));
    // a still has its row 1, which b deleted, and lacks row 2, which b inserted.
    EXPECT_EQ(first(a, QStringLiteral("SELECT Nome FROM Lega WHERE ID = 1;")), QStringLiteral("a"));
    EXPECT_EQ(first(a, QStringLiteral("SELECT Nome FROM Lega WHERE ID = 2;")), QStringLiteral("<none>"));
    EXPECT_EQ(first(a, QStringLiteral("SELECT Nome FROM Squadra;")), QStringLiteral("a team"));
}

TEST_F(SameLayoutFilesTest, ATableOnlyAnotherFileHasIsStillFound)
{
    // Made through a after both files were opened, so b finds a table that did not exist when its
    // handle was created.
    makeTable(a, QStringLiteral("Archivio"), {{"Nome", dbText, 50}});
    a.Execute(QStringLiteral("INSERT INTO Archivio (Nome) VALUES ('kept in a');"));
    EXPECT_EQ(first(b, QStringLiteral("SELECT Nome FROM Archivio;")), QStringLiteral("kept in a"));
}
