// The download lists, their dates, the bookkeeping file and what the portal's names mean.
#include "common/settings/CartellaDati.h"
#include "exchange/download/Eseguiti.h"
#include "exchange/download/ListeDownload.h"
#include "exchange/download/NomiDownload.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Tests the functions behind the download lists without a network: text goes in, and entries with
// a name, a date and a digest come out. The order follows a download run: a list is read, its
// dates are converted, its names are reduced to bare names, and then the program update and the
// wanted grade files are chosen. Most tests walk a table of cases and compare just the names,
// through nomi() and its reverse voci(). The one test that touches the disk reads and writes
// executed.ini in a temporary folder.
QStringList nomi(const QList<VoceListaDownload> &voci)
{
    QStringList n;
    for (const VoceListaDownload &v : voci)
        n << v.NomeFile;
    return n;
}

// Entries with a name alone, their date invalid and their digest empty, which is enough for the
// functions that choose by name.
QList<VoceListaDownload> voci(const QStringList &nomi)
{
    QList<VoceListaDownload> v;
    for (const QString &n : nomi)
        v.append({n, {}, {}});
    return v;
}

TEST(ListeDownloadTest, PlainListSplitsAtEveryBar)
{
    // A final bar opens no further entry, so "a|b|" gives two, but an empty name before or between
    // bars is kept. Line ends are not stripped: the last case keeps its "\r\n" in the name.
    const struct
    {
        const char *testo;
        QStringList attesi;
    } casi[] = {
        {"a|b|", {"a", "b"}},
        {"|a", {"", "a"}},
        {"a||b", {"a", "", "b"}},
        {"", {}},
        {"a|b\r\n", {"a", "b\r\n"}},
    };
    for (const auto &c : casi) {
        const QList<VoceListaDownload> v = LeggiTestoListaFile(QString::fromLatin1(c.testo));
        EXPECT_EQ(nomi(v), c.attesi) << c.testo;
        for (const VoceListaDownload &e : v)
            EXPECT_TRUE(!e.DataFile.isValid() && e.MD5File.isEmpty());
    }
}

