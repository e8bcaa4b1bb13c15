/*
 * Builds and changes tables through the dao handles and checks what the file then holds: fields,
 * indexes, linked tables, rows and error numbers. A definition is assembled on detached Field,
 * Index and TableDef objects and takes effect when it is appended to its collection, so properties
 * are set before Append. Later changes go through handles taken from TableDefs, and recordsets
 * opened afterwards show their effect on the rows. Refused changes are checked twice, once for the
 * error and once for a schema that stayed as it was.
 */
#include "platform/dao/FieldBatch.h"
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

using DaoSchemaTest = DaoTest;

// Writes a table with many kinds of field and two indexes, closes the file and compares every
// listed property after opening it again.
TEST_F(DaoSchemaTest, TableReadsBackWithEveryPropertyItWasBuiltWith)
{
    Database db = create();
    TableDef td = db.CreateTableDef(QStringLiteral("Documento"));
    td.SetAttributes(0);
    td.SetConnect(QString());
    td.SetSourceTableName(QString());
    // One row serves both as input for CreateField and as the expected result, so a new field type
    // needs only a new row in the table below.
    struct Expected
    {
        const char *name;
        int type, size, attributes;
        const char *defaultValue;
        int position;
        bool required, zeroLength;
    };
    // Positions need not start at 1 or run without gaps.
    const Expected fields[] = {
        {"ID", dbLong, 4, 17, "", 0, false, false},
        {"Descrizione", dbText, 250, 2, "", 2, true, true},
        {"Oggetto", dbLongBinary, 0, 2, "", 3, false, false},
        {"Ordine", dbInteger, 2, 1, "0", 5, false, false},
        {"Sincronizza", dbBoolean, 1, 1, "No", 6, false, false},
        {"Peso", dbByte, 1, 1, "", 7, false, false},
        {"Media", dbDouble, 8, 1, "6.5", 8, false, false},
        {"Data", dbDate, 8, 1, "", 9, false, false},
        {"Note", dbMemo, 0, 2, "\"-\"", 10, false, true},
    };
    for (const Expected &s : fields) {
        Field f = td.CreateField(QString::fromUtf8(s.name), s.type, s.size);
        f.SetAttributes(s.attributes);
        f.SetDefaultValue(QString::fromUtf8(s.defaultValue));
        f.SetOrdinalPosition(s.position);
        f.SetRequired(s.required);
        f.SetValidationRule(QString());
        f.SetValidationText(QString());
        // Only the text and memo rows set this flag. The other types are left alone and are
        // expected to read back false.
        if (s.type == dbText || s.type == dbMemo)
            f.SetAllowZeroLength(s.zeroLength);
        // The field joins the definition with the properties it has at this point, so this comes
        // last in the loop.
        td.Fields().Append(f);
    }
    Index pk = td.CreateIndex(QStringLiteral("PrimaryKey"));
    pk.SetClustered(false);
    pk.SetPrimary(true);
    pk.SetUnique(true);
    pk.SetRequired(true);
    pk.SetIgnoreNulls(false);
    // The index's own CreateField takes just a name, which refers to a field of the table. The
    // type and size stay with the table's field.
    pk.Fields().Append(pk.CreateField(QStringLiteral("ID")));
    td.Indexes().Append(pk);
    // None of its flags is set, which checks further down that primary, unique and required read
    // back false by default.
    Index two = td.CreateIndex(QStringLiteral("OrdineDescrizione"));
    two.Fields().Append(two.CreateField(QStringLiteral("Ordine")));
    two.Fields().Append(two.CreateField(QStringLiteral("Descrizione")));
    td.Indexes().Append(two);
    // The fields and indexes above were collected in td. This call creates the table from them in
    // one go.
    db.TableDefs().Append(td);
    // Closing and opening again makes the checks below read the definition from the file and not
    // from the handles that built it.
    db.Close();

    Database back = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    // Looked up in capitals on purpose: names match whatever their case, while Name() gives back
    // the spelling used at creation.
    TableDef t = back.TableDefs()[QStringLiteral("DOCUMENTO")];
    EXPECT_EQ(t.Name(), QStringLiteral("Documento"));
    EXPECT_EQ(t.Attributes(), 0);
    EXPECT_EQ(t.Connect(), QString());
    // An ASSERT, since the loop below indexes the fields by the same i as the expected rows and
    // means nothing if the counts differ.
    ASSERT_EQ(t.Fields().Count(), int(std::size(fields)));
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const Expected &s = fields[i];
        Field f = t.Fields()[i];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(f.Name(), QString::fromUtf8(s.name));
        EXPECT_EQ(f.Type(), s.type);
        EXPECT_EQ(f.Size(), s.size);
        EXPECT_EQ(f.Attributes(), s.attributes);
        EXPECT_EQ(f.DefaultValue(), QString::fromUtf8(s.defaultValue));
        EXPECT_EQ(f.OrdinalPosition(), s.position);
        EXPECT_EQ(f.Required(), s.required);
        EXPECT_EQ(f.AllowZeroLength(), s.zeroLength);
    }
    ASSERT_EQ(t.Indexes().Count(), 2);
    Index i0 = t.Indexes()[QStringLiteral("PrimaryKey")];
    EXPECT_TRUE(i0.Primary() && i0.Unique() && i0.Required());
    EXPECT_FALSE(i0.IgnoreNulls() || i0.Clustered());
    // Taken by number to check the collection's order: OrdineDescrizione comes second although its
    // name sorts before PrimaryKey.
    Index i1 = t.Indexes()[1];
    EXPECT_EQ(i1.Name(), QStringLiteral("OrdineDescrizione"));
    EXPECT_FALSE(i1.Primary() || i1.Unique() || i1.Required());
    ASSERT_EQ(i1.Fields().Count(), 2);
    // The order of an index's fields is part of its definition: Ordine is the leading key,
    // Descrizione the second.
    EXPECT_EQ(i1.Fields()[0].Name(), QStringLiteral("Ordine"));
    EXPECT_EQ(i1.Fields()[1].Name(), QStringLiteral("Descrizione"));
    EXPECT_EQ(i1.Fields()[1].Attributes(), 0);
    EXPECT_EQ(t.RecordCount(), 0);

    // SELECT * gives the columns in field order; a new record carries the defaults.
    Recordset rs = back.OpenRecordset(QStringLiteral("Documento"));
    // Defaults are stored as expression text and worked out here: "0" gives 0, "No" gives False,
    // "6.5" gives 6.5, and the quoted "-" gives the bare dash. Data has no default and starts as
    // Null. The record is never saved.
    rs.AddNew();
    EXPECT_EQ(rs["Ordine"].Value(), Variant(0));
    EXPECT_EQ(rs["Sincronizza"].Value(), Variant(false));
    EXPECT_EQ(rs["Media"].Value(), Variant(6.5));
    EXPECT_EQ(rs["Note"].Value(), Variant(QStringLiteral("-")));
    EXPECT_TRUE(rs["Data"].Value().isNull());
}

