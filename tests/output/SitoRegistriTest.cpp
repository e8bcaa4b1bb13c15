/*
 * Checks how register tables become JavaScript data files for the site. The first test covers the
 * pieces of a line: the style code of one cell, and the texts and codes of several cells joined
 * with "%". The second gives ScriviDatiRegistri a source of three callbacks (the teams, the
 * register codes, the table for a team and a code) and reads back the file written for each team.
 * It then runs the writer again over the same context with the interruption flag raised midway.
 */
#include "output/site/DatiRegistri.h"
#include "output/site/FileDatiSito.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

namespace {

// Red sits in the lowest byte: Rgb(0, 128, 0) is 128 << 8 = 32768. Black comes out as 0, the same
// value Cella uses when no colour is given.
constexpr qint32 Rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// The colours come before the flags here, the other way round from the fields of the cell, so that
// a case without flags can leave them out.
CellaRegistroSito Cella(const char *testo, qint32 sfondo = 0, qint32 colore = 0, bool g = false, bool c = false,
                        bool s = false)
{
    return {QString::fromUtf8(testo), g, c, s, sfondo, colore};
}

} // namespace

TEST(SitoRegistri, StyleCodesAndJoinedTexts)
{
    struct Caso
    {
        CellaRegistroSito cella;
        int codice;
    };
    // Tens come from the colours and units from the flags: a background of (0, 128, 0) alone gives
    // 30, as the last check of this test shows, and with g and s set it gives 35. Text of (192,
    // 192, 192) gives 60 on the first background but 0 on white.
    const Caso casi[] = {
        {Cella("6,5", Rgb(128, 0, 0), Rgb(192, 192, 192)), 60},
        {Cella("s.v.", Rgb(255, 255, 255), Rgb(128, 128, 128)), 50},
        {Cella("7", 0, Rgb(128, 128, 128)), 50},
        {Cella("7", Rgb(0, 128, 0), 0, true, false, true), 35},
        {Cella("5", Rgb(0, 128, 128), 0, false, true), 22},
        {Cella("6", Rgb(128, 128, 0)), 40},
        {Cella("6", Rgb(255, 255, 255), Rgb(192, 192, 192)), 0},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CodiceStileRegistro(c.cella), c.codice) << c.cella.testo.toStdString();

    // "%" separates the cells, so one inside a text must be written as &#37; or the reader would
    // count a cell too many. Outer spaces are dropped and inner ones become &nbsp;.
    EXPECT_EQ(UnisciTestiRegistro({Cella("Mario Rossi"), Cella("D")}), QStringLiteral("Mario&nbsp;Rossi%D"));
    EXPECT_EQ(UnisciTestiRegistro({Cella(""), Cella("")}), QStringLiteral("%"));
    EXPECT_EQ(UnisciTestiRegistro({Cella(" 6,5"), Cella("7 ")}), QStringLiteral("6,5%7"));
    EXPECT_EQ(UnisciTestiRegistro({Cella("<b>"), Cella("50%")}), QStringLiteral("&lt;b&gt;%50&#37;"));
    EXPECT_EQ(UnisciTestiRegistro({}), QString());
    EXPECT_EQ(UnisciStiliRegistro({Cella("a", Rgb(0, 128, 0)), Cella("b")}), QStringLiteral("30%0"));
}

