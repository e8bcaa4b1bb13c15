/*
 * Prints line-ups into an in-memory grid and reads the cells back. `formazione` builds the input,
 * `preparaFoglio` sets the grid's columns and rows, and the print routine takes a first row and a
 * side and returns a row number that the tests check against the rows used. Grid coordinates are
 * column first, then row, both from 1, while the line-up lists count from 0, so entry i of a
 * line-up printed from row 6 lands in row 6 + i. The later tests cover the penalty place added to
 * a name, the stand, and the adapters that build the same lists from grids.
 */
#include "output/PrintLineup.h"
#include "tests/output/PrintTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

namespace {

// A line-up of `titolari` starters and `panchina` bench players; player k has ID 100 + k.
FormazioneDaStampare formazione(int titolari, int panchina)
{
    static const Colour ruoli[] = {colour::Olive, colour::Green, colour::DarkRed, colour::Navy};
    FormazioneDaStampare f;
    for (int k = 1; k <= titolari + panchina; ++k) {
        RigaFormazioneStampa r;
        r.codice = QString::number(500 + k);
        // The trailing space belongs to the name: the printed cell keeps it, and a mark such as
        // (R2) follows it directly.
        r.nome = QStringLiteral("Giocatore%1 (Lazio) ").arg(k);
        r.idGiocatore = QString::number(100 + k);
        // k starts at 1, so player 1 gets Green, player 4 wraps round to Olive and player 5 is
        // Green again.
        r.coloreRuolo = ruoli[k % 4];
        r.maglia = QByteArray("maglia") + QByteArray::number(k);
        f.righe.append(r);
    }
    return f;
}

} // namespace

TEST(LineupPrint, StartersAndBench)
{
    FormazioneDaStampare f = formazione(11, 7);
    // Index 4 prints in row 10. The entry still takes its row, with the T mark and a picture cell,
    // so the players after it do not move up.
    f.righe[4] = RigaFormazioneStampa{}; // an empty place
    Grid sheet;
    preparaFoglio(sheet, 11, 4);
    // Eighteen players from row 6 fill rows 6 to 23; the sheet grows to 24 and the result is one
    // more, 25.
    EXPECT_EQ(StampaFormazioneSquadra(sheet, 6, 0, f, false), 6 + 18 + 1);
    EXPECT_EQ(sheet.MaxRows(), 24);
    EXPECT_EQ(testiRiga(sheet, 6, 3, 6), (QStringList{"T", "501", "Giocatore1 (Lazio) ", " "}));
    EXPECT_EQ(testiRiga(sheet, 10, 3, 6), (QStringList{"T", "", "", " "}));
    EXPECT_EQ(fmt(sheet, 2, 10).type, CellType::Picture);
    // Index 11 is the first bench player, in row 6 + 11 = 17, where the mark changes from T to R.
    EXPECT_EQ(testiRiga(sheet, 17, 3, 5), (QStringList{"R", "512", "Giocatore12 (Lazio) "}));
    EXPECT_EQ(sheet.GetText(4, 23), QStringLiteral("518"));
    EXPECT_EQ(fmt(sheet, 2, 6).picture, QByteArray("maglia1"));
    EXPECT_EQ(fmt(sheet, 2, 17).picture, QByteArray("maglia12"));
    EXPECT_TRUE(fmt(sheet, 2, 6).pictCenter && fmt(sheet, 2, 6).pictStretch);
    EXPECT_TRUE(fmt(sheet, 2, 17).pictMaintainScale && fmt(sheet, 2, 17).pictStretch);
    for (int r : {6, 17})
        EXPECT_EQ(sheet.RowHeight(r), 13);
    EXPECT_EQ(fmt(sheet, 5, 6).fore, colour::Green); // the row's role colour
    EXPECT_TRUE(fmt(sheet, 5, 6).bold);
    EXPECT_FALSE(fmt(sheet, 5, 17).bold);
    // The line colour also separates the two blocks: black under a starter, grey under a bench
    // player.
    EXPECT_EQ(linea(sheet, 4, 6, SideBottom), colour::Black);
    EXPECT_EQ(linea(sheet, 4, 17, SideBottom), colour::Grey);
    EXPECT_EQ(linea(sheet, 3, 17, SideLeft), colour::Grey);
    EXPECT_EQ(linea(sheet, 6, 17, SideLeft), colour::Grey);
    EXPECT_EQ(linea(sheet, 6, 17, SideRight), colour::Grey);
    EXPECT_EQ(linea(sheet, 2, 6, SideBottom), -1); // the picture column has none
    // Side 0 writes columns 2 to 6 only.
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        EXPECT_EQ(testiRiga(sheet, r, 7, 11), QStringList(5, QString()));

    // Eleven rows alone: the result is h + 12.
    Grid soloTitolari;
    preparaFoglio(soloTitolari, 11, 4);
    EXPECT_EQ(StampaFormazioneSquadra(soloTitolari, 6, 1, formazione(11, 0), false), 18);
    // Side 1 sits five columns further right, so its T mark is in column 8 instead of 3. Row 16 is
    // the eleventh starter's, 6 + 10.
    EXPECT_EQ(soloTitolari.GetText(8, 16), QStringLiteral("T"));
    EXPECT_EQ(soloTitolari.GetText(3, 16), QString());
}

