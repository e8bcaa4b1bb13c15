#include "db/settings/ValoreVariant.h"

#include "platform/dao/Constants.h"

#include <ostream>

namespace qvr {

ValoreVariant ValoreVariant::diCampo(const dao::Variant &valore, int tipoCampo)
{
    if (valore.isNull())
        return null();
    switch (tipoCampo) {
    case dao::dbBoolean: return boolean(valore.toBool());
    case dao::dbByte: return ValoreVariant(Tipo::Byte, valore);
    case dao::dbInteger: return ValoreVariant(Tipo::Integer, valore);
    case dao::dbLong: return ValoreVariant(Tipo::Long, valore);
    case dao::dbDate: return ValoreVariant(Tipo::Date, valore);
    case dao::dbText:
    case dao::dbMemo: return ValoreVariant(Tipo::Text, valore);
    default: return ValoreVariant(Tipo::Double, valore);
    }
}

QDate ValoreVariant::toDate() const
{
    return dao::dateTimeFromOleDate(m_valore.toOleDate()).date();
}

void PrintTo(const ValoreVariant &v, std::ostream *os)
{
    static const char *const nomi[] = {"Vuoto", "Null", "Boolean", "Byte", "Integer", "Long", "Double", "Date", "Text"};
    *os << nomi[int(v.tipo())] << '(' << v.toString().toStdString() << ')';
}

} // namespace qvr
