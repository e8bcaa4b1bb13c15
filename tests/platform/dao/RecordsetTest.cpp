/*
 * Exercises recordsets over one small table: counter numbers, the rules of editing, index order
 * and Seek, binary values in pieces, and the rows of query recordsets. The tests store rows mostly
 * through add(), which writes with a recordset of its own, then check what another recordset
 * reads, either field by field or as a whole walk from namesInOrder(). Refusals are caught by
 * errorOf and compared as error numbers. Several tests run on past a refusal or a cancelled
 * change, since the state the recordset is left in is part of what they check.
 */
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// googletest builds the fixture anew for each test, so each one starts with an empty table whose
// counter gives 1 first. Queries such as WHERE ID = 1 rest on that.
class DaoRecordsetTest : public DaoTest
{
protected:
    // The order of the fields counts as well as their names: counted from 0, Nome is number 3, and
    // one test asks for Fields(3). A field put in before it would break that test.
    void SetUp() override
    {
        db = create();
        // A counter key, a two-field index and a name index, as the league tables have.
        makeTable(db, QStringLiteral("Giocatore"),
                  {{"ID", dbLong, 4, false, true, "", dbFixedField | dbAutoIncrField},
                   {"Squadra", dbLong, 4},
                   {"Numero", dbInteger, 2},
                   {"Nome", dbText, 30},
                   {"Foto", dbLongBinary}},
                  {{"Nome", {QStringLiteral("Nome")}},
                   {"PrimaryKey", {QStringLiteral("ID")}, true},
                   {"SquadraNumero", {QStringLiteral("Squadra"), QStringLiteral("Numero")}}});
    }

    // The ID is left to the counter, so rows are numbered in the order of the calls. Passing
    // Variant() stores a Null in Numero or Nome, which the index tests need.
    void add(int squadra, const Variant &numero, const Variant &nome)
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
        rs.AddNew();
        rs["Squadra"].SetValue(squadra);
        rs["Numero"].SetValue(numero);
        rs["Nome"].SetValue(nome);
        rs.Update();
    }

    // This moves the recordset it is given and leaves it past the last row, or before the first
    // when walking backwards, so the caller has to move again before reading a field. A Null name
    // comes out as an empty string.
    QStringList namesInOrder(Recordset &rs, bool backwards = false)
    {
        QStringList names;
        if (backwards) {
            for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious())
                names << rs["Nome"].Value().toString();
        } else {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                names << rs["Nome"].Value().toString();
        }
        return names;
    }

    Database db;
};

// A number is spent at AddNew, not at Update. Rossi gets 1, the cancelled addition uses up 2 and
// Bianchi gets 3, so two rows are stored while the highest ID is 3.
TEST_F(DaoRecordsetTest, AddNewGivesTheCounterBeforeUpdateAndNumbersNeverComeBack)
{
    // A bare table name with no type asked for opens a table-type recordset; a SELECT gives a
    // dynaset instead.
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    EXPECT_EQ(rs.Type(), dbOpenTable);
    EXPECT_TRUE(rs.Eof() && rs.Bof());
    rs.AddNew();
    const Variant first = rs["ID"].Value();
    EXPECT_EQ(first, Variant(1));
    // The counter field cannot be set even on a new row. The refusal does not end the addition:
    // the name set next is still saved by Update.
    EXPECT_EQ(errorOf([&] { rs["ID"].SetValue(7); }), jet::kFieldNotUpdatable);
    rs["Nome"].SetValue(QStringLiteral("Rossi"));
    rs.Update();
    rs.AddNew();
    EXPECT_EQ(rs["ID"].Value(), Variant(2));
    rs.CancelUpdate();
    add(1, 10, QStringLiteral("Bianchi"));
    EXPECT_EQ(rs.RecordCount(), 2);

    // The last number given is never given again, even after its row is deleted.
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    // By the primary key the last row is the one with the highest ID, here the row that add()
    // stored through another recordset.
    rs.MoveLast();
    EXPECT_EQ(rs["ID"].Value(), Variant(3));
    rs.Delete();
    // After Delete the recordset still stands on the row that is gone. Reading it is an error of
    // its own and does not slip on to a neighbouring row.
    EXPECT_EQ(errorOf([&] { rs["Nome"].Value(); }), jet::kRecordDeleted);
    rs.AddNew();
    EXPECT_EQ(rs["ID"].Value(), Variant(4));
}

