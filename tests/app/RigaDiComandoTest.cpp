/*
 * Checks what RigaDiComando takes from a command line, which combo position
 * TrovaIndiceLegaCorrente gives the current league, and how the marker avviato.dat passes from one
 * run to the next. League files are compared in the form "data\name", whatever folder the command
 * line gave. The marker tests run in order on one temporary folder: write, write again, read back,
 * gone.
 */
#include "app/FileAvviato.h"
#include "app/RigaDiComando.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

struct CasoRiga
{
    const char *riga;
    bool nodoc, forceint, trab, ie7;
    const char *file; // "data\..." or ""
};

} // namespace

TEST(RigaDiComando, SwitchesAnywhereInAnyCaseAndTheLeagueFileAlone)
{
    const CasoRiga casi[] = {
        {"", false, false, false, false, ""},
        {"-FORCEINT", false, true, false, false, ""},
        {"-nodocfolder -trabmethod -ie7beta -mdismart", true, false, true, true, ""},
        // The quick loader passes the full path in double quotes.
        {"\"/home/mario/Documenti/Quorvane/data/Lega Amici-1-2006.qvr\"", false, false, false, false,
         "data\\Lega Amici-1-2006.qvr"},
        {"C:\\Programmi\\QVR\\data\\Lega.qvr -ForceInt", false, true, false, false, "data\\Lega.qvr"},
        // A switch inside another word still counts, and is removed from the name.
        {"/leghe/x-trabmethodLega.qvr", false, false, true, false, "data\\xLega.qvr"},
        // Names that would lead outside DATA name no league.
        {"/tmp/..", false, false, false, false, ""},
        {"dati/.", false, false, false, false, ""},
        {"  -ie7beta   ", false, false, false, true, ""},
    };
    // Each row gets a new RigaDiComando, and all four switches are compared, so a switch set by
    // mistake fails too.
    for (const CasoRiga &c : casi) {
        const RigaDiComando riga{QString::fromUtf8(c.riga)};
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(riga.nodocfolder(), c.nodoc);
        EXPECT_EQ(riga.forceint(), c.forceint);
        EXPECT_EQ(riga.trabmethod(), c.trab);
        EXPECT_EQ(riga.ie7beta(), c.ie7);
        EXPECT_EQ(riga.fileLega(), QString::fromUtf8(c.file));
    }
}

TEST(RigaDiComando, TheComboEntryOfTheCurrentLeagueIsTheLastMatchOrTheFirst)
{
    // Entry 0 stays blank: combo holds indexes into elenco, while the function returns a position
    // in combo.
    QList<InfoLega> elenco(4);
    elenco[1].FileLega = QStringLiteral("data\\A.qvr");
    elenco[2].FileLega = QStringLiteral("data\\B.qvr");
    elenco[3].FileLega = QStringLiteral("data\\b.QVR ");
    const QList<int> combo{1, 2, 3};
    // Blanks and letter case are ignored, so entries 2 and 3 both match; the last one wins, at
    // combo position 2.
    EXPECT_EQ(TrovaIndiceLegaCorrente(combo, elenco, QStringLiteral(" DATA\\B.qvr")), 2);
    EXPECT_EQ(TrovaIndiceLegaCorrente(combo, elenco, QStringLiteral("data\\A.qvr")), 0);
    // No match gives 0, the same result as a match on the first entry, so 0 alone does not prove
    // the league was found.
    EXPECT_EQ(TrovaIndiceLegaCorrente(combo, elenco, QStringLiteral("data\\Z.qvr")), 0);
    // Even an empty combo gives 0, which is then no valid position.
    EXPECT_EQ(TrovaIndiceLegaCorrente({}, elenco, QStringLiteral("data\\B.qvr")), 0);
}

TEST(FileAvviato, WrittenEmptyOrWithThePositionAndReadBackAsACrash)
{
    test::TempDir dir;
    const CartellaDati cartella(dir.path());

    EXPECT_FALSE(LeggiEdEliminaFileAvviato(cartella).crash);

    ASSERT_TRUE(ScriviFileAvviato(cartella));
    EXPECT_EQ(dir.read(QStringLiteral("avviato.dat")), QByteArray());
    // The second write replaces the first instead of adding to it.
    ASSERT_TRUE(ScriviFileAvviato(cartella, QStringLiteral("3")));
    EXPECT_EQ(dir.read(QStringLiteral("avviato.dat")), QByteArray("3\r\n"));

    // Reading also deletes the marker, so the crash is reported once.
    const UltimaEsecuzione ultima = LeggiEdEliminaFileAvviato(cartella);
    EXPECT_TRUE(ultima.crash);
    EXPECT_EQ(ultima.posizioneLega(), 3);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("avviato.dat"))));
}

TEST(FileAvviato, OnlyAPositionOfAtLeastOneReopensALeague)
{
    const struct
    {
        const char *contenuto;
        qint16 posizione;
    } casi[] = {{"", 0}, {"0\r\n", 0}, {"testo", 0}, {"2\r\n", 2}, {"2.7", 2}, {"-4", 0}, {"99999999", 0}};
    // "2.7" loses its fraction and gives 2; "99999999" does not fit a qint16 and gives 0, as do
    // text and negatives.
    for (const auto &c : casi) {
        UltimaEsecuzione u{true, QString::fromLatin1(c.contenuto)};
        EXPECT_EQ(u.posizioneLega(), c.posizione) << c.contenuto;
    }
}
