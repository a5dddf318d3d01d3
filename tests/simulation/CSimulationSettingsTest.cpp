#include "simulation/CSimulationSettings.h"

#include "data/NumericHelpers.h"
#include "simulation/CSimulation.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationWrapper.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace
{
constexpr LONG kCurrentVersion = 1014;

VariogramComponent DistinctComponent(double dBase)
{
    VariogramComponent v;
    v.m_nType = 3;
    v.m_dSill = dBase + 0.5;
    v.m_bIsotropic = 0;
    v.m_dRangeMax = dBase + 1.0;
    v.m_dRangeInt = dBase + 2.0;
    v.m_dRangeMin = dBase + 3.0;
    v.m_dAzimuth = dBase + 7.0;
    v.m_dDip = dBase + 8.0;
    v.m_dPlunge = dBase + 9.0;
    // The factors, inverse range and matrix follow from the ranges and angles, as loading derives them.
    v.UpdateDerivedFields();
    return v;
}

void SetGrid(VelBlocksGrid& grid, double dBase)
{
    grid.m_nMinIndexX = static_cast<LONG>(dBase) + 1;
    grid.m_nMaxIndexX = static_cast<LONG>(dBase) + 2;
    grid.m_nMinIndexY = static_cast<LONG>(dBase) + 3;
    grid.m_nMaxIndexY = static_cast<LONG>(dBase) + 4;
    grid.m_nMinIndexZ = static_cast<LONG>(dBase) + 5;
    grid.m_nMaxIndexZ = static_cast<LONG>(dBase) + 6;
    grid.m_dMinCentreX = dBase + 0.25;
    grid.m_dMaxCentreX = dBase + 0.5;
    grid.m_dMinCentreY = dBase + 0.75;
    grid.m_dMaxCentreY = dBase + 1.25;
    grid.m_dMinCentreZ = dBase + 1.5;
    grid.m_dMaxCentreZ = dBase + 1.75;
    grid.m_dBlockSizeX = dBase + 2.25;
    grid.m_dBlockSizeY = dBase + 2.5;
    grid.m_dBlockSizeZ = dBase + 2.75;
    grid.m_dOriginX = dBase + 3.25;
    grid.m_dOriginY = dBase + 3.5;
    grid.m_dOriginZ = dBase + 3.75;
}

// Every archived field away from its default and from its neighbours.
CSimulationSettings DistinctSettings()
{
    CSimulationSettings s;
    s.m_nSeed = 101;
    s.m_bSpecificSeed = 1;
    s.m_bDistributionFromLoadedData = 0;
    s.m_nKrigingType = 1;
    s.m_nNumSimulations = 7;
    s.m_dMinValue = -3.5;
    s.m_dMaxValue = 44.5;
    s.m_bScreenControlPoints = 1;
    s.m_nScreeningType = 2;
    s.m_strScreeningL3DFile = "screen.L3D";
    s.m_strScreeningDigFile = "screen.dig";
    s.m_strScreeningNodeFile = "screen.blk";
    s.m_anScreeningDigColumns = {3, 13, 23, 8, 9, 11};
    s.m_strVariable = "Au";
    s.m_dVariableMax = 12.5;
    s.m_dVariableMin = 0.125;
    SetGrid(s.m_simulationGrid, 10.0);
    s.m_aVariograms[0].Add(DistinctComponent(100.0));
    s.m_aVariograms[0].Add(DistinctComponent(200.0));
    s.m_aVariograms[2].Add(DistinctComponent(300.0));
    s.m_nNumVariogramComponents = 2;
    s.m_nLimitsType = 3;
    s.m_strLimitsL3DFile = "limits.L3D";
    s.m_strLimitsDigFile = "limits.dig";
    s.m_strLimitsNodeFile = "limits.blk";
    s.m_anLimitsDigColumns = {4, 14, 24, 7, 6, 5};
    s.m_searchEllipsoid.m_strName = "search";
    s.m_searchEllipsoid.m_dMajorRange = 150.0;
    s.m_searchEllipsoid.m_dIntermediateRange = 75.0;
    s.m_searchEllipsoid.m_dMinorRange = 25.0;
    s.m_searchEllipsoid.m_dAzimuth = 35.0;
    s.m_nMaxControlPoints = 21;
    s.m_nMinControlPoints = 2;
    s.m_nMaxControlPointsPerOctant = 3;
    s.m_nMinOctants = 4;
    s.m_bOctantSearch = 1;
    s.m_nMaxPerDrillhole = 5;
    s.m_bLimitPerDrillhole = 1;
    s.m_nMaxSimulatedNodes = 17;
    s.m_nMaxNodesPerOctant = 6;
    SetGrid(s.m_reblockGrid, 50.0);
    s.m_bReblock = 1;
    s.m_bAssignDefault = 1;
    s.m_dDefaultValue = -77.0;
    s.m_nMinReblockValues = 9;
    return s;
}

ExpectedBytes GridBytes(const VelBlocksGrid& g)
{
    ExpectedBytes b;
    for (LONG n :
         {g.m_nMinIndexX, g.m_nMaxIndexX, g.m_nMinIndexY, g.m_nMaxIndexY, g.m_nMinIndexZ, g.m_nMaxIndexZ})
        b.Int32(n);
    for (double d : {g.m_dMinCentreX, g.m_dMaxCentreX, g.m_dMinCentreY, g.m_dMaxCentreY, g.m_dMinCentreZ,
                     g.m_dMaxCentreZ, g.m_dBlockSizeX, g.m_dBlockSizeY, g.m_dBlockSizeZ, g.m_dOriginX,
                     g.m_dOriginY, g.m_dOriginZ})
        b.Double(d);
    return b;
}

ExpectedBytes ComponentBytes(const VariogramComponent& v)
{
    ExpectedBytes b;
    b.Int32(v.m_nType).Double(v.m_dSill).Int32(v.m_bIsotropic);
    for (double d : {v.m_dRangeMax, v.m_dRangeInt, v.m_dRangeMin, v.m_dRatioInt, v.m_dRatioMin,
                     v.m_dInvRangeMax, v.m_dAzimuth, v.m_dDip, v.m_dPlunge})
        b.Double(d);
    b.Int32(v.m_bRotated);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            b.Double(v.m_dMatrix[r][c]);
    return b;
}

ExpectedBytes SourceBytes(LONG nType, const CString& l3d, const CString& dig, const CString& node,
                          const std::array<LONG, 6>& columns)
{
    ExpectedBytes b;
    b.Int32(nType).ShortString(l3d.str()).ShortString(dig.str()).ShortString(node.str());
    for (int axis = 0; axis < 3; ++axis)
        b.Int32(columns[axis]).Int32(columns[axis + 3]);
    return b;
}

// The simulation settings as a document of nVersion holds them, written out field by field.
ExpectedBytes SettingsBytes(const CSimulationSettings& s, LONG nVersion)
{
    ExpectedBytes b;
    b.Int32(s.m_nSeed)
        .Int32(s.m_bSpecificSeed)
        .Int32(s.m_bDistributionFromLoadedData)
        .Int32(s.m_nKrigingType);
    b.Int32(s.m_nNumSimulations);
    if (nVersion >= 1010)
    {
        b.Double(s.m_dMinValue).Double(s.m_dMaxValue).Int32(s.m_bScreenControlPoints);
        b.Append(SourceBytes(s.m_nScreeningType, s.m_strScreeningL3DFile, s.m_strScreeningDigFile,
                             s.m_strScreeningNodeFile, s.m_anScreeningDigColumns));
    }
    b.ShortString(s.m_strVariable.str()).Double(s.m_dVariableMax).Double(s.m_dVariableMin);
    b.Append(GridBytes(s.m_simulationGrid));
    for (int model = 0; model < 3; ++model)
    {
        b.Int32(static_cast<std::int32_t>(s.m_aVariograms[model].GetSize()));
        for (const VariogramComponent& v : s.m_aVariograms[model])
            b.Append(ComponentBytes(v));
    }
    if (nVersion >= 1010)
        b.Append(SourceBytes(s.m_nLimitsType, s.m_strLimitsL3DFile, s.m_strLimitsDigFile,
                             s.m_strLimitsNodeFile, s.m_anLimitsDigColumns));
    const Ellipsoid& e = s.m_searchEllipsoid;
    b.ShortString(e.m_strName.str());
    for (double d : {e.m_dMajorRange, e.m_dIntermediateRange, e.m_dMinorRange, e.m_dAzimuth, e.m_dDip,
                     e.m_dSpin, e.m_dHalfExtentX, e.m_dHalfExtentY, e.m_dHalfExtentZ})
        b.Double(d);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            b.Double(e.m_adRotation[r][c]);
    b.Int32(e.m_nReserved);
    for (LONG n : {s.m_nMaxControlPoints, s.m_nMinControlPoints, s.m_nMaxControlPointsPerOctant,
                   s.m_nMinOctants, s.m_bOctantSearch, s.m_nMaxPerDrillhole, s.m_bLimitPerDrillhole,
                   s.m_nMaxSimulatedNodes, s.m_nMaxNodesPerOctant})
        b.Int32(n);
    if (nVersion >= 1013)
    {
        b.Append(GridBytes(s.m_reblockGrid));
        b.Int32(s.m_bReblock).Int32(s.m_bAssignDefault).Double(s.m_dDefaultValue);
    }
    if (nVersion >= 1014)
        b.Int32(s.m_nMinReblockValues);
    return b;
}

std::vector<BYTE> Stored(CSimulationSettings& s)
{
    return StoredBytes([&](CArchive& ar) { s.Serialize(ar, kCurrentVersion); });
}
} // namespace

