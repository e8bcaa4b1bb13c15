// Table-type recordsets move by index: every Seek comparison and every move, over keys with
// Nulls, repeated values and a descending field, against the order the index defines worked
// out here from the rows themselves.
#include "tests/platform/dao/DaoFixture.h"

#include <algorithm>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

struct Row
{
    qint64 id;
    Variant a;
    Variant b;
};

struct KeyField
{
    bool isA;
    bool desc;
};

// Index order of two values: Null first, whole numbers by value, texts (all lower case here)
// as written; a descending field the other way round.
int compareValues(const Variant &x, const Variant &y, bool desc)
{
    int c = 0;
    if (x.isNull() || y.isNull())
        c = int(!x.isNull()) - int(!y.isNull());
    else if (x.kind() == Variant::Kind::Text)
        c = QString::compare(x.toString(), y.toString());
    else
        c = x.toLongLong() < y.toLongLong() ? -1 : x.toLongLong() > y.toLongLong() ? 1 : 0;
    return desc ? -c : c;
}

// The row's key against the first keys.size() parts of a sought key.
int compareKey(const Row &r, const QList<KeyField> &index, const QList<Variant> &keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        const int c = compareValues(index[i].isA ? r.a : r.b, keys[i], index[i].desc);
        if (c != 0)
            return c;
    }
    return 0;
}

QList<Row> inIndexOrder(QList<Row> rows, const QList<KeyField> &index)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &x, const Row &y) {
        const int c = compareKey(x, index, {index[0].isA ? y.a : y.b, index[1].isA ? y.a : y.b});
        return c != 0 ? c < 0 : x.id < y.id;
    });
    return rows;
}

// Where Seek must land: the first row in index order for =, >= and >, the last for <= and <;
// -1 for no match.
int expectedSeek(const QList<Row> &order, const QList<KeyField> &index, const QString &op, const QList<Variant> &keys)
{
    const auto fits = [&](const Row &r) {
        const int c = compareKey(r, index, keys);
        return op == QLatin1String("=") ? c == 0 : op == QLatin1String(">=") ? c >= 0 : op == QLatin1String(">") ? c > 0
                                                : op == QLatin1String("<=")                ? c <= 0
                                                                                           : c < 0;
    };
    if (op.startsWith(QLatin1Char('<'))) {
        for (int i = int(order.size()) - 1; i >= 0; --i)
            if (fits(order[i]))
                return i;
        return -1;
    }
    for (int i = 0; i < order.size(); ++i)
        if (fits(order[i]))
            return i;
    return -1;
}

class DaoNavigationTest : public DaoTest
{
protected:
    void SetUp() override
    {
        db = create();
        makeTable(db, QStringLiteral("Riga"),
                  {{"ID", dbLong, 4, false, true, "", dbFixedField | dbAutoIncrField}, {"A", dbLong, 4}, {"B", dbText, 10}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}});
        setIndexDirections(false, true);
        // Every pair of A in {Null, 1, 2, 3} and B in {Null, "b", "d"}, twice, in a scrambled order.
        const Variant as[] = {Variant(), Variant(1), Variant(2), Variant(3)};
        const Variant bs[] = {Variant(), Variant(QStringLiteral("b")), Variant(QStringLiteral("d"))};
        Recordset rs = db.OpenRecordset(QStringLiteral("Riga"));
        for (int n = 0; n < 24; ++n) {
            const int k = (n * 7) % 24;
            rs.AddNew();
            rs["A"].SetValue(as[k % 4]);
            rs["B"].SetValue(bs[(k / 4) % 3]);
            rows << Row{rs["ID"].Value().toLongLong(), as[k % 4], bs[(k / 4) % 3]};
            rs.Update();
        }
    }

    // The index "AB" over A then B, each ascending or descending as asked (made anew).
    void setIndexDirections(bool aDesc, bool bDesc)
    {
        TableDef td = db.TableDefs()[QStringLiteral("Riga")];
        if (td.Indexes().Contains(QStringLiteral("AB")))
            td.Indexes().Delete(QStringLiteral("AB"));
        Index ix = td.CreateIndex(QStringLiteral("AB"));
        for (const auto &[name, desc] : {qMakePair(QStringLiteral("A"), aDesc), qMakePair(QStringLiteral("B"), bDesc)}) {
            Field f = ix.CreateField(name);
            if (desc)
                f.SetAttributes(dbDescending);
            ix.Fields().Append(f);
        }
        td.Indexes().Append(ix);
    }

    // Every comparison with every key of one and two parts (Null, values between and beyond
    // the stored ones), then a step each way from where it landed.
    void seekEverywhere(Recordset &rs, const QList<KeyField> &index)
    {
        const QList<Row> order = inIndexOrder(rows, index);
        const QList<Variant> as = {Variant(), Variant(0), Variant(1), Variant(2), Variant(3), Variant(4)};
        const QList<Variant> bs = {Variant(),
                                   Variant(QStringLiteral("a")),
                                   Variant(QStringLiteral("b")),
                                   Variant(QStringLiteral("c")),
                                   Variant(QStringLiteral("d")),
                                   Variant(QStringLiteral("e"))};
        QList<QList<Variant>> keys;
        for (const Variant &a : as) {
            keys << QList<Variant>{a};
            for (const Variant &b : bs)
                keys << QList<Variant>{a, b};
        }
        for (const QList<Variant> &key : keys) {
            for (const char *op : {"=", ">=", ">", "<=", "<"}) {
                const QString comparison = QString::fromLatin1(op);
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(comparison, key[0].toString(), key.value(1).toString()).toStdString());
                rs.Seek(comparison, key);
                const int at = expectedSeek(order, index, comparison, key);
                ASSERT_EQ(rs.NoMatch(), at < 0);
                if (at < 0)
                    continue;
                ASSERT_EQ(rs["ID"].Value().toLongLong(), order[at].id);
                rs.MoveNext();
                if (at + 1 < order.size()) {
                    ASSERT_EQ(rs["ID"].Value().toLongLong(), order[at + 1].id);
                    rs.MovePrevious();
                    ASSERT_EQ(rs["ID"].Value().toLongLong(), order[at].id);
                } else {
                    EXPECT_TRUE(rs.Eof());
                }
            }
        }
    }

    QList<qint64> walk(Recordset &rs, bool backwards)
    {
        QList<qint64> ids;
        if (backwards) {
            for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious())
                ids.prepend(rs["ID"].Value().toLongLong());
        } else {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                ids << rs["ID"].Value().toLongLong();
        }
        return ids;
    }

    static QList<qint64> idsOf(const QList<Row> &order)
    {
        QList<qint64> ids;
        for (const Row &r : order)
            ids << r.id;
        return ids;
    }

    Database db;
    QList<Row> rows;
};

