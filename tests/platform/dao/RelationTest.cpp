#include "tests/platform/dao/DaoFixture.h"

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

class DaoRelationTest : public DaoTest
{
protected:
    void SetUp() override
    {
        db = create();
        db.BeginTrans();
        const FieldDesc id{"ID", dbLong, 4, false, true, "", 17};
        const IndexDesc pk{"PrimaryKey", {QStringLiteral("ID")}, true};
        makeTable(db, QStringLiteral("Competizione"), {id, {"Nome", dbText, 20}}, {pk});
        makeTable(db, QStringLiteral("Girone"), {id, {"IDCompetizione", dbLong}}, {{"CompetizioneGirone", {QStringLiteral("IDCompetizione")}}, pk});
        makeTable(db, QStringLiteral("Incontro"), {id, {"IDGirone", dbLong}, {"IDCasa", dbLong}},
                  {{"GironeIncontro", {QStringLiteral("IDGirone")}}, pk});
        makeTable(db, QStringLiteral("Formazione"), {{"IDIncontro", dbLong}, {"IDGioc", dbLong}});
        makeTable(db, QStringLiteral("Punteggio"), {id}, {pk});
        makeTable(db, QStringLiteral("GiocaIn"), {{"IDPunteggio", dbLong}});
        makeTable(db, QStringLiteral("Fantasquadra"), {id}, {pk});
        makeTable(db, QStringLiteral("InvioFormazioni"), {{"IDFrom", dbLong}, {"IDTo", dbLong}});
        relate(QStringLiteral("R_CompetizioneGirone"), QStringLiteral("Competizione"), QStringLiteral("Girone"), QStringLiteral("IDCompetizione"),
               dbRelationUpdateCascade | dbRelationDeleteCascade);
        relate(QStringLiteral("R_GironeIncontro"), QStringLiteral("Girone"), QStringLiteral("Incontro"), QStringLiteral("IDGirone"),
               dbRelationUpdateCascade | dbRelationDeleteCascade);
        relate(QStringLiteral("R_IncontroFormazione"), QStringLiteral("Incontro"), QStringLiteral("Formazione"), QStringLiteral("IDIncontro"),
               dbRelationUpdateCascade | dbRelationDeleteCascade);
        relate(QStringLiteral("R_PunteggioGiocaIn"), QStringLiteral("Punteggio"), QStringLiteral("GiocaIn"), QStringLiteral("IDPunteggio"),
               dbRelationUpdateCascade);
        relate(QStringLiteral("R_FantasquadraInvioFormazioni"), QStringLiteral("Fantasquadra"), QStringLiteral("InvioFormazioni"),
               QStringLiteral("IDFrom"), dbRelationUnique | dbRelationDontEnforce);
        for (const char *sql : {"INSERT INTO Competizione (Nome) VALUES ('Campionato')", "INSERT INTO Competizione (Nome) VALUES ('Coppa')",
                                "INSERT INTO Girone (IDCompetizione) VALUES (1)", "INSERT INTO Girone (IDCompetizione) VALUES (2)",
                                "INSERT INTO Incontro (IDGirone, IDCasa) VALUES (1, 77)", "INSERT INTO Incontro (IDGirone) VALUES (2)",
                                "INSERT INTO Formazione (IDIncontro) VALUES (1)", "INSERT INTO Formazione (IDIncontro) VALUES (2)",
                                "INSERT INTO Punteggio (ID) VALUES (1)", "INSERT INTO GiocaIn (IDPunteggio) VALUES (1)"})
            db.Execute(QString::fromUtf8(sql));
        db.CommitTrans();
    }

    void relate(const QString &name, const QString &table, const QString &foreign, const QString &foreignField, int attributes)
    {
        Relation r = db.CreateRelation(name, table, foreign, attributes);
        Field f = r.CreateField(QStringLiteral("ID"));
        f.SetForeignName(foreignField);
        r.Fields().Append(f);
        db.Relations().Append(r);
    }

    qint64 rows(const QString &table)
    {
        return db.TableDefs()[table].RecordCount();
    }

    Database db;
};

TEST_F(DaoRelationTest, RelationsReadBackAsCreated)
{
    ASSERT_EQ(db.Relations().Count(), 5);
    Relation r = db.Relations()[QStringLiteral("r_competizionegirone")];
    EXPECT_EQ(r.Name(), QStringLiteral("R_CompetizioneGirone"));
    EXPECT_EQ(r.Table(), QStringLiteral("Competizione"));
    EXPECT_EQ(r.ForeignTable(), QStringLiteral("Girone"));
    EXPECT_EQ(r.Attributes(), 4352);
    ASSERT_EQ(r.Fields().Count(), 1);
    EXPECT_EQ(r.Fields()[0].Name(), QStringLiteral("ID"));
    EXPECT_EQ(r.Fields()[0].ForeignName(), QStringLiteral("IDCompetizione"));
    EXPECT_EQ(db.Relations()[QStringLiteral("R_FantasquadraInvioFormazioni")].Attributes(), 3);
    EXPECT_EQ(errorOf([&] {
                  relate(QStringLiteral("R_CompetizioneGirone"), QStringLiteral("Competizione"), QStringLiteral("Girone"),
                         QStringLiteral("IDCompetizione"), 0);
              }),
              jet::kObjectExists);
}

