#include "common/RuntimeError.h"
#include "common/SevenZip.h"
#include "common/ZipArchive.h"
#include "common/ZlibFile.h"
#include "platform/shell/Shell.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

using namespace qvr;

namespace {

// The fixed seed makes the bytes identical on each run, so a failure can be repeated. Random bytes
// hardly shrink, which keeps a compressed file large enough to cut in half or alter in the middle.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(42);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

// Scope guard for the process-wide current folder. The initializer of saved runs before the
// constructor body, so it records the old folder before setCurrent replaces it. An early return
// from a failed ASSERT still restores that folder.
struct CurrentFolder
{
    explicit CurrentFolder(const QString &folder) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
    QString saved = QDir::currentPath();
};

// Gives an empty string when f throws nothing, so comparing with an expected message also fails on
// a missing error. Exceptions of other types pass through to the test runner.
QString throwsDescription(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RuntimeError &e) {
        return e.description();
    }
    return {};
}

// Works like throwsDescription, with 0 standing for "nothing was thrown". A check against a named
// error number or against "not 0" therefore fails if the call succeeds.
int throwsNumber(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(ZlibFile, RoundTripsAnyContentAsAStandardZlibStream)
{
    test::TempDir dir;
    // The contents cover an empty file, a few bytes, one long run that shrinks greatly, and 204800
    // random bytes followed by a run, so that poorly and highly compressible data meet in one
    // stream.
    const QByteArray cases[] = {QByteArray(), QByteArray("Tarbelli 6,5"), QByteArray(64 * 1024, 'x'),
                                randomBytes(200 * 1024) + QByteArray(100000, 'a')};
    // The passes reuse the same three file names, so later ones also overwrite existing output.
    // After the loop, doc.xls and arch1.zlb still hold the last content, which the level 0
    // comparison below depends on.
    for (const QByteArray &content : cases) {
        const QString in = dir.write(QStringLiteral("doc.xls"), content);
        compressFileZlib(in, dir.file(QStringLiteral("arch1.zlb")));
        expandFileZlib(dir.file(QStringLiteral("arch1.zlb")), dir.file(QStringLiteral("back.xls")));
        EXPECT_EQ(dir.read(QStringLiteral("back.xls")), content) << content.size();

        // Any zlib reader takes the file.
        const QByteArray packed = dir.read(QStringLiteral("arch1.zlb"));
        // The extra byte keeps the buffer from having zero length for the empty content. It also
        // leaves room for one byte too many, which would then show up in the comparison.
        QByteArray plain(content.size() + 1, Qt::Uninitialized);
        uLongf plainSize = uLongf(plain.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(plain.data()), &plainSize,
                             reinterpret_cast<const Bytef *>(packed.constData()), uLong(packed.size())), Z_OK);
        EXPECT_EQ(plain.left(int(plainSize)), content);
    }
    // Level 0 stores without compressing. The 304800 bytes of the last content stay at least that
    // long, while arch1.zlb has its run of 100000 equal letters squeezed to very little.
    compressFileZlib(dir.file(QStringLiteral("doc.xls")), dir.file(QStringLiteral("stored.zlb")), 0);
    EXPECT_GT(dir.read(QStringLiteral("stored.zlb")).size(), dir.read(QStringLiteral("arch1.zlb")).size());
}

TEST(ZlibFile, DamagedInputIsAnErrorAndLeavesTheOutputAlone)
{
    test::TempDir dir;
    compressFileZlib(dir.write(QStringLiteral("doc"), randomBytes(50000)), dir.file(QStringLiteral("good.zlb")));
    const QByteArray good = dir.read(QStringLiteral("good.zlb"));
    QByteArray flipped = good;
    // XOR with a nonzero mask changes the byte whatever its value was, so this copy is sure to
    // differ from the good stream.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x55);
    // The three kinds of damage are a stream that ends early, one altered in the middle and one
    // that is no zlib stream from its first bytes. All must give the same error number.
    const QByteArray damaged[] = {good.left(good.size() / 2), flipped, QByteArray("not zlib at all")};
    for (const QByteArray &bad : damaged) {
        dir.write(QStringLiteral("bad.zlb"), bad);
        // Rewritten in each pass, so that the check below shows this failed expansion, and not an
        // earlier one, left the existing output as it was.
        dir.write(QStringLiteral("out"), "previous");
        EXPECT_EQ(throwsNumber([&] { expandFileZlib(dir.file(QStringLiteral("bad.zlb")), dir.file(QStringLiteral("out"))); }),
                  RuntimeError::PathFileAccess);
        EXPECT_EQ(dir.read(QStringLiteral("out")), QByteArray("previous"));
    }
    // A missing input has its own number, distinct from the one for an unreadable stream.
    EXPECT_EQ(throwsNumber([&] { expandFileZlib(dir.file(QStringLiteral("none.zlb")), dir.file(QStringLiteral("out"))); }),
              RuntimeError::FileNotFound);
}