// Each definition here breaks one rule, and none may leave a trace in the file.
TEST_F(DaoSchemaTest, RefusedDefinitionsLeaveTheFileAsItWas)
{
    Database db = create();
    makeTable(db, QStringLiteral("Lega"), {{"Nome", dbText, 50}});

    struct Case
    {
        const char *what;
        std::function<void()> build;
        int error;
    };
    // Names are compared without regard to case, so LEGA clashes with Lega and x with X. The last
    // case shows that tables and stored queries share one set of names.
    const Case cases[] = {
        {"same table name, other case", [&] { makeTable(db, QStringLiteral("LEGA"), {{"X", dbLong}}); }, jet::kTableExists},
        {"field twice", [&] { makeTable(db, QStringLiteral("T1"), {{"X", dbLong}, {"x", dbText, 5}}); }, jet::kFieldDefinedTwice},
        {"two primary keys",
         [&] {
             makeTable(db, QStringLiteral("T2"), {{"X", dbLong}, {"Y", dbLong}},
                       {{"PrimaryKey", {QStringLiteral("X")}, true}, {"Other", {QStringLiteral("Y")}, true}});
         },
         jet::kPrimaryKeyExists},
        {"index on a missing field", [&] { makeTable(db, QStringLiteral("T3"), {{"X", dbLong}}, {{"I", {QStringLiteral("Z")}}}); },
         jet::kItemNotFound},
        {"default the engine does not know", [&] { makeTable(db, QStringLiteral("T4"), {{"X", dbLong, 4, false, true, "Foo()"}}); },
         jet::kUnknownFunctionInDefault},
        {"query name taken by a table", [&] { db.CreateQueryDef(QStringLiteral("Lega"), QStringLiteral("SELECT 1;")); },
         jet::kObjectExists},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // errorOf runs the lambda and gives the number of the error it raised, to be compared with
        // the one expected for the case.
        EXPECT_EQ(errorOf(c.build), c.error);
        // Lega is the only table, so a count of 1 after each case means that no half-built T1 to
        // T4 was left behind.
        EXPECT_EQ(db.TableDefs().Count(), 1);
    }
    EXPECT_EQ(db.TableDefs()[0].Fields().Count(), 1);
    try {
        makeTable(db, QStringLiteral("Lega"), {{"Nome", dbText, 50}});
    } catch (const DaoError &e) {
        // The description is the Italian message with the table's name filled in.
        EXPECT_EQ(e.description(), QStringLiteral("La tabella 'Lega' esiste già."));
    }
}

