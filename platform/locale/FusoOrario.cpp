#include "platform/locale/FusoOrario.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace qvr {

void LeggiFusoOrarioUnaVolta()
{
    // Set but empty means UTC to the C library: also a choice to keep.
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The file the C library reads when TZ is not set; the leading colon says a file follows.
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

} // namespace qvr
