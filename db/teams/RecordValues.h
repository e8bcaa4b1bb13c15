#pragma once
// Conversions the teams' record procedures share: texts stored as Null when blank, and
// columns that must not hold Null (a Null there is a damaged row, raised as a conversion
// error like the engine's).
#include "platform/dao/Dao.h"

#include <QString>

namespace qvr {

inline dao::Variant testoONull(const QString &testo)
{
    return testo.trimmed().isEmpty() ? dao::Variant() : dao::Variant(testo);
}

inline const dao::Variant &nonNullo(const dao::Variant &v)
{
    if (v.isNull())
        throw dao::jetError(dao::jet::kConversionError);
    return v;
}

inline qint32 interoRichiesto(const dao::Field &campo)
{
    return nonNullo(campo.Value()).toInt();
}

inline bool booleanoRichiesto(const dao::Field &campo)
{
    return nonNullo(campo.Value()).toBool();
}

inline double decimaleRichiesto(const dao::Field &campo)
{
    return nonNullo(campo.Value()).toDouble();
}

} // namespace qvr
