/*
 * Raises the engine's conversion error and turns dates into its day numbers.
 */
#include "db/settings/CampiRecord.h"

namespace qvr::campi {

void erroreConversione(const QString &colonna)
{
    throw dao::jetError(dao::jet::kConversionError, colonna);
}

dao::Variant comeVariant(const QDate &d)
{
    // Day 0 is 30 December 1899, so 1 January 1900 gives 2.
    return dao::Variant::fromOleDate(double(QDate(1899, 12, 30).daysTo(d)));
}

} // namespace qvr::campi
