// The export file's name: what the writer makes of a league file and a compression code, and
// what the readers take back from a path (kind, version, league file).
#include "exchange/lega/NomeEsportazione.h"

#include <gtest/gtest.h>

namespace qvr::esportazione {
namespace {

// Checks both directions of the export file name: the writer turns a league file and a compression
// code into name, kind mark and version, and the reader takes these back from a path. The two must
// agree, since an import learns the kind and version of a file from its name.
TEST(NomeEsportazioneTest, TheWriterMarksKindAndVersion)
{
    EXPECT_EQ(VersioneCorrente(), 850);
    // The folder is dropped and the code picks the mark: 20 and 25 give [l], 33 and 39 give [z].
    // The codes 15 and 40 give no name at all, so callers must test the result.
    EXPECT_EQ(NomeFileEsportazione(QStringLiteral("data\\Lega-06-2007.qvr"), 25), QStringLiteral("Lega-06-2007-[l]-[850].exp"));
    EXPECT_EQ(NomeFileEsportazione(QStringLiteral("Lega-06-2007.qvr"), 33), QStringLiteral("Lega-06-2007-[z]-[850].exp"));
    EXPECT_EQ(NomeFileEsportazione(QStringLiteral("Lega.qvr"), 20), QStringLiteral("Lega-[l]-[850].exp"));
    EXPECT_EQ(NomeFileEsportazione(QStringLiteral("Lega.qvr"), 39), QStringLiteral("Lega-[z]-[850].exp"));
    EXPECT_FALSE(NomeFileEsportazione(QStringLiteral("Lega.qvr"), 15));
    EXPECT_FALSE(NomeFileEsportazione(QStringLiteral("Lega.qvr"), 40));
}

TEST(NomeEsportazioneTest, TheReaderTakesKindVersionAndLeagueFile)
{
    struct Caso
    {
        const char *percorso;
        char tipo;
        int versione;
        bool senzaParentesi;
        const char *fileLega;
    };
    // Names without brackets are read too and flagged. A name with no marks counts as kind B,
    // version 600. The last three cases put mark-like text in the folder, which must not be taken
    // for the file's own marks.
    const Caso casi[] = {
        {"Lega-06-2007-[l]-[850].exp", 'L', 850, false, "Lega-06-2007.qvr"},
        {"Lega-06-2007-[z]-[850].exp", 'Z', 850, false, "Lega-06-2007.qvr"},
        {"Lega-06-2007-l-850.exp", 'L', 850, true, "Lega-06-2007.qvr"},
        {"Lega-06-2007-[z]-[840].exp", 'Z', 840, false, "Lega-06-2007.qvr"},
        {"Lega-06-2007-[l]-[860].exp", 'L', 860, false, "Lega-06-2007.qvr"},
        {"Lega-[l]-[850].exp", 'L', 850, false, "Lega.qvr"},
        {"Lega-[z]-[1000].exp", 'Z', 1000, false, "Lega.qvr"},
        {"Lega-l-850.exp", 'L', 850, true, "Lega.qvr"},
        {"Lega-z-1000.exp", 'Z', 1000, true, "Lega.qvr"},
        {"Lega.exp", 'B', 600, false, "Lega.qvr"},
        {"C:\\x-[z]-\\Lega-[l]-[850].exp", 'L', 850, false, "Lega.qvr"},
        {"C:\\x-[1]-[900].exp\\Lega-[l]-[850].exp", 'L', 850, false, "Lega.qvr"},
        {"/home/u/x-[z]-/Lega-[l]-[850].exp", 'L', 850, false, "Lega.qvr"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.percorso);
        const NomeEsportazione n = LeggiNomeEsportazione(QString::fromUtf8(c.percorso));
        EXPECT_EQ(n.tipo, QChar::fromLatin1(c.tipo));
        EXPECT_EQ(n.versione, c.versione);
        // In this table 600 appears just for the name without a version, so it doubles as the
        // expected flag.
        EXPECT_EQ(n.conVersione, c.versione != 600);
        EXPECT_EQ(n.senzaParentesi, c.senzaParentesi);
        EXPECT_EQ(n.fileLega, QString::fromUtf8(c.fileLega));
    }
}

} // namespace
} // namespace qvr::esportazione
