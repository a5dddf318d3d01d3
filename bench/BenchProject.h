#pragma once
// The project of the benches that load or run on generated composites: a 3-D
// project of the assays named, each with the missing value -999.

#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"

#include <initializer_list>

inline void UseBenchProject(std::initializer_list<const char*> assayNames)
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults;
    CArray<double, double> missings;
    for (const char* pszName : assayNames)
    {
        names.Add(pszName);
        defaults.Add(0.0);
        missings.Add(-999.0);
    }
    g_projectSettings.UpdateAssayData(names, defaults, missings, g_compositeSet);
    g_projectSettings.m_nInputDataType = kInputData3D;
}
