// Creating a league file or a player archive never destroys a file: an existing file is left
// as it was, and a creation that fails half-way leaves nothing behind. The tables its builders
// make, read from a file made and thrown away, are those of the file created.
#include "db/schema/ArchiveSchema.h"
#include "db/schema/DatabaseFileCreation.h"
#include "db/schema/ExpectedTables.h"
#include "db/schema/LeagueSchema.h"
#include "platform/dao/Dao.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/FlushContati.h"
#include "tests/support/FolderEntries.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

using Entry = bool (*)(dao::DBEngine &, const QString &, QString &);

struct EntryCase
{
    const char *name;
    Entry create;
    const char *fileName;
    const QList<schema::SchemaStep> &(*builders)();
};

const EntryCase kEntries[] = {
    {"league file", CreaArchivioLega, "Amici 1 2006.qvr", schema::LeagueFileTableBuilders},
    {"player archive", CreaArchivioA, "ArchivioA2006SerieA.qva", schema::ArchiveTableBuilders},
};

// Each table as "name: fields | index: fields [primary] [unique] | ...", in order.
QStringList described(const QList<schema::ExpectedTable> &tables)
{
    QStringList lines;
    for (const schema::ExpectedTable &t : tables) {
        QString line = t.name + QStringLiteral(": ") + t.fields.join(u',');
        for (const schema::IndexLayout &ix : t.indexes)
            line += QStringLiteral(" | %1: %2%3%4")
                        .arg(ix.name, ix.fields.join(u','), ix.primary ? QStringLiteral(" primary") : QString(),
                             ix.unique ? QStringLiteral(" unique") : QString());
        lines << line;
    }
    return lines;
}

class FileCreationTest : public ::testing::Test
{
protected:
    // What the folder holds once the engine is gone (it keeps a work file of its own beside the
    // first file it opens while it lives).
    QStringList entriesAfterEngine()
    {
        engine.reset();
        return entries();
    }

    QStringList entries() const
    {
        return test::entriesOf(dir.path());
    }

    test::TempDir dir;
    std::optional<dao::DBEngine> engine{std::in_place};
};

} // namespace

TEST_F(FileCreationTest, AnExistingFileIsLeftAsItWasUnderAnyLetterCase)
{
    for (const EntryCase &entry : kEntries) {
        SCOPED_TRACE(entry.name);
        const QString name = QString::fromLatin1(entry.fileName);
        const QString existing = dir.write(name.toUpper(), "someone's data");
        for (const QString &asked : {name.toUpper(), name}) {
            QString errorText = QStringLiteral("untouched");
            EXPECT_FALSE(entry.create(*engine, dir.file(asked), errorText));
            EXPECT_EQ(errorText, QStringLiteral("Il database esiste già."));
        }
        EXPECT_EQ(dir.read(name.toUpper()), QByteArray("someone's data"));
        EXPECT_EQ(entries(), QStringList{name.toUpper()});
        QFile::remove(existing);
    }
}

TEST_F(FileCreationTest, AFailureHalfWayLeavesNoFileAndStopsTheLaterSteps)
{
    bool laterStepRan = false;
    const QList<schema::SchemaStep> steps{
        CreaTabellaAccoppiamento,
        CreaTabellaAlboCompetizione,
        [](dao::Database &, QString &errorText) {
            errorText = QStringLiteral("Spazio insufficiente su disco.");
            return false;
        },
        [&](dao::Database &, QString &) {
            laterStepRan = true;
            return true;
        },
    };
    QString errorText;
    EXPECT_FALSE(schema::creaFileDatabase(*engine, dir.file(QStringLiteral("Amici.qvr")), steps, errorText));
    EXPECT_EQ(errorText, QStringLiteral("Spazio insufficiente su disco."));
    EXPECT_FALSE(laterStepRan);
    EXPECT_EQ(entriesAfterEngine(), QStringList()) << "neither the file nor its temporary form may stay";
}

