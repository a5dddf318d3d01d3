#pragma once
// Scattergrams in g_correlationSettings for the scattergram tests.

#include "statistics/CorrelationSettings.h"

// Appends a scattergram of two assays; the reference holds until the next one is added.
inline Correlation& AddScattergram(LONG nAssayX, LONG nAssayY)
{
    Correlation scattergram;
    scattergram.m_nAssayX = nAssayX;
    scattergram.m_nAssayY = nAssayY;
    g_correlationSettings.m_aCorrelations.Add(scattergram);
    g_correlationSettings.m_nNbCorrelations =
        static_cast<int>(g_correlationSettings.m_aCorrelations.GetSize());
    return g_correlationSettings.m_aCorrelations[g_correlationSettings.m_aCorrelations.GetUpperBound()];
}