TEST_F(DaoRelationTest, EnforcedRelationsRefuseOrphansAndCascade)
{
    struct Case
    {
        const char *sql;
        int error;
    };
    const Case refused[] = {
        {"INSERT INTO Girone (IDCompetizione) VALUES (9)", jet::kRelatedRecordRequired},
        {"INSERT INTO Formazione (IDIncontro) VALUES (9)", jet::kRelatedRecordRequired},
        {"UPDATE Girone SET IDCompetizione = 9 WHERE ID = 1", jet::kRelatedRecordRequired},
        {"DELETE FROM Punteggio WHERE ID = 1", jet::kRelatedRecordsExist},     // cascade update only
        {"UPDATE Punteggio SET ID = 5 WHERE ID = 1", 0},                       // ... which carries the key
        {"INSERT INTO Girone (IDCompetizione) VALUES (Null)", 0},               // Null needs no parent
        {"INSERT INTO InvioFormazioni (IDFrom) VALUES (42)", 0},                // not enforced
        {"INSERT INTO Incontro (IDGirone, IDCasa) VALUES (1, 42)", 0},          // no relation on IDCasa
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { db.Execute(QString::fromUtf8(c.sql)); }), c.error);
    }
    try {
        db.Execute(QStringLiteral("INSERT INTO Girone (IDCompetizione) VALUES (9)"));
    } catch (const DaoError &e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("Impossibile aggiungere o modificare il record perché è necessario un record correlato "
                                 "nella tabella 'Competizione'."));
    }
    Recordset gi = db.OpenRecordset(QStringLiteral("GiocaIn"));
    EXPECT_EQ(gi["IDPunteggio"].Value(), Variant(5));

    // Changing a competition's key reaches its groups; deleting it removes groups, matches, line-ups.
    db.Execute(QStringLiteral("UPDATE Competizione SET ID = 10 WHERE ID = 1"));
    Recordset girone = db.OpenRecordset(QStringLiteral("SELECT IDCompetizione FROM Girone WHERE ID = 1"));
    EXPECT_EQ(girone["IDCompetizione"].Value(), Variant(10));
    Recordset rs = db.OpenRecordset(QStringLiteral("Competizione"));
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), 10);
    rs.Delete();
    EXPECT_EQ(rows(QStringLiteral("Girone")), 2);       // group 2 and the one with a Null competition
    EXPECT_EQ(rows(QStringLiteral("Incontro")), 1);     // only the match of group 2
    EXPECT_EQ(rows(QStringLiteral("Formazione")), 1);
    Recordset left = db.OpenRecordset(QStringLiteral("SELECT IDGirone FROM Incontro ORDER BY ID"));
    EXPECT_EQ(left["IDGirone"].Value(), Variant(2));
}

TEST_F(DaoRelationTest, RelationsComeAndGoOnTablesWithRows)
{
    db.Relations().Delete(QStringLiteral("R_CompetizioneGirone"));
    db.Execute(QStringLiteral("INSERT INTO Girone (IDCompetizione) VALUES (9)"));
    // Rows that break the rule stop the relation from being made again.
    EXPECT_EQ(errorOf([&] {
                  relate(QStringLiteral("R_CompetizioneGirone"), QStringLiteral("Competizione"), QStringLiteral("Girone"),
                         QStringLiteral("IDCompetizione"), dbRelationDeleteCascade);
              }),
              jet::kDataViolatesIntegrity);
    db.Execute(QStringLiteral("DELETE FROM Girone WHERE IDCompetizione = 9"));
    relate(QStringLiteral("R_CompetizioneGirone"), QStringLiteral("Competizione"), QStringLiteral("Girone"), QStringLiteral("IDCompetizione"),
           dbRelationDeleteCascade);
    // Without cascade update a key with children cannot change.
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE Competizione SET ID = 10 WHERE ID = 1")); }), jet::kRelatedRecordsExist);
    // A table in a relation cannot be deleted, nor the related field; other changes keep the rule.
    EXPECT_EQ(errorOf([&] { db.TableDefs().Delete(QStringLiteral("Girone")); }), jet::kUsedInRelationship);
    EXPECT_EQ(errorOf([&] { db.TableDefs()[QStringLiteral("Formazione")].Fields().Delete(QStringLiteral("IDIncontro")); }),
              jet::kFieldInIndex);
    TableDef girone = db.TableDefs()[QStringLiteral("Girone")];
    girone.Fields().Append(girone.CreateField(QStringLiteral("Nome"), dbText, 20));
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("INSERT INTO Girone (IDCompetizione) VALUES (9)")); }), jet::kRelatedRecordRequired);
    db.Execute(QStringLiteral("DELETE FROM Competizione WHERE ID = 2"));
    EXPECT_EQ(rows(QStringLiteral("Girone")), 1);
    // An enforced relation needs a unique key on the primary side.
    Relation r = db.CreateRelation(QStringLiteral("R_X"), QStringLiteral("Girone"), QStringLiteral("Incontro"), 0);
    Field f = r.CreateField(QStringLiteral("IDCompetizione"));
    f.SetForeignName(QStringLiteral("IDGirone"));
    r.Fields().Append(f);
    EXPECT_EQ(errorOf([&] { db.Relations().Append(r); }), jet::kNoUniqueIndexForRelation);
    EXPECT_EQ(db.Relations().Count(), 5);
}

} // namespace
