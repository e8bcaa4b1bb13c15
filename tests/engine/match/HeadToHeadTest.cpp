/*
 * Checks the computation of a head-to-head match from two line-ups to goals: partial totals,
 * modifiers, goal bands, extra time, penalties and errors. A Partita holds the inputs and the
 * result of one match; a test changes a few inputs, runs the computation and reads esito. The
 * starting point is eleven players at 6 a side, which makes 66 points and one goal each, so
 * expected values are small offsets from 66. The last two tests compare whole results through
 * DifferenzaEsiti, one after reusing a result and one with packed rows beside the plain ones.
 */
#include "engine/match/HeadToHead.h"
#include "MatchTestSupport.h"
#include "common/ListValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

using namespace qvr;
using namespace qvr::test;

namespace {

// One match ready to compute. Home ids run from 1 and away ids from 101, so an id belongs to one
// side. Inputs must be changed before calcola(), because totale() and gol() only read what it left
// in esito.
struct Partita
{
    cCompetizione c = Competizione();
    TabelleCompetizione tabelle;
    ParametriScontroDiretto parametri;
    DatiIncontroCalcolo incontro;
    FormazioneCalcolo casa = Undici(1, 6);
    FormazioneCalcolo fuori = Undici(101, 6);
    std::array<ProposteLato, 2> proposte;
    EsitoScontroDiretto esito;

    Partita()
    {
        tabelle.gol = FasceGolStandard();
        // The sum of three players is looked up here, so 18, three times 6, is the least that
        // gives a goal in extra time.
        tabelle.golSupple = {Fascia(18, 20.5, 1), Fascia(21, 23.5, 2), Fascia(24, 30, 3)};
        incontro.ID = 77;
        incontro.NomeCasa = QStringLiteral("Casa");
        incontro.NomeFuori = QStringLiteral("Fuori");
    }

    const EsitoScontroDiretto &calcola()
    {
        // The parameters hold a pointer to the tables, set at each call to this object's own. A
        // test that calls CalcolaScontroDiretto directly has to set it too.
        parametri.tabelle = &tabelle;
        CalcolaScontroDiretto(c, casa, fuori, incontro, parametri, proposte, esito);
        return esito;
    }
    double totale(int lato) const { return esito.lati[lato].TotaleSquadra; }
    int gol(int lato) const { return esito.lati[lato].Gol; }
};

} // namespace

// The factor of 2 goes to the home side alone and takes it from 66 to 68. On neutral ground and in
// a plain single match neither side gets it, and the home total stays 66.
TEST(ScontroDiretto, HomeFactorByKind)
{
    for (qint32 tipo = 1; tipo <= 8; ++tipo) {
        if (tipo == GiornataGranPremio)
            continue;
        Partita p;
        p.c.FattoreCampo = 2;
        p.incontro.IDTipo = tipo;
        p.calcola();
        const bool conFattore = tipo != IncontroCampoNeutro && tipo != PartitaSecca;
        EXPECT_DOUBLE_EQ(p.esito.lati[Casa].FattoreCampo, conFattore ? 2 : 0) << tipo;
        EXPECT_DOUBLE_EQ(p.esito.lati[Fuori].FattoreCampo, 0) << tipo;
        EXPECT_DOUBLE_EQ(p.totale(Casa), 66 + (conFattore ? 2 : 0)) << tipo;
    }
}

