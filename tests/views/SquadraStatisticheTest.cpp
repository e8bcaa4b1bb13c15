// The team statistics tab's rows without a window: labels and tips, the forms of the cells,
// the goal store of the best win and worst defeat, the rule rows and how each row is ranked.
#include "engine/grades/TeamStatistics.h"
#include "platform/locale/UserLocale.h"
#include "views/team/StatisticheSquadra.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// A cell holds either a number or a text. Comparing with n() or t() therefore checks the kind too:
// n(0) and t("0") are different cells.
CellaStatistica n(double v) { return {v, {}}; }
CellaStatistica t(const char *s) { return {std::nullopt, QString::fromUtf8(s)}; }
// Neither number nor text: what a row shows when it has nothing to say.
const CellaStatistica vuota{};

// With no rule left out, rows 35 to 50 get filled as well.
RegoleStatistiche tutteLeRegole()
{
    RegoleStatistiche r;
    r.fill(true);
    return r;
}

} // namespace

TEST(SquadraStatistiche, LabelsTipsAndBands)
{
    struct Caso
    {
        int riga;
        const char *etichetta;
        const char *suggerimento;
        quint32 fascia;
    };
    // The rows are chosen at the edges of the bands, such as 10 and 11, 16 and 17, 32 and 33. Rows
    // count from 1, so 0 and 51 lie just outside and give empty texts and colour 0. Spellings are
    // compared exactly, with the small p of "Mper2A" and the capital one of "MPer3A".
    const Caso casi[] = {
        {1, "PMed", "Parziale Squadra Medio", 0xFF9999},
        {10, "SomT", "Somma Totale", 0xFF9999},
        {11, "MiglioreV", "Migliore Vittoria : Avversario (Competizione)", 0x99FFA0},
        {12, "PeggioreS", "Peggiore Sconfitta: Avversario (Competizione)", 0x99FFA0},
        {16, "TMin", "Peggiore Totale : Avversario (Competizione)", 0x99FFA0},
        {17, "StrisciaV", "Vittorie consecutive", 0x99BDFF},
        // The tip of row 20 ends with a blank.
        {20, "StrisciaNV", "Partite consecutive senza vittorie ", 0x99BDFF},
        {23, "Gol", "Gol fatti", 0xFFFA99},
        {32, "Esp", "Espulsioni", 0xFFFA99},
        {33, "RotazTit", "", 0xFF9DFF},
        {48, "Mper2A", "", 0xFF9DFF},
        {50, "MPer3A", "", 0xFF9DFF},
        {0, "", "", 0},
        {51, "", "", 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(EtichettaStatisticaSquadra(c.riga), QString::fromUtf8(c.etichetta));
        EXPECT_EQ(SuggerimentoStatisticaSquadra(c.riga), QString::fromUtf8(c.suggerimento));
        EXPECT_EQ(FasciaStatisticaSquadra(c.riga), c.fascia);
    }
}

TEST(SquadraStatistiche, ATeamWithoutMatchesShowsTheStartingValues)
{
    // The expected texts use a decimal comma, so the symbols are set first and do not depend on
    // the machine or on tests run earlier.
    locale::resetToProgramSymbols();
    const ColonnaStatisticheSquadra c = ColonnaStatisticheSquadraDa(StatisticheFantasquadra{}, tutteLeRegole(), false);
    // Row r is cell r - 1. These rows show the number 0, not an empty cell, when nothing was
    // played.
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 17, 18, 19, 20, 21, 22, 33, 34, 35, 42, 50})
        EXPECT_EQ(c.celle[r - 1], n(0)) << r;
    // 10000, the lowest figures' starting value, means no match was counted.
    EXPECT_EQ(c.celle[13], t("0"));
    // Like row 14, the worst total becomes the text "0", whereas the best ones, rows 13 and 15,
    // keep the number 0.
    EXPECT_EQ(c.celle[15], t("0"));
    EXPECT_EQ(c.celle[10], vuota);
    EXPECT_EQ(c.celle[11], vuota);
    // The goal stores are optional and stay unset, so a team without a win can be told from one
    // with a goalless result.
    EXPECT_FALSE(c.vittoria);
    EXPECT_FALSE(c.sconfitta);
    for (int r = 23; r <= 32; ++r)
        EXPECT_EQ(c.celle[r - 1], t("0 (0)")) << r;
}

