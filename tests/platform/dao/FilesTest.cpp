#include "tests/platform/dao/DaoFixture.h"

#include <QFile>

using namespace qvr::dao;
using namespace qvr::dao::test;

using DaoFilesTest = DaoTest;

TEST_F(DaoFilesTest, CreatesOpensAndRefusesWhatItShould)
{
    Database db = create();
    makeTable(db, QStringLiteral("Lega"), {{"Nome", dbText, 50}});
    db.Close();

    EXPECT_EQ(errorOf([&] { engine.CreateDatabase(path(QStringLiteral("league.qvr"))); }), jet::kDatabaseExists);
    EXPECT_EQ(errorOf([&] { engine.OpenDatabase(path(QStringLiteral("missing.qvr"))); }), jet::kFileNotFound);
    dir.write(QStringLiteral("text.qvr"), "this is not a database, just some text long enough to be read as a header.....");
    EXPECT_EQ(errorOf([&] { engine.OpenDatabase(path(QStringLiteral("text.qvr"))); }), jet::kUnrecognizedFormat);
    EXPECT_EQ(dir.read(QStringLiteral("text.qvr")).left(4), QByteArray("this"));

    Database again = engine.OpenDatabase(QStringLiteral("  ") + path(QStringLiteral("league.qvr")) + QStringLiteral("  "));
    EXPECT_EQ(again.TableDefs().Count(), 1);
    EXPECT_EQ(again.TableDefs()[0].Name(), QStringLiteral("Lega"));
}