// Takes one table with two rows through added, widened, resized and reordered fields, in steps
// that build on each other. The row values and the counter must come through all of them.
TEST_F(DaoSchemaTest, TablesChangeWithRowsKept)
{
    Database db = create();
    makeTable(db, QStringLiteral("Fantasquadra"),
              {{"ID", dbLong, 4, false, true, "", 17}, {"Nome", dbText, 20}, {"Presidente", dbText, 20}},
              {{"FantasquadraNome", {QStringLiteral("Nome")}}, {"PrimaryKey", {QStringLiteral("ID")}, true}});
    // ID is not set: the attribute value 17 on that field makes it a counter, so Lupi gets 1 and
    // Aquile gets 2.
    for (const char *name : {"Lupi", "Aquile"}) {
        Recordset rs = db.OpenRecordset(QStringLiteral("Fantasquadra"));
        rs.AddNew();
        rs["Nome"].SetValue(QString::fromUtf8(name));
        rs["Presidente"].SetValue(QStringLiteral("P"));
        rs.Update();
    }
    TableDef td = db.TableDefs()[QStringLiteral("Fantasquadra")];

    // A field added to a table with rows: Null in those rows, a Boolean False; its default is for new rows.
    Field added = td.CreateField(QStringLiteral("Crediti"), dbInteger, 2);
    added.SetDefaultValue(QStringLiteral("100"));
    // The position decides the place in the table: Crediti is appended last but comes third, both
    // in Fields() and in the columns of SELECT *.
    added.SetOrdinalPosition(2);
    td.Fields().Append(added);
    Field flag = td.CreateField(QStringLiteral("Chiuso"), dbBoolean, 1);
    flag.SetDefaultValue(QStringLiteral("Yes"));
    flag.SetOrdinalPosition(9);
    td.Fields().Append(flag);
    EXPECT_EQ(td.Fields()[2].Name(), QStringLiteral("Crediti")); // by ordinal position
    // Ordered by ID so that the first record is surely Lupi, whose values are compared below.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Fantasquadra ORDER BY ID"));
    EXPECT_EQ(rs.Fields(2).Name(), QStringLiteral("Crediti"));
    // The default of 100 is not applied to rows that were there before the field, and neither is
    // the Yes of Chiuso. The new record below gets both.
    EXPECT_TRUE(rs["Crediti"].Value().isNull());
    EXPECT_EQ(rs["Chiuso"].Value(), Variant(false));
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Lupi")));
    rs.AddNew();
    EXPECT_EQ(rs["Crediti"].Value(), Variant(100));
    EXPECT_EQ(rs["Chiuso"].Value(), Variant(true));
    // The counter hands out its number at AddNew, before Update. CancelUpdate drops the record,
    // but 3 is used up, which is why the last check of this test expects 4.
    EXPECT_EQ(rs["ID"].Value(), Variant(3));
    rs.CancelUpdate();

    // A field in an index cannot go; the copy-delete-rename way of widening a field works.
    EXPECT_EQ(errorOf([&] { td.Fields().Delete(QStringLiteral("Nome")); }), jet::kFieldInIndex);
    Field wide = td.CreateField(QStringLiteral("NomeNEW"), dbText, 250);
    td.Fields().Append(wide);
    // The order of these steps matters. The values are copied while both fields exist, the index
    // goes before the field it uses, and the rename waits until the name Nome is free. The index
    // is then built again on the wider field.
    db.Execute(QStringLiteral("UPDATE Fantasquadra SET NomeNEW=Nome;"));
    td.Indexes().Delete(QStringLiteral("FantasquadraNome"));
    td.Fields().Delete(QStringLiteral("Nome"));
    td.Fields()[QStringLiteral("NomeNEW")].SetName(QStringLiteral("Nome"));
    Index ix = td.CreateIndex(QStringLiteral("FantasquadraNome"));
    ix.Fields().Append(ix.CreateField(QStringLiteral("Nome")));
    td.Indexes().Append(ix);
    EXPECT_EQ(td.Fields()[QStringLiteral("Nome")].Size(), 250);

    // Size, order and zero-length flag change in place.
    Field presidente = td.Fields()[QStringLiteral("Presidente")];
    presidente.SetAllowZeroLength(true);
    // Both rows hold "P", one character, so a size of 1 still fits.
    presidente.SetSize(1);
    EXPECT_EQ(presidente.Size(), 1);
    // Lupi has 4 characters and Aquile 6, so a size of 3 would cut stored values. The change is
    // refused and the size stays 250.
    EXPECT_EQ(errorOf([&] { td.Fields()[QStringLiteral("Nome")].SetSize(3); }), jet::kFieldTooSmall);
    EXPECT_EQ(td.Fields()[QStringLiteral("Nome")].Size(), 250);
    // Position 0 moves Presidente in front of ID, which the recordset opened below must show as
    // well.
    td.Fields()[QStringLiteral("Presidente")].SetOrdinalPosition(0);
    EXPECT_EQ(td.Fields()[0].Name(), QStringLiteral("Presidente"));

    Recordset table = db.OpenRecordset(QStringLiteral("Fantasquadra"));
    // The index made again above sorts by Nome, so MoveFirst lands on Aquile with ID 2. In ID
    // order it would be Lupi.
    table.SetIndex(QStringLiteral("FantasquadraNome"));
    table.MoveFirst();
    EXPECT_EQ(table["Nome"].Value(), Variant(QStringLiteral("Aquile")));
    EXPECT_EQ(table["ID"].Value(), Variant(2));
    EXPECT_EQ(table.Fields(0).Name(), QStringLiteral("Presidente"));
    table.Edit();
    table["Presidente"].SetValue(QString());
    table.Update();
    EXPECT_EQ(table["Presidente"].Value(), Variant(QString()));
    EXPECT_EQ(table.RecordCount(), 2);

    // The counter goes on after the rebuilds.
    table.AddNew();
    EXPECT_EQ(table["ID"].Value(), Variant(4));
}

