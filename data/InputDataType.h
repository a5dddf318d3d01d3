#pragma once
// The kinds of project (ProjectSettings::m_nInputDataType), which decide the
// columns of a composite row after the name, X and Y.

enum InputDataType
{
    // Z, then one column per assay.
    kInputData3D = 0,
    // One column per assay; Z is 0.
    kInputData2D = 1,
    // The thickness, kept as Z, which multiplies every assay value.
    kInputDataGradeThickness = 2,
};

// A composite of a 3-D project stands at its X, Y and Z. A 2-D project keeps
// Z 0 and a grade-times-thickness project the thickness there: neither holds
// an elevation, so such a composite's place is its X and Y, its whole column.
inline bool HasElevation(int nKind)
{
    return nKind == kInputData3D;
}

inline bool IsInputDataType(int nKind)
{
    return nKind == kInputData3D || nKind == kInputData2D || nKind == kInputDataGradeThickness;
}