TEST(ScontroDiretto, PartialsOfficialGradesAndPreciseMethod)
{
    // There is no bench, so the two starters without a grade are covered by official reserves: 4 +
    // 5 + 54 = 63.
    Partita p;
    Per(p.casa, 1).conVoto = false;     // goalkeeper: official reserve 4
    Per(p.casa, 7).conVoto = false;     // midfielder: official reserve 5
    Per(p.casa, 2).punti = VotoFonti{6.0004, 1};
    Per(p.casa, 3).punti = VotoFonti{6.0004, 1};
    p.calcola();
    // Each player's points are rounded before they are added: 6 + 6.
    EXPECT_DOUBLE_EQ(p.esito.lati[Casa].ParzialeSquadra, 4 + 5 + 9 * 6.0);
    EXPECT_EQ(p.esito.posti.PostiInCampo[Casa][1].Stato, PostoUfficioP);

    // The precise method rounds the sum, not the players. VotoFonti pairs a sum with its number of
    // sources, so 12.0008 over 2 and 6.0004 over 1 are the same points. Rounding each player to
    // three decimals first would lose both fractions and give 66.
    Partita q;
    q.c.CalcoloPreciso = true;
    q.parametri.approssima = true;
    Per(q.casa, 2).punti = VotoFonti{12.0008, 2};   // 6.0004 a source
    Per(q.casa, 3).punti = VotoFonti{6.0004, 1};
    q.calcola();
    // In sixths: 9 * 6 + 6.0004 * 2 = 66.0008, rounded once to 66.001.
    EXPECT_DOUBLE_EQ(q.esito.lati[Casa].ParzialeSquadra, 66.001);
}

TEST(ScontroDiretto, ModifiersGoToTheRightTotal)
{
    Partita p;
    // With both goalkeeper rules on, the modifier earned by the home goalkeeper is entered on the
    // away side.
    p.c.RegolaPortiere = true;
    p.c.RegolaPortiereAvversario = true;
    p.c.RegolaDifesa = true;
    p.c.RegolaAttacco = true;
    p.tabelle.portiere = {Fascia(6.5, 10, 1)};
    p.tabelle.difesa = {Fascia(6.5, 10, -1)};   // a good defence lowers the opponent's total
    // Only voto changes, not punti: the modifiers look at grades while the partial adds points, so
    // the sides still start from 66. The home grades of 7 reach the bands that begin at 6.5; the
    // away grades of 6 do not, so the home side receives nothing.
    Per(p.casa, 1).voto = VotoFonti{7, 1};
    for (qint32 id : {2, 3, 4, 5})
        Per(p.casa, id).voto = VotoFonti{7, 1};
    // The attack bonus stays with the attacker's own side, unlike the other two modifiers here.
    Per(p.fuori, 110).bonusAttacco = 0.5;
    p.calcola();
    EXPECT_DOUBLE_EQ(p.esito.lati[Casa].ModPortiere, 0);
    EXPECT_DOUBLE_EQ(p.esito.lati[Fuori].ModPortiere, 1);
    EXPECT_DOUBLE_EQ(p.esito.lati[Casa].ModDifesa, 0);
    EXPECT_DOUBLE_EQ(p.esito.lati[Fuori].ModDifesa, -1);
    EXPECT_DOUBLE_EQ(p.esito.lati[Fuori].ModAttacco, 0.5);
    EXPECT_DOUBLE_EQ(p.totale(Fuori), 66 + 1 - 1 + 0.5);
}

TEST(ScontroDiretto, FormationModifier)
{
    // The home side lines up 4-4-2 and matches formation 5, which gives +1 to itself and -0.5 to
    // its opponent. The away side matches no formation, so it neither earns a modifier nor passes
    // one on, and the home side keeps its full +1.
    Partita p;
    cModulo m442;
    m442.ID = 5;
    m442.NumDife = 4;
    m442.NumCent = 4;
    m442.NumAtta = 2;
    cModuloAmmesso a442;
    a442.IDModulo = 5;
    a442.Modif = 1;
    a442.ModifAvv = -0.5;
    p.tabelle.moduli = {m442};
    p.tabelle.moduliAmmessi = {a442};
    p.fuori.removeAt(p.fuori.size() - 1);   // nine outfield players: no formation of its own
    p.calcola();
    EXPECT_DOUBLE_EQ(p.esito.lati[Casa].ModModulo, 1);
    EXPECT_DOUBLE_EQ(p.esito.lati[Fuori].ModModulo, -0.5);
}