TEST(SitoRegistri, OneFilePerTeamEverySourceAndEscBetweenTeams)
{
    TempDir js;
    // A file left by a team that is no longer in the league; the run has to delete it, as the
    // check after the first writing shows.
    QFile vecchio(js.file(QStringLiteral("qvrRegistriDati99.js")));
    vecchio.open(QIODevice::WriteOnly);
    vecchio.close();

    // Team 5: one player, two matches; team 6: an empty roster (the two caption columns only).
    const auto tabella = [](qint32 squadra, int codice) {
        TabellaRegistroSito t;
        // Team 5 has a heading row, one player row and five closing rows, 7 in all; team 6 has no
        // player row and so 6.
        const int righe = squadra == 5 ? 7 : 6;
        for (int r = 0; r < righe; ++r) {
            QList<CellaRegistroSito> riga{Cella("nome"), Cella("")};
            if (squadra == 5) {
                riga << Cella(r == 0 ? "1a Gi" : "6,5") << Cella(r == 0 ? "2a Gi" : (codice == 1 ? "7" : "8"));
                for (int s = 0; s < 26; ++s)
                    riga << Cella(r == 0 ? "MVC" : "1");
            }
            t.celle << riga;
        }
        // One ID and one role for each player, none for the heading or the closing rows.
        if (squadra == 5) {
            t.lstID << QStringLiteral("512");
            t.lstRuoli << QStringLiteral("2");
        }
        return t;
    };
    FonteRegistri fonte{[] { return QList<QPair<qint32, QString>>{{5, "Aquile"}, {6, "Briganti"}}; },
                        [] { return QList<int>{1, 3, 13}; }, tabella};
    AvanzamentoSito av;
    bool interrotta = false;
    LeagueFactory f; // the writer reads nothing of the league
    // The context is used for both runs and follows interrotta, so the flag raised later inside a
    // callback reaches the writer.
    ContestoSito c{f.db, f.ui, js.path(), av, interrotta};
    ScriviDatiRegistri(c, fonte);
    EXPECT_FALSE(QFile::exists(vecchio.fileName()));

    const QStringList aquile = RigheDati(js.file(QStringLiteral("qvrRegistriDati5.js")));
    // Two opening lines, then 7 rows for each of the three codes, then one closing line: 24.
    ASSERT_EQ(aquile.size(), 2 + 3 * 7 + 1);
    EXPECT_EQ(aquile[0], QStringLiteral("var arrRegistri=new Array()"));
    // The first four values are team, player ID, role and register code. The heading has ID 0 and
    // the closing rows -1 to -5. The index runs on through the codes, so code 3 starts at a[8] and
    // code 13 at a[15].
    EXPECT_TRUE(aquile[2].startsWith(QStringLiteral("a[1]=new RV(5,0,0,1,\"1a&nbsp;Gi%2a&nbsp;Gi\",\"0%0\",\"MVC%")));
    EXPECT_TRUE(aquile[3].startsWith(QStringLiteral("a[2]=new RV(5,512,2,1,\"6,5%7\",\"0%0\",")));
    EXPECT_TRUE(aquile[4].startsWith(QStringLiteral("a[3]=new RV(5,-1,0,1,")));
    EXPECT_TRUE(aquile[8].startsWith(QStringLiteral("a[7]=new RV(5,-5,0,1,")));
    EXPECT_TRUE(aquile[9].startsWith(QStringLiteral("a[8]=new RV(5,0,0,3,")));
    EXPECT_TRUE(aquile[16].startsWith(QStringLiteral("a[15]=new RV(5,0,0,13,")));

    const QStringList briganti = RigheDati(js.file(QStringLiteral("qvrRegistriDati6.js")));
    ASSERT_EQ(briganti.size(), 2 + 3 * 6 + 1);
    // With two caption columns and nothing after them, all four joined texts are empty, yet the
    // rows are still written.
    EXPECT_EQ(briganti[2], QStringLiteral("a[1]=new RV(6,0,0,1,\"\",\"\",\"\",\"\")"));
    EXPECT_EQ(briganti[7], QStringLiteral("a[6]=new RV(6,-5,0,1,\"\",\"\",\"\",\"\")"));

    // Esc during the first team: its file is complete, no other is written.
    QDir(js.path()).removeRecursively();
    // Starts again from an empty folder, since the team 6 file of the first run would upset the
    // check below.
    QDir().mkpath(js.path());
    FonteRegistri conEsc = fonte;
    conEsc.tabella = [&](qint32 squadra, int codice) {
        interrotta = true;
        return tabella(squadra, codice);
    };
    ScriviDatiRegistri(c, conEsc);
    EXPECT_TRUE(QFile::exists(js.file(QStringLiteral("qvrRegistriDati5.js"))));
    EXPECT_FALSE(QFile::exists(js.file(QStringLiteral("qvrRegistriDati6.js"))));
}
