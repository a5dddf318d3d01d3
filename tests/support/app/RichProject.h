#pragma once
// A project in the program's globals with something unlike a new project's in
// every part of the document: settings with assays, directions and models,
// composites, histogram and scattergram settings, a block grid, a contour
// layout and kriging settings with a model. And the document image of the
// globals, which shows whether anything of the project changed.

#include "app/ProjectArchive.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ProjectSettingsTestRecords.h"
#include "support/core/ScreeningTestProject.h"

#include <algorithm>
#include <vector>

inline void BuildRichProject()
{
    PopulateProjectSettings(g_projectSettings);

    CompositeSet& composites = g_compositeSet;
    AddTestComposite(composites, "DH-1", 1000.5, 2000.25, 310.0, {1.5, 0.25});
    AddTestComposite(composites, "DH-2", 1010.0, 2005.0, 305.5, {3.75, -999.0});
    AddTestComposite(composites, "DH-3", 1020.0, 1990.0, 300.0, {0.125, 12.0});
    composites.m_dMinX = 1000.5;
    composites.m_dMaxX = 1020.0;
    composites.m_dMinZ = 300.0;
    composites.m_dMaxZ = 310.0;
    for (const char* pszName : {"Au", "Ag"})
    {
        composites.m_aColumnNames.Add(pszName);
        composites.m_aColumnDisplayNames.Add(pszName);
        composites.m_aColumnPositions.Add(0);
        composites.m_aColumnLengths.Add(0);
        composites.m_aColumnDecimals.Add(2);
    }
    composites.m_importRotation.SetAngles(30.0, 0.0, 0.0);
    composites.UpdateAssayData(g_projectSettings);

    HistogramSettings& histograms = g_histogramSettings;
    histograms.m_bSettingsDefined = 1;
    histograms.m_strTitle = "Gold grades";
    histograms.m_nMarkerType = 3;
    histograms.m_crBar = RGB(200, 100, 50);
    histograms.m_nScreeningMethod = 2;
    histograms.m_strEnvelopeFile = "ore.dig";
    histograms.m_dMinX = 995.0;

    CorrelationSettings& scattergrams = g_correlationSettings;
    scattergrams.m_bSettingsDefined = 1;
    scattergrams.m_strTitle = "Au against Ag";
    scattergrams.m_bRegressionLines = 1;
    for (int i = 0; i < 2; ++i)
    {
        Correlation correlation;
        correlation.m_nAssayX = i;
        correlation.m_nAssayY = 1 - i;
        correlation.m_nNbPairs[0] = 3 + i;
        correlation.m_dStats[0] = 1.25 * (i + 1);
        correlation.m_dRegression[1][2] = 0.5;
        correlation.m_dExtents[0] = 40.0 + i;
        scattergrams.m_aCorrelations.Add(correlation);
    }
    scattergrams.m_nNbCorrelations = 2;

    g_blockModel.setGridA(10.0, 10.0, -5.0, 1000.0, 2000.0, 320.0, 1, 1, 1, 20, 30, 8);
    g_blockModel.m_columnLayout.Add("Grade", 11, 8, 3);
    g_envelopeSet.m_digLayout.m_anPositions[0] = 3;
    g_envelopeSet.m_digLayout.m_astrNames[2] = "Elevation";

    KrigeSettings& kriging = g_krigeSettings;
    kriging.m_bSettingsDefined = 1;
    kriging.m_bBlockModelDefined = 1;
    kriging.m_nKrigingType = 2;
    kriging.m_nVariable2 = 1;
    kriging.m_strVariable2 = "Ag";
    kriging.m_strOutputBlockFile = "/data/kriged.blk";
    kriging.m_bConstantMean = 1;
    kriging.m_dSimpleKrigingMean = 0.75;
    kriging.m_searchEllipsoid.m_dMajorRange = 150.0;
    kriging.m_searchEllipsoid.m_dAzimuth = 30.0;
    VariogramComponent spherical;
    spherical.m_nType = 2;
    spherical.m_dSill = 0.8;
    spherical.m_dRangeMax = 150.0;
    spherical.UpdateDerivedFields();
    kriging.m_aVariograms[0].Add(spherical);

    CSimulationWrapper& simulation = g_simulationWrapper;
    simulation.m_pOutputFile->setMembers("/data/simulated.csv", kFlatFileDelimitedText, ';', true);
    *simulation.m_pDistributionComposites = TestDistribution(2, 1.5);
    CSimulationSettings& settings = *simulation.m_pSettings;
    settings.m_nSeed = 4711;
    settings.m_bSpecificSeed = 1;
    settings.m_nNumSimulations = 25;
    settings.m_strVariable = "Ag";
    settings.m_nLimitsType = 2;
    settings.m_strLimitsDigFile = "limits.dig";
    settings.m_simulationGrid.setGridA(5.0, 5.0, 2.0, 1000.0, 2000.0, 300.0, 1, 1, 1, 40, 60, 10);
    settings.m_bReblock = 1;
    settings.m_searchEllipsoid.m_dMajorRange = 120.0;
    settings.m_nMaxControlPoints = 16;
    settings.m_aVariograms[0].Add(spherical);
    settings.m_nNumVariogramComponents = 1;
}

