#pragma once
// Draws by lot that come out the same every time the same stored data is computed again.
//
// A draw is fixed by three things: the league (its IDLega, which stays with the league file),
// the object it decides (a match, a group...) and the purpose of the draw (a short text of the
// caller's, e.g. "rigori"), so two draws about one object never share their numbers. The
// numbers come from a fixed mixing function, not from the clock or the run's generator: the
// same three inputs give the same sequence on every machine and in every run.
#include <QStringView>
#include <QtGlobal>

namespace qvr {

class SorteggioRiproducibile
{
public:
    SorteggioRiproducibile(qint32 idLega, qint64 idOggetto, QStringView scopo);

    // The next number of the sequence, in [0, 1).
    double prossimo();
    // The next whole number from 1 to n (1 when n is below 1), as floor(n * prossimo() + 1).
    qint32 prossimoIntero(qint32 n);

private:
    quint64 m_stato;
};

// The first number of the draw's sequence, in [0, 1): for a one-off draw.
double Sorteggia(qint32 idLega, qint64 idOggetto, QStringView scopo);

} // namespace qvr
