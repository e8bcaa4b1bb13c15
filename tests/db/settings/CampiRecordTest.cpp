// The record fields' conversion of a value read straight from its statement against the same
// value taken as the recordset's Variant: every kind of column, Null, out of range, halves,
// texts that are or are no numbers, into every kind of field, give the same field or the same
// failure.
#include "db/settings/CampiRecord.h"
#include "platform/dao/DaoError.h"
#include "tests/platform/dao/DaoFixture.h"

#include <optional>

namespace qvr {
namespace {

using dao::test::makeTable;

class CampiRecordTest : public dao::test::DaoTest
{
};

// The field, or the engine's error number of the failure.
template <class T, class Valore>
std::pair<std::optional<T>, int> convertito(const Valore &valore)
{
    try {
        return {campi::converti<T>(valore, QStringLiteral("Campo")), 0};
    } catch (const dao::DaoError &e) {
        return {std::nullopt, e.number()};
    }
}

template <class T>
void confronta(const dao::RowValue &letto, const dao::Variant &atteso)
{
    const auto a = convertito<T>(atteso);
    const auto b = convertito<T>(letto);
    EXPECT_EQ(b.first, a.first);
    EXPECT_EQ(b.second, a.second);
}

TEST_F(CampiRecordTest, ARowsValueConvertsAsTheRecordsetsVariant)
{
    dao::Database db = create();
    makeTable(db, QStringLiteral("Valori"),
              {{"ID", dao::dbLong, 0, false, true, "", dao::dbAutoIncrField},
               {"Vero", dao::dbBoolean},
               {"Piccolo", dao::dbByte},
               {"Intero", dao::dbInteger},
               {"Lungo", dao::dbLong},
               {"Soldi", dao::dbCurrency},
               {"Singolo", dao::dbSingle},
               {"Doppio", dao::dbDouble},
               {"Quando", dao::dbDate},
               {"Testo", dao::dbText, 50}});
    for (const char *valori : {
             "True, 0, 0, 0, 0, 0, 0, #1/2/2006#, '7'",
             "False, 255, -32768, -2147483648, 12.3456, 2.5, -3.5, #12/31/1899 23:59:59#, 'abc'",
             "Null, Null, Null, Null, Null, Null, Null, Null, Null",
             "True, 7, 1234, 2147483647, -0.5, 0.5, 1.5E+300, #3/4/2030 12:00#, '12,5'",
             "False, 1, -1, 300, 1, -2.5, 2.5, #1/1/1900#, ' 3 '",
         })
        db.Execute(QStringLiteral("INSERT INTO Valori (Vero, Piccolo, Intero, Lungo, Soldi, Singolo, Doppio, Quando, "
                                  "Testo) VALUES (%1);")
                       .arg(QLatin1String(valori)));
    // The stored columns, then computed ones, whose kind comes from the value alone.
    const QString sql = QStringLiteral("SELECT Valori.*, Lungo * 1.5 AS Prodotto, Intero + 1 AS Somma, Vero AS Copia "
                                       "FROM Valori ORDER BY ID;");
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenForwardOnly);
    const int colonne = rs.Fields().Count();
    QList<QList<dao::Variant>> attesi;
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<dao::Variant> riga;
        for (int c = 0; c < colonne; ++c)
            riga << rs[c].Value();
        attesi << riga;
    }
    rs.Close();

    int letta = 0;
    db.CreateQueryDef(QString(), sql).ReadRows([&](const dao::Row &riga) {
        for (int c = 0; c < colonne; ++c) {
            const dao::Variant &atteso = attesi[letta][c];
            SCOPED_TRACE(testing::Message() << "row " << letta << " column " << c << " "
                                            << atteso.toString().toStdString());
            confronta<bool>(riga[c], atteso);
            confronta<quint8>(riga[c], atteso);
            confronta<qint16>(riga[c], atteso);
            confronta<qint32>(riga[c], atteso);
            confronta<double>(riga[c], atteso);
            confronta<QString>(riga[c], atteso);
        }
        ++letta;
    });
    EXPECT_EQ(letta, 5);
}

} // namespace
} // namespace qvr