TEST(SquadraStatistiche, CellForms)
{
    locale::resetToProgramSymbols();
    StatisticheFantasquadra s;
    s.MediaParziale = 68.125;
    s.SommaTotali = 2750.5;
    s.MigliorVittoria = {QStringLiteral("3 - 0"), QStringLiteral("Beta (Campionato)"), 3, 0};
    // A result without its opponent text shows nothing and keeps no goals.
    s.PeggiorSconfitta = {QStringLiteral("0 - 2"), QString(), 0, 2};
    s.MigliorParziale = {QStringLiteral("Gamma (Coppa)"), 81.5};
    s.PeggiorParziale = {QStringLiteral("Delta (Campionato)"), 10000};
    // Without an opponent text the total is a plain number, here 84 in row 15; with one, as for
    // MigliorParziale, value and opponent are joined in a text.
    s.MigliorTotale = {QString(), 84};
    s.PeggiorTotale = {QString(), 55.5};
    s.SerieSenzaVittorie = 4;
    s.GolFattiTot = 31;
    s.GolFattiEntrati = 2;
    // More than three decimals on purpose: with the rounding option off the value is cut to
    // 12.345, with it on it becomes 12.346.
    s.IndiceTitolari = 12.34567;
    s.SostituzioniEffettuate = 17;
    // The two values go to two neighbouring rows, 35 and 36. 1.0005 is cut to the thousandth and
    // so shows as 1.
    s.MediaModPortiere = {-0.5, 1.0005};
    s.MediaModDifesa = {1, 2};

    const ColonnaStatisticheSquadra c = ColonnaStatisticheSquadraDa(s, tutteLeRegole(), false);
    struct Caso
    {
        int riga;
        CellaStatistica cella;
        const char *mostrato;
    };
    // An empty third field means that the shown text is not compared; those cells are texts
    // already or empty.
    const Caso casi[] = {
        {1, n(68.125), "68,125"},
        {10, n(2750.5), "2750,5"},
        {11, t("3 - 0 : Beta (Campionato)"), ""},
        {12, vuota, ""},
        {13, t("81,5 : Gamma (Coppa)"), ""},
        // 10000 with an opponent is a value like any other.
        {14, t("10000 : Delta (Campionato)"), ""},
        {15, n(84), "84"},
        {16, n(55.5), "55,5"},
        {20, n(4), "4"},
        {23, t("31 (2)"), ""},
        {33, n(12.345), "12,345"},
        {34, n(17), "17"},
        {35, n(-0.5), "-0,5"},
        {36, n(1), "1"},
        {37, n(1), "1"},
        {38, n(2), "2"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.riga);
        EXPECT_EQ(c.celle[k.riga - 1], k.cella);
        if (*k.mostrato) {
            EXPECT_EQ(c.celle[k.riga - 1].mostrato(), QString::fromUtf8(k.mostrato));
        }
    }
    ASSERT_TRUE(c.vittoria);
    // The inner brackets keep the comma between the braces from splitting the macro's arguments.
    EXPECT_EQ(*c.vittoria, (GolPartita{3, 0}));
    EXPECT_FALSE(c.sconfitta);

    // The league's rounding option rounds the thousandth up.
    EXPECT_EQ(ColonnaStatisticheSquadraDa(s, tutteLeRegole(), true).celle[32], n(12.346));
}

