#include "app/ProjectArchive.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

namespace
{
// A project whose records disagree on its assays cannot be worked with, nor
// stored as a document that loads again.
void CheckLoadedProject(const CArchive& ar)
{
    if (g_projectSettings.m_nNbAssays != g_projectSettings.m_aAssays.GetSize())
        throw CArchiveException(CArchiveException::badIndex, ar.GetFileName());
}

LONG ExchangeVersion(CArchive& ar)
{
    if (ar.IsStoring())
    {
        g_projectSettings.m_nDocumentVersion = kCurrentDocumentVersion;
        ar << g_projectSettings.m_nDocumentVersion;
        return kCurrentDocumentVersion;
    }
    int nVersion = 0;
    ar >> nVersion;
    // A later program's layout cannot be read with this one's.
    if (nVersion > kCurrentDocumentVersion)
        throw CArchiveException(CArchiveException::badSchema, ar.GetFileName());
    g_projectSettings.m_nDocumentVersion = nVersion;
    return nVersion;
}
} // namespace

void SerializeProject(CArchive& ar)
{
    const LONG nVersion = ExchangeVersion(ar);
    g_projectSettings.Serialize(ar);
    g_histogramSettings.Serialize(ar);
    g_correlationSettings.Serialize(ar);
    g_compositeSet.Serialize(ar, nVersion, g_projectSettings.m_nNbAssays);
    g_blockModel.Serialize(ar);
    g_envelopeSet.Serialize(ar);
    g_krigeSettings.Serialize(ar, nVersion);
    if (nVersion >= kVersionSimulationPart)
        g_simulationWrapper.Serialize(ar, nVersion, g_projectSettings.m_nNbAssays);
    if (ar.IsLoading())
    {
        CheckLoadedProject(ar);
        // The graph window and the graph combos are worked out again.
        g_projectSettings.m_bZoomExtentsValid = 0;
        g_projectSettings.m_bRefillGraphTypeCombo = 1;
        g_projectSettings.m_bRefillVarioCombo = 1;
        g_projectSettings.m_bRefillAssayCombo = 1;
    }
}