TEST(ScontroDiretto, KnockOutTies)
{
    struct Caso
    {
        const char *nome;
        qint32 tipo;
        // First-leg goals, indexed by the sides of the return match. In the first case {1, 2} and
        // a 2-1 return make 3-3 on aggregate, with one away goal each, so the tie goes on. In the
        // second, 66 against 65 is 1-0: 2-2 on aggregate, but the home side has the one away goal,
        // and that settles it.
        std::array<qint16, 2> andata;
        double extraCasa, extraFuori;   // added to 66 through M1
        bool supplementari, rigori;
        // Allowing extra time or penalties is not enough: they are expected only where the tie is
        // still level, and penalties can follow regular time directly.
        bool attesiSupplementari, attesiRigori;
    };
    const Caso casi[] = {
        {"return leg, level on aggregate and away goals", RitornoEliminazione, {1, 2}, 6, 0, true, true, true, true},
        {"return leg, away goals decide", RitornoEliminazione, {1, 2}, 0, -1, true, true, false, false},
        {"return leg level, aggregate not", RitornoEliminazione, {1, 0}, 0, 0, true, true, false, false},
        {"first leg level", AndataEliminazione, {0, 0}, 0, 0, true, true, false, false},
        {"single match level", PartitaSecca, {0, 0}, 0, 0, true, true, true, true},
        {"penalties without extra time", PartitaSeccaFattoreCampo, {0, 0}, 0, 0, false, true, false, true},
        {"not level", PartitaSecca, {0, 0}, 6, 0, true, true, false, false},
    };
    for (const Caso &k : casi) {
        Partita p;
        p.incontro.IDTipo = k.tipo;
        p.parametri.golAndata = k.andata;
        p.parametri.M1 = {k.extraCasa, k.extraFuori};
        p.parametri.votoDufficioTS = 0;   // extra time ends 0-0
        p.parametri.girone.Supplementari = k.supplementari;
        p.parametri.girone.Rigori = k.rigori;
        p.calcola();
        ASSERT_FALSE(p.esito.errore) << k.nome;
        EXPECT_EQ(p.esito.Supplementari, k.attesiSupplementari) << k.nome;
        EXPECT_EQ(p.esito.Rigori, k.attesiRigori) << k.nome;
        if (k.attesiRigori) {
            // Every kick scores: level after eleven, so the goals stay level too.
            EXPECT_EQ(p.esito.rigori.gol, (std::array<qint16, 2>{11, 11})) << k.nome;
            // The return leg that reaches penalties ended 2-1, and equal penalties leave that
            // margin of one. The single matches ended 1-1 and keep a margin of zero.
            EXPECT_EQ(p.gol(Casa) - p.gol(Fuori), (k.tipo == RitornoEliminazione ? 1 : 0)) << k.nome;
        }
    }
}

TEST(ScontroDiretto, ExtraTimeGoalsCountInTheMatch)
{
    // Three places a side count in extra time. Bench defender 30 takes one at home with his 8
    // points, not his grade of 6, and the official grade of 6 fills the others. One goal each
    // turns 2-2 into 3-3.
    Partita p;
    p.incontro.IDTipo = PartitaSecca;
    p.parametri.girone.Supplementari = true;
    p.parametri.votoDufficioTS = 6;
    p.casa = Undici(1, 6, {Gioc(30, 2, 1, 6, 8)});   // 8 + 6 + 6 = 20 -> 1; away 18 -> 1
    p.parametri.M1 = {6, 6};                         // 2-2 in regular time
    p.calcola();
    EXPECT_TRUE(p.esito.Supplementari);
    EXPECT_EQ(p.esito.supplementari.gol, (std::array<qint16, 2>{1, 1}));
    EXPECT_EQ(p.gol(Casa), 3);
    EXPECT_EQ(p.gol(Fuori), 3);
}

