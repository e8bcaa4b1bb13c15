/*
 * Drives Compressione through its four uses: stored documents, league exports, mail attachments
 * and backups. The fixture gives it a data folder, a program folder and an options object, and
 * makes a work folder the current one. Tests set a two-digit code in the options just before a
 * call: the tens digit picks the container and the units digit the level. Many results depend on
 * the current folder, so tests switch it to a fresh folder before unpacking and back before that
 * folder is destroyed. Two tests swap in a scripted 7za that records its arguments or its
 * niceness.
 */
#include "common/Compression.h"
#include "common/RuntimeError.h"
#include "common/ZlibFile.h"
#include "common/settings/Opzioni.h"
#include "platform/shell/Shell.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

#include <zip.h>

#include <unistd.h>

using namespace qvr;

namespace {

// Returns files only, sorted by name and including hidden ones, so a comparison with an exact list
// also catches leftovers.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The member names of a 7z or zip archive, as 7za lists them.
QStringList membersOf(const QString &archive)
{
    // The names come from unpacking into a throwaway folder. The e command drops stored folders,
    // so these are bare names, and -y answers prompts. The exit code is not looked at, so an
    // archive that cannot be read yields an empty or shorter list.
    test::TempDir out;
    shell::runAndWait(QStringLiteral("7za"), {QStringLiteral("e"), QStringLiteral("-y"),
                                              QStringLiteral("-o") + out.path(), QStringLiteral("--"), archive});
    return filesIn(out.path());
}

// How a zip archive stores its first member.
int zipMethodOfFirstMember(const QString &archive)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    zip_stat_t st;
    // The checks run left to right, so zip_stat_index is not called on a null archive. The result
    // is -1, which equals neither method the tests expect, when the archive does not open or has
    // no member.
    const int method = z && zip_stat_index(z, 0, 0, &st) == 0 ? st.comp_method : -1;
    if (z)
        zip_discard(z);
    return method;
}

// Member order matters here. The cwd initializer runs before the constructor body moves to the
// work folder, and comp comes last because it is built from the members above it. Tests change
// opzioni after comp exists and expect the next call to follow. The destructor body restores the
// folder before the temporary ones are destroyed.
class CompressionTest : public ::testing::Test
{
protected:
    CompressionTest()
    {
        QDir::setCurrent(work.path());
    }
    ~CompressionTest() override { QDir::setCurrent(cwd); }

    QString cwd = QDir::currentPath();
    test::TempDir data;     // the data folder
    test::TempDir program;  // a program folder without its own 7za
    test::TempDir work;     // the caller's current folder
    Opzioni opzioni;
    Compressione comp{data.path(), program.path(), opzioni};

    // The compression services of a program folder whose 7za is the shell line `script`.
    Compressione withFake7za(test::TempDir &programFolder, const char *script)
    {
        const QString fake = programFolder.write(QStringLiteral("7za"), QByteArray("#!/bin/sh\n") + script + '\n');
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return Compressione(data.path(), programFolder.path(), opzioni);
    }
};

} // namespace

