// The simulation settings in the project document.
#include "simulation/CSimulationSettings.h"

#include "data/FiniteValues.h"
#include "platform/core/CArchive.h"

#include <initializer_list>

namespace
{
// Document versions that added fields to the simulation settings.
constexpr LONG kVersionSourcesAndValueEnds = 1010;
constexpr LONG kVersionReblocking = 1013;
constexpr LONG kVersionMinReblockValues = 1014;

template <class T> void ExchangeEach(CArchive& ar, std::initializer_list<T*> values)
{
    for (T* value : values)
        ar.Exchange(*value);
}

// Indices as the grid holds them (0-based), then centres, sizes and origin.
void SerializeGrid(CArchive& ar, VelBlocksGrid& grid)
{
    ExchangeEach<LONG>(ar, {&grid.m_nMinIndexX, &grid.m_nMaxIndexX, &grid.m_nMinIndexY, &grid.m_nMaxIndexY,
                            &grid.m_nMinIndexZ, &grid.m_nMaxIndexZ});
    ExchangeEach<double>(ar, {&grid.m_dMinCentreX, &grid.m_dMaxCentreX, &grid.m_dMinCentreY,
                              &grid.m_dMaxCentreY, &grid.m_dMinCentreZ, &grid.m_dMaxCentreZ});
    ExchangeEach<double>(ar, {&grid.m_dBlockSizeX, &grid.m_dBlockSizeY, &grid.m_dBlockSizeZ, &grid.m_dOriginX,
                              &grid.m_dOriginY, &grid.m_dOriginZ});
}

// A source: its type, its three files and its ".dig" columns, each start column
// beside its width (memory holds the three starts, then the three widths).
void SerializeSource(CArchive& ar, LONG& nType, CString& strL3DFile, CString& strDigFile,
                     CString& strNodeFile, std::array<LONG, 6>& anDigColumns)
{
    ar.Exchange(nType, strL3DFile, strDigFile, strNodeFile);
    for (int axis = 0; axis < 3; ++axis)
        ar.Exchange(anDigColumns[axis], anDigColumns[axis + 3]);
}
} // namespace

void CSimulationSettings::Serialize(CArchive& ar, LONG nDocumentVersion)
{
    if (ar.IsStoring())
    {
        SerializeFields(ar, nDocumentVersion);
        return;
    }
    // What an older document lacks keeps its current value.
    CSimulationSettings loaded(*this);
    loaded.SerializeFields(ar, nDocumentVersion);
    ar.CheckLoadedRecord(loaded.HoldsTogether());
    *this = loaded;
}

bool CSimulationSettings::HoldsTogether() const
{
    for (const VelBlocksGrid* grid : {&m_simulationGrid, &m_reblockGrid})
        if (!AreAllFinite({grid->m_dOriginX, grid->m_dOriginY, grid->m_dOriginZ, grid->m_dBlockSizeX,
                           grid->m_dBlockSizeY, grid->m_dBlockSizeZ}))
            return false;
    return AreAllFinite({m_dMinValue, m_dMaxValue, m_dVariableMin, m_dVariableMax});
}

void CSimulationSettings::SerializeFields(CArchive& ar, LONG nDocumentVersion)
{
    // Storing always writes the current version, which holds every field.
    const auto holds = [&](LONG nVersion) { return ar.IsStoring() || nDocumentVersion >= nVersion; };

    ar.Exchange(m_nSeed, m_bSpecificSeed, m_bDistributionFromLoadedData, m_nKrigingType, m_nNumSimulations);
    if (holds(kVersionSourcesAndValueEnds))
    {
        ar.Exchange(m_dMinValue, m_dMaxValue);
        ar.Exchange(m_bScreenControlPoints);
        SerializeSource(ar, m_nScreeningType, m_strScreeningL3DFile, m_strScreeningDigFile,
                        m_strScreeningNodeFile, m_anScreeningDigColumns);
    }
    ar.Exchange(m_strVariable, m_dVariableMax, m_dVariableMin);
    SerializeGrid(ar, m_simulationGrid);

    if (ar.IsLoading())
        m_aVariograms.SetSize(kNbModels);
    for (INT_PTR model = 0; model < kNbModels; ++model)
        SerializeComponentList(ar, m_aVariograms[model]);
    if (ar.IsLoading())
        m_nNumVariogramComponents = static_cast<LONG>(m_aVariograms[0].GetSize());

    if (holds(kVersionSourcesAndValueEnds))
        SerializeSource(ar, m_nLimitsType, m_strLimitsL3DFile, m_strLimitsDigFile, m_strLimitsNodeFile,
                        m_anLimitsDigColumns);
    // The half-extents are kept as read, not recomputed, so that saving what was
    // loaded gives the same bytes; every run and the settings sheet recompute them.
    m_searchEllipsoid.Serialize(ar);
    ar.Exchange(m_nMaxControlPoints, m_nMinControlPoints, m_nMaxControlPointsPerOctant, m_nMinOctants,
                m_bOctantSearch, m_nMaxPerDrillhole, m_bLimitPerDrillhole, m_nMaxSimulatedNodes,
                m_nMaxNodesPerOctant);
    if (holds(kVersionReblocking))
    {
        SerializeGrid(ar, m_reblockGrid);
        ar.Exchange(m_bReblock, m_bAssignDefault, m_dDefaultValue);
    }
    if (holds(kVersionMinReblockValues))
        ar.Exchange(m_nMinReblockValues);
}