TEST(LineupPrint, PenaltyOrderOnlyWhenTheTakersPageIsOn)
{
    struct Case
    {
        bool ordineRigori;
        QStringList rigoristi;
        const char *riga3;
    };
    // Player 3 has ID 103. The first list holds it in second place, hence (R2). The fourth holds
    // it in places 1 and 3, the latter padded with spaces, and 3 wins. Near matches such as 103abc
    // give no mark.
    const Case cases[] = {
        {true, {"108", "103", "101", "110", "111"}, "Giocatore3 (Lazio) (R2)"},
        {false, {"108", "103", "101", "110", "111"}, "Giocatore3 (Lazio) "},
        {true, {"108", "", "101"}, "Giocatore3 (Lazio) "},
        {true, {"103", "108", " 103 "}, "Giocatore3 (Lazio) (R3)"}, // the last place found
        {true, {"x103", "103abc"}, "Giocatore3 (Lazio) "},
    };
    for (const Case &c : cases) {
        FormazioneDaStampare f = formazione(11, 0);
        f.ordineRigori = c.ordineRigori;
        f.rigoristi = c.rigoristi;
        Grid sheet;
        preparaFoglio(sheet, 11, 4);
        StampaFormazioneSquadra(sheet, 6, 0, f, false);
        // Player 3 is index 2, so the name is in row 6 + 2 = 8.
        EXPECT_EQ(sheet.GetText(5, 8), QString::fromUtf8(c.riga3)) << c.rigoristi.join(u'|').toStdString();
    }
}

TEST(LineupPrint, TheSecondLegShowsThePenaltyOrderTheFirstLegDoesNot)
{
    FormazioneDaStampare f = formazione(11, 0);
    f.rigoristi = {"108", "103", "101", "110", "111"};
    // Types 6, 7 and 8 switch the mark on, while 5, 1 and 3 leave it off, although the list of
    // takers stays the same.
    const std::pair<int, const char *> tipi[] = {
        {5, "Giocatore3 (Lazio) "}, {6, "Giocatore3 (Lazio) (R2)"}, {7, "Giocatore3 (Lazio) (R2)"},
        {8, "Giocatore3 (Lazio) (R2)"}, {1, "Giocatore3 (Lazio) "}, {3, "Giocatore3 (Lazio) "}};
    for (const auto &[tipo, nome] : tipi) {
        f.ordineRigori = MostraOrdineRigori(tipo);
        Grid sheet;
        preparaFoglio(sheet, 11, 4);
        StampaFormazioneSquadra(sheet, 6, 0, f, false);
        EXPECT_EQ(sheet.GetText(5, 8), QString::fromUtf8(nome)) << tipo;
    }
}

TEST(LineupPrint, PenaltyTakerPlace)
{
    QList<RigaFormazioneStampa> righe = formazione(3, 0).righe;
    righe[1].idGiocatore = QStringLiteral("  ");
    righe[2].idGiocatore = QStringLiteral("abc");
    const QStringList rigoristi{"", "101", "abc", " "};
    // The row argument counts from 1. Row 1 has ID 101, second in the list, so the place is 2; a
    // result of 0 means no place.
    EXPECT_EQ(PosizioneRigorista(righe, rigoristi, 1), 2);
    EXPECT_EQ(PosizioneRigorista(righe, rigoristi, 2), 0); // an empty identifier matches no empty row
    EXPECT_EQ(PosizioneRigorista(righe, rigoristi, 3), 0); // nor does a word
    // Row 4 is past the three rows and must give 0.
    EXPECT_EQ(PosizioneRigorista(righe, rigoristi, 4), 0);
}