// Rows added one after another in a transaction, with statements in between that move the
// table's sequence or save rows of their own: each new row gets the number after everything
// given or stored before it.
TEST_F(DaoRecordsetTest, CountersInATransactionFollowWhatStatementsStoredInBetween)
{
    // Altra has a counter of its own, so that a number stored there can be told from one given to
    // Giocatore.
    makeTable(db, QStringLiteral("Altra"), {{"ID", dbLong, 4, false, true, "", dbFixedField | dbAutoIncrField}, {"Nome", dbText, 30}},
              {{"PrimaryKey", {QStringLiteral("ID")}, true}});
    db.BeginTrans();
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    QList<qint32> numeri;
    // The number is noted before Update, as AddNew gave it. The list then holds what the recordset
    // promised, in order, cancelled additions included.
    const auto aggiungi = [&] {
        rs.AddNew();
        numeri << rs["ID"].Value().toInt();
        rs["Nome"].SetValue(QStringLiteral("n%1").arg(numeri.size()));
        rs.Update();
    };
    aggiungi();
    aggiungi();
    aggiungi();
    // An ID written by hand moves the counter: after 1, 2 and 3, storing 50 makes the next number
    // 51.
    db.Execute(QStringLiteral("INSERT INTO Giocatore (ID, Nome) VALUES (50, 'a mano')"));
    aggiungi();
    // A row of another table saved with the number this table gives next.
    db.Execute(QStringLiteral("INSERT INTO Altra (ID, Nome) VALUES (52, 'altra')"));
    // This still gets 52, because the 52 saved just before belongs to the other table.
    aggiungi();
    // This addition takes 53 and is dropped, so the next row gets 54.
    rs.AddNew();
    numeri << rs["ID"].Value().toInt();
    rs.CancelUpdate();
    aggiungi();
    // Row 80 is deleted at once but still counts as given: the next number is 81, not 55.
    db.Execute(QStringLiteral("INSERT INTO Giocatore (ID, Nome) VALUES (80, 'a mano')"));
    db.Execute(QStringLiteral("DELETE FROM Giocatore WHERE ID = 80"));
    aggiungi();
    db.CommitTrans();
    // The same recordset goes on after the commit with 82, so its numbering must not depend on the
    // transaction being open.
    aggiungi();
    EXPECT_EQ(numeri, (QList<qint32>{1, 2, 3, 51, 52, 53, 54, 81, 82}));
}