// Covers AppendFields and ReplaceFields, which take a list of fields and apply it as one change.
// The last entry of a list can therefore undo the effect of the ones before it.
TEST_F(DaoSchemaTest, SeveralFieldsChangeTogetherOrNotAtAll)
{
    Database db = create();
    makeTable(db, QStringLiteral("Fantasquadra"),
              {{"ID", dbLong, 4, false, true, "", 17}, {"Nome", dbText, 20}, {"Presidente", dbText, 20}},
              {{"FantasquadraNome", {QStringLiteral("Nome")}}, {"PrimaryKey", {QStringLiteral("ID")}, true}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Fantasquadra"));
    rs.AddNew();
    rs["Nome"].SetValue(QStringLiteral("Lupi"));
    rs["Presidente"].SetValue(QStringLiteral("Rossi"));
    rs.Update();
    rs.Close();
    TableDef td = db.TableDefs()[QStringLiteral("Fantasquadra")];

    // Appended together, as one by one: Null (a Boolean False) in the rows there, positions kept.
    Field crediti = td.CreateField(QStringLiteral("Crediti"), dbInteger, 2);
    crediti.SetDefaultValue(QStringLiteral("100"));
    crediti.SetOrdinalPosition(1);
    Field chiuso = td.CreateField(QStringLiteral("Chiuso"), dbBoolean, 1);
    // chiuso has no position or default set, while those given to crediti must survive being
    // appended in a list.
    AppendFields(td, {crediti, chiuso});
    EXPECT_EQ(td.Fields()[QStringLiteral("Crediti")].OrdinalPosition(), 1);
    EXPECT_EQ(td.Fields()[QStringLiteral("Crediti")].DefaultValue(), QStringLiteral("100"));
    Recordset letto = db.OpenRecordset(QStringLiteral("SELECT * FROM Fantasquadra"));
    EXPECT_TRUE(letto["Crediti"].Value().isNull());
    EXPECT_EQ(letto["Chiuso"].Value(), Variant(false));
    letto.Close();
    // A name taken refuses the whole list.
    EXPECT_EQ(errorOf([&] {
                  // Note alone would be accepted, but nome clashes with the existing Nome. That
                  // Note is missing afterwards shows that the good entry was not applied either.
                  AppendFields(td, {td.CreateField(QStringLiteral("Note"), dbText, 10), td.CreateField(QStringLiteral("nome"), dbText, 10)});
              }),
              jet::kFieldDefinedTwice);
    EXPECT_FALSE(td.Fields().Contains(QStringLiteral("Note")));

    // New definitions: both texts wider, one required, the other allowing empty text; rows and
    // the index kept.
    Field nome = td.CreateField(QStringLiteral("Nome"), dbText, 250);
    nome.SetRequired(true);
    Field presidente = td.CreateField(QStringLiteral("Presidente"), dbText, 250);
    presidente.SetAllowZeroLength(true);
    // Fields are matched by name, and their rows are kept. Nome is in the index FantasquadraNome,
    // yet the index need not be dropped first as it must be when the field is deleted.
    ReplaceFields(td, {nome, presidente});
    EXPECT_EQ(td.Fields()[QStringLiteral("Nome")].Size(), 250);
    EXPECT_TRUE(td.Fields()[QStringLiteral("Nome")].Required());
    EXPECT_TRUE(td.Fields()[QStringLiteral("Presidente")].AllowZeroLength());
    EXPECT_EQ(td.Indexes()[QStringLiteral("FantasquadraNome")].Fields()[0].Name(), QStringLiteral("Nome"));
    letto = db.OpenRecordset(QStringLiteral("SELECT Nome, Presidente FROM Fantasquadra"));
    EXPECT_EQ(letto[0].Value(), Variant(QStringLiteral("Lupi")));
    EXPECT_EQ(letto[1].Value(), Variant(QStringLiteral("Rossi")));
    letto.Close();
    // Another kind of field refuses the whole list.
    Field stretto = td.CreateField(QStringLiteral("Presidente"), dbText, 40);
    // The narrower Presidente would fit its one value, "Rossi", with 5 characters. The refusal
    // comes from Nome, text turned into memo, and the size still being 250 shows that the first
    // entry was held back too.
    EXPECT_EQ(errorOf([&] { ReplaceFields(td, {stretto, td.CreateField(QStringLiteral("Nome"), dbMemo)}); }),
              jet::kInvalidOperation);
    EXPECT_EQ(td.Fields()[QStringLiteral("Presidente")].Size(), 250);
}

// The two rows are chosen so that stored data, or the names already taken, stand in the way of
// each change tried below.
TEST_F(DaoSchemaTest, ChangesThatRowsBreakAreRefusedAndChangeNothing)
{
    Database db = create();
    makeTable(db, QStringLiteral("Sito"), {{"Skin", dbText, 20}, {"Titolo", dbText, 20}, {"Porta", dbLong}},
              {{"Skin", {QStringLiteral("Skin")}}});
    // This row has an empty Titolo, both rows leave Porta Null, and the two Skin values differ
    // only in case.
    db.Execute(QStringLiteral("INSERT INTO Sito (Skin, Titolo) VALUES ('classico', '')"));
    db.Execute(QStringLiteral("INSERT INTO Sito (Skin, Titolo) VALUES ('CLASSICO', 'Lega')"));
    TableDef td = db.TableDefs()[QStringLiteral("Sito")];

    struct Case
    {
        const char *what;
        std::function<void()> change;
        int error;
        const char *description; // nullptr: not checked
    };
    // The cases share one table and run in order, so each relies on the one before having changed
    // nothing.
    const Case cases[] = {
        {"Required over Nulls", [&] { td.Fields()[QStringLiteral("Porta")].SetRequired(true); }, jet::kNullInRequiredField,
         "Il campo 'Sito.Porta' non può contenere un valore Null perché la proprietà Richiesto di questo campo è "
         "impostata a True. Immettere un valore nel campo."},
        {"zero-length refused over an empty text", [&] { td.Fields()[QStringLiteral("Titolo")].SetAllowZeroLength(false); },
         jet::kZeroLengthString, "Il campo 'Sito.Titolo' non può essere una stringa di lunghezza zero."},
        {"unique index over equal texts",
         [&] {
             // A unique index compares texts without regard to case: 'classico' and 'CLASSICO'
             // count as the same key.
             Index ix = td.CreateIndex(QStringLiteral("SkinUnica"));
             ix.SetUnique(true);
             ix.Fields().Append(ix.CreateField(QStringLiteral("Skin")));
             td.Indexes().Append(ix);
         },
         jet::kDuplicateKey, nullptr},
        {"primary key over Nulls",
         [&] {
             Index ix = td.CreateIndex(QStringLiteral("PrimaryKey"));
             ix.SetPrimary(true);
             ix.SetUnique(true);
             ix.SetRequired(true);
             // Porta is Null in both rows. The error reported is the one for a Null in the index,
             // not the one for a duplicate key.
             ix.Fields().Append(ix.CreateField(QStringLiteral("Porta")));
             td.Indexes().Append(ix);
         },
         jet::kNullInIndex, nullptr},
        {"a field named twice", [&] { td.Fields().Append(td.CreateField(QStringLiteral("SKIN"), dbText, 5)); }, jet::kFieldDefinedTwice,
         nullptr},
        {"a name taken by another field", [&] { td.Fields()[QStringLiteral("Titolo")].SetName(QStringLiteral("skin")); },
         jet::kFieldDefinedTwice, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.change();
            // Reached only when the change went through. Without it a case that raises no error
            // would skip the catch block and its checks.
            ADD_FAILURE() << "no error";
        } catch (const DaoError &e) {
            EXPECT_EQ(e.number(), c.error);
            if (c.description) {
                EXPECT_EQ(e.description(), QString::fromUtf8(c.description));
            }
        }
        // Checked after every case: three fields, the one index on Skin and both rows.
        EXPECT_EQ(td.Fields().Count(), 3);
        EXPECT_EQ(td.Indexes().Count(), 1);
        EXPECT_EQ(td.RecordCount(), 2);
    }
    // The counts above would not show a flag that changed, so the two flags that were refused are
    // read again.
    EXPECT_FALSE(td.Fields()[QStringLiteral("Porta")].Required());
    EXPECT_TRUE(td.Fields()[QStringLiteral("Titolo")].AllowZeroLength());
    // An index can be chosen on a recordset opened by table name, as the tests above do. One
    // opened from SQL text refuses it, even for an index that exists.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM Sito")).SetIndex(QStringLiteral("Skin")); }),
              jet::kNotSupported);
}

// A link is a table definition in one file that points to a table in another. Reads and writes
// pass through it, but deleting it removes the definition alone.
TEST_F(DaoSchemaTest, LinksAreKeptAsDefinitionsAndDeletedAlone)
{
    Database archive = create(QStringLiteral("archive.qva"));
    makeTable(archive, QStringLiteral("GiocatoreA"), {{"ID", dbLong}, {"Nome", dbText, 40}});
    Database league = create();
    TableDef link = league.CreateTableDef(QStringLiteral("GiocatoreA"));
    link.SetAttributes(0);
    link.SetSourceTableName(QStringLiteral("GiocatoreA"));
    // Connect holds the prefix ;DATABASE= followed by the other file's name, and SourceTableName
    // says which table to use there. The link gets no fields of its own.
    link.SetConnect(QStringLiteral(";DATABASE=") + archive.Name());
    league.TableDefs().Append(link);

    TableDef back = league.TableDefs()[QStringLiteral("GiocatoreA")];
    // The attributes were set to 0 above, so the attached flag comes from the definition being a
    // link, not from the caller.
    EXPECT_TRUE(back.Attributes() & dbAttachedTable);
    EXPECT_EQ(back.SourceTableName(), QStringLiteral("GiocatoreA"));
    EXPECT_EQ(back.Connect(), QStringLiteral(";DATABASE=") + archive.Name());
    // The row is inserted through league but stored in archive, which is why it can still be
    // counted there once the link is gone.
    league.Execute(QStringLiteral("INSERT INTO GiocatoreA (ID, Nome) VALUES (1, 'Totti')"));
    EXPECT_EQ(back.RecordCount(), 1);

    league.TableDefs().Delete(QStringLiteral("GiocatoreA"));
    EXPECT_EQ(league.TableDefs().Count(), 0);
    // Read through the archive's own handle, which does not depend on the deleted link.
    EXPECT_EQ(archive.TableDefs()[QStringLiteral("GiocatoreA")].RecordCount(), 1);
}

} // namespace
