// A new league file and a new player archive, read back through the engine, hold exactly the
// schema written out in ExpectedSchema.cpp: tables, fields with every property, indexes with
// every flag, relations with their attributes, and the stored query texts.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "platform/dao/Dao.h"
#include "tests/db/ExpectedSchema.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// One expected field, in the same terms as the properties the engine gives back, so that they can
// be compared one by one.
struct ParsedField
{
    QString name;
    int type = 0;
    int size = 0;
    int attributes = 0;
    bool required = false;
    bool allowZeroLength = false;
    QString defaultValue;
    int position = 0;
};

// "Nome Text(60) req zl =x @3" gives a text field of size 60, required, allowing the empty text,
// with default "x", in position 3. The marks may be left out but not reordered, and a default
// cannot contain a space. Without "@" the field takes nextPosition.
ParsedField parseField(const char *spec, int nextPosition)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\w+) (Boolean|Byte|Integer|Long|Counter|Double|Date|Text\((\d+)\)|Memo|Binary)( req)?( zl)?(?: =(\S+))?(?: @(\d+))?$)"));
    const auto m = form.match(QString::fromLatin1(spec));
    // A misspelt line is reported as a failure of the test and not skipped. The function returns a
    // value, so it cannot use a fatal assertion; it hands back an empty field and the comparison
    // goes on.
    if (!m.hasMatch()) {
        ADD_FAILURE() << "malformed expected field: " << spec;
        return {};
    }
    ParsedField f;
    f.name = m.captured(1);
    const QString type = m.captured(2);
    struct Kind { const char *name; int type; int size; int attributes; };
    // Counter and Long have the same type and size and differ only in the attributes, 17 against
    // 1.
    static const Kind kinds[] = {
        {"Boolean", dao::dbBoolean, 1, 1}, {"Byte", dao::dbByte, 1, 1},  {"Integer", dao::dbInteger, 2, 1},
        {"Long", dao::dbLong, 4, 1},       {"Counter", dao::dbLong, 4, 17}, {"Double", dao::dbDouble, 8, 1},
        {"Date", dao::dbDate, 8, 1},       {"Memo", dao::dbMemo, 0, 2},  {"Binary", dao::dbLongBinary, 0, 2},
    };
    // Text stands apart because its size is written in the line. The loop below compares whole
    // names, so "Text(60)" matches none of them and these values stay.
    if (type.startsWith(u"Text")) {
        f.type = dao::dbText;
        f.size = m.captured(3).toInt();
        f.attributes = 2;
    }
    for (const Kind &k : kinds) {
        if (type == QLatin1String(k.name)) {
            f.type = k.type;
            f.size = k.size;
            f.attributes = k.attributes;
        }
    }
    // The mark's presence is what counts; the captured text would be " req" with its leading
    // space.
    f.required = m.hasCaptured(4);
    f.allowZeroLength = m.hasCaptured(5);
    f.defaultValue = m.captured(6);
    f.position = m.hasCaptured(7) ? m.captured(7).toInt() : nextPosition;
    return f;
}

struct ParsedIndex
{
    QString name;
    QStringList fields;
    bool primary = false;
    bool unique = false;
};

// "Chiave: A,B unique" gives the fields A and B in that order, unique but not primary. A primary
// index is marked unique as well, so the line need not say both.
ParsedIndex parseIndex(const char *spec)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\w+): ([\w,]+)( primary| unique)?$)"));
    const auto m = form.match(QString::fromLatin1(spec));
    if (!m.hasMatch()) {
        ADD_FAILURE() << "malformed expected index: " << spec;
        return {};
    }
    // The capture includes the space before the word. With no mark it is empty and both flags stay
    // false.
    const QString kind = m.captured(3).trimmed();
    return {m.captured(1), m.captured(2).split(u','), kind == u"primary", kind == u"primary" || kind == u"unique"};
}

// System tables are recognised by their attribute and not by their name. The names come in the
// engine's order; expectSchema sorts them.
QStringList userTables(const dao::Database &db)
{
    QStringList names;
    for (const dao::TableDef &t : db.TableDefs()) {
        if ((t.Attributes() & dao::dbSystemObject) == 0)
            names << t.Name();
    }
    return names;
}

