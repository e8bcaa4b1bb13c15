// The same value written through every path (an INSERT with the value in the SQL text, an
// UPDATE, an INSERT with the value bound as a parameter, AddNew, AppendRows) is stored, or
// refused, alike.
#include "tests/platform/dao/DaoFixture.h"

#include <cmath>
#include <limits>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

struct WriteCase
{
    const char *field;
    const char16_t *sqlLiteral; // the value as Jet SQL writes it
    Variant value;              // the same value as a program gives it
    int error;                  // the engine's error number, 0 when stored
    Variant stored;             // what reads back when stored
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.field << " = " << QString::fromUtf16(c.sqlLiteral).toStdString();
}

const double kInfinity = std::numeric_limits<double>::infinity();

const WriteCase kCases[] = {
    // Numbers, dates and Booleans refuse what is not one, as AddNew always did (3421).
    {"Dbl", u"'abc'", Variant("abc"), jet::kConversionError, {}},
    {"Dbl", u"' 1.5'", Variant(" 1.5"), 0, Variant(1.5)},
    {"Dbl", u"1e999", Variant(kInfinity), jet::kConversionError, {}},
    {"Sng", u"1e39", Variant(1e39), jet::kConversionError, {}},
    {"Dt", u"'hello'", Variant("hello"), jet::kConversionError, {}},
    {"Dt", u"'2005-01-15'", Variant("2005-01-15"), 0, Variant::fromOleDate(38367)},
    {"Dt", u"#1/15/2005#", Variant::fromOleDate(38367), 0, Variant::fromOleDate(38367)},
    // Jet's dates run from 1/1/100 to 31/12/9999.
    {"Dt", u"-657434", Variant::fromOleDate(-657434), 0, Variant::fromOleDate(-657434)},
    {"Dt", u"-657435", Variant::fromOleDate(-657435), jet::kConversionError, {}},
    {"Dt", u"2958466", Variant::fromOleDate(2958466), jet::kConversionError, {}},
    {"Dt", u"-1e999", Variant::fromOleDate(-kInfinity), jet::kConversionError, {}},
    // A Boolean is True (-1) or False (0) whatever number it is given.
    {"Bo", u"5", Variant(5), 0, Variant(true)},
    {"Bo", u"1", Variant(1), 0, Variant(true)},
    {"Bo", u"0", Variant(0), 0, Variant(false)},
    {"Bo", u"'yes'", Variant("yes"), 0, Variant(true)},
    {"Bo", u"'abc'", Variant("abc"), jet::kConversionError, {}},
    // Whole numbers round half to even.
    {"Lng", u"2.5", Variant(2.5), 0, Variant(2LL)},
    {"Lng", u"'abc'", Variant("abc"), jet::kConversionError, {}},
    {"Lng", u"2147483648", Variant(2147483648LL), jet::kConversionError, {}},
    {"Lng", u"-2147483648", Variant(-2147483648LL), 0, Variant(-2147483648LL)},
    {"Lng", u"-2147483649", Variant(-2147483649LL), jet::kConversionError, {}},
    {"Int", u"-32768", Variant(-32768), 0, Variant(-32768LL)},
    {"Int", u"32768", Variant(32768), jet::kConversionError, {}},
    {"Byt", u"255", Variant(255), 0, Variant(255LL)},
    {"Byt", u"-1", Variant(-1), jet::kConversionError, {}},
    // Text size counts UTF-16 units, an emoji being two, and a NUL counts as any character.
    {"Txt", u"'12345'", Variant("12345"), 0, Variant("12345")},
    {"Txt", u"'123456'", Variant("123456"), jet::kFieldTooSmall, {}},
    {"Txt", u"'😀😀'", Variant(u"😀😀"), 0, Variant(u"😀😀")},
    {"Txt", u"'😀😀😀'", Variant(u"😀😀😀"), jet::kFieldTooSmall, {}},
    {"Txt", u"'ab\0cd'", Variant(QString::fromUtf16(u"ab\0cd", 5)), 0, Variant(QString::fromUtf16(u"ab\0cd", 5))},
    {"Txt", u"'ab\0cde'", Variant(QString::fromUtf16(u"ab\0cde", 6)), jet::kFieldTooSmall, {}},
    {"Req", u"'\0abc'", Variant(QString::fromUtf16(u"\0abc", 4)), 0, Variant(QString::fromUtf16(u"\0abc", 4))},
    {"Req", u"''", Variant(""), jet::kZeroLengthString, {}},
    // An unpaired surrogate is stored as the replacement character.
    {"Txt", u"'a\xD800z'", Variant(QString::fromUtf16(u"a\xD800z", 3)), 0, Variant(u"a\xFFFDz")},
};

