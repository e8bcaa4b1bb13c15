// Rows read straight from the statement against the same query opened as a forward-only
// recordset: every value of every kind, stored or computed, Null or not, reads alike.
#include "tests/platform/dao/DaoFixture.h"

#include <algorithm>

namespace qvr::dao::test {

namespace {

class DaoRowReaderTest : public DaoTest
{
};

// A table of every kind of field, with values of each kind, Null ones among them.
void riempiValori(Database &db)
{
    makeTable(db, QStringLiteral("Valori"),
              {{"ID", dbLong, 0, false, true, "", dbAutoIncrField},
               {"Vero", dbBoolean},
               {"Piccolo", dbByte},
               {"Intero", dbInteger},
               {"Lungo", dbLong},
               {"Soldi", dbCurrency},
               {"Singolo", dbSingle},
               {"Doppio", dbDouble},
               {"Quando", dbDate},
               {"Testo", dbText, 50},
               {"Nota", dbMemo}});
    for (const char *values : {
             "True, 0, 0, 0, 0, 0, 0, #1/2/2006#, '', ''",
             "False, 255, -32768, -2147483648, 12.3456, 2.5, -3.5, #12/31/1899 23:59:59#, 'abc', 'lunga'",
             "Null, Null, Null, Null, Null, Null, Null, Null, Null, Null",
             "True, 7, 1234, 2147483647, -0.5, 0.5, 1.5E+300, #3/4/2030 12:00#, '12,5', 'True'",
             "False, 1, -1, -7, 1, -2.5, 2.5, #1/1/1900#, ' 3 ', '-1'",
         })
        db.Execute(QStringLiteral("INSERT INTO Valori (Vero, Piccolo, Intero, Lungo, Soldi, Singolo, Doppio, Quando, "
                                  "Testo, Nota) VALUES (%1);")
                       .arg(QLatin1String(values)));

}

} // namespace

TEST_F(DaoRowReaderTest, EveryValueReadsAsTheRecordsetHoldsIt)
{
    Database db = create();
    riempiValori(db);
    // Stored columns, then computed ones, whose kind comes from the value alone.
    const QString sql = QStringLiteral(
        "SELECT Valori.*, Lungo * 1.5 AS Prodotto, Intero + 1 AS Somma, Testo & '!' AS Unito, Doppio / 2 AS Meta, "
        "Vero AS VeroCopia, Null AS Niente, IIf(Intero > 0, 'x', 3) AS Misto, Soldi * 2 AS SoldiDoppi "
        "FROM Valori ORDER BY ID;");
    Recordset rs = db.OpenRecordset(sql, dbOpenForwardOnly);
    const int columns = rs.Fields().Count();
    QList<QList<Variant>> attesi;
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<Variant> riga;
        for (int c = 0; c < columns; ++c)
            riga << rs[c].Value();
        attesi << riga;
    }
    rs.Close();
    ASSERT_EQ(attesi.size(), 5);

    QueryDef q = db.CreateQueryDef(QString(), sql);
    int letta = 0;
    q.ReadRows([&](const Row &row) {
        ASSERT_LT(letta, attesi.size());
        ASSERT_EQ(row.columnCount(), columns);
        for (int c = 0; c < columns; ++c) {
            const Variant &v = attesi[letta][c];
            const RowValue r = row[c];
            SCOPED_TRACE(testing::Message() << "row " << letta << " column " << c << " " << v.toString().toStdString());
            EXPECT_EQ(r.value(), v);
            EXPECT_EQ(r.value().kind(), v.kind());
            EXPECT_EQ(r.isNull(), v.isNull());
            EXPECT_EQ(r.toLongLong(), v.toLongLong());
            EXPECT_EQ(r.toInt(), v.toInt());
            EXPECT_EQ(r.toDouble(), v.toDouble());
            EXPECT_EQ(r.toBool(), v.toBool());
            EXPECT_EQ(r.toString(), v.toString());
            // Read as stored only where the Variant holds that very number.
            const bool intero = v.kind() == Variant::Kind::Integer;
            if (const auto n = r.storedWholeNumber()) {
                EXPECT_TRUE(intero);
                EXPECT_EQ(*n, v.toLongLong());
            }
            if (const auto d = r.storedNumber()) {
                EXPECT_TRUE(intero || v.kind() == Variant::Kind::Double);
                EXPECT_EQ(*d, v.toDouble());
            }
            EXPECT_EQ(r.toBoolUnlessNull().has_value(), !v.isNull());
            EXPECT_EQ(r.toBoolUnlessNull().value_or(false), v.toBool());
        }
        ++letta;
    });
    EXPECT_EQ(letta, attesi.size());
}

