#pragma once
// Project settings records for tests: every field set to a value unlike its
// default, and every list holding elements, so that a field lost by a copy or
// an archive shows.

#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"

#include <cstring>
#include <vector>

inline LOGFONT TestFont(LONG nHeight, const char* pszFace, BYTE fill)
{
    LOGFONT font;
    font.lfHeight = nHeight;
    font.lfWidth = nHeight / 10;
    font.lfEscapement = 900;
    font.lfOrientation = 450;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfUnderline = 1;
    font.lfCharSet = 2;
    font.lfQuality = 3;
    font.lfPitchAndFamily = 0x31;
    // Bytes after the face's terminating zero are part of the font's image.
    std::memset(font.lfFaceName, fill, sizeof(font.lfFaceName));
    std::memcpy(font.lfFaceName, pszFace, std::strlen(pszFace) + 1);
    return font;
}

inline AssayInfo TestAssay(const char* pszName, double dScale)
{
    AssayInfo assay;
    assay.m_strName = pszName;
    assay.m_dVarioMaxValue = 10.0 * dScale;
    assay.m_dMissingValue = -9.0 * dScale;
    assay.m_dDefaultValue = 0.5 * dScale;
    assay.m_bNormalizedVariogram = 1;
    assay.m_nVarioNormSamples = 17;
    assay.m_dVarioNormMean = 0.125 * dScale;
    assay.m_dVarioGraphMaxX[kVarioGraphNormalScore] = 3.5;
    assay.m_nNbClasses = 3;
    assay.m_aClassFrequencies.SetSize(3);
    assay.m_aLogClassFrequencies.SetSize(3);
    assay.m_aClassFrequencies[1] = 0.25 * dScale;
    assay.m_aSortedLow.Add(1.5 * dScale);
    return assay;
}

inline Variogram TestModel(const char* pszName, double dSill)
{
    Variogram model;
    model.m_strName = pszName;
    model.m_dFit = 0.75;
    VariogramComponent component;
    component.m_nType = VariogramStructure::Spherical;
    component.m_dSill = dSill;
    component.m_dRangeMax = 120.0;
    component.m_dRangeInt = 60.0;
    component.UpdateDerivedFields();
    model.m_aComponents.Add(component);
    return model;
}

inline Direction TestDirection(const char* pszName, LONG nNbAssays)
{
    Direction direction(nNbAssays);
    direction.m_strName = pszName;
    direction.m_nNbLags = 2;
    direction.m_dAzimuth = 45.0;
    direction.m_dLag = 12.5;
    direction.ShapeForSettings(nNbAssays);
    for (INT_PTR lag = 0; lag < 2; ++lag)
        for (INT_PTR assay = 0; assay < nNbAssays; ++assay)
        {
            direction.m_aNbPairs[lag][assay] = static_cast<LONG>(10 * lag + assay + 1);
            direction.m_aNormVariogram[lag][assay] = 0.5 + static_cast<double>(lag);
            direction.m_aGraphPoints[0][assay][lag] =
                DPoint3D(12.5 * static_cast<double>(lag + 1), 0.25, 0.0);
        }
    for (INT_PTR assay = 0; assay < nNbAssays; ++assay)
        direction.m_aColour[assay] = RGB(200, 10, static_cast<BYTE>(assay));
    return direction;
}

// A distribution set of one composite with a value per assay.
inline CompositeSet TestDistribution(LONG nNbAssays, double dValue)
{
    CompositeSet set;
    set.m_nNbAssays = nNbAssays;
    Composite composite(nNbAssays);
    composite.m_strName = "DH-7";
    composite.m_pos = DPoint3D(100.0, 200.0, 50.0);
    for (INT_PTR i = 0; i < nNbAssays; ++i)
        composite.m_aValues[i] = dValue + static_cast<double>(i);
    set.m_aComposites.Add(composite);
    set.m_nNbComposites = 1;
    set.m_pFlatFile->setFullPath("/data/external.csv");
    return set;
}

