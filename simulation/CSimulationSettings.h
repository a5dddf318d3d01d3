#pragma once
// Every parameter of a sequential Gaussian simulation: seed, kriging, number of
// realizations, variable, screening of the control points, simulation limits,
// the node and reblocking grids, the variogram models, the search and the
// back-transform tails. Rebuilt at every run from them: the covariance table of
// node offsets and the node search list, ordered by decreasing covariance.

#include "data/Ellipsoid.h"
#include "data/VariogramComponent.h"
#include "data/base_classes/VelBlocksGrid.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <algorithm>
#include <array>

class CArchive;
class CSimulation;
class CSimulationGrid;
class CompositeSet;

class CSimulationSettings
{
public:
    using Model = CArray<VariogramComponent>;
    using LongList = CArray<LONG, LONG>;

    // Model 1 (the simulated variable), model 2 and the cross model.
    static constexpr int kNbModels = 3;

    // Screening and limits sources (m_nScreeningType, m_nLimitsType).
    enum SourceType
    {
        SourceNone = 0,
        SourceL3DFile = 1,
        SourceDigFile = 2,
        SourceNodeFile = 3,
    };
    // Kriging at each node (m_nKrigingType).
    enum KrigingType
    {
        OrdinaryKriging = 0,
        SimpleKriging = 1,
    };
    // Back-transform tail models (m_nLowerTailOption, m_nUpperTailOption).
    enum TailOption
    {
        TailLinear = 1,
        TailPower = 2,
        TailHyperbolic = 4,
    };

    CSimulationSettings();
    CSimulationSettings(const CSimulationSettings&) = default;
    CSimulationSettings& operator=(const CSimulationSettings&) = default;
    virtual ~CSimulationSettings() = default;

    // Every default but the reblocking grid and the two reblocking flags.
    void ResetToDefaults();
    void SetLinks(CSimulation* pSimulation, CSimulationGrid* pGrid, CompositeSet* pLoadedComposites,
                  CompositeSet* pDistributionComposites);

    // The search ellipsoid's matrix and box, the covariance table and the node
    // search list of a run; needs the linked engine and a node grid initialised.
    void SetupCovarianceTable();
    // Quicksort of the keys ascending, the positions carried along. True.
    bool SortBlockSearchList(LongList* pOrder, CArray<float, float>* pKeys);
    // The same ordering by the gap Shell sort; false for an empty list.
    bool SortBlockSearchListOld(LongList* pOrder, CArray<float, float>* pKeys);

    // Stores every archived field; loading reads a field only when the document
    // version holds it, else the field keeps its value. A short or damaged
    // archive, or a record that does not hold together, leaves the record as
    // it was.
    void Serialize(CArchive& ar, LONG nDocumentVersion);
    // Finite origins and node sizes of the node and reblocking grids, and
    // finite value limits.
    bool HoldsTogether() const;
    // The composites whose histogram a run normalizes: the linked external
    // set when it is chosen and holds composites, else the loaded ones.
    const CompositeSet& DistributionData(bool bFromLoadedData) const;

    // Covariance of the node offset whose table columns are (x, y, z), each 0 .. 2h.
    double CovarianceAt(LONG x, LONG y, LONG z) const
    {
        return m_aCovarianceTable.GetData()[x + y * (2 * m_nTableHalfX + 1) + z * m_nTableLayerSize];
    }
    // The components of a model that a run reads: the first m_nNumVariogramComponents,
    // as far as the model holds them.
    INT_PTR ComponentCount(int nModel) const
    {
        const INT_PTR nComponents =
            nModel < m_aVariograms.GetSize() ? m_aVariograms.GetData()[nModel].GetSize() : 0;
        return m_nNumVariogramComponents < 0 ? 0 : std::min<INT_PTR>(m_nNumVariogramComponents, nComponents);
    }

    // Links.
    CSimulation* m_pSimulation = nullptr;
    CSimulationGrid* m_pGrid = nullptr;
    CompositeSet* m_pLoadedComposites = nullptr;

    LONG m_nSeed = 1;
    int m_bSpecificSeed = 0; // 0: the seed comes from the clock
    int m_bDistributionFromLoadedData = 1;
    CompositeSet* m_pDistributionComposites = nullptr; // link
    LONG m_nKrigingType = OrdinaryKriging;
    LONG m_nNumSimulations = 1;
    int m_bScreenControlPoints = 0; // screen the distribution points too
    CString m_strVariable;          // empty: the project's first assay
    double m_dVariableMax = 100.0;
    double m_dVariableMin = 0.0;
    CString m_strScreeningL3DFile;
    CString m_strScreeningDigFile;
    CString m_strScreeningNodeFile;
    LONG m_nScreeningType = SourceNone;
    // Start columns of X, Y, Z in the ".dig" file, then their widths.
    std::array<LONG, 6> m_anScreeningDigColumns = {1, 11, 21, 10, 10, 10};
    CString m_strLimitsL3DFile;
    CString m_strLimitsDigFile;
    CString m_strLimitsNodeFile;
    LONG m_nLimitsType = SourceNone;
    std::array<LONG, 6> m_anLimitsDigColumns = {2, 12, 22, 10, 10, 10};
    VelBlocksGrid m_simulationGrid;
    VelBlocksGrid m_reblockGrid;
    int m_bReblock = 0;
    int m_bAssignDefault = 0;
    LONG m_nMinReblockValues = 3;
    double m_dDefaultValue = -999.0;
    LONG m_nNumVariogramComponents = 0; // of model 1
    CArray<Model> m_aVariograms;
    Ellipsoid m_searchEllipsoid;
    LONG m_nMaxControlPoints = 10;
    LONG m_nMinControlPoints = 1;
    LONG m_nMaxControlPointsPerOctant = 10;
    LONG m_nMinOctants = 1;
    int m_bOctantSearch = 0;
    LONG m_nMaxPerDrillhole = 10;
    int m_bLimitPerDrillhole = 0;
    LONG m_nMaxSimulatedNodes = 10;
    LONG m_nMaxNodesPerOctant = 10;

    // Rebuilt by SetupCovarianceTable at every run.
    double m_dCovarianceAtOrigin = 0.0;
    double m_dAnisotropyY = 1.0; // (range 1 / range 2)²
    double m_dAnisotropyZ = 1.0; // (range 1 / range 3)²
    double m_dSearchRadiusSquared = 0.0;
    LONG m_nSearchListCount = 0;
    LONG m_nTableHalfX = 0;
    LONG m_nTableHalfY = 0;
    LONG m_nTableHalfZ = 0;
    LONG m_nTableLayerSize = 0;
    LONG m_nTableSize = 0;
    // Covariance by table position x + y (2hx + 1) + z × layer size.
    CArray<double, double> m_aCovarianceTable;
    // Table columns (0 .. 2h) of each search-list entry.
    LongList m_anSearchOffsetX;
    LongList m_anSearchOffsetY;
    LongList m_anSearchOffsetZ;

    // Back-transform tails: set by the defaults only, not archived.
    LONG m_nLowerTailOption = TailPower;
    LONG m_nUpperTailOption = TailPower;
    double m_dLowerTailPower = 3.0;
    double m_dUpperTailPower = 0.33;
    double m_dMinValue = -999999.0; // smallest value a simulated node can take
    double m_dMaxValue = -999999.0; // largest

private:
    void SerializeFields(CArchive& ar, LONG nDocumentVersion);
};