TEST(SimulationSettingsRecord, DefaultsAndWhatResetLeaves)
{
    CSimulationSettings s;
    EXPECT_EQ(s.m_nSeed, 1);
    EXPECT_EQ(s.m_bSpecificSeed, 0);
    EXPECT_EQ(s.m_bDistributionFromLoadedData, 1);
    EXPECT_EQ(s.m_nNumSimulations, 1);
    EXPECT_EQ(s.m_anScreeningDigColumns, (std::array<LONG, 6>{1, 11, 21, 10, 10, 10}));
    EXPECT_EQ(s.m_anLimitsDigColumns, (std::array<LONG, 6>{2, 12, 22, 10, 10, 10}));
    EXPECT_EQ(s.m_aVariograms.GetSize(), 3);
    EXPECT_EQ(s.m_searchEllipsoid.m_dMajorRange, 10.0);
    EXPECT_EQ(s.m_nLowerTailOption, 2);
    EXPECT_EQ(s.m_dUpperTailPower, 0.33);
    EXPECT_EQ(s.m_dMinValue, -999999.0);
    EXPECT_EQ(s.m_nMinReblockValues, 3);

    // Reset puts back every default but the reblocking grid and its two flags, and keeps the links.
    CSimulationSettings changed = DistinctSettings();
    CSimulation engine;
    changed.m_pSimulation = &engine;
    changed.ResetToDefaults();
    CSimulationSettings expected;
    expected.m_reblockGrid = changed.m_reblockGrid;
    expected.m_bReblock = 1;
    expected.m_bAssignDefault = 1;
    EXPECT_EQ(Stored(changed), Stored(expected));
    EXPECT_EQ(changed.m_reblockGrid.m_dOriginX, 53.25);
    EXPECT_EQ(changed.m_pSimulation, &engine);
}

