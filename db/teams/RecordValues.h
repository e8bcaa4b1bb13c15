#pragma once
// Conversions the teams' record procedures share: columns that must not hold Null (a Null
// there is a damaged row, raised as a conversion error like the engine's). A text stored as
// Null when blank is campi::testoONull (db/settings/CampiRecord.h).
#include "platform/dao/Dao.h"

namespace qvr {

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