TEST(LineupPrint, TheStandFollowsTheBenchInRosterOrder)
{
    FormazioneDaStampare f = formazione(11, 7);
    // The first 18 entries are flagged as already in the line-up, which leaves entries 19 to 25,
    // codes 719 to 725, for the stand.
    for (int j = 1; j <= 25; ++j)
        f.rosa.append(RigaRosaStampa{QString::number(700 + j), QStringLiteral("Rosa%1 (Roma)").arg(j), j <= 18});
    for (int lato : {0, 1}) {
        Grid sheet;
        preparaFoglio(sheet, 11, 4);
        const int u = lato == 0 ? 2 : 7;
        EXPECT_EQ(StampaFormazioneSquadra(sheet, 6, lato, f, true), 6 + 18 + 8);
        EXPECT_EQ(sheet.MaxRows(), 31);
        for (int s = 1; s <= 7; ++s) {
            // The stand starts straight after the bench: s = 1 is row 24 and s = 7 is row 30.
            const int r = 6 + 18 - 1 + s;
            EXPECT_EQ(testiRiga(sheet, r, u + 1, u + 4),
                      (QStringList{"-", QString::number(718 + s), QStringLiteral("Rosa%1 (Roma)").arg(18 + s), " "}));
            EXPECT_NE(fmt(sheet, u, r).type, CellType::Picture);
            EXPECT_EQ(linea(sheet, u + 2, r, SideBottom), colour::Silver);
            EXPECT_EQ(linea(sheet, u + 4, r, SideRight), colour::Silver);
            EXPECT_FALSE(fmt(sheet, u + 3, r).bold);
        }
    }

    // With the last argument false the result drops from 32 to 25: the seven stand rows are left
    // out even though the roster is filled.
    Grid senza;
    preparaFoglio(senza, 11, 4);
    EXPECT_EQ(StampaFormazioneSquadra(senza, 6, 0, f, false), 25);
}

TEST(LineupPrint, AdaptersReadTheWindowGrids)
{
    Grid grdForm;
    preparaFoglio(grdForm, 4, 12);
    for (int i = 1; i <= 12; ++i) {
        grdForm.SetText(1, i, QString::number(500 + i));
        grdForm.SetText(2, i, QStringLiteral("G%1").arg(i));
        grdForm.SetText(4, i, QString::number(100 + i));
        // The colour and picture setters act on the cell chosen by setCol and setRow, so those
        // calls come first. The role colour sits in column 2 for rows 1 to 11 and in column 1 for
        // the bench row.
        grdForm.setCol(i <= 11 ? 2 : 1);
        grdForm.setRow(i);
        grdForm.setBackColor(i <= 11 ? colour::Navy : colour::Olive);
    }
    Grid grdPanc;
    preparaFoglio(grdPanc, 7, 1);
    grdPanc.setCol(1);
    grdPanc.setRow(1);
    grdPanc.setCellType(CellType::Picture);
    grdPanc.setTypePictPicture("panca1");
    // Starters take their pictures from the list by position, so with two pictures the third
    // starter gets an empty one. Row 12 takes its picture from the bench grid.
    const QList<RigaFormazioneStampa> righe = formazioneDaGriglie(grdForm, {"m1", "m2"}, grdPanc);
    ASSERT_EQ(righe.size(), 12);
    EXPECT_EQ(righe[0].codice, QStringLiteral("501"));
    EXPECT_EQ(righe[0].idGiocatore, QStringLiteral("101"));
    EXPECT_EQ(righe[0].coloreRuolo, colour::Navy);
    EXPECT_EQ(righe[1].maglia, QByteArray("m2"));
    EXPECT_TRUE(righe[2].maglia.isEmpty());
    EXPECT_EQ(righe[11].coloreRuolo, colour::Olive);
    EXPECT_EQ(righe[11].maglia, QByteArray("panca1"));

    Grid grdRosa;
    preparaFoglio(grdRosa, 2, 2);
    // Row 1 gets both this text and the silver colour in column 2; row 2 gets neither and must
    // come back as not in the line-up.
    grdRosa.SetText(2, 1, QStringLiteral("In campo"));
    grdRosa.setCol(2);
    grdRosa.setRow(1);
    grdRosa.setForeColor(colour::Silver);
    const QList<RigaRosaStampa> rosa = rosaDaGriglia(grdRosa);
    ASSERT_EQ(rosa.size(), 2);
    EXPECT_TRUE(rosa[0].inFormazione);
    EXPECT_FALSE(rosa[1].inFormazione);

    Grid grdRig;
    preparaFoglio(grdRig, 2, 2);
    grdRig.SetText(2, 2, QStringLiteral("105"));
    // The empty first row is kept as an empty string. Dropping it would move 105 from place 2 to
    // place 1 and change the number printed after R.
    EXPECT_EQ(rigoristiDaGriglia(grdRig), (QStringList{"", "105"}));
}