TEST(SimulationSettingsArchive, FieldsInTheirArchiveOrderAndBackByteForByte)
{
    CSimulationSettings s = DistinctSettings();
    const std::vector<BYTE> bytes = Stored(s);
    EXPECT_EQ(bytes, SettingsBytes(s, kCurrentVersion).Bytes());

    CSimulationSettings loaded;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar, kCurrentVersion); });
    EXPECT_EQ(Stored(loaded), bytes);
    EXPECT_EQ(loaded.m_nNumVariogramComponents, 2);
}

TEST(SimulationSettingsArchive, OlderDocumentsKeepWhatTheyLack)
{
    // Each version is read into a record whose every field differs from the file's.
    struct Case
    {
        LONG nVersion;
        bool bSources, bReblocking, bMinimum;
    };
    for (const Case& c : {Case{1009, false, false, false}, Case{1012, true, false, false},
                          Case{1013, true, true, false}, Case{1014, true, true, true}})
    {
        SCOPED_TRACE(c.nVersion);
        const CSimulationSettings file = DistinctSettings();
        const std::vector<BYTE> bytes = SettingsBytes(file, c.nVersion).Bytes();
        CSimulationSettings loaded;
        loaded.m_dMinValue = 1.0;
        loaded.m_nScreeningType = 1;
        loaded.m_nLimitsType = 2;
        loaded.m_bReblock = 0;
        loaded.m_dDefaultValue = 5.0;
        loaded.m_reblockGrid.m_dOriginX = 8.0;
        const CSimulationSettings before = loaded;
        LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar, c.nVersion); });
        const CSimulationSettings& fromSources = c.bSources ? file : before;
        const CSimulationSettings& fromReblocking = c.bReblocking ? file : before;
        EXPECT_EQ(loaded.m_nSeed, file.m_nSeed);
        EXPECT_EQ(loaded.m_strVariable, file.m_strVariable);
        EXPECT_EQ(loaded.m_dMinValue, fromSources.m_dMinValue);
        EXPECT_EQ(loaded.m_nScreeningType, fromSources.m_nScreeningType);
        EXPECT_EQ(loaded.m_nLimitsType, fromSources.m_nLimitsType);
        EXPECT_EQ(loaded.m_bReblock, fromReblocking.m_bReblock);
        EXPECT_EQ(loaded.m_dDefaultValue, fromReblocking.m_dDefaultValue);
        EXPECT_EQ(loaded.m_reblockGrid.m_dOriginX, fromReblocking.m_reblockGrid.m_dOriginX);
        EXPECT_EQ(loaded.m_nMinReblockValues, (c.bMinimum ? file : before).m_nMinReblockValues);
        EXPECT_EQ(loaded.m_nLowerTailOption, 2);
        EXPECT_EQ(loaded.m_nMaxNodesPerOctant, file.m_nMaxNodesPerOctant);
    }
}

