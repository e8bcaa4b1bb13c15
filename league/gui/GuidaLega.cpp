/*
 * Passes the window's context number on to the program's common help.
 */
#include "league/gui/GuidaLega.h"

#include "common/GuidaInLinea.h"

namespace qvr {

void ApriGuidaLega(int contesto)
{
    ApriGuidaContesto(contesto);
}

} // namespace qvr
