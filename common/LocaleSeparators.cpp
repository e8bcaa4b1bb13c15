/*
 * Passes the number symbols to and from the platform's locale functions, trimming them in both
 * directions, so blanks around a symbol neither get stored nor reach a caller.
 */
#include "common/LocaleSeparators.h"

#include "platform/locale/UserLocale.h"

namespace qvr {

QString GetSeparatoreDecimale()
{
    return locale::decimalSymbol().trimmed();
}

QString GetSeparatoreMigliaia()
{
    return locale::groupingSymbol().trimmed();
}

void SetSeparatoreDecimale(const QString &symbol)
{
    locale::setDecimalSymbol(symbol.trimmed());
}

void SetSeparatoreMigliaia(const QString &symbol)
{
    locale::setGroupingSymbol(symbol.trimmed());
}

qint16 GetOrdineData()
{
    return static_cast<qint16>(locale::dateOrder());
}

qint16 GetVersioneWindows()
{
    return 5;
}

} // namespace qvr