TEST(ScontroDiretto, UncomputableMatchesSayWhy)
{
    // The match is level at 1-1, so extra time is due, but there are no bands to turn its points
    // into goals. The error must name both the match and the missing table.
    Partita p;
    p.incontro.IDTipo = PartitaSecca;
    p.parametri.girone.Supplementari = true;
    p.tabelle.golSupple.clear();
    // The caller's proposals must survive a computation that fails: the list still has its two
    // entries afterwards.
    p.proposte[Casa] = ProposteLato(2);
    p.calcola();
    ASSERT_TRUE(p.esito.errore);
    EXPECT_TRUE(p.esito.errore->contains(QStringLiteral("Casa - Fuori")));
    EXPECT_TRUE(p.esito.errore->contains(QStringLiteral("Tempi Supplementari")));
    EXPECT_EQ(p.proposte[Casa].size(), 2);

    Partita q;
    // With this source switched off no grades can be read. The error then names the competition
    // rather than a table.
    q.c.UsaQuot1 = false;
    q.calcola();
    ASSERT_TRUE(q.esito.errore);
    EXPECT_TRUE(q.esito.errore->contains(QStringLiteral("Campionato")));
    EXPECT_TRUE(q.esito.errore->contains(QStringLiteral("fonte di voti")));
}

TEST(ScontroDiretto, OneManualSideOneAutomatic)
{
    // One manual entry makes the whole home side manual. Player 2 has no grade and no substitute
    // entered, so his place stays empty although defender 30 is on the bench with a 7. The -1 on
    // player 3 asks for the official reserve instead.
    Partita p;
    p.casa = Undici(1, 6, {Gioc(30, 2, 1, 7)});
    Per(p.casa, 2).conVoto = false;
    Per(p.casa, 3).Manuale = -1;          // manual: only what the user entered
    p.fuori = Undici(101, 6, {Gioc(130, 2, 1, 7)});
    Per(p.fuori, 102).conVoto = false;    // automatic: the bench defender comes in
    p.calcola();
    EXPECT_EQ(p.esito.posti.PostiInCampo[Casa][2].Stato, PostoVuoto);
    EXPECT_EQ(p.esito.posti.PostiInCampo[Casa][3].Stato, PostoUfficioD);
    // Place 1 is the goalkeeper's and 2 to 5 are the defenders'. The substitute is expected in the
    // last of them, not in the place of the starter he replaces.
    EXPECT_EQ(p.esito.posti.PostiInCampo[Fuori][5].Stato, PostoRiserva);
    EXPECT_FALSE(p.esito.scelte[Casa].SceltaSostituzioni);
    EXPECT_FALSE(p.esito.scelte[Fuori].SceltaSostituzioni);
}

TEST(ScontroDiretto, ATotalOnABandsMinFallsInThatBand)
{
    Partita p;
    // Eleven players whose points add up to 72 only up to decimal noise.
    for (auto &g : p.casa)
        g.punti = VotoFonti{72.0 / 11, 1};
    // The sum is looked up unrounded by any per-player step, so eleven times 72/11 may land a hair
    // under 72. It must still count as 72, two goals, and not drop into the band below.
    p.c.CalcoloPreciso = true;
    p.calcola();
    EXPECT_EQ(p.gol(Casa), 2);
    EXPECT_EQ(p.esito.fasceGol[Casa], 2);
}

