#pragma once
// The test a record loaded from a project applies where every run needs a real
// number: a coordinate, a value, a grid's origin or size, an extent or a limit.
// A NaN or an infinity there would flow silently into every later result. The
// program's own marks (the missing values, +-1e38 for an unset extent) are
// finite and pass.

#include <cmath>
#include <initializer_list>

template <class Values> bool AreAllFinite(const Values& values)
{
    for (const double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

inline bool AreAllFinite(std::initializer_list<double> values)
{
    return AreAllFinite<std::initializer_list<double>>(values);
}
