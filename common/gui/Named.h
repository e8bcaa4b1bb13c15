#pragma once
// Windows built by hand name their controls as the forms they reproduce did: the name is how
// the tests, the reports of the view windows, the saved views and the automation protocol find
// each one (CONTRIBUTING.md, "Control names are an interface").
#include <QLatin1String>

namespace qvr {

// The control, named, for building a window in one expression.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace qvr
