#pragma once
// The help buttons of the match calculation's windows: the help page of the window's topic,
// in the help folder beside the program, opened in the browser.
#include <QString>

namespace qvr {

void ApriGuidaCalcolo(const QString &argomento);

} // namespace qvr
