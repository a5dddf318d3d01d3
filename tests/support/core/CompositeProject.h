#pragma once
// A project of a given kind and assays for the composite import, export and
// editing tests, its fixture files, and the archive images that show whether
// an operation changed the project.

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"

#include <string>
#include <vector>

struct TestAssayColumn
{
    const char* pszName;
    double dMissingValue;
};

// The project's kind and assays, named in g_compositeSet's columns as the
// variable editing names them.
inline void UseProject(int nInputDataType, const std::vector<TestAssayColumn>& assays)
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults;
    CArray<double, double> missings;
    for (const TestAssayColumn& assay : assays)
    {
        names.Add(assay.pszName);
        defaults.Add(0.0);
        missings.Add(assay.dMissingValue);
    }
    g_projectSettings.UpdateAssayData(names, defaults, missings, g_compositeSet);
    g_projectSettings.m_nInputDataType = nInputDataType;
}

inline std::string CompositeFixture(const char* pszName)
{
    return std::string(VELTRIX_FIXTURES) + "/composites/" + pszName;
}

// The archives of the composite set and of the project settings.
struct CompositeProjectImage
{
    std::vector<BYTE> composites;
    std::vector<BYTE> settings;

    bool operator==(const CompositeProjectImage&) const = default;
};

inline CompositeProjectImage CurrentProjectImage()
{
    return {StoredBytes(
                [](CArchive& ar)
                { g_compositeSet.Serialize(ar, kCurrentDocumentVersion, g_projectSettings.m_nNbAssays); }),
            StoredBytes([](CArchive& ar) { g_projectSettings.Serialize(ar); })};
}