TEST(SimulationSettingsArchive, ShortArchiveThrowsAndLeavesTheRecord)
{
    CSimulationSettings file = DistinctSettings();
    const std::vector<BYTE> bytes = Stored(file);
    CSimulationSettings target;
    target.m_strVariable = "kept";
    const std::vector<BYTE> before = Stored(target);
    ExpectEveryTruncationThrows(bytes, [&](CArchive& ar) { target.Serialize(ar, kCurrentVersion); });
    EXPECT_EQ(Stored(target), before);
}

namespace
{
// The engine, grid and settings of g_simulationWrapper over a node grid, with
// the table built.
CSimulationSettings& BuildTable(LONG nx, LONG ny, LONG nz, double dSize, double dSizeZ, double dMajor,
                                double dIntermediate, double dMinor, double dAzimuth, double dDip)
{
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    SetNodeGrid(s.m_simulationGrid, nx, ny, nz, dSize, dSizeZ);
    s.m_searchEllipsoid.m_dMajorRange = dMajor;
    s.m_searchEllipsoid.m_dIntermediateRange = dIntermediate;
    s.m_searchEllipsoid.m_dMinorRange = dMinor;
    s.m_searchEllipsoid.m_dAzimuth = dAzimuth;
    s.m_searchEllipsoid.m_dDip = dDip;
    g_simulationWrapper.m_pGrid->InitializeSimulationGrid();
    s.SetupCovarianceTable();
    return s;
}
} // namespace

TEST(SimulationCovarianceTable, HalfWidthsFromTheEllipsoidBoxWithinTheGrid)
{
    SetModel(*g_simulationWrapper.m_pSettings, {KrigingStructure(2, 1.0, 30.0)});
    struct Case
    {
        LONG nx, ny, nz;
        double dMajor, dIntermediate;
        LONG hx, hy, hz;
    };
    // Half-extent / spacing + 0.5, truncated; at most the node count; Z always the whole grid.
    for (const Case& c : {Case{20, 20, 5, 12.9, 7.2, 6, 4, 4}, Case{20, 20, 5, 13.1, 7.2, 7, 4, 4},
                          Case{4, 30, 1, 25.0, 9.4, 4, 5, 0}, Case{3, 2, 8, 100.0, 100.0, 3, 2, 7}})
    {
        const CSimulationSettings& s =
            BuildTable(c.nx, c.ny, c.nz, 2.0, 1.0, c.dMajor, c.dIntermediate, 3.0, 90.0, 0.0);
        EXPECT_EQ(s.m_nTableHalfX, c.hx) << c.dMajor;
        EXPECT_EQ(s.m_nTableHalfY, c.hy) << c.dIntermediate;
        EXPECT_EQ(s.m_nTableHalfZ, c.hz);
        EXPECT_EQ(s.m_nTableLayerSize, (2 * c.hx + 1) * (2 * c.hy + 1));
        EXPECT_EQ(s.m_nTableSize, s.m_nTableLayerSize * (2 * c.hz + 1));
    }
}

