/*
 * Checks which values a table accepts, how it stores them and which error it reports when it
 * refuses one. The fixture builds one table whose fields differ in type, size, Required,
 * zero-length and default settings. The tests then write to it through a recordset or through SQL
 * and compare the error number, with 0 meaning the row was stored. Values are read back from the
 * row with the highest ID, so a read tells something about a write only when that write succeeded.
 * One test also changes the file directly through SQLite, to see how a refusal by a trigger is
 * reported.
 */
#include "tests/platform/dao/DaoFixture.h"

#include <QFile>

#include <sqlite3.h>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

class DaoValueRulesTest : public DaoTest
{
protected:
    void SetUp() override
    {
        db = create();
        // After type and size come Required, zero-length allowed and the default. Nome is required
        // and refuses "", Sigla may be Null but not "", Motto takes both, and Serie is required
        // but has a default. Nome also has a unique index, so rows meant to be stored need names
        // of their own.
        makeTable(db, QStringLiteral("Squadra"),
                  {{"ID", dbLong, 4, false, true, "", 17},
                   {"Nome", dbText, 10, true, false},
                   {"Sigla", dbText, 3, false, false},
                   {"Motto", dbText, 20, false, true},
                   {"Colore", dbByte, 1},
                   {"Punti", dbInteger, 2},
                   {"Crediti", dbLong, 4},
                   {"Attiva", dbBoolean, 1},
                   {"Serie", dbText, 1, true, false, "\"A\""},
                   {"Fondata", dbDate, 8},
                   {"Media", dbDouble, 8}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}, {"Nome", {QStringLiteral("Nome")}, false, true}});
    }

    // Adds a record with Nome set and `field` set to `value`; gives the engine's error number.
    int tryAdd(const QString &field, const Variant &value, const QString &nome = QStringLiteral("Roma"))
    {
        // Nome is set first so that the required field is filled and the only rule left to break
        // is the one on `field`. When `field` is Nome itself, `value` replaces that name. The
        // result is 0 when Update goes through.
        return errorOf([&] {
            Recordset rs = db.OpenRecordset(QStringLiteral("Squadra"));
            rs.AddNew();
            rs["Nome"].SetValue(nome);
            // An empty `field` adds a record with nothing but its name, which leaves the other
            // fields to their defaults.
            if (!field.isEmpty())
                rs[field].SetValue(value);
            rs.Update();
        });
    }

    Variant stored(const QString &field)
    {
        // The ID is never set by these tests and counts up, so descending order puts the newest
        // row first. The table must hold at least one row, and after a refused write this gives
        // the row stored before it.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Squadra ORDER BY ID DESC"));
        return rs[field].Value();
    }

    // The trigger test closes this handle and assigns a new one; tryAdd and stored use whichever
    // is current.
    Database db;
};

TEST_F(DaoValueRulesTest, RecordsetWritesKeepTheEngineRules)
{
    struct Case
    {
        const char *field;
        Variant value;
        int error;
    };
    // The numbers sit on both sides of each limit: 0 to 255 for the byte, -32768 to 32767 for
    // dbInteger, and up to 2147483647 for dbLong. Text is converted when it reads as a number, so
    // "12" is stored and "dodici" is refused.
    const Case cases[] = {
        {"Sigla", QStringLiteral("ABCD"), jet::kFieldTooSmall},
        {"Sigla", QStringLiteral("ABC"), 0},
        {"Sigla", QString(), jet::kZeroLengthString},   // empty text where zero-length is not allowed
        {"Sigla", Variant(), 0},                         // Null is still accepted
        {"Motto", QString(), 0},
        {"Nome", Variant(), jet::kNullInRequiredField},
        {"Serie", Variant(), jet::kNullInRequiredField},
        {"Colore", 255, 0},
        {"Colore", 256, jet::kConversionError},
        {"Colore", -1, jet::kConversionError},
        {"Punti", -32768, 0},
        {"Punti", 32768, jet::kConversionError},
        {"Crediti", 2147483647LL, 0},
        {"Crediti", 2147483648LL, jet::kConversionError},
        {"Crediti", QStringLiteral("12"), 0},
        {"Crediti", QStringLiteral("dodici"), jet::kConversionError},
        {"Media", QStringLiteral("x"), jet::kConversionError},
        {"Attiva", QStringLiteral("maybe"), jet::kConversionError},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.toString().toStdString());
        // Names run S1, S2 and so on, so no case can fail on the unique index in place of the rule
        // it tests.
        EXPECT_EQ(tryAdd(QString::fromUtf8(c.field), c.value, QStringLiteral("S%1").arg(++n)), c.error);
    }
    // A unique index refuses a second "roma" whatever its case.
    EXPECT_EQ(tryAdd({}, {}, QStringLiteral("Roma")), 0);
    EXPECT_EQ(tryAdd({}, {}, QStringLiteral("ROMA")), jet::kDuplicateKey);
}