namespace {

// Every part of two results, "" when they agree, else the first that differs.
std::string DifferenzaEsiti(const EsitoScontroDiretto &a, const EsitoScontroDiretto &b)
{
    // Flattens the rows of both sides into one list of strings, so that two sheets can be compared
    // with a single operator.
    const auto righe = [](const std::array<QList<RigaFoglio>, 2> &r) {
        QStringList t;
        for (const auto &lato : r)
            for (const RigaFoglio &x : lato)
                t << x.etichetta << x.testoValore << QString::number(x.valore) << QString::number(x.segnato);
        return t;
    };
    for (int lato = 0; lato < 2; ++lato) {
        const RisultatoLato &x = a.lati[lato];
        const RisultatoLato &y = b.lati[lato];
        // The doubles are compared exactly, with no tolerance: both results come from the same
        // inputs, so even a difference in the last digit means the computation took another path.
        if (std::tie(x.ParzialeSquadra, x.FattoreCampo, x.ModPortiere, x.ModDifesa, x.ModCentrocampo, x.ModAttacco,
                     x.ModModulo, x.TotaleSquadra, x.Gol)
            != std::tie(y.ParzialeSquadra, y.FattoreCampo, y.ModPortiere, y.ModDifesa, y.ModCentrocampo, y.ModAttacco,
                        y.ModModulo, y.TotaleSquadra, y.Gol))
            return "lati";
        if (a.scelte[lato].SceltaSostituzioni != b.scelte[lato].SceltaSostituzioni
            || a.scelte[lato].RiservaUfficioPortiere != b.scelte[lato].RiservaUfficioPortiere
            || !StessiValori(a.scelte[lato].idEntratoRiserva, b.scelte[lato].idEntratoRiserva))
            return "scelte";
        for (int k = 0; k < 3; ++k) {
            if (a.supplementari.posti[lato][k].IndiceRiga != b.supplementari.posti[lato][k].IndiceRiga
                || a.supplementari.posti[lato][k].VotoPosto != b.supplementari.posti[lato][k].VotoPosto)
                return "supplementari.posti";
        }
        if (a.rigori.calci[lato].size() != b.rigori.calci[lato].size())
            return "rigori.calci";
    }
    if (a.Supplementari != b.Supplementari || a.Rigori != b.Rigori || a.errore != b.errore)
        return "esito";
    if (a.supplementari.giocatori != b.supplementari.giocatori || a.supplementari.gol != b.supplementari.gol
        || a.supplementari.foglio.golCasa != b.supplementari.foglio.golCasa
        || righe(a.supplementari.foglio.righe) != righe(b.supplementari.foglio.righe))
        return "supplementari";
    if (a.rigori.gol != b.rigori.gol || a.rigori.foglio.spareggio != b.rigori.foglio.spareggio
        || a.rigori.foglio.golCasa != b.rigori.foglio.golCasa || righe(a.rigori.foglio.righe) != righe(b.rigori.foglio.righe))
        return "rigori";
    for (int lato = 0; lato < 2; ++lato) {
        // The upper bound is included, because places are numbered from 1; entry 0 is compared as
        // well, so something left there by an earlier match shows up.
        for (int k = 0; k <= kPostiInCampo; ++k) {
            if (a.posti.PostiInCampo[lato][k].Riga != b.posti.PostiInCampo[lato][k].Riga
                || a.posti.PostiInCampo[lato][k].Stato != b.posti.PostiInCampo[lato][k].Stato
                || a.posti.RigheInCampo[lato][k] != b.posti.RigheInCampo[lato][k])
                return "posti";
        }
        if (a.posti.TitolariPerRuolo[lato] != b.posti.TitolariPerRuolo[lato])
            return "titolari";
    }
    if (a.fasceGol != b.fasceGol || a.totaliMedi != b.totaliMedi)
        return "fasce";
    return {};
}

} // namespace

// A caller computes match after match into one result: each comes out as it would in a new
// one, whatever the match before it left there (extra time and penalties, an error, a choice
// list, twelve starters).
TEST(ScontroDiretto, AResultUsedAgainComesOutAsANewOne)
{
    // Level at 1-1 and goalless in extra time, so this match goes all the way to penalties and
    // fills every optional part of the result.
    const auto spareggio = [](Partita &p) {
        p.incontro.IDTipo = PartitaSecca;
        p.parametri.votoDufficioTS = 0;
        p.parametri.girone.Supplementari = true;
        p.parametri.girone.Rigori = true;
    };
    const auto errore = [](Partita &p) { p.c.UsaQuot1 = false; };
    // Two starters are missing, a defender and a midfielder, and each has a possible substitute,
    // but only one substitution is allowed. That leaves a choice to make.
    const auto lista = [](Partita &p) {
        p.c.NumeroSostituzioni = 1;
        p.casa = Senza(Undici(1, 6, {Gioc(30, 2, 1, 7), Gioc(31, 3, 2, 6.5)}), {2, 6});
    };
    const auto dodici = [](Partita &p) { p.fuori.append(Gioc(140, 4, 0, 7)); };
    const auto normale = [](Partita &) {};
    const std::function<void(Partita &)> casi[] = {spareggio, errore, lista, dodici, normale};
    // All 25 ordered pairs are run, each case after itself included. The loops take references
    // because the trace finds a case's index from its address in the array; a copy would give a
    // meaningless number.
    for (const auto &prima : casi) {
        for (const auto &dopo : casi) {
            SCOPED_TRACE(testing::Message() << "case " << (&prima - casi) << " then " << (&dopo - casi));
            Partita riusata;
            prima(riusata);
            riusata.calcola();
            Partita nuova;
            dopo(nuova);
            nuova.calcola();
            // The same match into the result the first one left.
            Partita seconda;
            dopo(seconda);
            // Only the result is carried over. The inputs are new, so a difference can come from
            // nothing but what the first match left behind.
            seconda.esito = riusata.esito;
            seconda.calcola();
            EXPECT_EQ(DifferenzaEsiti(seconda.esito, nuova.esito), "");
        }
    }
}