TEST(SevenZip, AddsAndExtractsNamesThatLookLikeSwitches)
{
    test::TempDir dir;
    CurrentFolder here(dir.path());
    // On a 7za command line a leading dash marks a switch, a leading @ a list file, and an
    // asterisk a wildcard. The accented name checks the encoding of arguments. Each file holds its
    // own name as content, so a mix-up between members would be noticed.
    const QStringList names = {QStringLiteral("-dash.txt"), QStringLiteral("@list.txt"), QStringLiteral("a b*.txt"),
                               QStringLiteral("perché.txt")};
    for (const QString &n : names)
        dir.write(n, n.toUtf8());
    // This folder was never created, so it cannot supply a 7za and the helper has to find one
    // elsewhere. The archive and member names below are relative, which is why the current folder
    // was set first.
    SevenZip seven(dir.file(QStringLiteral("no-program-here")));
    seven.add(QStringLiteral("arch5.7z"), names, 5);
    for (const QString &n : names)
        QFile::remove(dir.file(n));

    dir.write(QStringLiteral("out/-dash.txt"), "old"); // replaced
    seven.extract(QStringLiteral("arch5.7z"), dir.file(QStringLiteral("out")));
    for (const QString &n : names)
        EXPECT_EQ(dir.read(QStringLiteral("out/") + n), n.toUtf8()) << n.toStdString();
    // Hidden entries count too, so a leftover working folder or temporary file inside the target
    // would make this more than the four members.
    EXPECT_EQ(QDir(dir.file(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

TEST(SevenZip, ExtractionNeverWritesOutsideItsFolder)
{
    test::TempDir dir;
    dir.write(QStringLiteral("outside/secret.txt"), "keep");
    dir.write(QStringLiteral("make/sub/inner.txt"), "inner");
    QFile::link(dir.file(QStringLiteral("outside/secret.txt")), dir.file(QStringLiteral("make/link.txt")));
    // An archive holding a link and a file in a folder.
    ASSERT_EQ(shell::runAndWait(QStringLiteral("7za"), {QStringLiteral("a"), QStringLiteral("-snl"),
                                                        dir.file(QStringLiteral("evil.7z")), QStringLiteral("link.txt"),
                                                        QStringLiteral("sub")},
                                dir.file(QStringLiteral("make"))).exitCode, 0);
    // A link already in the target folder is replaced, never written through.
    QDir().mkpath(dir.file(QStringLiteral("target")));
    // The link has the same name as the archive's sub/inner.txt once its folder is dropped.
    // Writing through it would put "inner" into outside/secret.txt.
    QFile::link(dir.file(QStringLiteral("outside/secret.txt")), dir.file(QStringLiteral("target/inner.txt")));

    // Members land directly in the target without their stored folders, so sub/inner.txt becomes
    // inner.txt. The stored link is left out altogether, hence the single entry expected at the
    // end.
    SevenZip(dir.path()).extract(dir.file(QStringLiteral("evil.7z")), dir.file(QStringLiteral("target")));
    EXPECT_EQ(dir.read(QStringLiteral("outside/secret.txt")), QByteArray("keep"));
    EXPECT_EQ(dir.read(QStringLiteral("target/inner.txt")), QByteArray("inner"));
    EXPECT_FALSE(QFileInfo(dir.file(QStringLiteral("target/inner.txt"))).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("target/link.txt"))));
    EXPECT_EQ(QDir(dir.file(QStringLiteral("target"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("inner.txt")});
}

TEST(SevenZip, TheProgramFolderComesFirstAndFailuresAreReported)
{
    test::TempDir programFolder;
    // This script writes its arguments to a file beside itself and exits with 2. One run thus
    // shows both the command line that add builds and how a nonzero exit code is turned into an
    // error.
    const QString fake = programFolder.write(QStringLiteral("7za"), "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args\"\nexit 2\n");
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SevenZip seven(programFolder.path());
    EXPECT_EQ(seven.program(), fake);
    EXPECT_EQ(throwsNumber([&] { seven.add(QStringLiteral("arch1.7z"), {QStringLiteral("x")}, 3); }),
              RuntimeError::PathFileAccess);
    // Level 3 becomes -mx=3. The -spd switch turns off wildcard matching and -- ends the switches,
    // so names after it are taken literally.
    EXPECT_EQ(programFolder.read(QStringLiteral("args")), QByteArray("a -mx=3 -spd -- arch1.7z x\n"));

    test::TempDir dir;
    dir.write(QStringLiteral("damaged.7z"), "7z but not really");
    EXPECT_NE(throwsNumber([&] { SevenZip(dir.path()).extract(dir.file(QStringLiteral("damaged.7z")), dir.path()); }), 0);
    // A failed extraction must leave nothing behind, hidden entries included, even when the target
    // is the folder that holds the archive.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("damaged.7z")});
}

TEST(ZipArchive, AddsFilesAndPatternsUnderBareNamesAtTheGivenLevel)
{
    test::TempDir dir;
    CurrentFolder here(dir.path());
    dir.write(QStringLiteral("alldata.tab"), QByteArray(20000, 't'));
    dir.write(QStringLiteral("schema.ini"), QByteArray(20000, 's'));
    dir.write(QStringLiteral(".hidden"), "h");
    dir.write(QStringLiteral("sub/doc.txt"), QByteArray(20000, 'd'));

    zipAdd(QStringLiteral("arch.zip"), QStringLiteral("alldata.tab"), 0);
    zipAdd(QStringLiteral("arch.zip"), dir.file(QStringLiteral("sub/doc.txt")), 9);
    // The pattern runs after arch.zip was made, so that archive becomes a member too. The hidden
    // file and the subfolder are skipped, and all.zip does not contain itself. The level -30 lies
    // outside zlib's range and must still be accepted.
    zipAdd(QStringLiteral("all.zip"), QStringLiteral("*.*"), -30);

    // Maps each member name to its compression method. If the archive cannot be opened, z is null,
    // the loop does not run and the map stays empty. QMap sorts its keys, so the expected lists
    // are alphabetical and not in the order of adding.
    auto members = [](const QString &archive) {
        int error = 0;
        zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
        QMap<QString, int> methods;
        for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, zip_uint64_t(i), 0, &st);
            methods[QString::fromUtf8(st.name)] = st.comp_method;
        }
        if (z)
            zip_discard(z);
        return methods;
    };
    // Level 0 stores and level 9 deflates within the same archive. The second file was given by
    // full path, yet its member name is just doc.txt.
    EXPECT_EQ(members(QStringLiteral("arch.zip")),
              (QMap<QString, int>{{QStringLiteral("alldata.tab"), ZIP_CM_STORE}, {QStringLiteral("doc.txt"), ZIP_CM_DEFLATE}}));
    EXPECT_EQ(members(QStringLiteral("all.zip")).keys(),
              (QStringList{QStringLiteral("alldata.tab"), QStringLiteral("arch.zip"), QStringLiteral("schema.ini")}));

    QDir().mkpath(dir.file(QStringLiteral("out")));
    zipExtract(QStringLiteral("arch.zip"), dir.file(QStringLiteral("out")));
    EXPECT_EQ(dir.read(QStringLiteral("out/doc.txt")), QByteArray(20000, 'd'));
    EXPECT_EQ(throwsNumber([] { zipAdd(QStringLiteral("x.zip"), QStringLiteral("missing.txt"), 5); }),
              RuntimeError::FileNotFound);
}

TEST(ZipArchive, ExtractionNeverWritesOutsideItsFolder)
{
    test::TempDir dir;
    dir.write(QStringLiteral("outside/secret.txt"), "keep");
    {
        int error = 0;
        zip_t *z = zip_open(QFile::encodeName(dir.file(QStringLiteral("evil.zip"))).constData(), ZIP_CREATE, &error);
        ASSERT_NE(z, nullptr);
        // With a last argument of 0, libzip neither copies nor frees the buffer and reads it when
        // zip_close writes the archive. The content must live until then, which string literals
        // do.
        auto add = [&](const char *name, const char *content) {
            zip_source_t *s = zip_source_buffer(z, content, strlen(content), 0);
            return zip_file_add(z, name, s, ZIP_FL_OVERWRITE);
        };
        // The names try parent folders, an absolute path and a backslash as separator. They are
        // followed by a bare folder entry, a nested file, a name already taken by a link in the
        // target, and a member that is itself a link.
        add("../../outside/escaped.txt", "1");
        add("/tmp/absolute-qvr.txt", "2");
        add("..\\back.txt", "3");
        add("folder/", "");
        add("folder/deep/ok.txt", "4");
        add("victim.txt", "5");
        const zip_int64_t link = add("link.txt", "../outside/secret.txt");
        // For Unix entries the upper 16 bits of the attributes hold the file mode: S_IFLNK | 0777
        // is 0xA1FF, stored as 0xA1FF0000. Without it link.txt would be an ordinary file whose
        // text happens to be a path.
        zip_file_set_external_attributes(z, zip_uint64_t(link), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        ASSERT_EQ(zip_close(z), 0);
    }
    QDir().mkpath(dir.file(QStringLiteral("target")));
    QFile::link(dir.file(QStringLiteral("outside/secret.txt")), dir.file(QStringLiteral("target/victim.txt")));

    zipExtract(dir.file(QStringLiteral("evil.zip")), dir.file(QStringLiteral("target")));
    EXPECT_EQ(dir.read(QStringLiteral("outside/secret.txt")), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("outside/escaped.txt"))));
    QStringList names = QDir(dir.file(QStringLiteral("target"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(names, (QStringList{QStringLiteral("absolute-qvr.txt"), QStringLiteral("back.txt"),
                                  QStringLiteral("escaped.txt"), QStringLiteral("ok.txt"), QStringLiteral("victim.txt")}));
    EXPECT_EQ(dir.read(QStringLiteral("target/victim.txt")), QByteArray("5"));
    EXPECT_FALSE(QFileInfo(dir.file(QStringLiteral("target/victim.txt"))).isSymLink());
    EXPECT_EQ(dir.read(QStringLiteral("target/escaped.txt")), QByteArray("1"));
}

// A damaged archive (a league export or a document of the zip kind) is said in Italian, with
// what is wrong with it, not in the library's English.
TEST(ZipArchive, ADamagedArchiveIsReportedInItalian)
{
    test::TempDir dir;
    dir.write(QStringLiteral("doc.txt"), QByteArray(50000, 'x'));
    {
        // The guard ends with this block, so the old current folder is back before any extraction.
        // The paths used afterwards are absolute.
        CurrentFolder here(dir.path());
        zipAdd(QStringLiteral("good.zip"), QStringLiteral("doc.txt"), 0);
    }
    const QByteArray good = dir.read(QStringLiteral("good.zip"));
    QByteArray badCrc = good;
    // A local header takes 30 bytes plus the 7 of the name and a short extra field, so offset 100
    // falls among the 50000 letters. As level 0 keeps them verbatim, the change cannot upset
    // decompression and shows only in the CRC.
    badCrc[100] = char(badCrc[100] ^ 0x55); // inside the stored content

    // A zip's directory lies at its end, so the half archive has lost it and gives the same
    // message as a file that was never a zip. The changed byte leaves the directory intact, so
    // that archive opens and fails when the content is read.
    const struct
    {
        const char *caso;
        QByteArray contenuto;
        const char *motivo;
    } casi[] = {
        {"not a zip", QByteArray("alldata.tab\r\n***TAB***Lega\r\n"), "il file non è un archivio zip"},
        {"cut in half", good.left(good.size() / 2), "il file non è un archivio zip"},
        {"content changed", badCrc, "il controllo CRC di un file non corrisponde: l'archivio è danneggiato"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString archivio = dir.write(QStringLiteral("bad.zip"), c.contenuto);
        QDir().mkpath(dir.file(QStringLiteral("out")));
        EXPECT_EQ(throwsDescription([&] { zipExtract(archivio, dir.file(QStringLiteral("out"))); }).toStdString(),
                  "Errore nell'archivio zip: " + std::string(c.motivo));
    }
    EXPECT_EQ(throwsDescription([&] { zipExtract(dir.file(QStringLiteral("missing.zip")), dir.path()); }).toStdString(),
              "Errore nell'archivio zip: il file non esiste");
}
