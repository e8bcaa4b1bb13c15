// The pace of a job's progress bar: drawn when its figure moves, at most every 50 ms, its ends
// at once; a value that waited is shown when the interval is over unless a newer one came.
// Then a bar on the screen moved a thousand times in a tight loop.
#include "common/RitmoAvanzamento.h"
#include "common/gui/MuoviBarra.h"
#include "tests/support/ContaDisegni.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace qvr;

namespace {

using D = RitmoAvanzamento::Disegno;

struct Passo
{
    qint64 ms;
    int valore;
    D atteso;
};

struct Caso
{
    const char *nome;
    std::vector<Passo> passi;
};

TEST(RitmoAvanzamento, DrawsWhenTheFigureMovesAtMostEveryIntervalAndItsEndsAtOnce)
{
    const Caso casi[] = {
        {"the first value is drawn", {{0, 40, D::Ora}}},
        {"an unchanged figure is not drawn again", {{0, 40, D::Ora}, {200, 40, D::Nessuno}}},
        {"values within the interval wait",
         {{0, 10, D::Ora}, {1, 11, D::Dopo}, {49, 12, D::Dopo}, {50, 13, D::Ora}, {60, 14, D::Dopo}}},
        {"the ends are drawn at once", {{0, 10, D::Ora}, {1, 100, D::Ora}, {2, 0, D::Ora}, {3, 5, D::Dopo}}},
        {"values beyond the range count as its ends", {{0, 50, D::Ora}, {1, 120, D::Ora}, {2, -3, D::Ora}}},
    };
    for (const Caso &c : casi) {
        RitmoAvanzamento r;
        for (const Passo &p : c.passi)
            EXPECT_EQ(r.valore(p.valore, 0, 100, p.ms), p.atteso) << c.nome << " at " << p.ms << " ms";
    }
}

TEST(RitmoAvanzamento, TheLastWaitingValueIsDrawnWhenTheIntervalIsOver)
{
    RitmoAvanzamento r;
    r.valore(10, 0, 100, 1000);
    r.valore(11, 0, 100, 1010);
    r.valore(12, 0, 100, 1020);
    ASSERT_EQ(r.inAttesa(), 12);
    EXPECT_EQ(r.attesa(1020), 30);
    r.disegnaInAttesa(1050);
    EXPECT_FALSE(r.inAttesa());
    // Drawn: the next value waits again, and going back to the waiting figure is nothing new.
    EXPECT_EQ(r.valore(13, 0, 100, 1060), D::Dopo);
    EXPECT_EQ(r.valore(12, 0, 100, 1061), D::Nessuno);
    EXPECT_FALSE(r.inAttesa());

    // A value set on the bar by others replaces the one waiting.
    r.valore(20, 0, 100, 1070);
    r.impostato(0);
    EXPECT_FALSE(r.inAttesa());
    EXPECT_EQ(r.valore(0, 0, 100, 1071), D::Nessuno);
}

TEST(MuoviBarra, ABarOnTheScreenIsDrawnAtItsPaceAndEndsShowingTheLastValue)
{
    QProgressBar barra;
    barra.setRange(0, 1000);
    barra.setValue(0);
    barra.resize(400, 24);
    barra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&barra));
    QCoreApplication::processEvents();
    test::ContaDisegni conta(&barra);
    QElapsedTimer tempo;
    tempo.start();
    for (int v = 1; v < 1000; ++v)
        MuoviBarra(&barra, v);
    const qint64 trascorsi = tempo.elapsed();
    // The first value, then one every 50 ms at most.
    EXPECT_LE(conta.disegni, 2 + trascorsi / RitmoAvanzamento::kIntervalloMs) << trascorsi << " ms";
    // The last value waited; the event loop shows it.
    QTest::qWait(int(RitmoAvanzamento::kIntervalloMs) + 30);
    EXPECT_EQ(barra.value(), 999);

    // A bar not on view takes each value at once.
    barra.hide();
    MuoviBarra(&barra, 3);
    EXPECT_EQ(barra.value(), 3);
    // Nor does a value waiting from before overwrite one the window set itself.
    barra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&barra));
    MuoviBarra(&barra, 500);
    MuoviBarra(&barra, 501);
    barra.setValue(0);
    QTest::qWait(int(RitmoAvanzamento::kIntervalloMs) + 30);
    EXPECT_EQ(barra.value(), 0);
}

} // namespace