// A recordset adding row after row reuses what it built for the last one: each row must still
// be written, defaulted, numbered and refused exactly as by a recordset opened for it alone.
TEST_F(DaoRecordsetTest, OneRecordsetAddingRowAfterRowWritesWhatAFreshOneWrites)
{
    // The values are set in the order listed and the chunk is appended after them, so a value
    // refused by SetValue means that neither the chunk nor the Update of that step is reached.
    struct Step
    {
        // EditFirst needs a row already stored. The first step provides it, so the order of the
        // steps matters.
        enum Action { Add, AddThenCancel, EditFirst } action;
        QList<QPair<const char *, Variant>> values;
        QByteArray chunk; // appended to Foto when not empty
    };
    // Accepted rows stand on both sides of refused and cancelled ones. A value, a default or a
    // chunk left over from a dropped addition would then turn up in a later row and set the two
    // transcripts apart.
    const QList<Step> steps = {
        {Step::Add, {{"Nome", Variant(QStringLiteral("Rossi"))}, {"Numero", Variant(3)}, {"Attivo", Variant(true)},
                     {"Nota", Variant(QStringLiteral("nota"))}, {"Obbligo", Variant(QStringLiteral("si"))}}, "foto"},
        {Step::Add, {{"Obbligo", Variant(QStringLiteral("x"))}}, {}},                 // the others: defaults and Nulls
        {Step::Add, {{"Nome", Variant(QStringLiteral("Bianchi"))}}, {}},             // 3314: Obbligo is Null
        {Step::Add, {{"Nome", Variant(QString(QStringLiteral(""))) }, {"Obbligo", Variant(QStringLiteral("y"))}}, {}}, // 3315
        {Step::Add, {{"Numero", Variant(QStringLiteral("tanti"))}}, {}},             // 3421 on SetValue
        {Step::Add, {{"Nome", Variant(QStringLiteral("troppo lungo davvero"))}}, {}}, // 3163 on SetValue
        {Step::AddThenCancel, {{"Nome", Variant(QStringLiteral("Verdi"))}, {"Obbligo", Variant(QStringLiteral("z"))}}, "via"},
        {Step::EditFirst, {{"Nota", Variant()}, {"Numero", Variant(9)}}, "altra"},
        {Step::Add, {{"Obbligo", Variant(QStringLiteral("w"))}, {"Attivo", Variant()}}, {}},
        {Step::Add, {{"Nome", Variant(QStringLiteral("Neri"))}, {"Obbligo", Variant(QStringLiteral("v"))}, {"Numero", Variant()}}, {}},
    };
    // Runs all the steps on a new database and returns one line for each step, then one for each
    // stored row. With reuse the steps go through the one recordset opened before the loop;
    // without it each step opens its own.
    const auto run = [&](const QString &file, bool reuse) {
        Database d = create(file);
        makeTable(d, QStringLiteral("Voce"),
                  {{"ID", dbLong, 4, false, true, "", dbFixedField | dbAutoIncrField},
                   {"Nome", dbText, 10, false, false},
                   {"Numero", dbInteger, 2, false, true, "7"},
                   {"Attivo", dbBoolean},
                   {"Nota", dbMemo},
                   {"Foto", dbLongBinary},
                   {"Obbligo", dbText, 5, true}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}});
        QStringList transcript;
        Recordset kept = d.OpenRecordset(QStringLiteral("Voce"));
        for (const Step &step : steps) {
            Recordset rs = reuse ? kept : d.OpenRecordset(QStringLiteral("Voce"));
            try {
                if (step.action == Step::EditFirst) {
                    // The primary key makes MoveFirst land on the lowest ID, the row of the first
                    // step, whichever index was in use before.
                    rs.SetIndex(QStringLiteral("PrimaryKey"));
                    rs.MoveFirst();
                    rs.Edit();
                } else {
                    rs.AddNew();
                }
                for (const auto &[field, value] : step.values)
                    rs[field].SetValue(value);
                if (!step.chunk.isEmpty())
                    rs["Foto"].AppendChunk(step.chunk);
                if (step.action == Step::AddThenCancel)
                    rs.CancelUpdate();
                else
                    rs.Update();
                transcript << QStringLiteral("ok");
            } catch (const DaoError &e) {
                // The description is kept along with the number, so both ways of running must also
                // word a refusal alike.
                transcript << QStringLiteral("%1 %2").arg(e.number()).arg(e.description());
                // A refused SetValue or Update can leave the addition open. It has to be cancelled
                // here, or the next step on the reused recordset would begin with it still
                // pending.
                if (rs.EditMode() != dbEditNone)
                    rs.CancelUpdate();
            }
        }
        // Reading back in ID order gives both transcripts the same row order, and the IDs in them
        // show whether the numbering agreed too.
        Recordset rows = d.OpenRecordset(QStringLiteral("SELECT * FROM Voce ORDER BY ID"));
        for (; !rows.Eof(); rows.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rows.Fields().Count(); ++i) {
                const Variant v = rows[i].Value();
                // The kind goes in front of the text, so that equal text stored as another kind
                // still counts as a difference, and Null is spelled out to keep it apart from an
                // empty text.
                row << (v.isNull() ? QStringLiteral("<Null>") : QStringLiteral("%1:%2").arg(int(v.kind())).arg(v.toString()));
            }
            transcript << row.join(QLatin1Char('|'));
        }
        return transcript;
    };
    const QStringList fresh = run(QStringLiteral("fresh.qvr"), false);
    EXPECT_EQ(run(QStringLiteral("reused.qvr"), true), fresh);
    // What the steps themselves must give, as a check on the comparison.
    ASSERT_EQ(fresh.size(), steps.size() + 4) << fresh.join(QLatin1Char('\n')).toStdString();
    // These four lines belong to the third to sixth steps. The first two are refused at Update,
    // the other two already at SetValue.
    EXPECT_TRUE(fresh[2].startsWith(QStringLiteral("3314 ")));
    EXPECT_TRUE(fresh[3].startsWith(QStringLiteral("3315 ")));
    EXPECT_TRUE(fresh[4].startsWith(QStringLiteral("3421 ")));
    EXPECT_TRUE(fresh[5].startsWith(QStringLiteral("3163 ")));
    EXPECT_EQ(fresh[steps.size() + 1], QStringLiteral("2:2|<Null>|2:7|1:False|<Null>|<Null>|6:x")) << fresh.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DaoRecordsetTest, EditUpdateAndCancelFollowTheObjectRules)
{
    add(1, 10, QStringLiteral("Rossi"));
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    // Outside Edit and AddNew, setting a field and calling Update are refused with the same error.
    EXPECT_EQ(errorOf([&] { rs["Nome"].SetValue(QStringLiteral("x")); }), jet::kUpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::kUpdateWithoutEdit);
    rs.Edit();
    rs["Nome"].SetValue(QStringLiteral("Verdi"));
    EXPECT_EQ(rs.EditMode(), dbEditInProgress);
    rs.CancelUpdate();
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Rossi")));
    rs.Edit();
    rs["Nome"].SetValue(QStringLiteral("Verdi"));
    rs.Update();
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Verdi")));
    EXPECT_EQ(rs.Fields(3).Name(), QStringLiteral("Nome"));
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("Cognome")); }), jet::kItemNotFound);

    // With a single row this move reaches the end. A further MoveNext is an error but leaves the
    // position alone, so MovePrevious comes back to the last row.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(errorOf([&] { rs["Nome"].Value(); }), jet::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), jet::kNoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Verdi")));
}

