/*
 * Adds, reads, counts and deletes rows through the DAO layer, and makes the pair of files an open
 * league needs. The functions that begin with try turn a DaoError into its number, so that a test
 * can compare the refusal it expects. addRow builds on tryAddRow and reports any number but 0 as a
 * test failure.
 */
#include "tests/support/DbTestSupport.h"

#include <gtest/gtest.h>

namespace qvr::test {

int tryAddRow(dao::Database &db, const QString &table, const Values &values)
{
    dao::Recordset rs;
    try {
        rs = db.OpenRecordset(table, dao::dbOpenTable);
        rs.AddNew();
        for (const auto &[field, value] : values)
            rs[field].SetValue(value);
        rs.Update();
        rs.Close();
        return 0;
    } catch (const dao::DaoError &e) {
        // The error may come from the opening itself or from a half-filled new row, so each
        // cleanup step runs on its own with its error ignored, and the number returned stays that
        // of the refusal.
        dao::onErrorResumeNext([&] { rs.CancelUpdate(); });
        dao::onErrorResumeNext([&] { rs.Close(); });
        return e.number();
    }
}

void addRow(dao::Database &db, const QString &table, const Values &values)
{
    EXPECT_EQ(tryAddRow(db, table, values), 0) << "row refused by " << table.toStdString();
}

dao::Variant lastRowValue(dao::Database &db, const QString &table, const QString &field)
{
    dao::Recordset rs = db.OpenRecordset(table, dao::dbOpenTable);
    rs.MoveLast();
    const dao::Variant v = rs[field].Value();
    rs.Close();
    return v;
}

int rowCount(dao::Database &db, const QString &table)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM [%1];").arg(table),
                                         dao::dbOpenSnapshot);
    const int n = rs[0].Value().toInt();
    rs.Close();
    return n;
}

int tryDelete(dao::Database &db, const QString &table, const QString &where)
{
    try {
        // In DAO it is dbFailOnError that makes Execute raise an error for refused rows. A
        // condition that matches no row gives 0 too.
        db.Execute(QStringLiteral("DELETE FROM [%1] WHERE %2;").arg(table, where), dao::dbFailOnError);
        return 0;
    } catch (const dao::DaoError &e) {
        return e.number();
    }
}

} // namespace qvr::test

#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"

namespace qvr::test {

NewLeagueFiles::NewLeagueFiles(const QString &folder)
{
    QString errorText;
    const QString leaguePath = folder + QStringLiteral("/Amici 1 2006.qvr");
    const QString archivePath = folder + QStringLiteral("/ArchivioA2006SerieA.qva");
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed creation is recorded
    // and the opening is still tried.
    EXPECT_TRUE(CreaArchivioLega(engine, leaguePath, errorText)) << errorText.toStdString();
    EXPECT_TRUE(CreaArchivioA(engine, archivePath, errorText)) << errorText.toStdString();
    archive = engine.OpenDatabase(archivePath);
    league = engine.OpenDatabase(leaguePath);
}

} // namespace qvr::test