class WritePaths : public DaoTest, public ::testing::WithParamInterface<WriteCase>
{
protected:
    void SetUp() override
    {
        db = create();
        makeTable(db, QStringLiteral("U"),
                  {{"ID", dbLong, 4, false, true, "", dbAutoIncrField | dbFixedField},
                   {"Dbl", dbDouble, 8},
                   {"Sng", dbSingle, 4},
                   {"Dt", dbDate, 8},
                   {"Bo", dbBoolean, 1},
                   {"Lng", dbLong, 4},
                   {"Int", dbInteger, 2},
                   {"Byt", dbByte, 1},
                   {"Txt", dbText, 5},
                   {"Req", dbText, 5, false, false}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}});
    }

    // The value that reads back from the last row; Null when no row was added.
    Variant lastValue(const QString &field)
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TOP 1 [%1] FROM U ORDER BY ID DESC").arg(field));
        return rs.Eof() ? Variant() : rs[field].Value();
    }
    int rowCount()
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM U"));
        return rs["N"].Value().toInt();
    }

    Database db;
};

TEST_P(WritePaths, StoreAndRefuseAlike)
{
    const WriteCase &c = GetParam();
    const QString field = QString::fromLatin1(c.field);
    const QString literal = QString::fromUtf16(c.sqlLiteral, qsizetype(std::char_traits<char16_t>::length(c.sqlLiteral)));
    // The literal may hold a NUL: its length comes from the table, not from the first NUL.
    const QString sqlLiteral = c.sqlLiteral[0] == u'\'' ? QString::fromUtf16(c.sqlLiteral, c.value.toString().size() + 2)
                                                        : literal;

    struct Path
    {
        const char *name;
        std::function<void()> write;
    };
    const Path paths[] = {
        {"INSERT with the value in the text",
         [&] { db.Execute(QStringLiteral("INSERT INTO U ([%1]) VALUES (%2)").arg(field, sqlLiteral)); }},
        {"UPDATE",
         [&] {
             db.Execute(QStringLiteral("INSERT INTO U (Txt) VALUES (Null)"));
             db.Execute(QStringLiteral("UPDATE U SET [%1] = %2 WHERE ID = (SELECT Max(ID) FROM U)").arg(field, sqlLiteral));
         }},
        {"INSERT with a bound parameter",
         [&] {
             QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("INSERT INTO U ([%1]) VALUES ([p])").arg(field));
             q.Parameters()[QStringLiteral("p")].SetValue(c.value);
             q.Execute();
         }},
        {"AddNew",
         [&] {
             Recordset rs = db.OpenRecordset(QStringLiteral("U"));
             rs.AddNew();
             rs[field].SetValue(c.value);
             rs.Update();
         }},
        {"AppendRows",
         [&] { db.AppendRows(QStringLiteral("U"), {field}, [&](const Database::AppendRow &append) { append({c.value}); }); }},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        db.Execute(QStringLiteral("DELETE * FROM U"));
        const int error = errorOf(path.write);
        EXPECT_EQ(error, c.error);
        if (c.error == 0)
            EXPECT_EQ(lastValue(field), c.stored);
        else if (std::string(path.name) != "UPDATE")
            EXPECT_EQ(rowCount(), 0);
        else // the row keeps what it had: Null, or False for a Boolean
            EXPECT_EQ(lastValue(field), field == QLatin1String("Bo") ? Variant(false) : Variant());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, WritePaths, ::testing::ValuesIn(kCases));

