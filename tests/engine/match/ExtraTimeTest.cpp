/*
 * Plays extra time from two line-ups and checks who takes part, what each side scores and what the
 * result sheet shows. Gioca first runs the automatic substitutions of both sides into one slot
 * table, because extra time skips bench players already used there. It then hands over the goals
 * so far, which come back with the extra-time goals added. The line-ups differ mainly in their
 * bench, which supplies a defender, a midfielder and a forward; an official grade stands in where
 * a role has nobody.
 */
#include "engine/match/ExtraTime.h"
#include "engine/match/Substitutions.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The default cuts at the third decimal: the 6.666 expected for 20.0005 / 3 and the 17.916 for
// 17.91683 would be 6.667 and 17.917 if it rounded.
const Arrotondamento R;

QList<cFascia> FasceSupple()
{
    return {Fascia(18, 20.5, 1), Fascia(21, 23.5, 2), Fascia(24, 26.5, 3), Fascia(27, 30, 4)};
}

struct Supple
{
    EsitoSupplementari esito;
    // Regular-time goals plus those of extra time, while esito.gol holds the extra-time ones
    // alone: from 2-2 with one goal each, 3-3 here and 1-1 there.
    std::array<qint16, 2> gol{};
};

// Both sides' slots filled automatically, then extra time from `golPrima`.
Supple Gioca(const cCompetizione &c, qint32 tipo, const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori,
             double votoTS = 6, std::array<qint16, 2> golPrima = {2, 2})
{
    TabellePosti t;
    // The proposals and choices are here because the call fills them; what extra time needs is t.
    ProposteLato p0, p1;
    SceltaLato s0, s1;
    SostituzioniAutomatiche(c, casa, Casa, t, p0, s0, R);
    SostituzioniAutomatiche(c, fuori, Fuori, t, p1, s1, R);
    Supple s;
    s.gol = golPrima;
    CalcolaSupplementari(c, votoTS, FasceSupple(), tipo, QStringLiteral(" Casa "), QStringLiteral("Fuori"), casa,
                         fuori, t, s.gol, s.esito, nullptr, R);
    return s;
}

} // namespace

TEST(Supplementari, PlayersByBenchOrderGradeAndPitch)
{
    // Home: bench defender 1 ungraded, 3 graded; a bench midfielder who came on in regular time
    // (for ungraded midfielder 6) is skipped for the next one; no bench forward.
    const FormazioneCalcolo casa = Senza(Undici(1, 6,
                                                {Gioc(30, 2, 1, -1), Gioc(31, 2, 3, 7), Gioc(32, 3, 2, 6),
                                                 Gioc(33, 3, 4, 5.5)}),
                                         {6});
    const FormazioneCalcolo fuori = Undici(101, 6);
    cCompetizione c = Competizione();
    const Supple s = Gioca(c, PartitaSecca, casa, fuori);
    const auto &posti = s.esito.posti[Casa];
    // IndiceRiga counts rows from 1, hence the - 1. It is -1 when no bench player fills the place,
    // so it must not be used as an index then.
    EXPECT_EQ(casa[posti[0].IndiceRiga - 1].ID, 31);
    EXPECT_EQ(casa[posti[1].IndiceRiga - 1].ID, 33);
    EXPECT_EQ(posti[2].IndiceRiga, -1);
    EXPECT_DOUBLE_EQ(posti[2].VotoPosto, 6);
    // The official reserve takes the third place but is not listed as a player.
    EXPECT_EQ(s.esito.giocatori[Casa].size(), 2);
    const auto &foglio = s.esito.foglio.righe[Casa];
    EXPECT_EQ(foglio[0].etichetta, QStringLiteral("Giocatore 031"));
    EXPECT_EQ(foglio[0].coloreEtichetta, kVerde);
    EXPECT_EQ(foglio[1].coloreEtichetta, kMarrone);
    EXPECT_EQ(foglio[1].coloreValore, kMarrone);   // 5.5
    EXPECT_EQ(foglio[2].etichetta, QStringLiteral("Ris. Uff. T.S."));
    EXPECT_EQ(foglio[2].coloreEtichetta, kBlu);
    // Home 7 + 5.5 + 6 = 18.5 -> band 1; away: three official reserves, 18 -> band 1.
    EXPECT_EQ(s.esito.foglio.totaleCasa, QStringLiteral("18,5"));
    EXPECT_EQ(s.esito.foglio.fattoreCampo, QStringLiteral("0"));
    EXPECT_EQ(s.esito.gol, (std::array<qint16, 2>{1, 1}));
    EXPECT_EQ(s.gol, (std::array<qint16, 2>{3, 3}));
    EXPECT_EQ(s.esito.foglio.nomeCasa, QStringLiteral("Casa"));

    // An official grade of 0 leaves a dashed row worth nothing.
    const Supple z = Gioca(c, PartitaSecca, casa, fuori, 0);
    EXPECT_EQ(z.esito.foglio.righe[Fuori][0].etichetta, QStringLiteral("------------"));
    EXPECT_EQ(z.esito.foglio.totaleFuori, QStringLiteral("0"));
}

