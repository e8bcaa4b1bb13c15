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

} // namespace qvr