// Rows added by AppendRows are the rows AddNew and Update add, one after another: each
// field not given takes its default (a Boolean without one False), the counter its next
// number; a row that breaks a rule stops there, the rows before it staying.
TEST_F(DaoTest, AppendRowsAddsTheRowsOfAddNew)
{
    Database db = create();
    for (const char *name : {"ViaAddNew", "ViaAppend"})
        makeTable(db, QString::fromLatin1(name),
                  {{"ID", dbLong, 4, false, true, "", dbAutoIncrField | dbFixedField},
                   {"Nome", dbText, 10, true, false},
                   {"Punti", dbDouble, 8, false, true, "7.5"},
                   {"Attivo", dbBoolean, 1},
                   {"Giorno", dbDate, 8}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}, {"Nome", {QStringLiteral("Nome")}, false, true}});
    const QStringList fields{QStringLiteral("giorno"), QStringLiteral("Nome"), QStringLiteral("Attivo")};
    const QList<QList<Variant>> rows = {
        {Variant::fromOleDate(38367.5), Variant("uno"), Variant(5)},
        {Variant(), Variant("due"), Variant()},
        {Variant("2005-01-15"), Variant(u"trè"), Variant("yes")},
        {Variant(), Variant("uno"), Variant(true)},     // the unique index refuses it
        {Variant(), Variant("quattro"), Variant(false)}, // never reached
    };
    const int errorAddNew = errorOf([&] {
        Recordset rs = db.OpenRecordset(QStringLiteral("ViaAddNew"));
        for (const QList<Variant> &row : rows) {
            rs.AddNew();
            for (qsizetype i = 0; i < fields.size(); ++i)
                rs[fields[i]].SetValue(row[i]);
            rs.Update();
        }
    });
    const int errorAppend = errorOf([&] {
        db.AppendRows(QStringLiteral("ViaAppend"), fields, [&](const Database::AppendRow &append) {
            for (const QList<Variant> &row : rows)
                append(row);
        });
    });
    EXPECT_EQ(errorAddNew, jet::kDuplicateKey);
    EXPECT_EQ(errorAppend, errorAddNew);
    const auto contents = [&](const char *table) {
        QStringList out;
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table)));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.Fields().Count(); ++i)
                values << QString::number(int(rs[i].Value().kind())) + u':' + rs[i].Value().toString();
            out << values.join(u'|');
        }
        return out;
    };
    EXPECT_EQ(contents("ViaAppend").size(), 3);
    EXPECT_EQ(contents("ViaAppend"), contents("ViaAddNew"));

    // A required field left Null, a text too long, a field or table the file lacks.
    const struct
    {
        const char *table;
        const char *field;
        Variant value;
        int error;
    } refused[] = {
        {"ViaAppend", "Punti", Variant(1.0), jet::kNullInRequiredField},
        {"ViaAppend", "Nome", Variant("undicilettere"), jet::kFieldTooSmall},
        {"ViaAppend", "Manca", Variant(1), jet::kItemNotFound},
        {"Manca", "Nome", Variant("x"), jet::kInputTableNotFound},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(errorOf([&] {
                      db.AppendRows(QString::fromLatin1(c.table), {QString::fromLatin1(c.field)},
                                    [&](const Database::AppendRow &append) { append({c.value}); });
                  }),
                  c.error);
    }
    EXPECT_EQ(contents("ViaAppend").size(), 3);
}

TEST_F(DaoTest, BooleansWrittenBySqlAreFoundByTrueAndNot)
{
    Database db = create();
    makeTable(db, QStringLiteral("U"), {{"ID", dbLong, 4}, {"Bo", dbBoolean, 1}});
    db.Execute(QStringLiteral("INSERT INTO U (ID, Bo) VALUES (1, 5)"));
    db.Execute(QStringLiteral("INSERT INTO U (ID, Bo) VALUES (2, 0)"));
    db.Execute(QStringLiteral("UPDATE U SET Bo = 1 WHERE ID = 2"));
    db.Execute(QStringLiteral("INSERT INTO U (ID, Bo) SELECT ID + 10, 7 FROM U"));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM U WHERE Bo = True AND Not (Not Bo)"));
    EXPECT_EQ(rs["N"].Value().toInt(), 4);
}

} // namespace
