/*
 * Exercises the path from a site folder on disk to the list of changes an upload must carry.
 * ConfrontaSitoCRC compares the folder with a stored list of sizes and digests, RigheUpload turns
 * the differences into fixed-layout text lines, and LeggiRigaUpload splits such a line again.
 * RicalcolaListaCRC stores the present state as the new baseline, while RicalcolaDopoUpload keeps
 * what did not go through pending. The fixture tests use real files in a temporary folder and
 * mostly follow one order: rebuild the list, change files, compare. The path and ordering helpers
 * are checked on plain strings alone.
 */
#include "output/site/ListaCRC.h"
#include "output/site/PercorsiUpload.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

TEST(PercorsiUpload, TokensReplacementsAndSeparators)
{
    // EstraiToken works on its argument in place: it returns the text before the first separator
    // and removes both from the string, so repeated calls walk through a list.
    QString testo = QStringLiteral("a;b;c");
    EXPECT_EQ(EstraiToken(testo, QStringLiteral(";")), QStringLiteral("a"));
    EXPECT_EQ(testo, QStringLiteral("b;c"));
    // A leading separator gives an empty token but is still consumed. A caller therefore can't
    // take an empty token as the end of the list; it has to look at what is left in the string.
    testo = QStringLiteral(";x");
    EXPECT_EQ(EstraiToken(testo, QStringLiteral(";")), QString());
    EXPECT_EQ(testo, QStringLiteral("x"));
    testo.clear();
    EXPECT_EQ(EstraiToken(testo, QStringLiteral(";")), QString());
    EXPECT_TRUE(testo.isEmpty());

    EXPECT_EQ(Sostituisci(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("y")), QStringLiteral("abc"));
    // Replaced text is not scanned again: three "a" become exactly six. A search restarted from
    // the beginning would never finish here, because the replacement contains the text sought.
    EXPECT_EQ(Sostituisci(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
    // Separators are converted one for one, so a doubled backslash becomes a doubled slash and is
    // not collapsed.
    EXPECT_EQ(ConvertiInSlash(QStringLiteral("a\\\\b")), QStringLiteral("a//b"));
    EXPECT_EQ(ConvertiInBackslash(QStringLiteral("img/sq/")), QStringLiteral("img\\sq\\"));
}

TEST(PercorsiUpload, RelativePathsWithEitherSeparator)
{
    struct Caso
    {
        const char *base, *destinazione, *atteso;
    };
    // The result has backslashes whichever separator came in, and folders are matched without
    // regard to case. Each base folder not shared with the destination costs one "..": from
    // /home/u/siti/lega to /home/u/altro two are left behind, siti and lega. With another drive
    // nothing is shared, so C:, Siti and Lega give three. A base without its final separator still
    // counts as a folder.
    const Caso casi[] = {
        {"C:\\Siti\\Lega\\", "C:\\Siti\\Lega\\img\\logo.gif", "img\\logo.gif"},
        {"C:\\Siti\\Lega\\", "C:\\Siti\\logo.gif", "..\\logo.gif"},
        {"C:\\Siti\\Lega\\", "D:\\logo.gif", "..\\..\\..\\D:\\logo.gif"},
        {"C:\\Siti\\Lega\\", "c:\\siti\\LEGA\\", ""},
        {"/home/u/siti/lega/", "/home/u/siti/lega/js/a.js", "js\\a.js"},
        {"/home/u/siti/lega", "/home/u/altro/x.htm", "..\\..\\altro\\x.htm"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(PercorsoRelativo(QString::fromUtf8(c.base), QString::fromUtf8(c.destinazione)),
                  QString::fromUtf8(c.atteso))
            << c.destinazione;
}

TEST(PercorsiUpload, RemoteBases)
{
    // The base ends in exactly one slash, so a relative path can be appended directly. A leading
    // slash is kept if given but not added, except that an empty folder becomes the root; outer
    // blanks go and backslashes turn into slashes.
    const std::pair<const char *, const char *> casi[] = {
        {"", "/"}, {"/", "/"}, {"www", "www/"}, {"/www", "/www/"}, {"\\www\\", "/www/"}, {" www/sito ", "www/sito/"}};
    for (const auto &[cartella, attesa] : casi)
        EXPECT_EQ(BaseRemota(QString::fromUtf8(cartella)), QString::fromUtf8(attesa)) << cartella;
}

namespace {

// Creates the parent folders first, since opening a file for writing does not. A failed
// ASSERT_TRUE leaves only this helper, not the test that called it.
void Scrivi(const QString &percorso, const QByteArray &byte)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

QStringList Righe(const QString &radice)
{
    return RigheUpload(ConfrontaSitoCRC(radice));
}

} // namespace

class ListaCRCSito : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sizes are chosen for the totals below: 13, 2048 and 1023 bytes. The upper-case
        // extension also has to come back unchanged in the listed names.
        Scrivi(sito.file(QStringLiteral("index.HTM")), "<html></html>");
        Scrivi(sito.file(QStringLiteral("img/sq/sq.gif")), QByteArray(2048, 'g'));
        Scrivi(sito.file(QStringLiteral("js/qvrLegaDati.js")), QByteArray(1023, 'j'));
    }
    TempDir sito;
};

TEST_F(ListaCRCSito, WithoutAListEverythingIsNewFoldersFirst)
{
    // With no list stored there is nothing to compare with, so the upload total equals the site
    // total, 3084 bytes.
    const ConfrontoSito c = ConfrontaSitoCRC(sito.path());
    EXPECT_EQ(c.DimSito, c.DimUpload);
    EXPECT_EQ(c.DimSito, 13 + 2048 + 1023);
    // Folders come before files and parents before their subfolders, so img/ already exists when
    // img/sq/ is created, and img/sq/ when its file is sent.
    EXPECT_EQ(RigheUpload(c), QStringList({QStringLiteral("  Nuovo  :img/"), QStringLiteral("  Nuovo  :js/"),
                                           QStringLiteral("  Nuovo  :img/sq/"), QStringLiteral("  Nuovo  :index.HTM"),
                                           QStringLiteral("  Nuovo  :img/sq/sq.gif"),
                                           QStringLiteral("  Nuovo  :js/qvrLegaDati.js")}));
    // Kilobytes are rounded down: 1023 bytes show as 0, 2048 as 2.
    EXPECT_EQ(TestoKb(QStringLiteral("Kb Sito: "), 1023), QStringLiteral("Kb Sito: 0"));
    EXPECT_EQ(TestoKb(QStringLiteral("Kb Upload: "), 2048), QStringLiteral("Kb Upload: 2"));
}

TEST_F(ListaCRCSito, AfterARebuildNothingIsListedThenChangesShow)
{
    ASSERT_TRUE(RicalcolaListaCRC(sito.path()));
    const ConfrontoSito vuoto = ConfrontaSitoCRC(sito.path());
    EXPECT_TRUE(vuoto.voci.isEmpty());
    EXPECT_EQ(vuoto.DimUpload, 0);
    // The list: UTF-8 after its mark, sections from a folder to its subfolders, lower-case
    // digests.
    EXPECT_TRUE(LeggiByte(sito.file(kFileCRC)).startsWith("\xEF\xBB\xBF[.]\r\n"));
    const QStringList crc = RigheDati(sito.file(kFileCRC));
    EXPECT_TRUE(crc.contains(QStringLiteral("[.\\img\\sq]")));
    EXPECT_TRUE(crc.contains(QStringLiteral("sq.gif=2048;") + DigestFile(sito.file(QStringLiteral("img/sq/sq.gif")))));
    EXPECT_EQ(DigestFile(sito.file(QStringLiteral("img/sq/sq.gif"))), DigestFile(sito.file(QStringLiteral("img/sq/sq.gif"))).toLower());

    // The size stays at 2048, so only the digest can reveal this change.
    Scrivi(sito.file(QStringLiteral("img/sq/sq.gif")), QByteArray(2048, 'h'));   // same size
    Scrivi(sito.file(QStringLiteral("index.HTM")), "<html>changed</html>");      // other size
    QFile::remove(sito.file(QStringLiteral("js/qvrLegaDati.js")));
    Scrivi(sito.file(QStringLiteral("doc/12_regolamento.pdf")), "%PDF");
    Scrivi(sito.file(QStringLiteral("img/crcfiles.DAT")), "x");                  // never listed
    Scrivi(sito.file(QStringLiteral(".nascosto")), "x");                         // hidden: never new
    const ConfrontoSito c = ConfrontaSitoCRC(sito.path());
    // Deletions lead, then new folders, then new and modified files together, with those in the
    // root ahead of deeper ones. The removed script adds nothing to the upload total checked
    // below.
    EXPECT_EQ(RigheUpload(c), QStringList({QStringLiteral("  Elimin.:js/qvrLegaDati.js"),
                                           QStringLiteral("  Nuovo  :doc/"), QStringLiteral("  Modif. :index.HTM"),
                                           QStringLiteral("  Nuovo  :doc/12_regolamento.pdf"),
                                           QStringLiteral("  Modif. :img/sq/sq.gif")}));
    // The misspelt list name is still counted in the totals.
    EXPECT_EQ(c.DimUpload, 20 + 2048 + 4 + 1);
}

TEST_F(ListaCRCSito, DeletedFoldersAfterTheirFilesAndAForgedListLeadsNowhere)
{
    Scrivi(sito.file(QStringLiteral("a/b/c.htm")), "c");
    ASSERT_TRUE(RicalcolaListaCRC(sito.path()));
    // Removing the top folder has to report the file and both folders, although none of them can
    // be found on disk any more.
    QDir(sito.file(QStringLiteral("a"))).removeRecursively();
    // Keys and sections that would lead out of the site are ignored.
    QFile crc(sito.file(kFileCRC));
    ASSERT_TRUE(crc.open(QIODevice::Append));
    // Parent references and names holding a slash are tried both plain and percent-encoded (%2F is
    // a slash, %2E a dot), as keys and as section names. Accepting one would show up as an extra
    // deletion line, since no such file exists in the site.
    crc.write("[.]\r\n..=CARTELLA\r\nx/y=1;abc\r\nx%2Fy=1;abc\r\n%2E%2E=CARTELLA\r\n[.\\..\\..]\r\npasswd=1;abc\r\n"
              "[.\\%2E%2E]\r\nw=1;a\r\n[..]\r\nz=1;a\r\n");
    crc.close();
    EXPECT_EQ(Righe(sito.path()), QStringList({QStringLiteral("  Elimin.:a/b/c.htm"), QStringLiteral("  Elimin.:a/"),
                                               QStringLiteral("  Elimin.:a/b/")}));
}

TEST(ListaUpload, OrderingClearsMarksAndKeepsEachGroupsOrder)
{
    // The first two characters of a line hold a mark, and a final slash tells a folder from a
    // file. The groups come out as deleted files, deleted folders, new folders, then the remaining
    // files; within each group the input order stays, so nuova/ remains ahead of nuova/sotto/.
    const QStringList righe{QStringLiteral("> Nuovo  :a.htm"),   QStringLiteral("* Modif. :b.gif"),
                            QStringLiteral("  Elimin.:vecchia/"), QStringLiteral("  Nuovo  :nuova/"),
                            QStringLiteral("  Elimin.:x.htm"),     QStringLiteral("  Nuovo  :nuova/sotto/")};
    EXPECT_EQ(RiordinaLista(righe),
              QStringList({QStringLiteral("  Elimin.:x.htm"), QStringLiteral("  Elimin.:vecchia/"),
                           QStringLiteral("  Nuovo  :nuova/"), QStringLiteral("  Nuovo  :nuova/sotto/"),
                           QStringLiteral("  Nuovo  :a.htm"), QStringLiteral("  Modif. :b.gif")}));
    const RigaUpload r = LeggiRigaUpload(QStringLiteral("  Modif. :img/sq/sq.gif"));
    // The kind keeps its padding blank: it is seven characters wide, so code comparing it must
    // include the trailing space.
    EXPECT_EQ(r.tipo, QStringLiteral("Modif. "));
    EXPECT_EQ(r.percorso, QStringLiteral("img/sq/sq.gif"));
}

TEST_F(ListaCRCSito, AWalkLeavesWhatWasNotDonePending)
{
    ASSERT_TRUE(RicalcolaListaCRC(sito.path()));
    Scrivi(sito.file(QStringLiteral("nuovo.htm")), "n");
    Scrivi(sito.file(QStringLiteral("index.HTM")), "<html>changed</html>");
    QFile::remove(sito.file(QStringLiteral("js/qvrLegaDati.js")));
    // Only the new file went; the modified one failed and the deletion was never reached.
    const QHash<QString, QString> inviati{{QStringLiteral("nuovo.htm"), ValoreFile(1, DigestFile(sito.file(QStringLiteral("nuovo.htm"))))}};
    // The second argument holds the lines still to do, the third the sent paths with their size
    // and digest. Pending entries must keep their old state in the list: recording the changed
    // index.HTM as it is now would make the next comparison find nothing to send.
    ASSERT_TRUE(RicalcolaDopoUpload(sito.path(),
                                    {LeggiRigaUpload(QStringLiteral("  Modif. :index.HTM")),
                                     LeggiRigaUpload(QStringLiteral("  Elimin.:js/qvrLegaDati.js"))},
                                    inviati));
    EXPECT_EQ(Righe(sito.path()),
              QStringList({QStringLiteral("  Elimin.:js/qvrLegaDati.js"), QStringLiteral("  Modif. :index.HTM")}));
}

// Names in any letters, and those holding what the list's own layout uses, survive the list:
// after a rebuild nothing is pending. An older list, in Windows-1252 without the mark, is read
// as it always was; a name the upload could never carry is left out of the upload list.
TEST_F(ListaCRCSito, EveryNameSurvivesTheListAndOlderListsReadAsBefore)
{
    // These names contain the "=" between key and value, the ";" between size and digest, the
    // brackets of a section, and outer blanks that trimming would lose.
    const QStringList nomi{QStringLiteral("Ολυμπιακός.jpg"), QStringLiteral("Спартак.gif"), QStringLiteral("a=b.htm"),
                           QStringLiteral(";commento.htm"), QStringLiteral("[x].htm"), QStringLiteral("100%.htm"),
                           QStringLiteral(" spazi .htm"), QStringLiteral("Città.htm")};
    for (const QString &nome : nomi)
        Scrivi(sito.file(QStringLiteral("img/sq/") + nome), nome.toUtf8());
    // A folder name also appears in a section header, so it has to survive there as well as in a
    // key.
    Scrivi(sito.file(QStringLiteral("Ελλάδα/index.htm")), "x");
    ASSERT_TRUE(RicalcolaListaCRC(sito.path()));
    EXPECT_EQ(Righe(sito.path()), QStringList());
    QFile::remove(sito.file(QStringLiteral("img/sq/Спартак.gif")));
    // The file is gone, so its name can only come from the list; it must be restored exactly for
    // the deletion to hit the right file.
    EXPECT_EQ(Righe(sito.path()), QStringList{QStringLiteral("  Elimin.:img/sq/Спартак.gif")});

    // An older list: Windows-1252, names as they are.
    QFile::remove(sito.file(kFileCRC));
    QDir(sito.file(QStringLiteral("img"))).removeRecursively();
    QDir(sito.file(QStringLiteral("Ελλάδα"))).removeRecursively();
    Scrivi(sito.file(QStringLiteral("Città.htm")), "c");
    // The byte E0 is "à" in Windows-1252 but is not valid UTF-8 here, so a wrong decoding would
    // list Città.htm as both deleted and new. The sizes and digests match the files on disk,
    // except for 100%.htm, which has no file and must be the one line reported, its percent sign
    // intact.
    Scrivi(sito.file(kFileCRC), "[.]\r\nCitt\xE0.htm=1;" + DigestFile(sito.file(QStringLiteral("Città.htm"))).toLatin1()
                                    + "\r\nindex.HTM=13;" + DigestFile(sito.file(QStringLiteral("index.HTM"))).toLatin1()
                                    + "\r\njs=CARTELLA\r\n100%.htm=1;abc\r\n[.\\js]\r\nqvrLegaDati.js=1023;"
                                    + DigestFile(sito.file(QStringLiteral("js/qvrLegaDati.js"))).toLatin1() + "\r\n");
    EXPECT_EQ(Righe(sito.path()), QStringList{QStringLiteral("  Elimin.:100%.htm")});

    // A line break in a name would end the FTP command that names it.
    Scrivi(sito.file(QStringLiteral("a\r\nDELE index.htm")), "x");
    EXPECT_EQ(Righe(sito.path()), QStringList{QStringLiteral("  Elimin.:100%.htm")});
}
