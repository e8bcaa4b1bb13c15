// A statement that fills a table with its plain indexes set aside leaves what Execute leaves: the
// rows in the order the statement gave them and every index, the unique ones refusing duplicates;
// duplicate keys in the rows are refused as Execute refuses them, and the table keeps its rows
// and indexes.
#include "platform/dao/Recordset.h"
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

class Filling : public DaoTest
{
protected:
    void SetUp() override
    {
        db = create();
        makeTable(db, QStringLiteral("T"), {{"A", dbLong, 4, true}, {"B", dbLong, 4, true}, {"C", dbText, 20}},
                  {{"PrimaryKey", {QStringLiteral("A"), QStringLiteral("B")}, true},
                   {"C", {QStringLiteral("C")}},
                   {"BC", {QStringLiteral("B"), QStringLiteral("C")}, false, true}});
        makeTable(db, QStringLiteral("S"), {{"A", dbLong, 4}, {"B", dbLong, 4}, {"C", dbText, 20}});
        db.Execute(QStringLiteral("INSERT INTO T (A, B, C) VALUES (5, 5, 'prima');"));
    }

    void appoggio(const QList<std::tuple<int, int, const char *>> &righe)
    {
        for (const auto &[a, b, c] : righe)
            db.Execute(QStringLiteral("INSERT INTO S (A, B, C) VALUES (%1, %2, '%3');").arg(a).arg(b).arg(QLatin1String(c)));
    }

    void riempi() { db.ExecuteFilling(QStringLiteral("INSERT INTO T (A, B, C) SELECT A, B, C FROM S;"), QStringLiteral("T")); }

    QStringList righe()
    {
        QStringList out;
        Recordset rs = db.OpenRecordset(QStringLiteral("T"), dbOpenTable);
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3").arg(rs[0].Value().toInt()).arg(rs[1].Value().toInt()).arg(rs[2].Value().toString());
        rs.Close();
        return out;
    }

    // Both unique indexes refuse a duplicate again, and every index holds the table's rows.
    void indiciAlLoroPosto()
    {
        EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO T (A, B, C) VALUES (5, 5, 'altro');")); }), jet::kDuplicateKey);
        EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO T (A, B, C) VALUES (9, 5, 'prima');")); }), jet::kDuplicateKey);
        EXPECT_EQ(db.QuickCheck(), QString());
    }

    Database db;
};

TEST_F(Filling, RigheNellOrdineDatoEIndiciRifatti)
{
    appoggio({{3, 1, "c"}, {1, 2, "a"}, {2, 1, "b"}});
    riempi();
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("5 5 prima"), QStringLiteral("3 1 c"), QStringLiteral("1 2 a"), QStringLiteral("2 1 b")}));
    indiciAlLoroPosto();
}

TEST_F(Filling, ChiaviDoppieRifiutateSenzaToccareLaTabella)
{
    const QList<QList<std::tuple<int, int, const char *>>> casi = {
        {{1, 1, "a"}, {1, 1, "b"}},      // the primary key twice among the new rows
        {{1, 1, "a"}, {5, 5, "nuova"}},  // the primary key of a row already there
        {{1, 1, "x"}, {2, 1, "x"}},      // the other unique index
    };
    for (qsizetype k = 0; k < casi.size(); ++k) {
        SCOPED_TRACE(k);
        const auto &caso = casi[k];
        db.Execute(QStringLiteral("DELETE FROM S;"));
        appoggio(caso);
        EXPECT_EQ(errorOf([&] { riempi(); }), jet::kDuplicateKey);
        EXPECT_EQ(righe(), QStringList{QStringLiteral("5 5 prima")});
        indiciAlLoroPosto();
    }
}

} // namespace
