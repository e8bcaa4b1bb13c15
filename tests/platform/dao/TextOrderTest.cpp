// The text order a file records: a file whose indexes of text were built in another order is
// reindexed when it is opened, so its lookups and unique checks find what they must; a file
// of the program's order, or one that records none (written before the order was recorded),
// opens without a write.
#include "platform/dao/JetFunctions.h"
#include "tests/platform/dao/DaoFixture.h"
#include "tests/support/OrdineTesto.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

using namespace qvr::dao;
using namespace qvr::dao::test;
using qvr::test::LetturaConOrdine;
using qvr::test::ordineRovesciato;

namespace {

const QStringList kNomi{QStringLiteral("Zeta"),     QStringLiteral("D'Angelo"), QStringLiteral("Ancona"),
                        QStringLiteral("àncora"),   QStringLiteral("Èrba"),     QStringLiteral("10 Bis"),
                        QStringLiteral("Dani"),     QStringLiteral("erba"),     QStringLiteral("Zattera"),
                        QStringLiteral("Ñandú"),    QStringLiteral("Öl"),       QStringLiteral("2 Mari")};

void creaFile(DBEngine &engine, const QString &file)
{
    Database db = engine.CreateDatabase(file);
    makeTable(db, QStringLiteral("Giocatore"), {{"ID", dbLong, 4, true}, {"Nome", dbText, 40, true}},
              {{"PrimaryKey", {QStringLiteral("ID")}, true}, {"Nome", {QStringLiteral("Nome")}, false, true}});
    QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [I] Long, [N] Text; INSERT INTO Giocatore (ID, Nome) "
                                                             "VALUES ([I], [N]);"));
    for (int i = 0; i < kNomi.size(); ++i) {
        q.SetParameter(QStringLiteral("I"), i + 1);
        q.SetParameter(QStringLiteral("N"), kNomi[i]);
        q.Execute();
    }
    db.Close();
}