TEST(SimulationCovarianceTable, CellsAndSearchListAgainstEveryOffset)
{
    VariogramComponent structure = KrigingStructure(2, 0.8, 40.0);
    structure.m_dRangeInt = 20.0;
    structure.m_dRangeMin = 10.0;
    structure.UpdateAnisotropyRatios();
    structure.m_dAzimuth = 20.0;
    structure.UpdateRotation();
    SetModel(*g_simulationWrapper.m_pSettings, {KrigingStructure(0, 0.2, 0.0), structure});
    const CSimulationSettings& s = BuildTable(15, 12, 4, 5.0, 2.5, 30.0, 20.0, 8.0, 60.0, 10.0);
    const CSimulation& engine = *g_simulationWrapper.m_pSimulation;
    EXPECT_EQ(s.m_dCovarianceAtOrigin, 1.0);
    EXPECT_EQ(s.m_dSearchRadiusSquared, 900.0);
    EXPECT_EQ(s.m_dAnisotropyY, 2.25);

    double rotation[3][3];
    ComputeRotationMatrix(60.0, 10.0, 0.0, 1, rotation);
    std::set<std::tuple<LONG, LONG, LONG>> inside;
    for (LONG i = -s.m_nTableHalfX; i <= s.m_nTableHalfX; ++i)
        for (LONG j = -s.m_nTableHalfY; j <= s.m_nTableHalfY; ++j)
            for (LONG k = -s.m_nTableHalfZ; k <= s.m_nTableHalfZ; ++k)
            {
                const double x = i * 5.0, y = j * 5.0, z = k * 2.5;
                EXPECT_EQ(s.CovarianceAt(i + s.m_nTableHalfX, j + s.m_nTableHalfY, k + s.m_nTableHalfZ),
                          engine.Covar(0, 0, 0, x, y, z));
                double d[3];
                for (int r = 0; r < 3; ++r)
                    d[r] = rotation[r][0] * x + rotation[r][1] * y + rotation[r][2] * z;
                if (d[0] * d[0] + (30.0 / 20.0) * (30.0 / 20.0) * d[1] * d[1] +
                        (30.0 / 8.0) * (30.0 / 8.0) * d[2] * d[2] <=
                    900.0)
                    inside.insert({i, j, k});
            }

    // Every offset within the ellipsoid once, by decreasing covariance, the nearer first among equals.
    ASSERT_EQ(s.m_nSearchListCount, static_cast<LONG>(inside.size()));
    std::set<std::tuple<LONG, LONG, LONG>> listed;
    double dPreviousCovariance = HUGE_VAL;
    for (LONG e = 0; e < s.m_nSearchListCount; ++e)
    {
        const LONG i = s.m_anSearchOffsetX[e] - s.m_nTableHalfX;
        const LONG j = s.m_anSearchOffsetY[e] - s.m_nTableHalfY;
        const LONG k = s.m_anSearchOffsetZ[e] - s.m_nTableHalfZ;
        listed.insert({i, j, k});
        const double dCovariance = engine.Covar(0, 0, 0, i * 5.0, j * 5.0, k * 2.5);
        EXPECT_LE(dCovariance, dPreviousCovariance + 1e-6) << "entry " << e;
        dPreviousCovariance = dCovariance;
    }
    EXPECT_EQ(listed, inside);
    EXPECT_EQ(s.m_anSearchOffsetX[0], s.m_nTableHalfX) << "the node itself comes first";
    EXPECT_EQ(s.m_anSearchOffsetZ[0], s.m_nTableHalfZ);
}
