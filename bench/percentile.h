#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which the share `p` (0 to 1) of the values lie; 0 for no values.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p * double(values.size())));
    return values[index];
}