TEST(ListeDownloadTest, Md5ListIsCompleteOnlyWhenItsLastLineIsTheMarker)
{
    // The marker must be on the last line: a line end after it leaves an empty last line and makes
    // the list incomplete. Spaces around the marker are ignored, but a marker with no entry before
    // it does not count.
    const struct
    {
        const char *testo;
        bool completa;
    } casi[] = {
        {"a|01/01/2020|x\n*end*", true},
        {"a|01/01/2020|x\r\n  *end*  ", true},
        {"*end*", false},
        {"a|01/01/2020|x\n*end*\n", false},
        {"a|01/01/2020|x\n", false},
        {"", false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ListaMD5Completa(QString::fromLatin1(c.testo)), c.completa) << c.testo;
}

TEST(ListeDownloadTest, Md5ListLinesGiveNameDateAndDigest)
{
    const QString digest = QStringLiteral("0123456789abcdef0123456789ABCDEF");
    const QString testo = QStringLiteral("VOTI05A.KRV|12/10/2008 18:30:00|") + digest
                          + QStringLiteral("\r\n  QVR851.EXE | 01-02-2026 |  ") + digest
                          + QStringLiteral(" |extra\r\nsolo|due\n|01/01/2020|x\n*end*");
    const QList<VoceListaDownload> v = LeggiTestoListaMD5(testo);
    // Two of the lines give no entry: "solo|due" has too few fields and the next has an empty
    // name. The marker line is skipped too.
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0].NomeFile, QStringLiteral("VOTI05A.KRV"));
    // Dates are read day first, in UTC: 12/10/2008 is 12 October.
    EXPECT_EQ(v[0].DataFile, QDateTime(QDate(2008, 10, 12), QTime(18, 30), QTimeZone::utc()));
    // Lines are split at the line feed, and trimming takes spaces but not the carriage return,
    // which stays on a digest that ends its line. DigestPulito() has to run before such a digest
    // is compared. The second entry has a further field after its digest, so it comes out bare.
    EXPECT_EQ(v[0].MD5File, digest + u'\r');
    EXPECT_EQ(DigestPulito(v[0].MD5File), digest);
    EXPECT_EQ(v[1].NomeFile, QStringLiteral("QVR851.EXE"));
    // Dashes separate as well as slashes, and a date without a time means midnight.
    EXPECT_EQ(v[1].DataFile, QDateTime(QDate(2026, 2, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(v[1].MD5File, digest);
}

TEST(ListeDownloadTest, DatesOfTheListAndOfTheReplies)
{
    EXPECT_EQ(ConvertiDataLista(QStringLiteral(" 05.03.2010 14:07 ")),
              QDateTime(QDate(2010, 3, 5), QTime(14, 7), QTimeZone::utc()));
    // A date that the calendar does not have is invalid and does not roll over into March.
    EXPECT_FALSE(ConvertiDataLista(QStringLiteral("31/02/2010")).isValid());
    EXPECT_FALSE(ConvertiDataLista(QStringLiteral("ieri")).isValid());

    EXPECT_EQ(ConvertiDataHttp(QStringLiteral("Tue, 15 Dec 2026 14:05:00 GMT")),
              QDateTime(QDate(2026, 12, 15), QTime(14, 5), QTimeZone::utc()));
    // Spaces in front and the case of the month do not matter, but the month must be an English
    // abbreviation: "Dez" below gives an invalid date.
    EXPECT_EQ(ConvertiDataHttp(QStringLiteral("  Mon, 01 jun 2026 00:00:59 GMT")),
              QDateTime(QDate(2026, 6, 1), QTime(0, 0, 59), QTimeZone::utc()));
    EXPECT_FALSE(ConvertiDataHttp(QStringLiteral("Tue, 15 Dez 2026 14:05:00 GMT")).isValid());
    EXPECT_FALSE(ConvertiDataHttp({}).isValid());
}

TEST(ListeDownloadTest, ListedNamesBecomeBareNamesAndUnsafeOnesAreNamedOnce)
{
    QStringList scartati;
    const QList<VoceListaDownload> v =
        VociConNomiNudi(voci({"../x.KRV", "a/b.KRV", "c\\d.DES", " VOTI05A.KRV ", "", ".", "..", "sub/..", ""}), scartati);
    // Both kinds of slash end a folder part, and spaces around a name are dropped.
    EXPECT_EQ(nomi(v), (QStringList{"x.KRV", "b.KRV", "d.DES", "VOTI05A.KRV"}));
    // Refused names are kept as they were listed, each once: the empty name comes twice and is
    // reported once, while ".." and "sub/.." are different texts and are both reported.
    EXPECT_EQ(scartati, (QStringList{"", ".", "..", "sub/.."}));
    EXPECT_EQ(PercorsoListaMD5(QStringLiteral("v<versione>/qvrfilesmd5.txt"), 8), QStringLiteral("v8/qvrfilesmd5.txt"));
}

TEST(ListeDownloadTest, ExecutedRecordsReadAsTheProgramReadsThem)
{
    test::TempDir dir;
    const CartellaDati cartella(dir.path());
    dir.write(QStringLiteral("dl/executed.ini"),
              "[Executed]\r\nA=True\r\nB=false\r\nC=1\r\nD=\r\nE=7x\r\nF=abc\r\n");
    // True reads as -1 and not 1, so callers should test for nonzero. Leading digits count, so
    // "7x" gives 7; text, an empty value and a missing key give 0.
    const struct
    {
        const char *nome;
        int atteso;
    } casi[] = {{"A", -1}, {"B", 0}, {"C", 1}, {"D", 0}, {"E", 7}, {"F", 0}, {"mancante", 0}};
    for (const auto &c : casi)
        EXPECT_EQ(LeggiEseguito(cartella, QString::fromLatin1(c.nome)), c.atteso) << c.nome;
    SegnaEseguito(cartella, QStringLiteral("UPDATE001.EXE"));
    // Keys are found whatever their case, while the file keeps the spelling it was given.
    EXPECT_EQ(LeggiEseguito(cartella, QStringLiteral("update001.exe")), 1);
    EXPECT_TRUE(dir.read(QStringLiteral("dl/executed.ini")).contains("UPDATE001.EXE=1"));
}

TEST(ListeDownloadTest, OneProgramUpdateLeadsFromTheRunningVersionToTheNewest)
{
    const QStringList lista{"VOTI05A.KRV", "QVR851.EXE", "QVR850TO851.EXE", "QVR840TO850.EXE", "QVR760.EXE",
                            "UPDATE001.EXE", "qvrfiles.txt"};
    // At 850 the step file QVR850TO851.EXE is preferred to the complete QVR851.EXE, which is taken
    // when no step starts from 850. At 851 no program file is left. Files that are not program
    // versions, UPDATE001.EXE among them, pass through in their order.
    const struct
    {
        int versione;
        QStringList lista;
        QStringList attesi;
    } casi[] = {
        {850, lista, {"VOTI05A.KRV", "QVR850TO851.EXE", "UPDATE001.EXE", "qvrfiles.txt"}},
        {850, {"VOTI05A.KRV", "QVR851.EXE", "QVR840TO850.EXE", "QVR760.EXE"}, {"VOTI05A.KRV", "QVR851.EXE"}},
        {851, lista, {"VOTI05A.KRV", "UPDATE001.EXE", "qvrfiles.txt"}},
        {850, {"QVR9AB.EXE", "QVR952.EXE", "x"}, {"x"}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(nomi(ScegliAggiornamentoProgramma(voci(c.lista), c.versione)), c.attesi) << c.versione;
    EXPECT_EQ(NumeroVersione(8, 5, 1), 851);
    // For a step file the version is the one it leads to, whatever the case of the name. A name
    // without a number gives -1.
    EXPECT_EQ(VersioneFileProgramma(QStringLiteral("qvr850to851.exe")), 851);
    EXPECT_EQ(VersioneFileProgramma(QStringLiteral("QVR849.EXE")), 849);
    EXPECT_EQ(VersioneFileProgramma(QStringLiteral("QVRABC.EXE")), -1);
}

TEST(ListeDownloadTest, GradeFilesOfOtherSeriesAreDroppedUnlessAllAreWanted)
{
    const QStringList lista{"VOTI05A.KRV", "VOTI05B.KRV", "voti05c.des", "VOTI05X.KRV", "QVR851.EXE", "calendarioa2008.mdb"};
    // The first flag asks for all grade files and the other three for series A, B and C. Names
    // that are not grade files stay in each case.
    EXPECT_EQ(nomi(FiltraFileVotiPerSerie(voci(lista), false, true, false, false)),
              (QStringList{"VOTI05A.KRV", "QVR851.EXE", "calendarioa2008.mdb"}));
    // VOTI05X.KRV is dropped here as well, though C is wanted: of these calls, the one asking for
    // all files keeps it.
    EXPECT_EQ(nomi(FiltraFileVotiPerSerie(voci(lista), false, false, true, true)),
              (QStringList{"VOTI05B.KRV", "voti05c.des", "QVR851.EXE", "calendarioa2008.mdb"}));
    EXPECT_EQ(nomi(FiltraFileVotiPerSerie(voci(lista), true, true, false, false)), lista);
}

TEST(ListeDownloadTest, DescriptionsAndDatesOfTheGridRows)
{
    // Matchday 00 stands for the initial squads, X is described as Champions just like C, and a
    // .des file adds a suffix. A name of another form falls back to "Aggiornamento".
    const struct
    {
        const char *nome;
        const char *descrizione;
    } casi[] = {
        {"QVR850TO851.EXE", "Aggiornamento a QVR v8.5.1 da v8.5.0"},
        {"QVR851.EXE", "Aggiornamento a QVR v8.5.1"},
        {"VOTI05A.KRV", "Voti e rose Serie A giornata 05"},
        {"voti12b.des", "Voti e rose Serie B giornata 12 - Descrizione"},
        {"VOTI05X.KRV", "Voti e rose Champions giornata 05"},
        {"VOTI00A.KRV", "Rose iniziali Serie A"},
        {"VOTI00C.DES", "Rose iniziali Champions - Descrizione"},
        {"calendarioa2008.mdb", "Aggiornamento"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(DescrizioneFileScaricato(QString::fromLatin1(c.nome)), QString::fromLatin1(c.descrizione)) << c.nome;
    // Day, month, hour and minute are written without leading zeros, so 14:07 shows as 14:7.
    EXPECT_EQ(TestoDataRiga(QDateTime(QDate(2010, 3, 5), QTime(14, 7), QTimeZone::utc())), QStringLiteral("5/3/2010, 14:7"));
}

TEST(ListeDownloadTest, NamesSortByCharacterCode)
{
    QStringList n{"VOTI05B.KRV", "VOTI00A.KRV", "voti01A.KRV", "VOTI05A.KRV", "Z"};
    // The bounds are indexes and both are included: 0 to 3 sorts four names. "Z" at index 4 keeps
    // its place, though by character code it would come before "voti01A.KRV". Capitals sort before
    // small letters.
    OrdinaElencoNomi(n, 0, 3);
    EXPECT_EQ(n, (QStringList{"VOTI00A.KRV", "VOTI05A.KRV", "VOTI05B.KRV", "voti01A.KRV", "Z"}));
}

} // namespace