TEST_F(DaoValueRulesTest, DefaultsBooleansNumbersAndDatesAsTheEngineKeepsThem)
{
    // Only Nome and Media are given, which leaves Serie and Attiva to be filled in by the engine.
    ASSERT_EQ(tryAdd(QStringLiteral("Media"), 6.5), 0);
    EXPECT_EQ(stored(QStringLiteral("Serie")), Variant(QStringLiteral("A")));  // unset Required field with a default
    EXPECT_EQ(stored(QStringLiteral("Attiva")), Variant(false));              // an unset Boolean is False, never Null
    EXPECT_EQ(stored(QStringLiteral("Attiva")).toInt(), 0);

    ASSERT_EQ(tryAdd(QStringLiteral("Attiva"), true, QStringLiteral("Lazio")), 0);
    EXPECT_EQ(stored(QStringLiteral("Attiva")).toInt(), -1);
    // Both halves are needed: rounding up would give 3 and 4, cutting off would give 2 and 3, and
    // only half to even gives 2 and 4.
    ASSERT_EQ(tryAdd(QStringLiteral("Crediti"), 2.5, QStringLiteral("Inter")), 0);
    EXPECT_EQ(stored(QStringLiteral("Crediti")), Variant(2)); // halves go to the even neighbour
    ASSERT_EQ(tryAdd(QStringLiteral("Crediti"), 3.5, QStringLiteral("Milan")), 0);
    EXPECT_EQ(stored(QStringLiteral("Crediti")), Variant(4));

    const QDateTime noon(QDate(2006, 9, 10), QTime(12, 0));
    ASSERT_EQ(tryAdd(QStringLiteral("Fondata"), Variant(noon), QStringLiteral("Torino")), 0);
    const Variant date = stored(QStringLiteral("Fondata"));
    EXPECT_EQ(date.kind(), Variant::Kind::Date);
    EXPECT_DOUBLE_EQ(date.toDouble(), 38970.5); // days after 30 December 1899
    EXPECT_EQ(date.toDateTime(), noon);
    // Before the base date the whole part counts days back but the fraction still runs forward
    // from midnight: -1 is 29 December and .25 is 06:00, not 18:00 on the 28th.
    EXPECT_EQ(Variant::fromOleDate(-1.25).toDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST_F(DaoValueRulesTest, SqlStatementsMeetTheSameRules)
{
    struct Case
    {
        const char *sql;
        int error;
    };
    // The order matters. The first four are refused and leave no row, the fifth stores 'Roma', the
    // sixth collides with it, and the UPDATE needs that row to have something to set to Null.
    const Case cases[] = {
        {"INSERT INTO Squadra (Nome, Sigla) VALUES ('Roma', 'ABCD')", jet::kFieldTooSmall},
        {"INSERT INTO Squadra (Nome, Sigla) VALUES ('Roma', '')", jet::kZeroLengthString},
        {"INSERT INTO Squadra (Sigla) VALUES ('X')", jet::kNullInRequiredField},
        {"INSERT INTO Squadra (Nome, Colore) VALUES ('Roma', 300)", jet::kConversionError},
        {"INSERT INTO Squadra (Nome, Attiva) VALUES ('Roma', NULL)", 0},
        {"INSERT INTO Squadra (Nome) VALUES ('ROMA')", jet::kDuplicateKey},
        {"UPDATE Squadra SET Nome = NULL", jet::kNullInRequiredField},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        // Execute is called without dbFailOnError, and the errors are expected to reach the caller
        // all the same.
        EXPECT_EQ(errorOf([&] { db.Execute(QString::fromUtf8(c.sql)); }), c.error);
    }
    // The one row here is from the fifth case: its explicit NULL reads back as False, and Serie
    // took its default.
    EXPECT_EQ(stored(QStringLiteral("Attiva")), Variant(false));
    EXPECT_EQ(stored(QStringLiteral("Serie")), Variant(QStringLiteral("A")));
    try {
        db.Execute(QStringLiteral("INSERT INTO Squadra (Sigla) VALUES ('X')"));
    } catch (const DaoError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Il campo 'Squadra.Nome' non può contenere un valore Null perché la proprietà "
                                                  "Richiesto di questo campo è impostata a True. Immettere un valore nel campo."));
    }
}

