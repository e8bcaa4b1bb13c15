// A file closed and opened again takes back the catalog the workspace read, unless the file
// changed in between: then what the other program did is seen. A closed file never answers
// for the tables of the files still open. What the workspace keeps of the objects it adds is
// what the file holds.
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/LeagueFileTestSupport.h"

using namespace qvr::dao;
using namespace qvr::dao::test;
using qvr::test::pictureOf;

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

// A new league file is made of dozens of tables, relations and queries added one after the
// other, a league opening adds and removes links.
TEST_F(DaoTest, ObjectsAddedAreAsAnotherWorkspaceReadsThem)
{
    Database db = create();
    // A table and a query added in a level that is undone leave nothing behind.
    db.BeginTrans();
    makeTable(db, QStringLiteral("Annullata"), {{"ID", dbLong}});
    db.CreateQueryDef(QStringLiteral("AncheAnnullata"), QStringLiteral("SELECT ID FROM Annullata;"));
    db.Rollback();

    const IndexDesc pk{"PrimaryKey", {QStringLiteral("ID")}, true};
    makeTable(db, QStringLiteral("Squadra"),
              {{"ID", dbLong, 4, false, true, "", dbAutoIncrField}, {"Nome", dbText, 30, true, false, "\"Nuova\""},
               {"Crediti", dbInteger, 0, false, true, "250"}, {"Attiva", dbBoolean}, {"Nota", dbMemo}},
              {pk, {"Nome", {QStringLiteral("Nome")}, false, true}});
    TableDef giocatore = db.CreateTableDef(QStringLiteral("Giocatore"));
    // Fields made out of their column order, a validation rule and a descending index field.
    for (const auto &[nome, posizione] : {std::pair{"Voto", 3}, std::pair{"ID", 1}, std::pair{"IDSquadra", 2}}) {
        Field f = giocatore.CreateField(QString::fromLatin1(nome), dbLong, 4);
        f.SetOrdinalPosition(posizione);
        giocatore.Fields().Append(f);
    }
    giocatore.Fields()[QStringLiteral("Voto")].SetValidationRule(QStringLiteral(">=0"));
    giocatore.Fields()[QStringLiteral("Voto")].SetValidationText(QStringLiteral("Voto negativo"));
    Index perVoto = giocatore.CreateIndex(QStringLiteral("PerVoto"));
    Field voto = perVoto.CreateField(QStringLiteral("Voto"));
    voto.SetAttributes(dbDescending);
    perVoto.Fields().Append(voto);
    perVoto.Fields().Append(perVoto.CreateField(QStringLiteral("ID")));
    giocatore.Indexes().Append(perVoto);
    db.TableDefs().Append(giocatore);

    Relation r = db.CreateRelation(QStringLiteral("SquadraGiocatore"), QStringLiteral("Squadra"), QStringLiteral("Giocatore"),
                                   dbRelationUpdateCascade | dbRelationDeleteCascade);
    Field campo = r.CreateField(QStringLiteral("ID"));
    campo.SetForeignName(QStringLiteral("IDSquadra"));
    r.Fields().Append(campo);
    db.Relations().Append(r);
    db.CreateQueryDef(QStringLiteral("Rosa"), QStringLiteral("PARAMETERS pSquadra Long; SELECT * FROM Giocatore WHERE IDSquadra=[pSquadra];"));

    db.TableDefs().Append(db.CreateTableDef(QStringLiteral("Collegata"), 0, QStringLiteral("Sorgente"),
                                            QStringLiteral(";DATABASE=data\\archivio.qva")));
    db.CreateQueryDef(QStringLiteral("Squadre"), QStringLiteral("SELECT Nome FROM Squadra ORDER BY Nome;"));
    const QStringList here = pictureOf(db, true);
    EXPECT_EQ(here.filter(QStringLiteral("Annullata")), QStringList());
    EXPECT_EQ(here.filter(QStringLiteral("query ")).size(), 2);

    DBEngine other;
    Database fromFile = other.OpenDatabase(path(QStringLiteral("league.qvr")));
    EXPECT_EQ(pictureOf(fromFile, true), here);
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