// Goes from the table's own properties to its fields and then its indexes. A failed ASSERT leaves
// only this function, so the other tables are still checked.
void expectTable(const dao::Database &db, const test::ExpectedTable &expected)
{
    SCOPED_TRACE(expected.name);
    const dao::TableDef table = db.TableDefs()[QString::fromLatin1(expected.name)];
    EXPECT_EQ(table.Name(), QString::fromLatin1(expected.name));
    EXPECT_EQ(table.Attributes(), 0);
    EXPECT_EQ(table.Connect(), QString());
    EXPECT_EQ(table.SourceTableName(), QString());
    EXPECT_EQ(table.ValidationRule(), QString());
    EXPECT_EQ(table.ValidationText(), QString());
    EXPECT_EQ(table.RecordCount(), 0);

    const dao::FieldCollection fields = table.Fields();
    // Fatal because the loop runs over the fields found and takes the expected ones by the same
    // number: with more fields than expected it would read past the end of the list.
    ASSERT_EQ(fields.Count(), int(expected.fields.size()));
    // Positions are counted from 1 and follow on from the last one read: after a field marked "@5"
    // the next unmarked one is expected at 6.
    int next = 1;
    for (int i = 0; i < fields.Count(); ++i) {
        const ParsedField want = parseField(expected.fields[i].c_str(), next);
        next = want.position + 1;
        const dao::Field got = fields[i];
        SCOPED_TRACE(want.name.toStdString());
        EXPECT_EQ(got.Name(), want.name);
        EXPECT_EQ(got.Type(), want.type);
        EXPECT_EQ(got.Size(), want.size);
        EXPECT_EQ(got.Attributes(), want.attributes);
        EXPECT_EQ(got.DefaultValue(), want.defaultValue);
        EXPECT_EQ(got.OrdinalPosition(), want.position);
        EXPECT_EQ(got.Required(), want.required);
        EXPECT_EQ(got.AllowZeroLength(), want.allowZeroLength);
        EXPECT_EQ(got.ValidationRule(), QString());
        EXPECT_EQ(got.ValidationText(), QString());
    }

    // The engine lists a table's indexes in the order they were created: alphabetical by name.
    const dao::IndexCollection indexes = table.Indexes();
    QStringList createdNames, expectedNames;
    for (const dao::Index &i : indexes)
        createdNames << i.Name();
    for (const char *spec : expected.indexes)
        expectedNames << parseIndex(spec).name;
    // Joined into one text, so that a failure shows the two whole lists, order included.
    EXPECT_EQ(createdNames.join(u',').toStdString(), expectedNames.join(u',').toStdString());
    // From here each index is looked up by name, so a wrong order above does not hide what is
    // wrong in the flags.
    for (const char *spec : expected.indexes) {
        const ParsedIndex want = parseIndex(spec);
        SCOPED_TRACE(want.name.toStdString());
        ASSERT_TRUE(indexes.Contains(want.name));
        const dao::Index got = indexes[want.name];
        EXPECT_EQ(got.Name(), want.name);
        EXPECT_EQ(got.Primary(), want.primary);
        EXPECT_EQ(got.Unique(), want.unique);
        // Of all the indexes, only the primary one is expected to require a value.
        EXPECT_EQ(got.Required(), want.primary);
        EXPECT_FALSE(got.IgnoreNulls());
        EXPECT_FALSE(got.Clustered());
        QStringList gotFields;
        for (const dao::Field &f : got.Fields()) {
            gotFields << f.Name();
            EXPECT_EQ(f.Attributes(), 0) << "descending index field " << f.Name().toStdString();
        }
        // The order of the fields counts: an index on A,B is not the same as one on B,A.
        EXPECT_EQ(gotFields, want.fields);
    }
}

// A line such as "R: Padre.ID -> Figlio.IDPadre 0" holds the relation's name, the parent table and
// field, the child table and field, and the attributes. Each relation is expected to join a single
// pair of fields.
void expectRelations(const dao::Database &db, const std::vector<const char *> &expected)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\w+): (\w+)\.(\w+) -> (\w+)\.(\w+) (\d+)$)"));
    // The loop only looks for the expected relations; it is this count that notices one too many
    // in the file.
    EXPECT_EQ(db.Relations().Count(), int(expected.size()));
    for (const char *spec : expected) {
        const auto m = form.match(QString::fromLatin1(spec));
        ASSERT_TRUE(m.hasMatch()) << spec;
        SCOPED_TRACE(spec);
        ASSERT_TRUE(db.Relations().Contains(m.captured(1)));
        const dao::Relation r = db.Relations()[m.captured(1)];
        EXPECT_EQ(r.Name(), m.captured(1));
        EXPECT_EQ(r.Table(), m.captured(2));
        EXPECT_EQ(r.ForeignTable(), m.captured(4));
        EXPECT_EQ(r.Attributes(), m.captured(6).toInt());
        ASSERT_EQ(r.Fields().Count(), 1);
        EXPECT_EQ(r.Fields()[0].Name(), m.captured(3));
        EXPECT_EQ(r.Fields()[0].ForeignName(), m.captured(5));
    }
}