TEST(SquadraStatistiche, RuleRowsOnlyForTheRulesInUse)
{
    StatisticheFantasquadra s;
    // This average is filled in although its rule stays off: rows 35 and 36 must remain empty all
    // the same, because the rule decides and not the data.
    s.MediaModPortiere = {1, 2};
    s.MediaModCentrocampo = {3, 4};
    s.MediaModM3Pers = {5, 6};
    // The empty braces start the rules at false; the two set below are the only ones in use.
    RegoleStatistiche regole{};
    regole[RegolaModCentrocampo] = true;
    regole[RegolaSpeciale3] = true;

    const ColonnaStatisticheSquadra c = ColonnaStatisticheSquadraDa(s, regole, false);
    for (int r = 1; r <= kRigheStatisticheSquadra; ++r) {
        SCOPED_TRACE(r);
        // Rows 1 to 34 depend on no rule. After them a rule owns two rows in a row: 39 and 40 for
        // RegolaModCentrocampo, 49 and 50 for RegolaSpeciale3.
        const bool usata = r <= 34 || r == 39 || r == 40 || r == 49 || r == 50;
        EXPECT_EQ(RigaStatisticaUsata(regole, r), usata);
        if (r >= 35 && !usata) {
            EXPECT_EQ(c.celle[r - 1], vuota);
        }
    }
    EXPECT_EQ(c.celle[38], n(3));
    EXPECT_EQ(c.celle[39], n(4));
    EXPECT_EQ(c.celle[48], n(5));
    EXPECT_EQ(c.celle[49], n(6));
    // Row numbers outside 1 to 50 are refused even with the rules all on.
    EXPECT_FALSE(RigaStatisticaUsata(tutteLeRegole(), 0));
    EXPECT_FALSE(RigaStatisticaUsata(tutteLeRegole(), 51));
}

TEST(SquadraStatistiche, HowRowsAreRankedAndKeysRead)
{
    struct Caso
    {
        int riga;
        ConfrontoRiga confronto;
        ValoreCella valore;
    };
    // Rows 11 and 12 are ranked by the stored goals, so their third field is a filler and is not
    // checked. For the others it says which part of the cell counts: 81,5 in "81,5 : Gamma
    // (Coppa)", 31 in "31 (2)".
    const Caso casi[] = {
        {1, ConfrontoRiga::Testo, ValoreCella::Intero},
        {10, ConfrontoRiga::Testo, ValoreCella::Intero},
        {11, ConfrontoRiga::Vittoria, ValoreCella::Intero},
        {12, ConfrontoRiga::Sconfitta, ValoreCella::Intero},
        {13, ConfrontoRiga::Testo, ValoreCella::PrimaDeiDuePunti},
        {16, ConfrontoRiga::Testo, ValoreCella::PrimaDeiDuePunti},
        {17, ConfrontoRiga::Testo, ValoreCella::Intero},
        {23, ConfrontoRiga::Testo, ValoreCella::PrimaDellaParentesi},
        {32, ConfrontoRiga::Testo, ValoreCella::PrimaDellaParentesi},
        {33, ConfrontoRiga::Testo, ValoreCella::Intero},
        {50, ConfrontoRiga::Testo, ValoreCella::Intero},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(ConfrontoRigaStatistica(c.riga), c.confronto);
        if (c.confronto == ConfrontoRiga::Testo) {
            EXPECT_EQ(ValoreRigaStatistica(c.riga), c.valore);
        }
    }
    // The ID follows the key's first letter and blanks around it are ignored. What cannot be read
    // as a number gives 0, the same as "L0", so 0 has to be taken as no team.
    EXPECT_EQ(IDSquadraDaChiave(QStringLiteral("L12")), 12);
    EXPECT_EQ(IDSquadraDaChiave(QStringLiteral("L 7 ")), 7);
    EXPECT_EQ(IDSquadraDaChiave(QStringLiteral("L0")), 0);
    EXPECT_EQ(IDSquadraDaChiave(QStringLiteral("Lx")), 0);
    EXPECT_EQ(IDSquadraDaChiave(QString()), 0);
}

} // namespace qvr::test
