/*
 * Checks the 25 values of a grade and packs them into two integers, each value in a bit field of
 * its own, so two different valid sets never share a pair once the flags have lost their sign. The
 * signs go first, then the ranges are checked, and the shifts come last. That order matters: the
 * packing itself checks nothing, and a value too wide for its field would run into the next one.
 */
#include "common/GradeKey.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace qvr {

namespace {
namespace THIS_FILE {

bool isHalfStepIn(double value, double low, double high)
{
    // Doubling is exact in binary, so the test needs no tolerance: 6.5 gives 13 and passes, 6.25
    // gives 12.5 and fails. NaN fails the range comparisons.
    const double doubled = value * 2;
    return value >= low && value <= high && doubled == std::floor(doubled);
}

bool countIn(qint16 value, qint16 high)
{
    return value >= 0 && value <= high;
}

// A half-step value shifted so that `low` packs as 0.
quint32 halfSteps(double value, double low)
{
    // Needs a value that isHalfStepIn has accepted, since a negative difference has no defined
    // unsigned result. With `low` -1, a grade of 6.5 packs as 15 and the top grade 10 as 22, which
    // fits five bits.
    return static_cast<quint32>((value - low) * 2);
}

} // namespace THIS_FILE
} // namespace

bool CalcolaFinder(double Voto1, double Voto2, double Voto3, double ValoreSpeciale,
                   qint16 GolFatti1, qint16 GolFatti2, qint16 GolFatti3,
                   qint16 GolFattiSuRigore1, qint16 GolFattiSuRigore2, qint16 GolFattiSuRigore3,
                   qint16 Autogol1, qint16 Autogol2, qint16 Autogol3,
                   qint16 GolSubiti, qint16 GolSubitiSuRigore, qint16 Assist,
                   qint16 GolVittoria, qint16 GolPareggio, qint16 Def1, qint16 Def2, qint16 Def3,
                   qint16 RigSba, qint16 RigPar, qint16 Amm, qint16 Esp,
                   qint32 &Finder1, qint32 &Finder2)
{
    // Flags are stored as True = -1.
    const auto flag = [](qint16 v) { return static_cast<qint16>(std::abs(v)); };
    // Only these seven lose their sign; a -1 in another count, such as RigSba, is refused by the
    // range check.
    Amm = flag(Amm);
    Esp = flag(Esp);
    Def1 = flag(Def1);
    Def2 = flag(Def2);
    Def3 = flag(Def3);
    GolVittoria = flag(GolVittoria);
    GolPareggio = flag(GolPareggio);

    for (const double grade : {Voto1, Voto2, Voto3}) {
        if (!THIS_FILE::isHalfStepIn(grade, -1, 10))
            return false;
    }
    if (!THIS_FILE::isHalfStepIn(ValoreSpeciale, -10, 10))
        return false;
    for (const qint16 goals : {GolFatti1, GolFatti2, GolFatti3}) {
        if (!THIS_FILE::countIn(goals, 3))
            return false;
    }
    if (!THIS_FILE::countIn(GolSubiti, 7) || !THIS_FILE::countIn(Assist, 7))
        return false;
    for (const qint16 single : {GolFattiSuRigore1, GolFattiSuRigore2, GolFattiSuRigore3, Autogol1,
                                Autogol2, Autogol3, GolSubitiSuRigore, GolVittoria, GolPareggio,
                                Def1, Def2, Def3, RigSba, RigPar, Amm, Esp}) {
        if (!THIS_FILE::countIn(single, 1))
            return false;
    }

    quint32 key1 = 0;
    key1 |= quint32(Autogol3) << 0;
    key1 |= quint32(Autogol2) << 1;
    key1 |= quint32(Autogol1) << 2;
    key1 |= quint32(GolFattiSuRigore3) << 3;
    key1 |= quint32(GolFattiSuRigore2) << 4;
    key1 |= quint32(GolFattiSuRigore1) << 5;
    key1 |= quint32(GolFatti3) << 6;
    key1 |= quint32(GolFatti2) << 8;
    key1 |= quint32(GolFatti1) << 10;
    key1 |= THIS_FILE::halfSteps(Voto3, -1) << 12;
    key1 |= THIS_FILE::halfSteps(Voto2, -1) << 17;
    key1 |= THIS_FILE::halfSteps(Voto1, -1) << 22;

    quint32 key2 = 0;
    key2 |= quint32(GolSubiti) << 0;
    key2 |= quint32(Assist) << 3;
    key2 |= quint32(GolVittoria) << 6;
    key2 |= quint32(GolPareggio) << 7;
    key2 |= quint32(Def1) << 8;
    key2 |= quint32(Def2) << 9;
    key2 |= quint32(Def3) << 10;
    key2 |= quint32(RigSba) << 11;
    key2 |= quint32(RigPar) << 12;
    key2 |= quint32(Amm) << 13;
    key2 |= quint32(Esp) << 14;
    key2 |= quint32(GolSubitiSuRigore) << 15;
    // A special value of 0 packs as 20 and the top value 10 as 40, so six bits hold it.
    key2 |= THIS_FILE::halfSteps(ValoreSpeciale, -10) << 16;

    // The results are written only here, after the last check; bit 31 is clear in both, so the
    // casts keep the value.
    Finder1 = static_cast<qint32>(key1);
    Finder2 = static_cast<qint32>(key2);
    return true;
}

} // namespace qvr
