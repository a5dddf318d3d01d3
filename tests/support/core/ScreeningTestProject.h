#pragma once
// A small project for the screening tests: assays in g_projectSettings,
// composites in a composite set, a 5 x 5 x 1 grid of unit blocks centred on
// 0 .. 4, and the screening fixtures of our own.

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "statistics/SampleScreening.h"

#include <initializer_list>
#include <string>

inline CString ScreeningFixture(const char* pszName)
{
    return CString(std::string(VELTRIX_FIXTURES) + "/screening/" + pszName);
}

// Assays named "A1", "A2", ... with every variogram kind off but the absolute one.
inline void AddTestAssays(ProjectSettings& settings, int nAssays)
{
    for (int j = 0; j < nAssays; ++j)
    {
        AssayInfo assay;
        assay.m_strName.Format("A%d", j + 1);
        assay.m_bLogVariogram = 0;
        assay.m_bRelativeVariogram = 0;
        settings.m_aAssays.Add(assay);
        settings.m_aUseExternalDistribution.Add(0);
        settings.m_aDistributionComposites.Add(CompositeSet());
    }
    settings.m_nNbAssays = static_cast<int>(settings.m_aAssays.GetSize());
}

// Appends a composite as a load makes it: values, logarithms and zero normal scores.
inline Composite& AddTestComposite(CompositeSet& set, const char* pszName, double x, double y, double z,
                                   std::initializer_list<double> values)
{
    Composite composite(static_cast<LONG>(values.size()));
    composite.m_strName = pszName;
    composite.m_pos = DPoint3D(x, y, z);
    LONG j = 0;
    for (double value : values)
    {
        composite.m_aValues[j] = value;
        composite.m_aLogs[j] = LogarithmOfValue(value);
        ++j;
    }
    set.m_nNbAssays = static_cast<LONG>(values.size());
    set.m_aComposites.Add(composite);
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
    return set.m_aComposites[set.m_aComposites.GetUpperBound()];
}

// Blocks of size 1 centred on 0 .. 4 along X and Y, one bench at Z 0; the
// kriging settings know it is set up.
inline void SetUpScreeningGrid()
{
    g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 1);
    g_krigeSettings.m_bBlockModelDefined = 1;
}

// The records that the screening commands give their screening: the program's.
inline ScreeningRecords ProgramScreeningRecords()
{
    return {g_krigeSettings, g_blockModel, g_envelopeSet};
}