TEST(Supplementari, HomeFactorByKind)
{
    cCompetizione c = Competizione();
    c.FattoreCampoSupple = 1.5;
    const FormazioneCalcolo casa = Undici(1, 6, {Gioc(30, 2, 1, 6), Gioc(31, 3, 2, 6), Gioc(32, 4, 3, 6)});
    const FormazioneCalcolo fuori = Undici(101, 6, {Gioc(130, 2, 1, 6), Gioc(131, 3, 2, 6), Gioc(132, 4, 3, 6)});
    for (qint32 tipo : {RitornoEliminazione, PartitaSeccaFattoreCampo}) {
        const Supple s = Gioca(c, tipo, casa, fuori);
        // The factor goes to the home total alone: 3 * 6 + 1.5 = 19.5 against 18.
        EXPECT_EQ(s.esito.foglio.fattoreCampo, QStringLiteral("1,5"));
        EXPECT_EQ(s.esito.foglio.totaleCasa, QStringLiteral("19,5"));
        EXPECT_EQ(s.esito.foglio.totaleFuori, QStringLiteral("18"));
    }
    EXPECT_EQ(Gioca(c, PartitaSecca, casa, fuori).esito.foglio.totaleCasa, QStringLiteral("18"));
}

TEST(Supplementari, BandsAndTheLowScoreRule)
{
    // Each side's three extra-time players score the given points (one source each).
    const auto lato = [](qint32 primo, double a, double b, double d) {
        // The 6 makes each bench player graded, while the last argument sets the points that are
        // summed, so a + b + d is the side's total.
        return Undici(primo, 6, {Gioc(primo + 30, 2, 1, 6, a), Gioc(primo + 31, 3, 2, 6, b), Gioc(primo + 32, 4, 3, 6, d)});
    };
    cCompetizione c = Competizione();
    struct Caso { double casa; double fuori; bool noRegola; int g0; int g1; };
    // With both totals below 18 and a gap of at least 10, the leader gets one goal: 17 - 7 = 10
    // gives 1-0, 17 - 7.5 = 9.5 gives nothing. The 1-0 of 18 against 5 comes from the bands.
    const Caso casi[] = {
        {17.5, 20, false, 0, 1},
        {27, 24, false, 0, 3},       // at the last band's Min: no goals
        {17, 7, false, 1, 0},        // d = 10
        {17, 7.5, false, 0, 0},      // d = 9.5: band goals
        {7, 17, false, 0, 1},
        {18, 5, false, 1, 0},        // 18 reaches the bands; the rule needs both below 18
        {17, 2, true, 0, 0},         // rule switched off
    };
    for (const Caso &k : casi) {
        c.NonApplicareRegoleSupple = k.noRegola;
        const Supple s = Gioca(c, PartitaSecca, lato(1, k.casa, 0, 0), lato(101, k.fuori, 0, 0), 6, {0, 0});
        EXPECT_EQ(s.esito.gol[Casa], k.g0) << k.casa << " " << k.fuori;
        EXPECT_EQ(s.esito.gol[Fuori], k.g1) << k.casa << " " << k.fuori;
        EXPECT_EQ(s.esito.foglio.golCasa, QStringLiteral("+%1").arg(k.g0));
    }
}

TEST(Supplementari, PreciseMethodSumsInSixths)
{
    cCompetizione c = Competizione();
    c.CalcoloPreciso = true;
    // With no bench forward, the third place takes the official grade, here 5.
    FormazioneCalcolo casa = Undici(1, 6, {Gioc(30, 2, 1, 6), Gioc(31, 3, 2, 6)});
    Per(casa, 30).punti = VotoFonti{12.5, 2};    // 6.25 a source
    Per(casa, 31).punti = VotoFonti{20.0005, 3}; // 6.6668333 a source
    const Supple s = Gioca(c, PartitaSecca, casa, Undici(101, 6), 5);
    EXPECT_DOUBLE_EQ(s.esito.posti[Casa][0].VotoPosto, 6.25);
    EXPECT_DOUBLE_EQ(s.esito.posti[Casa][1].VotoPosto, 6.666);
    // (3 * 12.5 + 2 * 20.0005 + 6 * 5) / 6 = 17.91683 -> 17.916
    EXPECT_EQ(s.esito.foglio.totaleCasa, QStringLiteral("17,916"));
}