// The document image of the project the globals hold.
inline std::vector<BYTE> ProjectImage()
{
    const int nVersion = g_projectSettings.m_nDocumentVersion;
    std::vector<BYTE> image = StoredBytes([](CArchive& ar) { SerializeProject(ar); });
    g_projectSettings.m_nDocumentVersion = nVersion;
    return image;
}

// The document of the project the globals hold, as a program of document
// version 1008 wrote it, for a project without assays: the current image
// without what versions 1010 to 1014 added (the composites' file description,
// the kriging settings' constant mean, the simulation part).
inline std::vector<BYTE> DocumentOfVersion1008()
{
    EXPECT_EQ(g_projectSettings.m_nNbAssays, 0);
    std::vector<BYTE> image = ProjectImage();
    const auto stored = [](auto store) { return StoredBytes(store); };
    const size_t nSimulation = stored(
                                   [](CArchive& ar) {
                                       g_simulationWrapper.Serialize(ar, g_projectSettings.m_nDocumentVersion,
                                                                     g_projectSettings.m_nNbAssays);
                                   })
                                   .size();
    image.resize(image.size() - nSimulation);

    // The constant mean is where a copy that differs only there differs.
    KrigeSettings kriging = g_krigeSettings;
    const std::vector<BYTE> krigingImage = stored([&](CArchive& ar) { kriging.Serialize(ar, 1014); });
    kriging.m_bConstantMean = 1 - kriging.m_bConstantMean;
    const std::vector<BYTE> changed = stored([&](CArchive& ar) { kriging.Serialize(ar, 1014); });
    const size_t nMeanAt =
        static_cast<size_t>(std::mismatch(krigingImage.begin(), krigingImage.end(), changed.begin()).first -
                            krigingImage.begin());
    const size_t nKrigingStart = image.size() - krigingImage.size();
    image.erase(image.begin() + static_cast<std::ptrdiff_t>(nKrigingStart + nMeanAt),
                image.begin() + static_cast<std::ptrdiff_t>(nKrigingStart + nMeanAt + 4 + 8));

    // The description follows the composites' four counts and six extents.
    const size_t nCompositesStart = 4 + StoredSettings(g_projectSettings).size() +
                                    stored([](CArchive& ar) { g_histogramSettings.Serialize(ar); }).size() +
                                    stored([](CArchive& ar) { g_correlationSettings.Serialize(ar); }).size();
    const std::vector<BYTE> description =
        stored([](CArchive& ar) { g_compositeSet.m_pFlatFile->Serialize(ar); });
    const auto descriptionAt = image.begin() + static_cast<std::ptrdiff_t>(nCompositesStart + 4 * 4 + 6 * 8);
    EXPECT_TRUE(std::equal(description.begin(), description.end(), descriptionAt));
    image.erase(descriptionAt, descriptionAt + static_cast<std::ptrdiff_t>(description.size()));

    image[0] = 0xF0; // 1008
    return image;
}
