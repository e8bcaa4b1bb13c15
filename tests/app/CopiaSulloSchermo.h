#pragma once
// Runs tests of this test program again in a copy of it given a screen of its own size, with
// window frames, so that windows are placed and sized as on that screen. The copy starts in a
// folder of its own (other tests change the current folder and remove it).
#include <QSize>
#include <QString>
#include <QStringList>

namespace qvr::test {

struct EsitoCopia
{
    bool finita = false; // ended within the time given
    int codice = -1;     // its exit code
    QString uscita;      // what it wrote, its errors included
};

// The copy runs the tests `filtro` selects (gtest's filter, disabled tests included) and
// prints "QVR-SCHERMO|<width>x<height>" itself where the test asks it.
EsitoCopia EseguiInUnaCopia(const QString &filtro, const QSize &schermo, int millisecondi);

// Whether `esito` is of a copy that ran on `schermo` and whose tests all passed.
bool PassataSulloSchermo(const EsitoCopia &esito, const QSize &schermo);

// Prints the free room of the screen this program runs on, as the check above expects it.
void DichiaraSchermo();

} // namespace qvr::test