TEST_F(DaoRecordsetTest, FieldsGivenTheirOwnValuesStayAsTheyAreAndOnlyRealChangesAreWritten)
{
    add(1, 10, QStringLiteral("Rossi"));
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    rs.Edit();
    // Every field given back what it holds (a number as another kind), the name with another
    // capital only: the text is a change and must be written as given.
    rs["Squadra"].SetValue(1);
    // 10.0 equals the stored 10 though its kind differs; the field must still hold 10 afterwards.
    rs["Numero"].SetValue(10.0);
    // In index order ROSSI and Rossi are equal, so deciding by that order whether the text changed
    // would lose this edit.
    rs["Nome"].SetValue(QStringLiteral("ROSSI"));
    // Squadra goes to 2 and back to 1 within one edit, and the last value given is the one that
    // must be stored.
    rs["Squadra"].SetValue(2);
    rs["Squadra"].SetValue(1);
    rs.Update();
    // Reading through a separate query shows what was stored, not what rs may still hold in
    // memory.
    Recordset letto = db.OpenRecordset(QStringLiteral("SELECT Squadra, Numero, Nome FROM Giocatore"));
    EXPECT_EQ(letto["Squadra"].Value(), Variant(1));
    EXPECT_EQ(letto["Numero"].Value().toInt(), 10);
    EXPECT_EQ(letto["Nome"].Value(), Variant(QStringLiteral("ROSSI")));

    rs.Edit();
    rs["Nome"].SetValue(QStringLiteral("ROSSI"));
    rs.Update(); // nothing to write
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("ROSSI")));
}

