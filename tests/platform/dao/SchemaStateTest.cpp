// What the engine keeps about a table or a query text between calls (columns, statements,
// parameters) must follow every change of the schema: a table changed, a change rolled back,
// a table of the same name in another file, a file changed by another connection, a text
// changed through another handle.
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

QStringList fieldNames(const Recordset &rs)
{
    QStringList names;
    for (const Field &f : rs.Fields())
        names << f.Name();
    return names;
}

QStringList tableFields(Database &db, const QString &table)
{
    Recordset rs = db.OpenRecordset(table, dbOpenTable);
    return fieldNames(rs);
}

QStringList parameterNames(const QueryDef &q)
{
    QStringList names;
    for (const Parameter &p : q.Parameters())
        names << p.Name();
    return names;
}

TEST_F(DaoTest, TableRecordsetsFollowEveryChangeOfTheirTable)
{
    Database db = create();
    makeTable(db, QStringLiteral("Squadra"), {{"ID", dbLong}, {"Nome", dbText, 20}}, {{"PrimaryKey", {QStringLiteral("ID")}, true}});
    EXPECT_EQ(tableFields(db, QStringLiteral("Squadra")), (QStringList{QStringLiteral("ID"), QStringLiteral("Nome")}));

    // A field added: listed, with its default in a new record, and written by Update.
    TableDef td = db.TableDefs()[QStringLiteral("Squadra")];
    Field crediti = td.CreateField(QStringLiteral("Crediti"), dbLong, 4);
    crediti.SetDefaultValue(QStringLiteral("250"));
    crediti.SetOrdinalPosition(9);
    td.Fields().Append(crediti);
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("Squadra"));
        EXPECT_EQ(fieldNames(rs), (QStringList{QStringLiteral("ID"), QStringLiteral("Nome"), QStringLiteral("Crediti")}));
        rs.AddNew();
        EXPECT_EQ(rs["Crediti"].Value(), Variant(250));
        rs["ID"].SetValue(1);
        rs.Update();
    }
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("Squadra"));
        EXPECT_EQ(rs["crediti"].Value(), Variant(250));
    }

    // A field renamed, then one added in a transaction that is rolled back.
    td.Fields()[QStringLiteral("Crediti")].SetName(QStringLiteral("Fondi"));
    EXPECT_EQ(tableFields(db, QStringLiteral("Squadra")), (QStringList{QStringLiteral("ID"), QStringLiteral("Nome"), QStringLiteral("Fondi")}));
    db.BeginTrans();
    td.Fields().Append(td.CreateField(QStringLiteral("Tolto"), dbLong, 4));
    EXPECT_EQ(tableFields(db, QStringLiteral("Squadra")).size(), 4);
    db.Rollback();
    EXPECT_EQ(tableFields(db, QStringLiteral("Squadra")), (QStringList{QStringLiteral("ID"), QStringLiteral("Nome"), QStringLiteral("Fondi")}));

    // A recordset open across a change sees it; the navigation of a changed index is its own.
    Recordset open = db.OpenRecordset(QStringLiteral("Squadra"));
    open.SetIndex(QStringLiteral("PrimaryKey"));
    td.Fields()[QStringLiteral("Nome")].SetSize(40);
    open.Seek(QStringLiteral("="), 1);
    EXPECT_FALSE(open.NoMatch());
    EXPECT_EQ(open["Fondi"].Value(), Variant(250));

    // A table dropped and made again with other fields.
    open.Close();
    db.TableDefs().Delete(QStringLiteral("Squadra"));
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("Squadra"), dbOpenTable); }), jet::kInputTableNotFound);
    makeTable(db, QStringLiteral("Squadra"), {{"Codice", dbText, 3}});
    EXPECT_EQ(tableFields(db, QStringLiteral("Squadra")), QStringList{QStringLiteral("Codice")});
}