TEST_F(CompressionTest, DocumentsByTheirCodeAndBack)
{
    const QString source = work.write(QStringLiteral("Regolamento lega.doc"), QByteArray(30000, 'r'));
    struct Case { int code; const char *extension; bool archiveStays; };
    // Code 25 gives a 7z archive and 12 a zlib file. They differ after unpacking: the 7z is
    // deleted, the zlib file stays.
    const Case cases[] = {{25, ".7z", false}, {12, ".zlb", true}};
    for (const Case &c : cases) {
        opzioni.CompDoc = qint16(c.code);
        const auto archive = comp.ComprimiDocumento(source);
        ASSERT_TRUE(archive.has_value()) << c.code;
        // Packing must leave the caller's current folder as it was. The canonical form is compared
        // because a temporary path may itself go through a link.
        EXPECT_EQ(QDir::currentPath(), QDir(work.path()).canonicalPath());
        // The name is arch, a number from 1 to 9999999 without leading zeros, and the extension.
        // The trailing backslash in the pattern escapes the dot that starts the extension.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^arch[1-9][0-9]{0,6}\\") + QLatin1String(c.extension) + u'$')
                        .match(QFileInfo(*archive).fileName()).hasMatch()) << archive->toStdString();
        EXPECT_EQ(QFileInfo(*archive).dir().canonicalPath(), QDir(data.file(QStringLiteral("CompTemp"))).canonicalPath());

        // Expanded where the caller stands, under the stored name.
        test::TempDir extract;
        QDir::setCurrent(extract.path());
        EXPECT_EQ(comp.DecomprimiDocumento(c.code, QStringLiteral("Regolamento lega.doc"), *archive),
                  QStringLiteral("Regolamento lega.doc"));
        EXPECT_EQ(extract.read(QStringLiteral("Regolamento lega.doc")), QByteArray(30000, 'r'));
        EXPECT_EQ(QFileInfo::exists(*archive), c.archiveStays) << c.code;
        QDir::setCurrent(work.path());
    }
    opzioni.CompDoc = 0;
    // Code 0 means no compression, reported as no value. When unpacking, both 0 and the zip code
    // 30 give an empty name, as documents use just the other two containers.
    EXPECT_FALSE(comp.ComprimiDocumento(source).has_value());
    EXPECT_EQ(comp.DecomprimiDocumento(0, QStringLiteral("x.doc"), source), QString());
    EXPECT_EQ(comp.DecomprimiDocumento(30, QStringLiteral("x.doc"), source), QString());
}

TEST_F(CompressionTest, AStoredDocumentNameCannotLeaveTheFolder)
{
    opzioni.CompDoc = 11;
    const auto archive = comp.ComprimiDocumento(work.write(QStringLiteral("doc.txt"), "contenuto"));
    ASSERT_TRUE(archive.has_value());
    test::TempDir outer;
    QDir().mkpath(outer.file(QStringLiteral("inner")));
    QDir::setCurrent(outer.file(QStringLiteral("inner")));
    // Both kinds of separator are cut away, so only evil.txt remains and the file lands in the
    // current folder. The check on outer shows that nothing went one level up.
    EXPECT_EQ(comp.DecomprimiDocumento(11, QStringLiteral("..\\../evil.txt"), *archive), QStringLiteral("evil.txt"));
    EXPECT_EQ(outer.read(QStringLiteral("inner/evil.txt")), QByteArray("contenuto"));
    EXPECT_FALSE(QFileInfo::exists(outer.file(QStringLiteral("evil.txt"))));
    // The last part of this name is "..", which cannot name a file, so the call throws where the
    // name above was merely shortened.
    EXPECT_THROW(comp.DecomprimiDocumento(11, QStringLiteral("sub/.."), *archive), RuntimeError);
}