TEST_F(DaoRecordsetTest, ATableRecordsetStandsWhereItWasOpenedWhateverIsAddedBeforeItIsRead)
{
    Recordset vuota = db.OpenRecordset(QStringLiteral("Giocatore"));
    EXPECT_TRUE(vuota.Eof());
    EXPECT_TRUE(vuota.Bof());

    add(1, 10, QStringLiteral("Rossi"));
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    // Choosing an index also fixes the current record: Rossi, the only row so far. The new row
    // neither becomes current nor takes that place, yet a walk from MoveFirst does start with it.
    rs.SetIndex(QStringLiteral("Nome"));
    // A row that sorts first, added before anything was read: the current record stays the
    // one the index gave first when it was chosen.
    rs.AddNew();
    rs["Nome"].SetValue(QStringLiteral("Bianchi"));
    rs.Update();
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Rossi")));
    EXPECT_EQ(namesInOrder(rs), (QStringList{QStringLiteral("Bianchi"), QStringLiteral("Rossi")}));

    rs.Seek(QStringLiteral("="), QStringLiteral("Verdi"));
    EXPECT_TRUE(rs.NoMatch());
    // Choosing an index clears the failed Seek and goes to the first row of the new order. By ID
    // that is Rossi (1), before Bianchi (2).
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Rossi")));

    // A refused comparison leaves a recordset that has not been read yet on its first row.
    rs.SetIndex(QStringLiteral("Nome"));
    EXPECT_EQ(errorOf([&] { rs.Seek(QStringLiteral("<>"), QStringLiteral("Rossi")); }), jet::kInvalidArgument);
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Bianchi")));
}

// Comparing plain character codes would give Albertini, Baresi, bergomi, eder, zoff, Èrcole:
// capitals first and the accented letter last. The expected order puts Èrcole between eder and
// zoff.
TEST_F(DaoRecordsetTest, IndexOrderIgnoresCaseAndAccentsAndNullsComeFirst)
{
    for (const char *name : {"zoff", "bergomi", "Èrcole", "Albertini", "Baresi", "eder"})
        add(1, 1, QString::fromUtf8(name));
    add(1, 2, Variant());
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    rs.SetIndex(QStringLiteral("Nome"));
    const QStringList forward = namesInOrder(rs);
    EXPECT_EQ(forward, (QStringList{QString(), QStringLiteral("Albertini"), QStringLiteral("Baresi"), QStringLiteral("bergomi"),
                                    QStringLiteral("eder"), QString::fromUtf8("Èrcole"), QStringLiteral("zoff")}));
    // The backward walk is turned round before comparing, so both directions must agree on the
    // place of every row, the Null one included.
    QStringList backward = namesInOrder(rs, true);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
}

// The names spell out the index order: a (1,1), b (1,5), c (2,Null), d (2,3), e (2,7), f (3,2).
// Null sorts before any number, so c comes ahead of d.
TEST_F(DaoRecordsetTest, SeekFindsKeysWithEveryComparisonInIndexOrder)
{
    // Squadra, Numero: (1,1) (1,5) (2,3) (2,7) (2,Null) (3,2)
    add(1, 5, QStringLiteral("b"));
    add(1, 1, QStringLiteral("a"));
    add(2, 7, QStringLiteral("e"));
    add(2, 3, QStringLiteral("d"));
    add(2, Variant(), QStringLiteral("c"));
    add(3, 2, QStringLiteral("f"));
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    // Seek needs an index chosen with SetIndex; the table having a primary key is not enough.
    EXPECT_EQ(errorOf([&] { rs.Seek(QStringLiteral("="), 1); }), jet::kNoCurrentIndex);
    rs.SetIndex(QStringLiteral("SquadraNumero"));

    struct Case
    {
        const char *op;
        QList<Variant> keys;
        const char *found; // nullptr: no match
    };
    // A key shorter than the index is compared on its own parts only. With {2} the rows c, d and e
    // are all equal: = gives the first, c, and <= the last, e, while < steps before the group to b
    // and > beyond it to f. With {2, 3}, < gives c because its Null is below 3.
    const Case cases[] = {
        {"=", {2, 3}, "d"},   {"=", {2, 4}, nullptr}, {"=", {2}, "c"},      {">=", {2, 4}, "e"},  {">=", {2, 3}, "d"},
        {">", {2, 3}, "e"},   {">", {2, 7}, "f"},     {">", {3, 2}, nullptr}, {"<", {2, 3}, "c"}, {"<=", {2, 3}, "d"},
        {"<", {2, 7}, "d"},   {"<", {1, 1}, nullptr}, {"<=", {2}, "e"},     {"<", {2}, "b"},      {">=", {0}, "a"},
        {">", {2}, "f"},
    };
    for (const Case &c : cases) {
        // One recordset serves all the cases, so a Seek must also work right after one that found
        // nothing and left it at the end.
        rs.Seek(QString::fromLatin1(c.op), c.keys);
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.keys.size()));
        if (!c.found) {
            EXPECT_TRUE(rs.NoMatch());
            EXPECT_TRUE(rs.Eof());
            continue;
        }
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(rs["Nome"].Value().toString(), QString::fromLatin1(c.found));
    }
    // From a found key the moves follow the index.
    rs.Seek(QStringLiteral("="), 2, 3);
    // From d the walk goes on to e, then back over d to c, the row with the Null Numero, and on
    // into Squadra 1 to reach b.
    rs.MoveNext();
    EXPECT_EQ(rs["Nome"].Value().toString(), QStringLiteral("e"));
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_EQ(rs["Nome"].Value().toString(), QStringLiteral("c"));
    rs.MovePrevious();
    EXPECT_EQ(rs["Nome"].Value().toString(), QStringLiteral("b"));
}