TEST_F(DaoTest, TablesOfOneNameInTwoFilesOrTwoStatesOfAFileAreNotMixedUp)
{
    Database league = create();
    Database archive = create(QStringLiteral("archive.qva"));
    makeTable(league, QStringLiteral("Voto"), {{"IDGiocatore", dbLong}});
    makeTable(archive, QStringLiteral("Voto"), {{"Giornata", dbLong}, {"Voto", dbDouble}}); // ordinal positions 1, 2
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tableFields(league, QStringLiteral("Voto")), QStringList{QStringLiteral("IDGiocatore")});
        EXPECT_EQ(tableFields(archive, QStringLiteral("Voto")), (QStringList{QStringLiteral("Giornata"), QStringLiteral("Voto")}));
    }
    archive.Close();

    // Another connection changes the file while it is closed here.
    {
        DBEngine other;
        Database db = other.OpenDatabase(path(QStringLiteral("archive.qva")));
        TableDef td = db.TableDefs()[QStringLiteral("Voto")];
        Field fantavoto = td.CreateField(QStringLiteral("Fantavoto"), dbDouble, 8);
        fantavoto.SetOrdinalPosition(9);
        td.Fields().Append(fantavoto);
    }
    archive = engine.OpenDatabase(path(QStringLiteral("archive.qva")));
    EXPECT_EQ(tableFields(archive, QStringLiteral("Voto")),
              (QStringList{QStringLiteral("Giornata"), QStringLiteral("Voto"), QStringLiteral("Fantavoto")}));
    EXPECT_EQ(tableFields(league, QStringLiteral("Voto")), QStringList{QStringLiteral("IDGiocatore")});
}

// A stored query read as a table by statements with values of their own in the text (each
// one new to the engine) gives what its current text asks for, in each file its own.
TEST_F(DaoTest, StoredQueriesReadAsTablesFollowTheirText)
{
    Database league = create();
    Database archive = create(QStringLiteral("archive.qva"));
    const struct { Database *db; const char *table; } files[] = {{&league, "Giocatore"}, {&archive, "Storico"}};
    for (const auto &f : files) {
        makeTable(*f.db, QString::fromLatin1(f.table), {{"ID", dbLong}, {"Squadra", dbLong}});
        for (int id = 1; id <= 6; ++id)
            f.db->Execute(QStringLiteral("INSERT INTO %1 (ID, Squadra) VALUES (%2, %3)").arg(QLatin1String(f.table)).arg(id).arg(id % 2));
    }
    league.CreateQueryDef(QStringLiteral("Scelti"), QStringLiteral("SELECT ID FROM Giocatore WHERE Squadra = 1"));
    archive.CreateQueryDef(QStringLiteral("Scelti"), QStringLiteral("SELECT ID FROM Storico WHERE Squadra = 0"));
    auto idsOver = [](Database &db, int above) {
        QList<int> ids;
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ID FROM Scelti WHERE ID > %1 ORDER BY ID").arg(above), dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            ids << rs["ID"].Value().toInt();
        return ids;
    };
    EXPECT_EQ(idsOver(league, 0), (QList<int>{1, 3, 5}));
    EXPECT_EQ(idsOver(archive, 1), (QList<int>{2, 4, 6}));

    league.QueryDefs()[QStringLiteral("Scelti")].SetSQL(QStringLiteral("SELECT ID FROM Giocatore WHERE Squadra = 0"));
    EXPECT_EQ(idsOver(league, 2), (QList<int>{4, 6}));
    league.QueryDefs()[QStringLiteral("Scelti")].SetSQL(QStringLiteral("SELECT ID FROM Giocatore WHERE"));
    EXPECT_NE(errorOf([&] { idsOver(league, 3); }), 0);
    EXPECT_NE(errorOf([&] { idsOver(league, 4); }), 0);
    EXPECT_EQ(idsOver(archive, 3), (QList<int>{4, 6}));
}

