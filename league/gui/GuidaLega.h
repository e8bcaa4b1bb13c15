#pragma once
// The help buttons of the league windows: the topic page of the window's context number in
// the help folder beside the program ("help/<number>.htm"), opened in the browser.

namespace qvr {

void ApriGuidaLega(int contesto);

} // namespace qvr