// Each key differs from its stored name only in capitals, the accented letter included. The two
// names part only at their last letter, so Numero is what tells which row was found.
TEST_F(DaoRecordsetTest, SeekOnTextIgnoresCaseAndAccentedCapitals)
{
    add(1, 1, QString::fromUtf8("Nicolò"));
    add(1, 2, QStringLiteral("Nicola"));
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    rs.SetIndex(QStringLiteral("Nome"));
    rs.Seek(QStringLiteral("="), QString::fromUtf8("NICOLÒ"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs["Numero"].Value(), Variant(1));
    rs.Seek(QStringLiteral("="), QStringLiteral("nicola"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs["Numero"].Value(), Variant(2));
}

TEST_F(DaoRecordsetTest, LongBinaryGoesInAndOutInPieces)
{
    QByteArray data;
    // As 7 is odd, the pattern runs through all 256 byte values, zero included, so a value cut at
    // a zero byte would show.
    for (int i = 0; i < 100000; ++i)
        data.append(char(i * 7));
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    rs.AddNew();
    // The 100000 bytes go in as three full pieces and one of 1696, since mid() returns just what
    // is left at the end.
    for (qsizetype at = 0; at < data.size(); at += 32768)
        rs["Foto"].AppendChunk(data.mid(at, 32768));
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs["Foto"].FieldSize(), data.size());
    QByteArray back;
    // The last of the 98 reads asks for 1024 bytes and gets the remaining 672.
    for (qint64 at = 0; at < rs["Foto"].FieldSize(); at += 1024)
        back.append(rs["Foto"].GetChunk(at, 1024));
    EXPECT_EQ(back, data);

    // After Edit the first piece replaces the value, the next ones add to it.
    rs.Edit();
    rs["Foto"].AppendChunk("ab");
    rs["Foto"].AppendChunk("cd");
    rs.Update();
    // Asking for more than is there returns what there is, and a start beyond the end returns an
    // empty array instead of an error.
    EXPECT_EQ(rs["Foto"].GetChunk(0, 100), QByteArray("abcd"));
    EXPECT_EQ(rs["Foto"].GetChunk(10, 100), QByteArray());
}

TEST_F(DaoRecordsetTest, LongBinaryOfADynasetRowIsReplacedAndReadInPieces)
{
    add(1, 1, QStringLiteral("Rossi"));
    const QByteArray picture = QByteArray(70000, 'p') + QByteArray("end");
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Giocatore WHERE ID = 1"));
    rs.Edit();
    // The picture is first stored as Null and then built in a second edit, so the pieces are added
    // to a field that holds nothing.
    rs["Foto"].SetValue(Variant());
    rs.Update();
    rs.Edit();
    for (qsizetype at = 0; at < picture.size(); at += 32768)
        rs["Foto"].AppendChunk(picture.mid(at, 32768));
    rs.Update();
    rs.Close();
    // A closed recordset refuses even a move.
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), jet::kObjectInvalid);

    Recordset icons = db.OpenRecordset(QStringLiteral("SELECT Foto FROM Giocatore WHERE ID=1;"), dbOpenForwardOnly);
    QByteArray back;
    for (qint64 at = 0; at < icons["Foto"].FieldSize(); at += 1024)
        back += icons["Foto"].GetChunk(at, 1024);
    EXPECT_EQ(back, picture);
    Recordset dynaset = db.OpenRecordset(QStringLiteral("SELECT Foto FROM Giocatore WHERE ID=1;"));
    // The picture is 70003 bytes long, so reading from 70000 gives just its last three.
    EXPECT_EQ(dynaset["Foto"].GetChunk(70000, 100), QByteArray("end"));
}

