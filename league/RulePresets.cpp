/*
 * Builds the presets as lists of control name and value, without touching a window: whoever
 * receives a list applies it from first step to last. The competition presets join three shared
 * tables, and the league presets come from one builder. In these tables a year index of 0 or more
 * picks an official year, and -1 stands for the Grand Prix. Points, formations and late changes
 * have functions of their own because they are applied apart from the joined tables.
 */
#include "league/RulePresets.h"

namespace qvr {

namespace {
namespace THIS_FILE {

QString n(double v)
{
    // Decimal numbers go into the boxes with the user's decimal comma.
    return QString::number(v).replace(u'.', u',');
}

// Table A: the general rules, the bench and the modifiers.
QList<PassoPreset> generali(bool gp)
{
    // The two limits written as text, txtMaxSost and txtMaxRisUff, each follow the check box that
    // unlocks them; keep the pairs in that order, since a handler may reset a value set too early.
    QList<PassoPreset> p = {
        {"chkAutoIscr", gp},
        {"chkUsaQuot_1", true},
        {"chkUsaQuot_2", false},
        {"chkUsaQuot_3", false},
        {"cmbTabellinoGol", 0},
        {"cmbPuntiPerVittoria", 1},
        {"cmbMediaInglese", 0},
        {"chkConverti", !gp},
        {"chkNoLimitSost", false},
        {"txtMaxSost", QStringLiteral("3")},
        {"chkNoLimitRisUff", false},
        {"txtMaxRisUff", gp ? QStringLiteral("0") : QStringLiteral("1")},
        {"chkNoLimitExtra", true},
        {"chkNoLimitP", !gp},
        {"chkNoLimitD", true},
        {"chkNoLimitC", true},
        {"chkNoLimitA", true},
        {"chkNoLimitTotale", false},
        {"cmbPanchinaP", gp ? 1 : 0},
        {"cmbPanchinaD", 0},
        {"cmbPanchinaC", 0},
        {"cmbPanchinaA", 0},
    };
    // A step left out differs from a step with false or 0: the official list simply says nothing
    // about this combo.
    if (gp)
        p << PassoPreset{"cmbPanchinaTotale", 7};
    // The type is spelled out at each step because a bare braced list cannot be an operand of <<.
    p << PassoPreset{"chkUsaPortiere", false} << PassoPreset{"chkUsaDifesa", false}
      << PassoPreset{"chkUsaCentDiffe", false} << PassoPreset{"chkUsaCentMedia", false}
      << PassoPreset{"chkUsaAttacco", false};
    return p;
}

// Table B: the special goal rules; y is the year index, -1 the Grand Prix.
QList<PassoPreset> speciali(int y)
{
    // Only index 0 is `primo`. The Grand Prix is not, so the texts that test `primo` alone give it
    // the later years' values: txtMin59Valore is "59" there although chkMin59 is off.
    const bool gp = y < 0;
    const bool primo = y == 0;
    // The texts are written even when their check box is off, so year 2 still gets "4" beside an
    // unticked chkDiff4.
    QList<PassoPreset> p = {
        {"chkDiff4", primo},
        {"txtDiff4Valore", QStringLiteral("4")},
        {"chkDiff4Dirette", false},
        {"chkDiff10", primo},
        {"txtDiff10Valore", QStringLiteral("10")},
        {"chkMin60", primo},
        {"txtMin60Valore", QStringLiteral("60")},
        {"txtMin60Delta", QStringLiteral("6")},
        {"chkDelta3", !gp && !primo},
        {"txtDelta3Valore", QStringLiteral("3")},
        {"chkMin59", !gp && !primo},
        {"txtMin59Valore", primo ? QStringLiteral("0") : QStringLiteral("59")},
        {"txtMin59Delta", primo ? QStringLiteral("0") : QStringLiteral("3")},
        {"txtMin59Almeno", primo ? QStringLiteral("0") : QStringLiteral("59")},
        {"chkNonApplicareRegoleSupple", !gp && !primo},
    };
    // Year 0 sets both to false, year 1 ticks the first only, years 2 and up the second only. From
    // year 4 the late changes tick chkDelta3Dirette again.
    if (!gp) {
        p << PassoPreset{"chkDelta3Dirette", y == 1};
        p << PassoPreset{"chkTuttiRigoristi", y >= 2};
    }
    return p;
}

// The factors and office grades after the points and special events.
QList<PassoPreset> fattori(int y)
{
    // txtFCSup has three cases: "0" for the Grand Prix, "2" for year 0 and "0,5" for the other
    // years.
    const bool gp = y < 0;
    return {
        {"txtFC", gp ? QStringLiteral("0") : QStringLiteral("2")},
        {"txtFCSup", gp ? QStringLiteral("0") : y == 0 ? QStringLiteral("2") : n(0.5)},
        {"txtVU", QStringLiteral("4")},
        {"txtVUPort", QStringLiteral("3")},
    };
}

} // namespace THIS_FILE
} // namespace

// `anno` must not be negative: -1 would take the Grand Prix side of the last two tables while the
// general one stayed official.
QList<PassoPreset> PresetCompetizioneUfficiale(int anno)
{
    return THIS_FILE::generali(false) + THIS_FILE::speciali(anno) + THIS_FILE::fattori(anno);
}

QList<PassoPreset> PresetCompetizioneGranPremio()
{
    return THIS_FILE::generali(true) + THIS_FILE::speciali(-1) + THIS_FILE::fattori(-1);
}

// Value i belongs to row i + 1, so the list must keep its 19 entries in place. Rows 7 to 10 share
// `rigore`: 2 in official years from 3 on, else 3. Row 16 is 1 for the Grand Prix and 0 otherwise,
// and `anno` has no effect when `granPremio` is true.
QList<double> PuntiAzionePreset(bool granPremio, int anno)
{
    const double rigore = !granPremio && anno >= 3 ? 2 : 3;
    return {-0.5, -1, 3, 3, 3, 3, rigore, rigore, rigore, rigore, 0, 0, -1, -1, -2, granPremio ? 1.0 : 0.0, -3, 3, 0};
}

// These are row numbers counted from 1, not positions from 0. The Grand Prix has rows 3 and 4,
// which the official set lacks, and leaves out 16.
QList<int> ModuliPreset(bool granPremio)
{
    return granPremio ? QList<int>{3, 8, 4, 9, 10, 12, 13} : QList<int>{8, 9, 10, 12, 13, 16};
}

// Applied late so that it wins over the earlier tables: for years 4 and 5 chkDelta3Dirette was set
// to false there and becomes true here. Years 0 to 3 get just the last two steps, with 0 and
// false; year 5 alone gets 2 and true.
QList<PassoPreset> PresetCompetizioneUfficialeFinale(int anno)
{
    QList<PassoPreset> p;
    if (anno >= 4)
        p << PassoPreset{"chkDelta3", true} << PassoPreset{"chkDelta3Dirette", true}
          << PassoPreset{"chkDelta3Drevani", true};
    p << PassoPreset{"cmbRisVoti3VSVSV", anno == 5 ? 2 : 0} << PassoPreset{"chkCalcoloPreciso", anno == 5};
    return p;
}

namespace {
namespace THIS_FILE {

QList<PassoPreset> lega(int y)
{
    const bool gp = y < 0;
    // Two equalities rather than y < 2, which would also take in -1, the Grand Prix.
    const bool vecchio = y == 0 || y == 1;
    QList<PassoPreset> p = {
        {"txtNumeroSquadre", gp ? QStringLiteral("1") : QStringLiteral("8")},
        {"chkAggiungere", gp},
        {"chkTutti6", gp},
        {"optApprossima", true},
        {"optRoseFisse", true},
        {"txtGiocatoriInRosaP", QStringLiteral("3")},
        {"txtGiocatoriInRosaD", QStringLiteral("8")},
        {"txtGiocatoriInRosaC", vecchio ? QStringLiteral("7") : QStringLiteral("8")},
    };
    if (!gp)
        p << PassoPreset{"chkLINoPrestito", !vecchio} << PassoPreset{"chkArrotondaPerEccesso", !vecchio};
    // The four roster counts add up to 23 for years 0 and 1, 24 for year 2, and 25 for year 3 and
    // the Grand Prix. The option step picks the control by name and sends only true, as selecting
    // one option needs no false for the other.
    p << PassoPreset{"txtGiocatoriInRosaA", y == 0 || y == 1 || y == 2 ? QStringLiteral("5") : QStringLiteral("6")}
      << PassoPreset{"chkLimitaExtra", false} << PassoPreset{"chkDuplicati", gp} << PassoPreset{"chkObbligaSvincolo", false}
      << PassoPreset{gp ? "optGestecoDudud" : "optGestecoNormale", true}
      << PassoPreset{"txtCreditiIniziali", gp ? QStringLiteral("270") : y == 3 ? QStringLiteral("260") : QStringLiteral("240")}
      << PassoPreset{"txtCreditiTotali", gp ? QStringLiteral("270") : y == 3 ? QStringLiteral("320") : QStringLiteral("300")}
      << PassoPreset{"txtCreditiMinimi", QStringLiteral("1")} << PassoPreset{"chkCosto0", !gp};
    // True replaces all the base amounts with "1": year 1 writes 5, 5, 10, 20 into the cost boxes,
    // year 2 writes 1 four times. The arrays below run in parallel, so names and amounts must keep
    // the same order.
    const bool uno = gp || y >= 2;
    const char *costi[4] = {"txtCostoP", "txtCostoD", "txtCostoC", "txtCostoA"};
    const char *base[4] = {"5", "5", "10", "20"};
    for (int r = 0; r < 4; ++r)
        p << PassoPreset{costi[r], uno ? QStringLiteral("1") : QString::fromLatin1(base[r])};
    if (!gp) {
        const char *prestiti[4] = {"txtPrestP", "txtPrestD", "txtPrestC", "txtPrestA"};
        const char *basePrestito[4] = {"3", "3", "5", "10"};
        for (int r = 0; r < 4; ++r)
            p << PassoPreset{prestiti[r], uno ? QStringLiteral("1") : QString::fromLatin1(basePrestito[r])};
    }
    p << PassoPreset{"chkRecupera", !gp};
    // The sliders take ints, unlike the text boxes, and the Grand Prix list has none of them.
    if (!gp)
        p << PassoPreset{"sldRecuperaMin", 50} << PassoPreset{"sldRecuperaEst", 100}
          << PassoPreset{"sldRecuperaEliminata", 50};
    p << PassoPreset{"chkRecuperaTutti", false};
    if (!gp)
        p << PassoPreset{"sldRecuperaTutti", 50};
    for (const char *c : {"txtCostoInfP", "txtCostoInfD", "txtCostoInfC", "txtCostoInfA"})
        p << PassoPreset{c, QStringLiteral("10")};
    return p;
}

} // namespace THIS_FILE
} // namespace

QList<PassoPreset> PresetLegaUfficiale(int anno)
{
    return THIS_FILE::lega(anno);
}

QList<PassoPreset> PresetLegaGranPremio()
{
    return THIS_FILE::lega(-1);
}

} // namespace qvr
