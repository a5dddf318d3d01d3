#pragma once
// A nugget as another writer may have stored it: every field a value of its
// own, its derived ones agreeing with nothing. A nugget keeps what it holds
// when it is read, so these values come back as they are, each in its place.

#include "data/VariogramComponent.h"

#include <cstring>

// The nugget's fields in the order of the field-wise archive after its type
// and sill: the isotropy flag, three ranges, two factors, the inverse range,
// three angles, the rotation flag and the matrix by rows.
struct StoredNuggetValues
{
    static constexpr double kSill = 0.375;
    static constexpr BOOL kIsotropic = 1;
    static constexpr double kRanges[3] = {50.0, 40.0, 30.0};
    static constexpr double kRatios[2] = {7.0, 8.0};
    static constexpr double kInvRange = 9.0;
    static constexpr double kAngles[3] = {11.0, 12.0, 13.0};
    static constexpr BOOL kRotated = 1;
    static constexpr double kMatrix[3][3] = {{0.5, 1.5, 2.5}, {3.5, 4.5, 5.5}, {6.5, 7.5, 8.5}};
};

inline VariogramComponent StoredNugget()
{
    using V = StoredNuggetValues;
    VariogramComponent c;
    c.m_nType = VariogramStructure::Nugget;
    c.m_dSill = V::kSill;
    c.m_bIsotropic = V::kIsotropic;
    c.m_dRangeMax = V::kRanges[0];
    c.m_dRangeInt = V::kRanges[1];
    c.m_dRangeMin = V::kRanges[2];
    c.m_dRatioInt = V::kRatios[0];
    c.m_dRatioMin = V::kRatios[1];
    c.m_dInvRangeMax = V::kInvRange;
    c.m_dAzimuth = V::kAngles[0];
    c.m_dDip = V::kAngles[1];
    c.m_dPlunge = V::kAngles[2];
    c.m_bRotated = V::kRotated;
    std::memcpy(c.m_dMatrix, V::kMatrix, sizeof V::kMatrix);
    return c;
}

// Every field of the component, derived ones included, is the stored nugget's.
inline bool HoldsStoredNugget(const VariogramComponent& c)
{
    using V = StoredNuggetValues;
    return c.m_nType == VariogramStructure::Nugget && c.m_dSill == V::kSill &&
           c.m_bIsotropic == V::kIsotropic && c.m_dRangeMax == V::kRanges[0] &&
           c.m_dRangeInt == V::kRanges[1] && c.m_dRangeMin == V::kRanges[2] &&
           c.m_dRatioInt == V::kRatios[0] && c.m_dRatioMin == V::kRatios[1] &&
           c.m_dInvRangeMax == V::kInvRange && c.m_dAzimuth == V::kAngles[0] && c.m_dDip == V::kAngles[1] &&
           c.m_dPlunge == V::kAngles[2] && c.m_bRotated == V::kRotated &&
           std::memcmp(c.m_dMatrix, V::kMatrix, sizeof V::kMatrix) == 0;
}
