/*
 * Puts a file, its copy, two kinds of link, a FIFO and a folder in one temporary directory, then
 * asks of each path whether it is a regular file and whether it is the same file as the first.
 */
#include "platform/fs/FileIdentity.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qvr;

// What a path reaches on disk: a regular file through any link, and one file under all its
// names; a FIFO, a folder or a copy is something else.
TEST(FileIdentity, APlainFileAndItsNamesAreToldApartFromFifosFoldersAndCopies)
{
    test::TempDir dir;
    const QString file = dir.write(QStringLiteral("ArchivioA2006.qva"), "archivio");
    // Same bytes as the first file, so a comparison by content would wrongly call them one.
    const QString copia = dir.write(QStringLiteral("copia.qva"), "archivio");
    const QString simbolico = dir.file(QStringLiteral("simbolico.qva"));
    const QString fisico = dir.file(QStringLiteral("fisico.qva"));
    const QString coda = dir.file(QStringLiteral("coda.qva"));
    ASSERT_TRUE(QFile::link(file, simbolico));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(fisico).constData()), 0);
    // Nobody writes to this FIFO, so a check that opened it for plain reading would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    // Must exist before the table is used: its second path passes through this folder and back out
    // with "..".
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("cartella.qva"))));

    const struct
    {
        QString percorso;
        bool regolare;
        bool stesso;
    } casi[] = {
        {file, true, true},
        {dir.path() + QStringLiteral("/./cartella.qva/../ArchivioA2006.qva"), true, true},
        {simbolico, true, true},
        {fisico, true, true},
        {copia, true, false},
        {coda, false, false},
        {dir.file(QStringLiteral("cartella.qva")), false, false},
        {dir.file(QStringLiteral("manca.qva")), false, false},
    };
    for (const auto &caso : casi) {
        EXPECT_EQ(fs::isRegularFile(caso.percorso), caso.regolare) << qPrintable(caso.percorso);
        EXPECT_EQ(fs::sameFile(caso.percorso, file), caso.stesso) << qPrintable(caso.percorso);
    }
    // Two empty paths are equal as strings, yet they name no file.
    EXPECT_FALSE(fs::sameFile(QString(), QString()));
}
