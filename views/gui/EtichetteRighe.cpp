/*
 * Thins the labels to those the width can hold, compares them with what the axis already shows,
 * and changes labels and range only where they differ.
 */
#include "views/gui/EtichetteRighe.h"

#include <QCategoryAxis>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The room a label of a few digits takes, with its gap.
constexpr int kPixelPerEtichetta = 28;

} // namespace THIS_FILE
} // namespace

void EtichettaRighe(QCategoryAxis &asse, const QStringList &etichette, double larghezzaGrafico, double primaX)
{
    const int righe = int(etichette.size());
    const int posti = std::max(2, int(larghezzaGrafico) / THIS_FILE::kPixelPerEtichetta);
    // Rounded up, so the labels never outnumber the places: 38 rows in 560 pixels have 20 places,
    // (38 + 19) / 20 is 2, and every second row is labelled.
    const int passo = std::max(1, (righe + posti - 1) / posti);
    QStringList volute;
    QList<double> posizioni;
    for (int r = 0; r < righe; r += passo)
        if (!etichette[r].isEmpty()) {
            volute << etichette[r];
            posizioni << r + primaX;
        }
    bool uguali = asse.categoriesLabels() == volute;
    for (qsizetype i = 0; uguali && i < volute.size(); ++i)
        uguali = asse.endValue(volute[i]) == posizioni[i];
    if (!uguali) {
        for (const QString &etichetta : asse.categoriesLabels())
            asse.remove(etichetta);
        for (qsizetype i = 0; i < volute.size(); ++i)
            asse.append(volute[i], posizioni[i]);
    }
    // With no rows the range is still one row wide: 0.5 to 1.5 when primaX is 1.
    const double primo = primaX - 0.5, ultimo = std::max(1, righe) - 1 + primaX + 0.5;
    if (asse.min() != primo || asse.max() != ultimo)
        asse.setRange(primo, ultimo);
}

} // namespace qvr