TEST_F(FileCreationTest, ABuilderThatFailsReportsTheEngineDescriptionAndLeavesNoFile)
{
    // The same table built twice: the second builder fails on the engine's duplicate name.
    const QList<schema::SchemaStep> steps{CreaTabellaGirone, CreaTabellaGirone, CreaRelazioniLega};
    QString errorText;
    EXPECT_FALSE(schema::creaFileDatabase(*engine, dir.file(QStringLiteral("Amici.qvr")), steps, errorText));
    EXPECT_EQ(errorText, dao::jetDescription(dao::jet::kTableExists, QStringLiteral("Girone")));
    EXPECT_EQ(entriesAfterEngine(), QStringList());
}

TEST_F(FileCreationTest, AMissingFolderIsReportedUnderTheCallersName)
{
    for (const EntryCase &entry : kEntries) {
        SCOPED_TRACE(entry.name);
        const QString path = dir.file(QStringLiteral("nessuna/") + QString::fromLatin1(entry.fileName));
        QString errorText;
        EXPECT_FALSE(entry.create(*engine, path, errorText));
        EXPECT_EQ(errorText, dao::jetDescription(dao::jet::kFileNotFound, path));
        EXPECT_EQ(entries(), QStringList());
    }
}

TEST_F(FileCreationTest, DatabasesOpenBeforeStayUsableAndTheNewFileOpensAtOnce)
{
    dao::Database other = engine->Workspaces(0).CreateDatabase(dir.file(QStringLiteral("other.mdb")));
    QString errorText;
    ASSERT_TRUE(CreaTabellaGiornata(other, errorText));
    test::addRow(other, QStringLiteral("Giornata"), {{"Desc", "Prima"}});
    // A transaction of the caller's stays its own: the creation neither commits nor ends it.
    engine->Workspaces(0).BeginTrans();
    test::addRow(other, QStringLiteral("Giornata"), {{"Desc", "Annullata"}});

    for (const EntryCase &entry : kEntries) {
        SCOPED_TRACE(entry.name);
        // A relative path names a file of the current folder, "\" being taken as a separator.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("DATA"));
        const bool created = entry.create(*engine, QStringLiteral("DATA\\") + QString::fromLatin1(entry.fileName), errorText);
        QDir::setCurrent(cwd);
        EXPECT_TRUE(created) << errorText.toStdString();
    }
    EXPECT_TRUE(other.isOpen());
    EXPECT_EQ(engine->Workspaces(0).TransactionDepth(), 1);
    engine->Workspaces(0).Rollback();
    EXPECT_EQ(test::rowCount(other, QStringLiteral("Giornata")), 1);
    test::addRow(other, QStringLiteral("Giornata"), {{"Desc", "Seconda"}});

    EXPECT_EQ(test::entriesOf(dir.file(QStringLiteral("DATA")), QDir::Files),
              (QStringList{QStringLiteral("Amici 1 2006.qvr"), QStringLiteral("ArchivioA2006SerieA.qva")}));
    for (const EntryCase &entry : kEntries) {
        dao::Database made = engine->OpenDatabase(dir.file(QStringLiteral("DATA/") + QString::fromLatin1(entry.fileName)));
        EXPECT_GT(made.TableDefs().Count(), 0) << entry.name;
    }
}

// The comparison of an unchecked file's schema waits for no flush of the reference it builds;
// the file a creation keeps is flushed, and holds the very tables of that reference.
TEST_F(FileCreationTest, TheTablesOfANewFileAreReadWithNoFlushAndAreThoseTheCreationKeeps)
{
    for (const EntryCase &entry : kEntries) {
        SCOPED_TRACE(entry.name);
        const test::FlushContati flush;
        const QList<schema::ExpectedTable> expected = schema::TablesBuiltBy(entry.builders());
        EXPECT_EQ(flush.totale(), 0) << "flushed: " << QStringList(flush.tutti().keys()).join(u' ').toStdString();
        ASSERT_EQ(expected.size(), entry.builders().size());

        dao::DBEngine creator;
        const QString path = dir.file(QString::fromLatin1(entry.fileName));
        QString errorText;
        ASSERT_TRUE(entry.create(creator, path, errorText)) << errorText.toStdString();
        EXPECT_GT(flush.totale(), 0) << "the file created must reach the disk";
        dao::Database made = creator.OpenDatabase(path);
        EXPECT_EQ(described(schema::DefinedTables(made)), described(expected));
        made.Close();
    }
}