// A computation of many matches hands each side's rows packed beside them: each match comes out
// as from the rows alone, a goalkeeper's saved penalties, a manual substitution, a choice list,
// twelve starters and a shoot-out included.
TEST(ScontroDiretto, PackedRowsBesideTheRowsGiveTheSameMatch)
{
    // Builds a case whose home goalkeeper averages 7, 14 over two sources, inside the band that
    // gives +1. When regola is on, a saved penalty cancels the modifier; when it is off, saved
    // penalties do not matter. The inner function captures by value because it runs after the
    // outer one has returned.
    const auto portiere = [](quint8 parati, bool regola) {
        return [parati, regola](Partita &p) {
            p.c.RegolaPortiere = true;
            p.parametri.regolaPortiereNoRigori = regola;
            p.tabelle.portiere = {Fascia(6.5, 10, 1)};
            Per(p.casa, 1).voto = VotoFonti{14, 2};
            Per(p.casa, 1).RigPar = parati;
        };
    };
    struct Caso
    {
        const char *nome;
        std::function<void(Partita &)> prepara;
        // The expected modifier is written out, since comparing the two computations alone would
        // also pass if both were wrong in the same way.
        double modPortiereCasa;
    };
    const Caso casi[] = {
        {"normale", [](Partita &) {}, 0},
        {"portiere senza rigori parati", portiere(0, true), 1},
        {"portiere con un rigore parato", portiere(1, true), 0},
        {"portiere con 255 rigori parati", portiere(255, true), 0},
        {"rigori parati senza la regola", portiere(2, false), 1},
        {"sostituzione manuale",
         [](Partita &p) {
             p.casa.append(Gioc(30, 3, 1, 7));
             // Manuale holds the id of the bench player who comes in for this starter.
             Per(p.casa, 6).Manuale = 30;
         },
         0},
        {"lista di scelta",
         [](Partita &p) {
             p.c.NumeroSostituzioni = 1;
             p.casa = Senza(Undici(1, 6, {Gioc(30, 2, 1, 7), Gioc(31, 3, 2, 6.5)}), {2, 6});
         },
         0},
        {"dodici titolari", [](Partita &p) { p.fuori.append(Gioc(140, 4, 0, 7)); }, 0},
        {"supplementari e rigori",
         [](Partita &p) {
             p.incontro.IDTipo = PartitaSecca;
             p.parametri.girone.Supplementari = true;
             p.parametri.girone.Rigori = true;
         },
         0},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Partita righe;
        caso.prepara(righe);
        righe.calcola();
        Partita compatte;
        caso.prepara(compatte);
        compatte.parametri.tabelle = &compatte.tabelle;
        // Packed after the case has changed the line-ups; packing earlier would hand over rows
        // that no longer match the plain ones.
        const QList<RigaCompatta> casa = CompattaRighe(compatte.casa);
        const QList<RigaCompatta> fuori = CompattaRighe(compatte.fuori);
        CalcolaScontroDiretto(compatte.c, compatte.casa, casa, compatte.fuori, fuori, compatte.incontro,
                              compatte.parametri, compatte.proposte, compatte.esito);
        EXPECT_EQ(DifferenzaEsiti(compatte.esito, righe.esito), "");
        EXPECT_EQ(compatte.proposte[Casa].size(), righe.proposte[Casa].size());
        EXPECT_DOUBLE_EQ(compatte.esito.lati[Casa].ModPortiere, caso.modPortiereCasa);
    }
}