TEST_F(CompressionTest, LeagueExportsPackAndUnpack)
{
    work.write(QStringLiteral("alldata.tab"), QByteArray(20000, 'a'));
    work.write(QStringLiteral("schema.ini"), "[alldata.tab]");
    // The list opens with an empty entry that adds no member: the archives below hold exactly the
    // two named files.
    const QStringList files = {QString(), QStringLiteral("alldata.tab"), QStringLiteral("schema.ini")};

    // Code 21 makes a 7z, unpacked with kind L; 30 and 39 make zips, unpacked with kind Z. The
    // pair of zip codes shows the units digit at work, as 0 stores the member and 9 deflates it.
    for (const auto &[code, kind] : {std::pair{21, "L"}, std::pair{30, "Z"}, std::pair{39, "Z"}}) {
        opzioni.CompExp = qint16(code);
        const auto archive = comp.ComprimiFilesEsportazione(files);
        ASSERT_TRUE(archive.has_value());
        // The export is created in the current folder and returned as a bare name, so callers must
        // add the folder themselves before moving elsewhere.
        EXPECT_TRUE(QFileInfo(work.file(*archive)).isFile()) << code;
        EXPECT_FALSE(archive->contains(u'/'));
        EXPECT_EQ(membersOf(work.file(*archive)), (QStringList{QStringLiteral("alldata.tab"), QStringLiteral("schema.ini")}));
        EXPECT_EQ(filesIn(work.path()).filter(QStringLiteral(".lst")), QStringList()); // the list file is gone
        if (code == 30) {
            EXPECT_EQ(zipMethodOfFirstMember(work.file(*archive)), ZIP_CM_STORE);
        } else if (code == 39) {
            EXPECT_EQ(zipMethodOfFirstMember(work.file(*archive)), ZIP_CM_DEFLATE);
        }

        // Unpacking goes to the current folder, here an empty one apart from the archive. The
        // listing afterwards shows that the two members arrive and no copy of the archive stays
        // with them.
        test::TempDir import;
        QDir::setCurrent(import.path());
        comp.EstraiEsportazione(work.file(*archive), QLatin1String(kind));
        EXPECT_EQ(import.read(QStringLiteral("alldata.tab")), QByteArray(20000, 'a')) << code;
        EXPECT_EQ(filesIn(import.path()), (QStringList{QStringLiteral("alldata.tab"), QStringLiteral("schema.ini")}));
        QDir::setCurrent(work.path());
        QFile::remove(work.file(*archive));
    }
    // Code 10 selects zlib, which holds a single stream without member names, and exports get no
    // value for it.
    opzioni.CompExp = 10;
    EXPECT_FALSE(comp.ComprimiFilesEsportazione(files).has_value());
}

// An export whose member expands past the bound the import gives is refused before that
// member is written, whatever the container; at the bound it unpacks.
TEST_F(CompressionTest, AnExportMemberPastTheBoundIsRefusedBeforeItIsWritten)
{
    const QString dati = work.write(QStringLiteral("alldata.tab"), QByteArray(20000, 'a'));
    struct Caso
    {
        const char *nome;
        // These functions capture the archive paths by reference, so the path variables have to
        // outlive the table.
        std::function<void(qint64)> estrai;
    };
    opzioni.CompExp = 25;
    const QString sette = work.file(*comp.ComprimiFilesEsportazione({QString(), QStringLiteral("alldata.tab")}));
    opzioni.CompExp = 33;
    const QString zip = work.file(*comp.ComprimiFilesEsportazione({QString(), QStringLiteral("alldata.tab")}));
    const QString zlib = work.file(QStringLiteral("alldata.zlb"));
    // Exports are not packed with zlib, so this container is made and expanded directly through
    // the file helpers, under the same bound.
    compressFileZlib(dati, zlib);
    const Caso casi[] = {
        {"7z", [&](qint64 massimo) { comp.EstraiEsportazione(sette, QStringLiteral("L"), massimo); }},
        {"zip", [&](qint64 massimo) { comp.EstraiEsportazione(zip, QStringLiteral("Z"), massimo); }},
        {"zlib", [&](qint64 massimo) { expandFileZlib(zlib, QDir::current().filePath(QStringLiteral("alldata.tab")), massimo); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDir import;
        QDir::setCurrent(import.path());
        try {
            // The member is 20000 bytes long, so 19999 is one too few and must fail with Overflow,
            // leaving no partial file. The second call shows that the bound is inclusive: exactly
            // 20000 passes, in the same folder, after the refusal.
            c.estrai(19999);
            ADD_FAILURE() << "no refusal";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), RuntimeError::Overflow);
        }
        EXPECT_FALSE(QFileInfo::exists(import.file(QStringLiteral("alldata.tab"))));
        c.estrai(20000);
        EXPECT_EQ(import.read(QStringLiteral("alldata.tab")), QByteArray(20000, 'a'));
        QDir::setCurrent(work.path());
    }
}

