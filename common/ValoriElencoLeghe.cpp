#include "common/ValoriElencoLeghe.h"

#include "common/RuntimeError.h"

#include <cmath>
#include <limits>

namespace qvr {

qint16 NumeroVoceLega(const dao::Variant &valore)
{
    // A number column holds a text or bytes only in a file written by something else; read
    // leniently, they would pass for the year 0.
    if (!valore.isNumeric())
        throw RuntimeError::of(RuntimeError::TypeMismatch);
    // Bounded before it is rounded: a double past 64 bits has no whole number to round to.
    if (!(std::fabs(valore.toDouble()) < 65536))
        throw RuntimeError::of(RuntimeError::Overflow);
    const qint64 arrotondato = valore.toLongLong();
    if (arrotondato < std::numeric_limits<qint16>::min() || arrotondato > std::numeric_limits<qint16>::max())
        throw RuntimeError::of(RuntimeError::Overflow);
    return qint16(arrotondato);
}

QString TestoDaMostrare(const QString &testo, int lunghezza)
{
    qsizetype fine = qMin<qsizetype>(testo.size(), qMax(0, lunghezza));
    if (fine > 0 && fine < testo.size() && testo.at(fine - 1).isHighSurrogate() && testo.at(fine).isLowSurrogate())
        --fine;
    QString mostrato;
    mostrato.reserve(fine);
    for (qsizetype i = 0; i < fine; ++i) {
        const QChar c = testo.at(i);
        if (c.isHighSurrogate() && i + 1 < fine && testo.at(i + 1).isLowSurrogate()) {
            // A character of two units: its category is the pair's.
            const char32_t codice = QChar::surrogateToUcs4(c, testo.at(i + 1));
            if (QChar::category(codice) != QChar::Other_Format)
                mostrato.append(c).append(testo.at(i + 1));
            ++i;
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            mostrato.append(u' ');
            break;
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            break;
        default:
            mostrato.append(c);
        }
    }
    return mostrato;
}

} // namespace qvr
