// The texts of the grades register: matchday cells, cell tips, header tips, thresholds and
// progress steps, from plain values.
#include "db/records/SerieARecords.h"
#include "engine/grades/GradeContext.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/grid/Cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace qvr {
namespace {

using namespace registro;

// One row of the cell table. Each row's prepara changes a default cPunteggio and a default
// ContestoVoti, so a row states just what differs from the defaults, and whatever it leaves alone
// counts as not entered or not set.
struct CasoCella
{
    const char *nome;
    std::function<void(cPunteggio &, ContestoVoti &)> prepara;
    qint16 ruolo;
    qint16 codice;
    const char *atteso;
};

// The register writes its figures faster than the grid's general conversion, but always the
// same text: thousandths, tenths, thirds, sums with binary noise, signs, huge and tiny values.
TEST(TestiRegistroTest, NumbersReadAsTheGridWritesThem)
{
    // No expected text is written down here: grid::numberText is the reference, so a change to the
    // grid's format has to be matched in TestoNumero.
    QList<double> valori{0.0, -0.0, 0.1 + 0.2, 6.5, -2.25, 0.001, -0.001, 0.0005, 1e-7, 999999999.999, 1e9, 1e15,
                         123456789.123, 5.999999999, std::nan(""), std::numeric_limits<double>::infinity()};
    // The step of 7 gives 5715 values of i and six doubles for each. i / 1000.0 and i * 0.001 can
    // differ in the last bit, and both must still read alike; the last term reaches about 155
    // million in either sign.
    for (int i = -20000; i <= 20000; i += 7)
        valori << i / 1000.0 << i * 0.001 << i / 8.0 << i / 3.0 << i * 0.1 + 0.2 << i * 54321.0 / 7;
    // The texts are compared, not the doubles, so NaN can be checked although it never equals
    // itself.
    for (double v : std::as_const(valori))
        EXPECT_EQ(TestoNumero(v), grid::numberText(v)) << v;
}

TEST(TestiRegistroTest, MatchdayCellTextsGradeAndEventCodes)
{
    const CasoCella casi[] = {
        {"forward booked, two goals one from the spot, one assist",
         [](cPunteggio &p, ContestoVoti &) {
             p.Voto1 = 7;
             p.Amm = true;
             p.GolFatti1 = 2;
             // Goals from the spot are part of the total, not added to it: two goals with one
             // penalty read +2(1).
             p.GolFattiSuRigore1 = 1;
             p.Assist = 1;
         },
         4, 1, "7A+2(1)>1"},
        {"goalkeeper clean sheet with the bonus set, a penalty saved",
         [](cPunteggio &p, ContestoVoti &c) {
             p.Voto1 = 6;
             p.RigPar = 1;
             // This entry switches on the "--" mark. It takes a non-zero value here and role 1
             // together: the next row has the role without the value, the one after has the value
             // with role 2, and both read plain "6".
             c.puntiPredefiniti[30] = 1;
         },
         1, 1, "6--!1"},
        {"goalkeeper clean sheet without the bonus", [](cPunteggio &p, ContestoVoti &) { p.Voto1 = 6; }, 1, 1, "6"},
        {"defender never gets the clean-sheet mark",
         [](cPunteggio &p, ContestoVoti &c) {
             p.Voto1 = 6;
             c.puntiPredefiniti[30] = 1;
         },
         2, 1, "6"},
        {"goalkeeper conceding three, one from the spot",
         [](cPunteggio &p, ContestoVoti &) {
             p.Voto1 = 5.5;
             p.GolSubiti = 3;
             // Penalties conceded are also counted within the total, but stand in square brackets
             // where those scored have round ones: -3[1].
             p.GolSubitiSuRigore = 1;
         },
         1, 1, "5,5-3[1]"},
        {"two-digit counts written in full",
         [](cPunteggio &p, ContestoVoti &) {
             p.Voto1 = 4;
             p.GolSubiti = 12;
         },
         1, 1, "4-12"},
        {"every code in its order",
         [](cPunteggio &p, ContestoVoti &) {
             // This row fixes the order of the codes: grade, A booked, E sent off, + scored, P
             // equaliser, V winner, - conceded, _ own goals, > assists, ! penalties saved, #
             // penalties missed. SuggerimentoCellaGiornata reads the same marks back, so a change
             // of sign or order touches both functions.
             p.Voto1 = 6;
             p.Amm = p.Esp = p.GolPareggio = p.GolVittoria = true;
             p.GolFatti1 = 1;
             p.Autogol1 = 1;
             p.GolSubiti = 2;
             p.Assist = 3;
             p.RigPar = 1;
             p.RigSba = 1;
         },
         3, 1, "6AE+1PV-2_1>3!1#1"},
        {"nothing entered: ? and no events",
         [](cPunteggio &p, ContestoVoti &) {
             // Voto1 keeps its default, which reads as "?". The goal and the booking are set to
             // prove that events are dropped while no grade is entered.
             p.GolFatti1 = 1;
             p.Amm = true;
         },
         4, 1, "?"},
        {"no grade with a goal: sv/ng only",
         [](cPunteggio &p, ContestoVoti &) {
             // -1 means no grade, a state apart from the untouched default of the row above: it
             // gives sv/ng instead of "?", again without the goal.
             p.Voto1 = -1;
             p.GolFatti1 = 1;
         },
         4, 1, "sv/ng"},
        {"code 12, one grade, rule 0",
         [](cPunteggio &p, ContestoVoti &) { p.Voto1 = 6.5; }, 3, 12, "6,5"},
        {"code 12, one grade, rule 1",
         [](cPunteggio &p, ContestoVoti &c) {
             p.Voto1 = 6.5;
             // Code 12 expects two grades and Voto2 is missing. Rule 0 shows 6.5 alone, rule 1
             // gives 6.25, which is the mean of 6.5 and 6, and rule 2 lets the single grade count
             // as none.
             c.predefinita.RisVoti2vsv = 1;
         },
         3, 12, "6,25"},
        {"code 12, one grade, rule 2",
         [](cPunteggio &p, ContestoVoti &c) {
             p.Voto1 = 6.5;
             c.predefinita.RisVoti2vsv = 2;
         },
         3, 12, "sv/ng"},
        {"code 123, three grades averaged and cut",
         [](cPunteggio &p, ContestoVoti &) {
             // 20.5 / 3 = 6.8333..., cut after three decimals.
             p.Voto1 = 6;
             p.Voto2 = 6.5;
             p.Voto3 = 8;
         },
         3, 123, "6,833"},
        {"code 123 with -trabmethod: the closer pair",
         [](cPunteggio &p, ContestoVoti &c) {
             p.Voto1 = 6;
             p.Voto2 = 6.5;
             p.Voto3 = 8;
             // 6 and 6.5 lie 0.5 apart, 6.5 and 8 lie 1.5 apart, so the 8 is dropped and (6 + 6.5)
             // / 2 = 6.25 remains.
             c.scartaVotoLontano = true;
         },
         3, 123, "6,25"},
        {"20/3 cut", [](cPunteggio &p, ContestoVoti &) { p.Voto1 = 6; p.Voto2 = p.Voto3 = 7; }, 3, 123, "6,666"},
        {"20/3 rounded by the league setting",
         [](cPunteggio &p, ContestoVoti &c) {
             p.Voto1 = 6;
             p.Voto2 = p.Voto3 = 7;
             // 6 + 7 + 7 = 20, and 20 / 3 = 6.6666... The row above cuts it to 6,666; this flag
             // alone turns the last digit into 7.
             c.approssima = true;
         },
         3, 123, "6,667"},
        {"code 123 goals by majority",
         [](cPunteggio &p, ContestoVoti &) {
             p.Voto1 = p.Voto2 = p.Voto3 = 7;
             // Two of the three sources say 2, so the lone 1 is outvoted.
             p.GolFatti1 = 2;
             p.GolFatti2 = 2;
             p.GolFatti3 = 1;
         },
         4, 123, "7+2"},
        {"code 12 goals: the smaller",
         [](cPunteggio &p, ContestoVoti &) {
             p.Voto1 = p.Voto2 = 7;
             // Two sources that disagree have no majority, hence the lower count, 1.
             p.GolFatti1 = 1;
             p.GolFatti2 = 2;
         },
         4, 12, "7+1"},
    };
    for (const CasoCella &caso : casi) {
        // Fresh objects for each row, so that a setting such as approssima or scartaVotoLontano
        // can't leak into the next one.
        cPunteggio p;
        ContestoVoti contesto;
        caso.prepara(p, contesto);
        EXPECT_EQ(TestoCellaGiornata(contesto, p, caso.ruolo, caso.codice), QString::fromUtf8(caso.atteso))
            << caso.nome;
    }
}

// Joins the expected lines with the register's own kFineRiga and adds none at the end, so a tip
// with a trailing separator would fail.
QString righe(std::initializer_list<const char *> elenco)
{
    QStringList r;
    for (const char *x : elenco)
        r << QString::fromUtf8(x);
    return r.join(kFineRiga);
}

TEST(TestiRegistroTest, CellTipsReadTheCellBack)
{
    // A tip takes the line-up status from the cell's formatting, not from its text: bold and
    // underlined together read as a starter who played, no marks as not in the line-up, silver
    // text as not in the squad.
    const MarcheCella nessuna;
    MarcheCella titolare;
    titolare.grassetto = true;
    titolare.sottolineato = true;
    MarcheCella fuoriRosa;
    fuoriRosa.coloreTesto = grid::colour::Silver;
    struct Caso
    {
        const char *testo;
        // With lega false the tip stops at the grade and events. With true the status follows
        // below a dashed line, except for "?", which stays alone even with a starter's marks.
        bool lega;
        MarcheCella marche;
        QString atteso;
    };
    // The tip has its own order: cards come last although A and E directly follow the grade in the
    // cell. The "--" of a clean sheet gives no line and must not be taken for goals conceded.
    const Caso casi[] = {
        {"6,5+2(1)>1", false, nessuna, righe({"Voto: 6,5", "Gol fatti: 2 (su rigore: 1)", "Assist: 1"})},
        {"5,5-3[1]", false, nessuna, righe({"Voto: 5,5", "Gol subiti: 3 (su rigore: 1)"})},
        {"7A+1", false, nessuna, righe({"Voto: 7", "Gol fatti: 1", "Ammonito"})},
        {"", false, nessuna, QStringLiteral("Voto: ")},
        {"6--!1", false, nessuna, righe({"Voto: 6", "Rigori parati: 1"})},
        {"4-12#10", false, nessuna, righe({"Voto: 4", "Gol subiti: 12", "Rigori sbagliati: 10"})},
        {"6EPV", false, nessuna, righe({"Voto: 6", "Gol pareggio", "Gol vittoria", "Espulso"})},
        {"?", true, titolare, QStringLiteral("Prestazione sconosciuta")},
        {"sv/ng", true, nessuna, righe({"Senza voto/Non ha giocato", "----------------", "Non in formazione"})},
        {"6", true, titolare, righe({"Voto: 6", "----------------", "Titolare", "E' sceso in campo"})},
        {"6", true, fuoriRosa,
         righe({"Voto: 6", "----------------", "Non in formazione", "----------------", "Non era in rosa"})},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(SuggerimentoCellaGiornata(QString::fromUtf8(caso.testo), caso.lega, caso.marche), caso.atteso)
            << caso.testo;
}

TEST(TestiRegistroTest, HeaderTipsAndTheShiftToggle)
{
    // Column 3 shows the second title, so the list is read from column 2 on. Tips carry a blank on
    // both sides. Column 0 gives an empty text, which is not the same as nullopt, the answer when
    // the list is null.
    const QStringList titoli{QStringLiteral("1a di Serie A"), QStringLiteral("2a di Serie A")};
    EXPECT_EQ(SuggerimentoIntestazione(29, 29, &titoli), QStringLiteral(" Espulsioni "));
    EXPECT_EQ(SuggerimentoIntestazione(4, 29, &titoli), QStringLiteral(" Media voto in Casa "));
    EXPECT_EQ(SuggerimentoIntestazione(0, 29, &titoli), QString());
    EXPECT_EQ(SuggerimentoIntestazione(3, 29, &titoli), QStringLiteral(" 2a di Serie A "));
    EXPECT_EQ(SuggerimentoIntestazione(3, 29, nullptr), std::nullopt);
    EXPECT_EQ(SuggerimentoIntestazione(5, 40, &titoli), std::nullopt);

    // All four combinations: the tip shows when exactly one of the two arguments is true, so the
    // second inverts the first.
    EXPECT_TRUE(MostraSuggerimento(true, false));
    EXPECT_FALSE(MostraSuggerimento(true, true));
    EXPECT_FALSE(MostraSuggerimento(false, false));
    EXPECT_TRUE(MostraSuggerimento(false, true));
}

TEST(TestiRegistroTest, ThresholdsAreInclusiveAndProgressRoundsHalvesToEven)
{
    // Green from 6.3 up, light blue from 6.1, red from 5.9 down. 6.0 lies between the last two and
    // stays normal.
    EXPECT_EQ(CoppiaSoglie(6.3, 6.1, 5.9, 6.3), CoppiaColori::Verde);
    EXPECT_EQ(CoppiaSoglie(6.3, 6.1, 5.9, 6.2999), CoppiaColori::Azzurro);
    EXPECT_EQ(CoppiaSoglie(6.3, 6.1, 5.9, 6.1), CoppiaColori::Azzurro);
    EXPECT_EQ(CoppiaSoglie(6.3, 6.1, 5.9, 6.0), CoppiaColori::Normale);
    EXPECT_EQ(CoppiaSoglie(6.3, 6.1, 5.9, 5.9), CoppiaColori::Rosso);

    // 80 / 3 = 26.67 gives 27 and 53.33 gives 53. The halves decide the rule: 80 / 32 = 2.5 goes
    // down to 2, while 240 / 32 = 7.5 goes up to 8.
    EXPECT_EQ(Avanzamento(1, 3, 80), 27);
    EXPECT_EQ(Avanzamento(2, 3, 80), 53);
    EXPECT_EQ(Avanzamento(3, 3, 80), 80);
    EXPECT_EQ(Avanzamento(1, 32, 80), 2);
    EXPECT_EQ(Avanzamento(3, 32, 80), 8);
    // The fourth argument is where the step starts: 80 plus the full 20 makes 100.
    EXPECT_EQ(Avanzamento(38, 38, 20, 80), 100);
}

} // namespace
} // namespace qvr
