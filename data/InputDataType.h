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

inline bool IsInputDataType(int nKind)
{
    return nKind == kInputData3D || nKind == kInputData2D || nKind == kInputDataGradeThickness;
}