TEST_F(DaoRecordsetTest, DynasetOverOneTableCanBeEditedOthersCannot)
{
    add(1, 1, QStringLiteral("Rossi"));
    add(2, 2, QStringLiteral("Bianchi"));
    // The condition leaves Bianchi alone in the recordset, so the edit must change that row and
    // not Rossi, the first of the table.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Giocatore WHERE Squadra = 2"));
    EXPECT_EQ(rs.Type(), dbOpenDynaset);
    ASSERT_EQ(rs.RecordCount(), 1);
    ASSERT_TRUE(rs.Updatable());
    rs.Edit();
    rs["Nome"].SetValue(QStringLiteral("Verdi"));
    rs.Update();
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("Verdi")));
    rs.AddNew();
    rs["Nome"].SetValue(QStringLiteral("Neri"));
    rs["Squadra"].SetValue(2);
    rs.Update();
    // The added row joins the open recordset without the query being run again.
    EXPECT_EQ(rs.RecordCount(), 2);

    Recordset check = db.OpenRecordset(QStringLiteral("SELECT Nome FROM Giocatore ORDER BY Nome"), dbOpenSnapshot);
    QStringList names;
    for (; !check.Eof(); check.MoveNext())
        names << check["Nome"].Value().toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Neri"), QStringLiteral("Rossi"), QStringLiteral("Verdi")}));
    // The loop above left the snapshot at its end. MoveFirst gives it a current record, so the
    // error can come only from its being read-only.
    EXPECT_EQ(errorOf([&] { check.MoveFirst(); check.Edit(); }), jet::kReadOnly);

    Recordset grouped = db.OpenRecordset(QStringLiteral("SELECT Squadra, count(*) AS N FROM Giocatore GROUP BY Squadra"));
    // A grouped row stands for several stored rows at once, so there is no single one an edit
    // could write to.
    EXPECT_FALSE(grouped.Updatable());
    EXPECT_EQ(errorOf([&] { grouped.Edit(); }), jet::kReadOnly);
}

// Every row of a query recordset keeps its own values through edits, additions and deletions
// made in the middle of the rows.
TEST_F(DaoRecordsetTest, DynasetRowsKeepTheirOwnValuesAfterChangesInTheMiddle)
{
    add(2, 1, QStringLiteral("Rossi"));
    add(2, 2, QStringLiteral("Bianchi"));
    add(2, 3, QStringLiteral("Gialli"));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Numero, Nome, Squadra FROM Giocatore WHERE Squadra = 2 ORDER BY Numero"));
    // The edit falls on the second of three rows, the addition goes to the end and the deletion
    // takes the first, so a value kept under the wrong row would show in the walk below.
    rs.MoveNext();
    rs.Edit();
    rs["Nome"].SetValue(QStringLiteral("Verdi"));
    rs.Update();
    rs.AddNew();
    rs["Numero"].SetValue(9);
    rs["Nome"].SetValue(QStringLiteral("Neri"));
    rs["Squadra"].SetValue(2);
    rs.Update();
    rs.MoveFirst();
    rs.Delete();

    QStringList rows;
    // The fields are read by their place in the SELECT, which differs from their order in the
    // table.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        rows << QStringLiteral("%1 %2 %3").arg(rs[0].Value().toInt()).arg(rs[1].Value().toString()).arg(rs[2].Value().toInt());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("2 Verdi 2"), QStringLiteral("3 Gialli 2"), QStringLiteral("9 Neri 2")}));
    QStringList backwards;
    // Walking backwards must pass over the deleted first row as well and end before Verdi.
    for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious())
        backwards << rs["Nome"].Value().toString();
    EXPECT_EQ(backwards, (QStringList{QStringLiteral("Neri"), QStringLiteral("Gialli"), QStringLiteral("Verdi")}));
}

} // namespace