// The expected texts are not kept whole: a query is recognised by its length and by the beginning
// of its SHA-1. When the hash differs, the text found is printed, since the hash alone would not
// show what changed.
void expectQueries(const dao::Database &db, const std::vector<test::ExpectedQuery> &expected)
{
    EXPECT_EQ(db.QueryDefs().Count(), int(expected.size()));
    for (const test::ExpectedQuery &q : expected) {
        SCOPED_TRACE(q.name);
        ASSERT_TRUE(db.QueryDefs().Contains(QString::fromLatin1(q.name)));
        const QString sql = db.QueryDefs()[QString::fromLatin1(q.name)].SQL();
        EXPECT_EQ(sql.size(), q.length);
        // The stored text ends with a semicolon and two spaces, which count in both the length and
        // the hash.
        EXPECT_TRUE(sql.endsWith(QLatin1String(";  "))) << sql.toStdString();
        // The hash is taken over the UTF-8 bytes and written in lower case, so the expected
        // prefixes must be in lower case too.
        const QByteArray sha1 = QCryptographicHash::hash(sql.toUtf8(), QCryptographicHash::Sha1).toHex();
        EXPECT_TRUE(sha1.startsWith(q.sha1Prefix)) << sql.toStdString();
    }
}

void expectSchema(const dao::Database &db, const std::vector<test::ExpectedTable> &tables,
                  const std::vector<const char *> &relations, const std::vector<test::ExpectedQuery> &queries)
{
    QStringList expectedNames;
    for (const test::ExpectedTable &t : tables)
        expectedNames << QString::fromLatin1(t.name);
    QStringList names = userTables(db);
    // Sorted without regard to case, to match the order of the expected list whatever order the
    // engine gives.
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, expectedNames);   // the expected lists stand in alphabetical order
    for (const test::ExpectedTable &t : tables)
        expectTable(db, t);
    expectRelations(db, relations);
    expectQueries(db, queries);
}

} // namespace

// The same steps serve both kinds of file, each created by its own function and compared with its
// own lists. That there are no rows is checked table by table in expectTable.
TEST(SchemaReadBackTest, ANewFileHoldsItsWholeSchemaAndNoRows)
{
    using Entry = bool (*)(dao::DBEngine &, const QString &, QString &);
    const struct
    {
        const char *fileName;
        Entry create;
        const std::vector<test::ExpectedTable> &tables;
        const std::vector<const char *> &relations;
        const std::vector<test::ExpectedQuery> &queries;
    } files[] = {
        {"Amici 1 2006.qvr", CreaArchivioLega, test::expectedLeagueTables(), test::expectedLeagueRelations(),
         test::expectedLeagueQueries()},
        {"ArchivioA2006SerieA.qva", CreaArchivioA, test::expectedArchiveTables(), test::expectedArchiveRelations(),
         test::expectedArchiveQueries()},
    };
    // The expected lists are counted first: an entry lost both from a list and from the schema
    // would otherwise go unnoticed, since the two would still agree.
    ASSERT_EQ(test::expectedLeagueTables().size(), 49u);
    ASSERT_EQ(test::expectedLeagueRelations().size(), 34u);
    ASSERT_EQ(test::expectedLeagueQueries().size(), 31u);
    ASSERT_EQ(test::expectedArchiveTables().size(), 15u);

    test::TempDir dir;
    dao::DBEngine engine;
    for (const auto &file : files) {
        SCOPED_TRACE(file.fileName);
        const QString path = dir.file(QString::fromLatin1(file.fileName));
        // Starts with a text of its own, so that the check after the creation can tell an
        // untouched string from one that was emptied.
        QString errorText = QStringLiteral("left by the caller");
        ASSERT_TRUE(file.create(engine, path, errorText));
        EXPECT_EQ(errorText, QStringLiteral("left by the caller"));

        // Opened again from its path, so the comparison runs on what was stored in the file. The
        // database object lives for one turn of the loop and is gone before the next file is
        // created.
        dao::Database db = engine.OpenDatabase(path);
        expectSchema(db, file.tables, file.relations, file.queries);
    }
}
