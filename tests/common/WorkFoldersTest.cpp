/*
 * Runs the routines that prepare, empty, remove and list the temporary work folders against a real
 * folder tree. The data folder path is passed to the calls, which leave the process's current
 * directory there. A folder has to be prepared before it is listed, whereas removing one that does
 * not exist is allowed. The fixture starts in another folder, so that a changed current directory
 * can be seen.
 */
#include "common/RuntimeError.h"
#include "common/WorkFolders.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

class WorkFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        QDir().mkpath(dati());
        QDir().mkpath(dir.file(u"elsewhere"_s));
        QDir::setCurrent(dir.file(u"elsewhere"_s));
    }
    // Runs before the fixture's members are destroyed, so the current directory has left the
    // temporary tree by the time dir goes away.
    void TearDown() override { QDir::setCurrent(m_previous); }

    QString dati() const { return dir.file(u"Quorvane"_s); }
    bool exists(const QString &relative) const { return QFileInfo::exists(dir.file(relative)); }

    test::TempDir dir;

private:
    QString m_previous;
};

} // namespace

TEST_F(WorkFoldersTest, PreparingCreatesOrEmptiesTheFolderAndEndsInTheDataFolder)
{
    // The returned name is relative and resolves because the call has just made the data folder
    // current.
    EXPECT_EQ(PreparaCompTemp(dati()), u"CompTemp"_s);
    EXPECT_TRUE(QFileInfo(dir.file(u"Quorvane/CompTemp"_s)).isDir());
    EXPECT_EQ(QDir::currentPath(), dati());

    dir.write(u"Quorvane/ExtractTemp/old.doc"_s, "x");
    dir.write(u"Quorvane/ExtractTemp/sub/kept.doc"_s, "x");
    EXPECT_EQ(PreparaExtractTemp(dati()), u"ExtractTemp"_s);
    EXPECT_FALSE(exists(u"Quorvane/ExtractTemp/old.doc"_s));
    EXPECT_TRUE(exists(u"Quorvane/ExtractTemp/sub/kept.doc"_s)) << "sub-folders stay";

    EXPECT_EQ(PreparaExtractTemp2(dati() + u"/"_s), u"ExtractTemp2"_s);
    PreparaExpTemp(dati());
    EXPECT_TRUE(QFileInfo(dir.file(u"Quorvane/ExpTemp"_s)).isDir());
}

TEST_F(WorkFoldersTest, PreparingWithoutADataFolderIsAnErrorForTheCaller)
{
    // A missing data folder is an error and not something to create. A plain file under the work
    // folder's name is an error too.
    EXPECT_THROW(PreparaExpTemp(dir.file(u"missing"_s)), RuntimeError);
    dir.write(u"Quorvane/CompTemp"_s, "a file where the folder should be");
    EXPECT_THROW(PreparaCompTemp(dati()), RuntimeError);
}

TEST_F(WorkFoldersTest, RemovingLeavesAFolderThatStillHoldsSomething)
{
    RimuoviExpTemp(dati()); // nothing to remove
    EXPECT_EQ(QDir::currentPath(), dati());

    dir.write(u"Quorvane/ExpTemp/a.xls"_s, "x");
    RimuoviExpTemp(dati());
    EXPECT_FALSE(exists(u"Quorvane/ExpTemp"_s));

    // Loose files are deleted but the contents of sub are not, so CompTemp is not empty and has to
    // stay.
    dir.write(u"Quorvane/CompTemp/a.doc"_s, "x");
    dir.write(u"Quorvane/CompTemp/sub/b.doc"_s, "x");
    RimuoviCompTemp(dati());
    EXPECT_FALSE(exists(u"Quorvane/CompTemp/a.doc"_s));
    EXPECT_TRUE(exists(u"Quorvane/CompTemp/sub/b.doc"_s));

    QDir().mkpath(dir.file(u"Quorvane/extracttemp2"_s)); // names compare without case
    RimuoviExtractTemp2(dati());
    EXPECT_FALSE(exists(u"Quorvane/extracttemp2"_s));
    RimuoviExtractTemp(dati());
}

TEST_F(WorkFoldersTest, ElencaFileExpTempListsFullPathsAfterAnEmptyElementZero)
{
    QStringList list{u"stale"_s};
    EXPECT_THROW(ElencaFileExpTemp(dati(), list), RuntimeError) << "callers prepare it first";

    PreparaExpTemp(dati());
    ElencaFileExpTemp(dati(), list);
    EXPECT_EQ(list, QStringList{QString()});

    dir.write(u"Quorvane/ExpTemp/b.htm"_s, "x");
    dir.write(u"Quorvane/ExpTemp/A.xls"_s, "x");
    dir.write(u"Quorvane/ExpTemp/sub/c.txt"_s, "x");
    // The trailing slash is not doubled in the paths, sub/c.txt is left out, and A.xls comes first
    // although b.htm was written before it.
    ElencaFileExpTemp(dati() + u"/"_s, list);
    const QString base = dati() + u"/ExpTemp/"_s;
    EXPECT_EQ(list, QStringList({QString(), base + u"A.xls"_s, base + u"b.htm"_s}));
    EXPECT_EQ(QDir::currentPath(), dati());
}
