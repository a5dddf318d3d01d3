#pragma once
// The octant of a rotated offset, numbered as the octant searches count them; a
// coordinate of 0 counts as positive.

inline int SearchOctant(double x, double y, double z)
{
    const bool bUp = z >= 0.0;
    if (x >= 0.0)
    {
        if (y >= 0.0)
            return bUp ? 0 : 1;
        return bUp ? 2 : 6;
    }
    if (y >= 0.0)
        return bUp ? 3 : 5;
    return bUp ? 4 : 7;
}