// A rule someone else added to the file (a trigger, a check) that refuses a change is told as
// such: nothing was converted, so it is not the engine's conversion error.
TEST_F(DaoValueRulesTest, ARuleAddedToTheFileByOthersIsToldAsARefusal)
{
    db.Close();
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path(QStringLiteral("league.qvr"))).constData(), &h), SQLITE_OK);
    // The WHEN clause limits the trigger to 'Lazio', so 'Roma' can still go in at the end. The
    // text given to RAISE must not show up in the error, whose description is the engine's own.
    ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER rifiuta BEFORE INSERT ON Squadra WHEN NEW.Nome = 'Lazio' "
                              "BEGIN SELECT RAISE(ABORT, 'Disco pieno'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    db = engine.OpenDatabase(path(QStringLiteral("league.qvr")));
    try {
        db.Execute(QStringLiteral("INSERT INTO Squadra (Nome) VALUES ('Lazio')"));
        // Reached only if Execute returns without throwing; otherwise the test would pass with
        // nothing checked.
        ADD_FAILURE() << "the trigger let the row in";
    } catch (const DaoError &e) {
        EXPECT_EQ(e.number(), jet::kValueProhibited);
        EXPECT_EQ(e.description(), QStringLiteral("Uno o più valori non sono consentiti da una regola di convalida del file."));
    }
    // The same refusal through AddNew and Update must carry the same number as through SQL.
    EXPECT_EQ(tryAdd({}, {}, QStringLiteral("Lazio")), jet::kValueProhibited);
    EXPECT_EQ(tryAdd({}, {}, QStringLiteral("Roma")), 0);
}

TEST_F(DaoValueRulesTest, TextComparesIgnoringCaseInWhereAndOrderBy)
{
    for (const char *name : {"zeta", "Beta", "alfa", "Òmega"})
        ASSERT_EQ(tryAdd({}, {}, QString::fromUtf8(name)), 0);
    // 'òmega' must find "Òmega", so case is ignored beyond ASCII, which SQLite's built-in NOCASE
    // does not do.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Nome FROM Squadra WHERE Nome = 'BETA' OR Nome = 'òmega' ORDER BY Nome"));
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext())
        names << rs["Nome"].Value().toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Beta"), QString::fromUtf8("Òmega")}));
    // Descending order tells the two comparisons apart: by character code "alfa" would come before
    // "Beta", since lower case letters have higher codes.
    Recordset ordered = db.OpenRecordset(QStringLiteral("SELECT Nome FROM Squadra WHERE Nome < 'c' ORDER BY Nome DESC"));
    names.clear();
    for (; !ordered.Eof(); ordered.MoveNext())
        names << ordered["Nome"].Value().toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Beta"), QStringLiteral("alfa")}));
}

} // namespace
