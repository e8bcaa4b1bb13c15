#pragma once
// The help buttons of the league windows: the topic of the window's context number in the
// program's help (common/GuidaInLinea.h), or the message naming the missing page.

namespace qvr {

void ApriGuidaLega(int contesto);

} // namespace qvr