TEST_F(CompressionTest, A7zExportAlreadyInTheFolderIsExtractedThereAndDeleted)
{
    work.write(QStringLiteral("alldata.tab"), "rows");
    opzioni.CompExp = 25;
    const QString archive = *comp.ComprimiFilesEsportazione({QString(), QStringLiteral("alldata.tab")});
    QFile::rename(work.file(archive), work.file(QStringLiteral("Amici-[l]-[2.0].exp")));
    QFile::remove(work.file(QStringLiteral("alldata.tab")));
    // The folder in this path does not exist, so the call can succeed only by taking the file name
    // and finding it in the current folder. The sole file left afterwards is the member, which
    // shows that the archive was deleted once unpacked.
    comp.EstraiEsportazione(QStringLiteral("/nowhere/Amici-[l]-[2.0].exp"), QStringLiteral("L"));
    EXPECT_EQ(filesIn(work.path()), QStringList{QStringLiteral("alldata.tab")});
}

TEST_F(CompressionTest, AttachmentsEndAloneInTheirArchive)
{
    const QString pdf = work.write(QStringLiteral("regolamento.pdf"), QByteArray(5000, 'p'));
    // Code 25 packs the attachments as 7z. Code 0 does not mean uncompressed files here, unlike
    // for documents: it still yields a zip, as 33 does.
    for (const auto &[code, archive] : {std::pair{25, "Allegati.7z"}, std::pair{0, "Allegati.zip"}, std::pair{33, "Allegati.zip"}}) {
        // Emptied in each pass, because the previous archive would otherwise remain and spoil the
        // check that the new one lies there alone.
        QDir(data.file(QStringLiteral("ExpTemp"))).removeRecursively();
        // An export made for this message already lies in ExpTemp.
        const QString exported = data.write(QStringLiteral("ExpTemp/classifica.htm"), "<html>");
        opzioni.CompAllegati = qint16(code);
        comp.ComprimiAllegati({pdf, exported});
        // Unlike document packing, this call leaves the current folder changed, to the data
        // folder. The end of the loop therefore goes back to the work folder.
        EXPECT_EQ(QDir::currentPath(), QDir(data.path()).canonicalPath());
        // The export that was already in ExpTemp is now inside the archive and gone from the
        // folder. The PDF came from elsewhere, and both members carry bare names.
        EXPECT_EQ(filesIn(data.file(QStringLiteral("ExpTemp"))), QStringList{QLatin1String(archive)}) << code;
        EXPECT_EQ(membersOf(data.file(QStringLiteral("ExpTemp/")) + QLatin1String(archive)),
                  (QStringList{QStringLiteral("classifica.htm"), QStringLiteral("regolamento.pdf")}));
        QDir::setCurrent(work.path());
    }
}

TEST_F(CompressionTest, BackupsPackTheFileAndRestoreFromTheLocalCopy)
{
    const QString league = work.write(QStringLiteral("data/Amici.qvr"), QByteArray(40000, 'q'));
    opzioni.CompBackup = 23;
    const QString archive = comp.ComprimiBackup(league);
    EXPECT_TRUE(archive.startsWith(QStringLiteral("arch")));
    // The new suffix does not hide the format: restoring below still treats the file as the 7z
    // that code 23 made.
    ASSERT_TRUE(QFile::rename(work.file(archive), work.file(QStringLiteral("Amici.qvr-[l].bkp"))));

    test::TempDir restore;
    QFile::copy(work.file(QStringLiteral("Amici.qvr-[l].bkp")), restore.file(QStringLiteral("Amici.qvr-[l].bkp")));
    QDir::setCurrent(restore.path());
    // The path names the file in the work folder, but a copy of that name lies in the current one.
    // The listing shows that this copy was deleted after unpacking, and that the stored name lost
    // its data folder.
    comp.EstraiBackup(work.file(QStringLiteral("Amici.qvr-[l].bkp")));
    EXPECT_EQ(filesIn(restore.path()), QStringList{QStringLiteral("Amici.qvr")});
    EXPECT_EQ(restore.read(QStringLiteral("Amici.qvr")), QByteArray(40000, 'q'));
}

