#include "platform/grid/OrdinaryNames.h"

#include <algorithm>

namespace qvr::grid {

double middleName(std::vector<double> widths)
{
    if (widths.empty())
        return 0;
    const auto middle = widths.begin() + std::ptrdiff_t(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    return *middle;
}

double widestOrdinaryName(const std::vector<double> &widths)
{
    const double longer = kLongName * middleName(widths);
    double widest = 0;
    for (double width : widths)
        if (width <= longer)
            widest = std::max(widest, width);
    return widest;
}

} // namespace qvr::grid