// What another program, of another order, leaves in the file: its indexes of text built in
// that order (the program's own turned round, unless another is given), the rows `sql` writes
// in it, and its version of the order recorded. An empty version leaves the file without one.
void scriviConAltroOrdine(const QString &file, const QString &versione,
                          qvr::test::OrdineTesti ordine = ordineRovesciato, const char *sql = nullptr)
{
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    registerJetFunctions(h);
    sqlite3_create_collation(h, "JETTEXT", SQLITE_UTF16_ALIGNED, nullptr, ordine);
    sqlite3_create_collation(h, "JETTEXT", SQLITE_UTF8, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(h, "REINDEX JETTEXT", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    if (sql) {
        EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    }
    const QByteArray chiave = versione.isEmpty()
                                  ? QByteArray("DELETE FROM qvr_info WHERE key = 'collation'")
                                  : "UPDATE qvr_info SET value = '" + versione.toLatin1() + "' WHERE key = 'collation'";
    EXPECT_EQ(sqlite3_exec(h, chiave.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

// What a connection with the program's order finds through the index of the names.
LetturaConOrdine leggiConOrdineDelProgramma(const QString &file)
{
    return qvr::test::leggiConOrdineDelProgramma(file, QStringLiteral("Giocatore"), QStringLiteral("Giocatore$Nome"), kNomi);
}

QByteArray impronta(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int conta(Database &db)
{
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM Giocatore"), dbOpenForwardOnly);
    return rs[0].Value().toInt();
}

class TextOrderTest : public DaoTest
{
};

TEST_F(TextOrderTest, ANewFileRecordsTheProgramsOrder)
{
    const QString file = path(QStringLiteral("lega.qvr"));
    creaFile(engine, file);
    const LetturaConOrdine l = leggiConOrdineDelProgramma(file);
    EXPECT_EQ(l.chiave, QString::number(kTextOrderVersion));
    EXPECT_EQ(l.trovati, kNomi.size());
    EXPECT_EQ(l.verifica, QStringLiteral("ok"));
}

// A file of another version, whatever it records: the lookups that failed in the order it
// was built in find their rows once it is opened, and a name that differs in case alone is
// refused again.
TEST_F(TextOrderTest, AFileOfAnotherOrderIsReindexedAtItsOpening)
{
    for (const QString &versione : {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("sconosciuta")}) {
        SCOPED_TRACE(versione.toStdString());
        const QString file = path(QStringLiteral("lega-%1.qvr").arg(versione));
        creaFile(engine, file);
        scriviConAltroOrdine(file, versione);
        const LetturaConOrdine prima = leggiConOrdineDelProgramma(file);
        ASSERT_LT(prima.trovati, kNomi.size()) << "the index is not out of order: the case shows nothing";
        ASSERT_NE(prima.verifica, QStringLiteral("ok"));

        DBEngine programma;
        Database db = programma.OpenDatabase(file);
        QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [N] Text; SELECT ID FROM Giocatore WHERE Nome = [N];"));
        for (int i = 0; i < kNomi.size(); ++i) {
            q.SetParameter(QStringLiteral("N"), kNomi[i].toUpper());
            Recordset rs = q.OpenRecordset(dbOpenForwardOnly);
            ASSERT_FALSE(rs.Eof()) << kNomi[i].toStdString();
            EXPECT_EQ(rs[0].Value().toInt(), i + 1);
        }
        EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO Giocatore (ID, Nome) VALUES (99, 'ÈRBA')")); }),
                  jet::kDuplicateKey);
        db.Close();

        const LetturaConOrdine dopo = leggiConOrdineDelProgramma(file);
        EXPECT_EQ(dopo.trovati, kNomi.size());
        EXPECT_EQ(dopo.verifica, QStringLiteral("ok"));
        EXPECT_EQ(dopo.chiave, QString::number(kTextOrderVersion));
    }
}

// A file of another order that its opening would refuse is judged before it is reindexed, and
// refused as a damaged file is, keeping every byte at every try: two names its unique index
// kept apart only in the other order (one that tells letter case apart), which the program
// takes for one, or a row its table's rule refuses.
TEST_F(TextOrderTest, AFileOfAnotherOrderItsOpeningWouldRefuseIsLeftAsItWas)
{
    struct Caso
    {
        const char *nome;
        const char *sql;
    };
    const Caso casi[] = {
        {"names equal in the program's order", "INSERT INTO Giocatore (ID, Nome) VALUES (99, 'ERBA')"},
        {"a name longer than its field",
         "PRAGMA ignore_check_constraints = 1; "
         "UPDATE Giocatore SET Nome = replace(hex(zeroblob(41)), '00', 'x') WHERE ID = 1"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString file = path(QStringLiteral("lega.qvr"));
        QFile::remove(file);
        creaFile(engine, file);
        scriviConAltroOrdine(file, QStringLiteral("2"), qvr::test::ordineMaiuscole, c.sql);
        const QByteArray prima = impronta(file);
        for (int tentativo = 1; tentativo <= 2; ++tentativo) {
            SCOPED_TRACE(tentativo);
            DBEngine programma;
            EXPECT_EQ(errorOf([&] { programma.OpenDatabase(file); }), jet::kCannotOpen);
            EXPECT_EQ(impronta(file), prima);
        }
    }
}

// Nothing is written to a file of the program's order, nor to one that records no order: it
// was written in the first one, today's.
TEST_F(TextOrderTest, AFileOfTheProgramsOrderOpensWithoutAWrite)
{
    for (const QString &versione : {QString::number(kTextOrderVersion), QString()}) {
        SCOPED_TRACE(versione.toStdString());
        const QString file = path(QStringLiteral("lega-%1.qvr").arg(versione.isEmpty() ? QStringLiteral("senza") : versione));
        creaFile(engine, file);
        if (versione.isEmpty()) {
            sqlite3 *h = nullptr;
            sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(h, "DELETE FROM qvr_info WHERE key = 'collation'", nullptr, nullptr, nullptr);
            sqlite3_close(h);
        }
        const QByteArray primaDellApertura = impronta(file);
        {
            DBEngine programma;
            Database db = programma.OpenDatabase(file);
            EXPECT_EQ(conta(db), kNomi.size());
            db.Close();
        }
        EXPECT_EQ(impronta(file), primaDellApertura);
        EXPECT_EQ(leggiConOrdineDelProgramma(file).trovati, kNomi.size());
    }
}

// A file opened read-only cannot be reindexed: it opens as it is and is left so.
TEST_F(TextOrderTest, AFileOfAnotherOrderOpenedReadOnlyIsLeftAsItIs)
{
    const QString file = path(QStringLiteral("lega.qvr"));
    creaFile(engine, file);
    scriviConAltroOrdine(file, QStringLiteral("0"));
    const QByteArray prima = impronta(file);
    {
        DBEngine lettore;
        Database db = lettore.OpenDatabase(file, false, true);
        EXPECT_EQ(conta(db), kNomi.size());
        db.Close();
    }
    EXPECT_EQ(impronta(file), prima);
    EXPECT_EQ(leggiConOrdineDelProgramma(file).chiave, QStringLiteral("0"));
}

} // namespace