// Readers take the fields of a query recordset once and read every row through them: what such
// a field gives must follow the current record, its edits and its end.
TEST_F(DaoRecordsetTest, FieldsTakenOnceFollowTheCurrentRecordItsEditsAndItsEnd)
{
    add(3, 1, QStringLiteral("Rossi"));
    add(3, 2, QStringLiteral("Bianchi"));
    {
        // A separate recordset stores the picture for the second row only, so the same Field has
        // to read Null on the first row and bytes on the next.
        Recordset photo = db.OpenRecordset(QStringLiteral("SELECT * FROM Giocatore WHERE Numero = 2"));
        photo.Edit();
        photo["Foto"].SetValue(QByteArray("ritratto"));
        photo.Update();
    }
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Numero, Nome, Foto, Squadra FROM Giocatore WHERE Squadra = 3 ORDER BY Numero"));
    Field numero = rs["Numero"];
    Field nome = rs["Nome"];
    const Field foto = rs["Foto"];
    EXPECT_EQ(nome.Value(), Variant(QStringLiteral("Rossi")));
    EXPECT_TRUE(foto.Value().isNull());
    rs.MoveNext();
    EXPECT_EQ(numero.Value(), Variant(2));
    EXPECT_EQ(foto.Value(), Variant(QByteArray("ritratto"))); // read from the file when asked for

    // An edit shows its own values until it ends.
    rs.Edit();
    nome.SetValue(QStringLiteral("Verdi"));
    EXPECT_EQ(nome.Value(), Variant(QStringLiteral("Verdi")));
    rs.CancelUpdate();
    EXPECT_EQ(nome.Value(), Variant(QStringLiteral("Bianchi")));
    rs.AddNew();
    // During AddNew the field reads the new, still empty row; cancelling brings Bianchi back.
    EXPECT_TRUE(nome.Value().isNull());
    rs.CancelUpdate();

    // Rows added after it (enough to move the rows in memory) leave the current record as it was.
    for (int i = 10; i < 60; ++i) {
        // Fifty rows are added through the fields taken at the start, which serve the new row
        // during each addition and return to Bianchi after its Update.
        rs.AddNew();
        numero.SetValue(i);
        nome.SetValue(QStringLiteral("Nuovo %1").arg(i));
        rs["Squadra"].SetValue(3);
        rs.Update();
    }
    EXPECT_EQ(nome.Value(), Variant(QStringLiteral("Bianchi")));
    rs.MoveLast();
    EXPECT_EQ(nome.Value(), Variant(QStringLiteral("Nuovo 59")));
    rs.MovePrevious();
    EXPECT_EQ(numero.Value(), Variant(58));

    rs.Delete();
    EXPECT_EQ(errorOf([&] { nome.Value(); }), jet::kRecordDeleted);
    // The first move leaves the deleted row 58 for 59, the second goes past the end.
    rs.MoveNext();
    rs.MoveNext();
    ASSERT_TRUE(rs.Eof());
    EXPECT_EQ(errorOf([&] { nome.Value(); }), jet::kNoCurrentRecord);
    // Going back to a valid row first makes sure the next error comes from Close and not from
    // having no current record.
    rs.MoveFirst();
    rs.Close();
    EXPECT_EQ(errorOf([&] { nome.Value(); }), jet::kObjectInvalid);

    Recordset snapshot = db.OpenRecordset(QStringLiteral("SELECT Nome FROM Giocatore ORDER BY Numero"), dbOpenForwardOnly);
    const Field first = snapshot["Nome"];
    // Closing the database also ends the fields of a recordset that was itself never closed.
    db.Close();
    EXPECT_EQ(errorOf([&] { first.Value(); }), jet::kObjectInvalid);
}
