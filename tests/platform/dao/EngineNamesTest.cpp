// Names and texts that belong to the engine itself are refused with the engine's errors.
#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// Checks that creating a table under a name of the engine's catalog or of SQLite's fails as an
// invalid argument whose text quotes the name, and that a stored query refuses data definition SQL
// both when it is created and when its text is replaced.
TEST_F(DaoTest, TablesCannotTakeTheCatalogsNames)
{
    Database db = create();
    // QVR_Fields must be refused although its case differs, and the message must quote it as
    // given, not in a folded form.
    for (const char *name : {"qvr_tables", "QVR_Fields", "qvr_new", "sqlite_master"}) {
        SCOPED_TRACE(name);
        try {
            makeTable(db, QString::fromLatin1(name), {{"ID", dbLong, 4}});
            ADD_FAILURE() << "created";
        } catch (const DaoError &e) {
            EXPECT_EQ(e.number(), jet::kInvalidArgument);
            EXPECT_EQ(e.description(), QStringLiteral("'%1' non è un nome valido. Verificare che non contenga caratteri non "
                                                      "validi o segni di punteggiatura e che non sia troppo lungo.")
                                           .arg(QString::fromLatin1(name)));
        }
    }
}

TEST_F(DaoTest, DataDefinitionQueriesAreNotStored)
{
    Database db = create();
    makeTable(db, QStringLiteral("T"), {{"ID", dbLong, 4}});
    EXPECT_EQ(errorOf([&] { db.CreateQueryDef(QStringLiteral("Q"), QStringLiteral("DROP TABLE T")); }), jet::kNotSupported);
    EXPECT_EQ(errorOf([&] { db.QueryDefs()[QStringLiteral("Q")]; }), jet::kItemNotFound);

    QueryDef q = db.CreateQueryDef(QStringLiteral("Q2"), QStringLiteral("SELECT ID FROM T"));
    // Leading blanks and lower case must not hide the statement's kind. The refused text must
    // leave the one already stored.
    EXPECT_EQ(errorOf([&] { q.SetSQL(QStringLiteral("  create table X (ID long)")); }), jet::kNotSupported);
    EXPECT_EQ(db.QueryDefs()[QStringLiteral("Q2")].SQL(), QStringLiteral("SELECT ID FROM T"));
}

} // namespace