TEST_F(DaoNavigationTest, SeeksAndMovesFollowTheIndexOverNullsRepeatsAndDescendingFields)
{
    const QList<KeyField> ab = {{true, false}, {false, true}};
    Recordset rs = db.OpenRecordset(QStringLiteral("Riga"));
    rs.SetIndex(QStringLiteral("AB"));
    EXPECT_EQ(walk(rs, false), idsOf(inIndexOrder(rows, ab)));
    EXPECT_EQ(walk(rs, true), idsOf(inIndexOrder(rows, ab)));
    seekEverywhere(rs, ab);

    // A second recordset of the table finds the same, and so does the first one again.
    Recordset other = db.OpenRecordset(QStringLiteral("Riga"));
    other.SetIndex(QStringLiteral("AB"));
    seekEverywhere(other, ab);
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral(">"), rows[3].id);
    EXPECT_EQ(rs["ID"].Value().toLongLong(), rows[3].id + 1);
    rs.SetIndex(QStringLiteral("AB"));
    seekEverywhere(rs, ab);
}

TEST_F(DaoNavigationTest, AnIndexMadeAnewWithOtherDirectionsIsFollowedByTheOpenRecordset)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("Riga"));
    rs.SetIndex(QStringLiteral("AB"));
    seekEverywhere(rs, {{true, false}, {false, true}});
    setIndexDirections(true, false);
    const QList<KeyField> ba = {{true, true}, {false, false}};
    EXPECT_EQ(walk(rs, false), idsOf(inIndexOrder(rows, ba)));
    seekEverywhere(rs, ba);
}

} // namespace

namespace qvr::dao::test {

// A row whose key its Update changes is walked on from where the new key puts it; a row an
// Update leaves and another statement then changes reads as stored now.
TEST_F(DaoTest, AnUpdatedRowIsWalkedOnFromItsNewKey)
{
    Database db = create();
    makeTable(db, QStringLiteral("Numeri"), {{"N", dbLong}, {"Nome", dbText, 10}}, {{"PerN", {QStringLiteral("N")}}});
    for (int n : {1, 2, 3, 4})
        db.Execute(QStringLiteral("INSERT INTO Numeri (N, Nome) VALUES (%1, 'n%1');").arg(n));
    Recordset rs = db.OpenRecordset(QStringLiteral("Numeri"), dbOpenTable);
    rs.SetIndex(QStringLiteral("PerN"));
    rs.Seek(QStringLiteral("="), {2});
    ASSERT_FALSE(rs.NoMatch());
    rs.Edit();
    rs["N"].SetValue(10);
    rs.Update();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.MovePrevious();
    EXPECT_EQ(rs["N"].Value(), Variant(10));
    rs.MovePrevious();
    EXPECT_EQ(rs["N"].Value(), Variant(4));

    rs.Seek(QStringLiteral("="), {3});
    rs.Edit();
    rs["Nome"].SetValue(QStringLiteral("tre"));
    rs.Update();
    db.Execute(QStringLiteral("UPDATE Numeri SET Nome='altro' WHERE N=3;"));
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("altro")));
    db.Execute(QStringLiteral("DELETE FROM Numeri WHERE N=3;"));
    rs.Seek(QStringLiteral("="), {1});
    EXPECT_EQ(rs["Nome"].Value(), Variant(QStringLiteral("n1")));
}

} // namespace qvr::dao::test
