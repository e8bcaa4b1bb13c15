/*
 * Checks how a name typed in any case is matched to the entry on disk, first for a single name in
 * a folder, then for a relative path of several parts.
 */
#include "platform/fs/FileNames.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;

// The answer is the name as the disk spells it, not as it was asked; an unknown name and an empty
// one both give no value.
TEST(FileNames, FindsTheEntryANameMeansWhateverItsCase)
{
    test::TempDir dir;
    dir.write(QStringLiteral("Inet.INI"), "x");
    dir.write(QStringLiteral("DATA/Lega.qvr"), "x");
    EXPECT_EQ(fs::findEntry(dir.path(), QStringLiteral("Inet.INI")), QStringLiteral("Inet.INI"));
    EXPECT_EQ(fs::findEntry(dir.path(), QStringLiteral("inet.ini")), QStringLiteral("Inet.INI"));
    EXPECT_EQ(fs::findEntry(dir.path(), QStringLiteral("data")), QStringLiteral("DATA"));
    EXPECT_FALSE(fs::findEntry(dir.path(), QStringLiteral("QVR.ini")).has_value());
    EXPECT_FALSE(fs::findEntry(dir.path(), QString()).has_value());
}

TEST(FileNames, ResolvesEachPartAndKeepsThePartsStillToBeCreated)
{
    test::TempDir dir;
    dir.write(QStringLiteral("DATA/Lega.qvr"), "x");
    const QString base = dir.path();
    // For "data\lega.QVR" the backslash separates parts and both take the disk's spelling; in
    // "data/nuova.qvr" only the folder exists, so "nuova.qvr" stays as typed.
    struct Case { const char *relative; const char *expected; };
    const Case cases[] = {
        {"data\\lega.QVR", "/DATA/Lega.qvr"},
        {"data/nuova.qvr", "/DATA/nuova.qvr"},
        {"Query/Rename!.txt", "/Query/Rename!.txt"},
        {"DATA", "/DATA"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fs::resolvePath(base, QString::fromUtf8(c.relative)), base + QString::fromUtf8(c.expected))
            << c.relative;
    // A base ending in a slash must not give a double one.
    EXPECT_EQ(fs::resolvePath(base + u'/', QStringLiteral("data")), base + QStringLiteral("/DATA"));
}
