#pragma once
// Windows built by hand name their controls as the forms they reproduce did: the name is how
// the tests, the saved views and the output of a view's controls find each one.
#include <QLatin1String>

namespace qvr {

// The control, named, for building a window in one expression.
template <typename W>
W *nominato(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

} // namespace qvr