// Every archived field unlike its default (ProjectSettingsFields checks that
// none is left out), two assays (Au, Ag), the second with an external
// distribution, and at least one element in every list.
inline void PopulateProjectSettings(ProjectSettings& p)
{
    p.m_bDirectionsDialogOpen = p.m_bModellingDialogOpen = p.m_bHistogramPropertiesDialogOpen = 1;
    p.m_bVariogramDisplayDialogOpen = p.m_bGraphPropertiesDialogOpen = p.m_bScattergramPropertiesDialogOpen =
        1;
    p.m_bGraphToolbarVisible = p.m_bViewToolbarVisible = 0;
    p.m_bExtentsDialogOpen = 1;
    p.m_strReserved = "reserved";
    p.m_bProjectOpen = p.m_bSettingsDefined = p.m_bCompositesLoaded = p.m_bVariogramsCalculated = 1;
    p.m_bHistogramsCalculated = p.m_bScattergramsCalculated = 1;
    p.m_bUseMaxDx = p.m_bUseMaxDy = p.m_bUseMaxDz = 1;
    p.m_nInputDataType = 2;
    p.m_nNbAssays = 2;
    p.m_nNbDirections = 1;

    p.m_dCellSizeX = 250.0;
    p.m_dCellSizeY = 125.0;
    p.m_dCellSizeZ = 12.5;
    p.m_nNbCellsX = 4;
    p.m_nNbCellsY = 2;
    p.m_nNbCellsZ = 3;
    p.m_dMaxDx = 30.0;
    p.m_dMaxDy = 20.0;
    p.m_dMaxDz = 5.0;
    p.m_strLogFile = "/data/run.log";
    p.m_nDataLoggingLevel = 2;
    p.m_nSamplePrintingLevel = 1;
    p.m_dVarioMinX = 1000.0;
    p.m_dVarioMinY = 2000.0;
    p.m_dVarioMinZ = 100.0;
    p.m_dVarioMaxX = 1500.0;
    p.m_dVarioMaxY = 2600.0;
    p.m_dVarioMaxZ = 450.0;

    p.m_strGraphTitle = "Gold";
    p.m_strXAxisTitle = "Lag";
    p.m_strYAxisTitle = "Semivariance";
    p.m_crTitle = RGB(1, 2, 3);
    p.m_crAxisText = RGB(4, 5, 6);
    p.m_crPointLabels = RGB(7, 8, 9);
    p.m_crLegend = RGB(10, 11, 12);
    p.m_crBackground = RGB(13, 14, 15);
    p.m_crAxes = RGB(16, 17, 18);
    p.m_lfAxis = TestFont(90, "Arial", 0x41);
    p.m_lfTitle = TestFont(240, "Times", 0x42);
    p.m_lfLegend = TestFont(80, "Helvetica", 0x43);
    p.m_lfPointLabels = TestFont(70, "Symbol", 0x44);
    p.m_bGridLines = 0;
    p.m_bLegend = 1;

    p.m_nVariogramType = 3;
    p.m_nHistogramScale = 1;
    p.m_nScattergramType = 2;
    p.m_nModellingComponent = 1;
    p.m_nActiveItem = 5;
    p.m_nPointLabels = 2;
    p.m_nGraphKind = 0;
    p.m_dReserved = 2.5;
    p.m_dZoomMinX = -5.0;
    p.m_dZoomMaxX = 500.0;
    p.m_dZoomMinY = 0.0;
    p.m_dZoomMaxY = 1.75;
    p.m_nLastScattergram = 1;
    p.m_nLastScattergramType = 2;
    p.m_nLastHistogram = 3;
    p.m_nLastHistogramScale = 1;
    p.m_nLastVariogram = 1;
    p.m_nLastVariogramType = 2;

    p.m_nScreeningMethod = 3;
    p.m_strScreeningBlockFile = "screen.blk";
    p.m_strScreeningDigFile = "screen.dig";
    p.m_strScreeningL3DFile = "screen.L3D";
    p.m_screeningBlockLayout.m_anPositions[0] = 5;
    p.m_screeningDigLayout.m_astrNames[2] = "Elevation";
    p.m_nExportScreeningMethod = 1;
    p.m_strExportFile = "out.csv";
    p.m_strExportBlockFile = "export.blk";
    p.m_strEnvelopeFile = "export.dig";
    p.m_strExportL3DFile = "export.L3D";
    p.m_exportBlockLayout.m_anLengths[1] = 6;
    p.m_exportDigLayout.m_anDecimals[0] = 3;
    p.m_exportColumnLayout.Add("Name", 1, 12, 0);
    p.m_dExportMinX = -1.0;
    p.m_dExportMinY = -2.0;
    p.m_dExportMinZ = -3.0;
    p.m_dExportMaxX = 97.0;
    p.m_dExportMaxY = 98.0;
    p.m_dExportMaxZ = 99.0;
    p.m_aAssayMinLimits.Add(0.5);
    p.m_aAssayMinLimits.Add(1.5);
    p.m_aAssayMaxLimits.Add(50.0);
    p.m_aAssayMaxLimits.Add(150.0);

    p.m_aAssays.RemoveAll();
    p.m_aAssays.Add(TestAssay("Au", 1.0));
    p.m_aAssays.Add(TestAssay("Ag", 2.0));
    p.m_aUseExternalDistribution.RemoveAll();
    p.m_aUseExternalDistribution.Add(0);
    p.m_aUseExternalDistribution.Add(1);
    p.m_aDistributionComposites.RemoveAll();
    p.m_aDistributionComposites.SetSize(2);
    p.m_aDistributionComposites[1] = TestDistribution(2, 3.25);

    p.m_aDirections.RemoveAll();
    p.m_aDirections.Add(TestDirection("N45E", 2));
    p.m_aSavedDirections.RemoveAll();
    p.m_aSavedDirections.Add(TestDirection("Stored", 2));
    p.m_aSavedDirections[0].m_nStoredType = 1;
    p.m_aSavedDirections[0].m_strStoredAssay = "Ag";
    p.m_aCells.SetSize(2);
    for (RelativeVariogramCell& cell : p.m_aCells)
    {
        cell.SizeArrays(2);
        cell.m_aNbSamples[1] = 4;
        cell.m_aMean[1] = 2.25;
    }
    p.m_aSavedVariograms.RemoveAll();
    p.m_aSavedVariograms.Add(TestModel("Library", 1.5));
    p.m_aModelVariograms.SetSize(Direction::kNbKinds);
    for (CArray<Variogram>& models : p.m_aModelVariograms)
    {
        models.SetSize(2);
        models[1] = TestModel("Fitted", 0.5);
    }
}

inline std::vector<BYTE> StoredSettings(ProjectSettings& p)
{
    return StoredBytes([&](CArchive& ar) { p.Serialize(ar); });
}
