/*
 * Turns a column row's Null substitute and its default expression into usable values.
 */
#include "db/settings/ColumnList.h"

namespace qvr {

ValoreVariant NullPerIndice::valore() const
{
    switch (tipo) {
    case Tipo::Intero:
        return ValoreVariant::integer(intero);
    case Tipo::Falso:
        return ValoreVariant::boolean(false);
    case Tipo::Vero:
        return ValoreVariant::boolean(true);
    case Tipo::Null:
        break;
    }
    return ValoreVariant::null();
}

namespace colonne {

std::optional<double> valoreDelPredefinito(const char *espressione)
{
    const QString testo = QString::fromLatin1(espressione);
    // Yes and True give 1 in any letter case, though the engine's own True is -1.
    if (testo.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0
        || testo.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return 1;
    if (testo.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0
        || testo.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    bool numero = false;
    // The whole text must be a number, with a point for decimals: "2.5" gives 2.5, "Date()" gives
    // nothing.
    const double valore = testo.toDouble(&numero);
    return numero ? std::optional<double>(valore) : std::nullopt;
}

} // namespace colonne
} // namespace qvr