TEST_F(CompressionTest, TheLevelOf7zIsTheCodesSecondDigit)
{
    // A 7za of the program folder that only records what it was asked.
    test::TempDir fakeProgram;
    // The script appends, so the calls gather one line each in the order they were made. It finds
    // its own folder through $0, whatever folder 7za is started in. It creates no archive but
    // exits with 0, which counts as success.
    const Compressione recorded = withFake7za(fakeProgram, "echo \"$@\" >> \"$(dirname \"$0\")/calls\"");
    opzioni.CompDoc = 25;
    opzioni.CompBackup = 27;
    opzioni.CompAllegati = 20;
    recorded.ComprimiDocumento(work.write(QStringLiteral("a b.doc"), "x"));
    // No such file is needed, as the script never opens its arguments. The full path must reach
    // 7za unchanged, while the document and the attachment are passed by bare name.
    recorded.ComprimiBackup(QStringLiteral("/dati/data/Amici.qvr"));
    recorded.ComprimiAllegati({work.file(QStringLiteral("a b.doc"))});
    const QStringList calls = QString::fromUtf8(fakeProgram.read(QStringLiteral("calls"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^a -mx=5 -spd -- arch\\d+\\.7z a b\\.doc$")).match(calls[0]).hasMatch()) << calls[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^a -mx=7 -spd -- arch\\d+\\.7z /dati/data/Amici\\.qvr$")).match(calls[1]).hasMatch()) << calls[1].toStdString();
    // The units digit 0 of code 20 is passed on as -mx=0, so a zero level is a real level and not
    // replaced by a default.
    EXPECT_EQ(calls[2], QStringLiteral("a -mx=0 -spd -- Allegati.7z a b.doc"));
}

TEST_F(CompressionTest, LongJobsRun7zaAtIdlePriorityWhenTheOptionAsks)
{
    // A 7za of the program folder that records the niceness it runs at.
    test::TempDir fakeProgram;
    // Without arguments, nice prints the niceness it inherited, which is the one 7za was started
    // with.
    const Compressione recorded = withFake7za(fakeProgram, "nice >> \"$(dirname \"$0\")/nice\"");
    opzioni.CompDoc = 25;
    opzioni.CompBackup = 25;
    opzioni.CompExp = 25;
    // Adding 0 returns the test process's own niceness without changing it. Comparing with that
    // value and not a literal 0 lets the test run under an already lowered priority.
    const QString ownNice = QString::number(nice(0));

    struct Case
    {
        bool option;
        QStringList expected; // document, backup, export, restore
    };
    // With the option on, backup, export and restore run at 19, the lowest priority on Linux,
    // while the document keeps the caller's own. With it off, all four inherit the caller's.
    for (const Case &c : {Case{false, {ownNice, ownNice, ownNice, ownNice}},
                          Case{true, {ownNice, QStringLiteral("19"), QStringLiteral("19"), QStringLiteral("19")}}}) {
        SCOPED_TRACE(c.option);
        // The script appends, so the first pass's lines must go before the second begins. The
        // comparison then also requires exactly one 7za run for each of the four calls.
        QFile::remove(fakeProgram.file(QStringLiteral("nice")));
        opzioni.BassaPriorita = c.option;
        recorded.ComprimiDocumento(work.write(QStringLiteral("a.doc"), "x"));
        recorded.ComprimiBackup(QStringLiteral("/dati/data/Amici.qvr"));
        recorded.ComprimiFilesEsportazione({QString(), work.write(QStringLiteral("alldata.tab"), "x")});
        work.write(QStringLiteral("Amici.7z"), "x");
        recorded.EstraiBackup(QStringLiteral("Amici.7z"));
        EXPECT_EQ(QString::fromUtf8(fakeProgram.read(QStringLiteral("nice"))).split(u'\n', Qt::SkipEmptyParts),
                  c.expected);
    }
}