TEST_F(DaoRowReaderTest, ParametersAreBoundAndActionQueriesRefused)
{
    Database db = create();
    makeTable(db, QStringLiteral("Numeri"), {{"N", dbLong}});
    for (int n = 1; n <= 5; ++n)
        db.Execute(QStringLiteral("INSERT INTO Numeri (N) VALUES (%1);").arg(n));
    QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [Da] Long; SELECT N FROM Numeri WHERE N >= [Da] ORDER BY N;"));
    q.SetParameter(QStringLiteral("Da"), 3);
    QList<int> letti;
    q.ReadRows([&](const Row &row) { letti << row[0].toInt(); });
    EXPECT_EQ(letti, (QList<int>{3, 4, 5}));

    // The same text read again, while nothing else holds its statement, and inside a reading.
    int dentro = 0;
    q.ReadRows([&](const Row &) { q.ReadRows([&](const Row &) { ++dentro; }); });
    EXPECT_EQ(dentro, 9);

    QueryDef azione = db.CreateQueryDef(QString(), QStringLiteral("DELETE FROM Numeri;"));
    EXPECT_EQ(errorOf([&] { azione.ReadRows([](const Row &) {}); }), jet::kInvalidOperation);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM Numeri;"))[0].Value().toInt(), 5);
}

// Rows an index gives in its own order tell their places in the table: sorted by them they are
// in the order they were stored in, a row deleted and one added after it included. Only the
// rows of a query over one table have places to tell.
TEST_F(DaoRowReaderTest, RowsTellTheirPlaceInStorageOrder)
{
    Database db = create();
    makeTable(db, QStringLiteral("Righe"), {{"Gruppo", dbLong}, {"N", dbLong}},
              {{"Gruppo", {QStringLiteral("Gruppo"), QStringLiteral("N")}}});
    for (const auto &[gruppo, n] : {std::pair{1, 9}, {2, 1}, {1, 3}, {1, 5}, {2, 7}})
        db.Execute(QStringLiteral("INSERT INTO Righe (Gruppo, N) VALUES (%1, %2);").arg(gruppo).arg(n));
    db.Execute(QStringLiteral("DELETE FROM Righe WHERE N=3;"));
    db.Execute(QStringLiteral("INSERT INTO Righe (Gruppo, N) VALUES (1, 2);"));

    QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [G] Long; SELECT N FROM Righe WHERE Gruppo=[G];"));
    q.SetParameter(QStringLiteral("G"), 1);
    QList<std::pair<qint64, int>> letti;
    q.ReadRowsWithStoragePlace([&](const Row &row) {
        EXPECT_EQ(row.columnCount(), 1);
        letti.append({row.storagePlace(), row[0].toInt()});
    });
    std::sort(letti.begin(), letti.end());
    QList<int> inOrdine;
    for (const auto &[posto, n] : letti)
        inOrdine << n;
    EXPECT_EQ(inOrdine, (QList<int>{9, 5, 2}));

    for (const char *sql : {"SELECT A.N FROM Righe AS A, Righe AS B WHERE A.N = B.N;", "SELECT Count(*) FROM Righe;"})
        EXPECT_EQ(errorOf([&] { db.CreateQueryDef(QString(), QString::fromLatin1(sql)).ReadRowsWithStoragePlace([](const Row &) {}); }),
                  jet::kInvalidOperation)
            << sql;
    q.ReadRows([](const Row &row) { EXPECT_EQ(errorOf([&] { row.storagePlace(); }), jet::kInvalidOperation); });
}

// A stored table read straight by another engine, which reads nothing of the file's catalog,
// gives the rows in the order a table-type recordset without an index walks them, each value
// as that recordset holds it.
TEST_F(DaoRowReaderTest, AStoredTableReadsAsItsTableRecordset)
{
    QStringList campi;
    QList<QList<Variant>> attesi;
    {
        Database db = create();
        riempiValori(db);
        // A row taken out and one added after it: storage order, not the order of the IDs.
        db.Execute(QStringLiteral("DELETE FROM Valori WHERE ID=2;"));
        db.Execute(QStringLiteral("INSERT INTO Valori (Testo) VALUES ('ultima');"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Valori"), dbOpenTable);
        for (const Field &f : rs.Fields())
            campi << f.Name();
        for (; !rs.Eof(); rs.MoveNext()) {
            QList<Variant> riga;
            for (const QString &campo : campi)
                riga << rs[campo].Value();
            attesi << riga;
        }
        rs.Close();
        db.Close();
    }
    ASSERT_EQ(attesi.size(), 5);

    DBEngine altro;
    Database db = altro.OpenDatabase(path(QStringLiteral("league.qvr")), false, true);
    QList<QList<Variant>> letti;
    db.ReadStoredRows(QStringLiteral("Valori"), campi, [&](const Row &row) {
        QList<Variant> riga;
        for (int c = 0; c < row.columnCount(); ++c)
            riga << row[c].value();
        letti << riga;
    });
    ASSERT_EQ(letti.size(), attesi.size());
    for (qsizetype r = 0; r < attesi.size(); ++r)
        for (qsizetype c = 0; c < campi.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " " << campi[c].toStdString());
            EXPECT_EQ(letti[r][c], attesi[r][c]);
            EXPECT_EQ(letti[r][c].kind(), attesi[r][c].kind());
        }

    int primi = 0;
    db.ReadStoredRows(QStringLiteral("Valori"), {QStringLiteral("ID")}, [&](const Row &) { ++primi; }, 2);
    EXPECT_EQ(primi, 2);
    EXPECT_NE(errorOf([&] { db.ReadStoredRows(QStringLiteral("Manca"), {QStringLiteral("ID")}, [](const Row &) {}); }), 0);
}

} // namespace qvr::dao::test
