#include "common/RandomNumbers.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>

namespace qvr {

qint32 NumeroCasuale(qint32 n)
{
    const double r = QRandomGenerator::global()->generateDouble();
    return static_cast<qint32>(std::floor(n * r + 1));
}

qint32 GeneraIDCasuale()
{
    static QMutex mutex;
    static QSet<qint32> given;
    QMutexLocker lock(&mutex);
    for (;;) {
        // 24 bits of resolution keep x inside the signed 32-bit range.
        const double r = (QRandomGenerator::global()->generate() >> 8) / 16777216.0;
        const double x = r * 4294967296.0 - 2147483640.0;
        if (x == 0)
            continue;
        const auto id = static_cast<qint32>(std::floor(x));
        if (id != 0 && !given.contains(id)) {
            given.insert(id);
            return id;
        }
    }
}

} // namespace qvr