TEST_F(DaoTest, ParametersFollowTheTextAndTheSchema)
{
    Database db = create();
    makeTable(db, QStringLiteral("Giocatore"), {{"ID", dbLong}, {"Squadra", dbLong}});
    for (int id = 1; id <= 6; ++id)
        db.Execute(QStringLiteral("INSERT INTO Giocatore (ID, Squadra) VALUES (%1, %2)").arg(id).arg(id % 3));
    db.CreateQueryDef(QStringLiteral("DellaSquadra"), QStringLiteral("SELECT ID FROM Giocatore WHERE Squadra = [Quale] AND ID > [Soglia]"));

    // One query run again and again with new values: each run gives its own rows.
    QueryDef q = db.QueryDefs()[QStringLiteral("DellaSquadra")];
    EXPECT_EQ(parameterNames(q), (QStringList{QStringLiteral("Quale"), QStringLiteral("Soglia")}));
    const struct { int squadra, soglia, rows; } runs[] = {{0, 0, 2}, {1, 0, 2}, {1, 1, 1}, {2, 5, 0}, {0, 3, 1}};
    for (const auto &run : runs) {
        q.SetParameter(QStringLiteral("Quale"), run.squadra);
        q.SetParameter(QStringLiteral("Soglia"), run.soglia);
        EXPECT_EQ(q.OpenRecordset(dbOpenSnapshot).RecordCount(), run.rows) << run.squadra << " " << run.soglia;
    }

    // A name that becomes a column is no longer a parameter.
    TableDef td = db.TableDefs()[QStringLiteral("Giocatore")];
    td.Fields().Append(td.CreateField(QStringLiteral("Soglia"), dbLong, 4));
    EXPECT_EQ(parameterNames(q), QStringList{QStringLiteral("Quale")});
    EXPECT_EQ(errorOf([&] { q.SetParameter(QStringLiteral("Soglia"), 1); }), jet::kItemNotFound);

    // The text changed through another handle, or through this one.
    db.QueryDefs()[QStringLiteral("DellaSquadra")].SetSQL(QStringLiteral("PARAMETERS Chi Long; SELECT ID FROM Giocatore WHERE ID = [Chi]"));
    EXPECT_EQ(parameterNames(q), QStringList{QStringLiteral("Chi")});
    EXPECT_EQ(q.Parameters()[QStringLiteral("Chi")].Type(), dbLong);
    q.SetParameter(QStringLiteral("Chi"), QStringLiteral("4"));
    EXPECT_EQ(q.OpenRecordset(dbOpenSnapshot)["ID"].Value(), Variant(4));
    q.SetSQL(QStringLiteral("SELECT ID FROM Giocatore WHERE Squadra = [Altra]"));
    EXPECT_EQ(parameterNames(db.QueryDefs()[QStringLiteral("DellaSquadra")]), QStringList{QStringLiteral("Altra")});

    // Stored queries come and go in the collection's order.
    db.CreateQueryDef(QStringLiteral("Assenti"), QStringLiteral("SELECT ID FROM Giocatore"));
    EXPECT_EQ(db.QueryDefs()[0].Name(), QStringLiteral("Assenti"));
    db.QueryDefs().Delete(QStringLiteral("Assenti"));
    EXPECT_EQ(db.QueryDefs()[0].Name(), QStringLiteral("DellaSquadra"));
    EXPECT_EQ(db.QueryDefs().Count(), 1);
}

// The handles a walk over a table's fields gives each stay their own field when another field
// of the table goes, is renamed or is added before them, or a table before theirs goes, and the
// one that went is gone.
TEST_F(DaoTest, FieldHandlesOfAWalkFollowTheirFieldsWhenTheTableChanges)
{
    Database db = create();
    makeTable(db, QStringLiteral("Girone"), {{"ID", dbLong}, {"Sigla", dbText, 5}});
    makeTable(db, QStringLiteral("Squadra"),
              {{"ID", dbLong}, {"Nome", dbText, 20}, {"Citta", dbText, 30}, {"Crediti", dbLong}});
    TableDef td = db.TableDefs()[QStringLiteral("Squadra")];
    QList<Field> campi;
    for (const Field &f : td.Fields())
        campi << f;
    ASSERT_EQ(campi.size(), 4);

    db.TableDefs().Delete(QStringLiteral("Girone"));
    makeTable(db, QStringLiteral("Girone"), {{"Nome", dbText, 9}});
    td.Fields().Delete(QStringLiteral("Nome"));
    EXPECT_EQ(campi[0].Name(), QStringLiteral("ID"));
    EXPECT_EQ(campi[2].Name(), QStringLiteral("Citta"));
    EXPECT_EQ(campi[2].Size(), 30);
    EXPECT_EQ(campi[3].Name(), QStringLiteral("Crediti"));
    EXPECT_EQ(campi[3].Type(), dbLong);
    EXPECT_EQ(errorOf([&] { campi[1].Name(); }), jet::kObjectInvalid);

    campi[2].SetName(QStringLiteral("Paese"));
    Field primo = td.CreateField(QStringLiteral("Sigla"), dbText, 5);
    primo.SetOrdinalPosition(0);
    td.Fields().Append(primo);
    EXPECT_EQ(tableFields(db, QStringLiteral("Squadra")),
              (QStringList{QStringLiteral("Sigla"), QStringLiteral("ID"), QStringLiteral("Paese"),
                           QStringLiteral("Crediti")}));
    EXPECT_EQ(campi[2].Name(), QStringLiteral("Paese"));
    EXPECT_EQ(campi[2].Size(), 30);
    EXPECT_EQ(campi[3].Name(), QStringLiteral("Crediti"));
    EXPECT_EQ(campi[0].Type(), dbLong);
}

} // namespace
