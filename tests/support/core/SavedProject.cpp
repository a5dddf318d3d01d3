#include "support/core/SavedProject.h"

#include "data/InputDataType.h"
#include "data/base_classes/CsvFileReader.h"
#include "platform/core/CArchive.h"
#include "statistics/SampleScreening.h"
#include "statistics/ScreeningCriteria.h"
#include "statistics/VariogramSettingsChanges.h"

#include <utility>

namespace
{
void AddAssays(ProjectSettings& settings)
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults;
    CArray<double, double> missings;
    for (const char* pszName : {"Cu", "Au"})
    {
        names.Add(pszName);
        defaults.Add(0.0);
        missings.Add(-999.0);
    }
    settings.UpdateAssayData(names, defaults, missings, g_compositeSet);
    settings.m_nInputDataType = kInputData3D;
    settings.m_bProjectOpen = 1;
}

// Unit blocks of 5 x 5 x 2 from the origin, in the kriging settings and the
// block model as the kriging settings command leaves them.
void SetUpGrid(KrigeSettings& krige, BlockModel& blockModel)
{
    krige.m_dBlockSizeX = krige.m_dBlockSizeY = krige.m_dBlockSizeZ = 1.0;
    krige.m_nMinIX = krige.m_nMinIY = krige.m_nMinIZ = 0;
    krige.m_nMaxIX = krige.m_nMaxIY = 4;
    krige.m_nMaxIZ = 1;
    krige.m_dMaxX = krige.m_dMaxY = 4.0;
    krige.m_dMaxZ = 1.0;
    krige.m_dMinX = krige.m_dMinY = krige.m_dMinZ = 0.0;
    krige.m_nDiscretizationX = krige.m_nDiscretizationY = 2;
    krige.m_bBlockModelDefined = 1;
    krige.m_bSettingsDefined = 1;
    krige.m_nNumVariables = 2;
    krige.m_nBlockFileVariables = 1;
    krige.m_inputLayout.Add("Grade", 10, 8, 2);
    VariogramComponent spherical;
    spherical.m_nType = VariogramStructure::Spherical;
    spherical.m_dSill = 1.5;
    spherical.m_dRangeMax = spherical.m_dRangeInt = spherical.m_dRangeMin = 3.0;
    spherical.UpdateDerivedFields();
    krige.m_aVariograms[0].Add(spherical);
    krige.m_searchEllipsoid.m_dMajorRange = 4.0;
    blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 2);
    blockModel.setDiscretization(2, 2, 1);
}

void AddDirections(ProjectSettings& settings)
{
    const struct
    {
        const char* pszName;
        double dAzimuth;
    } directions[] = {{"North", 0.0}, {"East", 90.0}};
    for (const auto& d : directions)
    {
        Direction direction(settings.m_nNbAssays);
        direction.m_strName = d.pszName;
        direction.m_nNbLags = 3;
        direction.m_dAzimuth = d.dAzimuth;
        direction.m_dTolerance = 90.0;
        direction.m_dLag = 1.0;
        direction.m_bChanged = 1;
        settings.m_aDirections.Add(direction);
    }
    // Few histogram classes keep the saved project small.
    for (AssayInfo& assay : settings.m_aAssays)
    {
        assay.m_nNbClasses = 5;
        assay.ClearSettings();
        assay.m_dVarioMinValue = -1e30;
        assay.m_dVarioMaxValue = 1e30;
        assay.m_bNormalizedVariogram = 1;
    }
    ApplyVariogramSettings(settings, settings.m_nNbAssays);
}

// A fitted spherical model of every kind and assay, and a nugget and
// spherical model in the library.
void AddModels(ProjectSettings& settings)
{
    Variogram model;
    model.m_strName = "Spherical 3";
    model.m_dFit = 0.5;
    VariogramComponent spherical;
    spherical.m_nType = VariogramStructure::Spherical;
    spherical.m_dSill = 1.0;
    spherical.m_dRangeMax = spherical.m_dRangeInt = spherical.m_dRangeMin = 3.0;
    spherical.UpdateDerivedFields();
    model.m_aComponents.Add(spherical);
    settings.m_aModelVariograms.SetSize(Direction::kNbKinds);
    for (CArray<Variogram>& kind : settings.m_aModelVariograms)
    {
        kind.RemoveAll();
        for (LONG assay = 0; assay < settings.m_nNbAssays; ++assay)
            kind.Add(model);
    }
    VariogramComponent nugget;
    nugget.m_dSill = 0.25;
    model.m_aComponents.InsertAt(0, nugget);
    settings.m_aSavedVariograms.Add(model);
}

void AddScattergrams(CorrelationSettings& correlation)
{
    for (LONG assay : {0, 1})
    {
        Correlation scattergram;
        scattergram.m_nAssayX = assay;
        scattergram.m_nAssayY = 1 - assay;
        scattergram.m_nNbPairs[0] = 6;
        correlation.m_aCorrelations.Add(scattergram);
    }
    correlation.m_nNbCorrelations = 2;
    correlation.m_bSettingsDefined = 1;
    correlation.m_strTitle = "Cu against Au";
}

void ScreenEveryComposite(const SampleScreening& screening, LONG& nPassed)
{
    CompositeSet& set = g_compositeSet;
    for (LONG i = 0; i < set.m_nNbComposites; ++i)
    {
        Composite& composite = set.m_aComposites[i];
        if (screening.InsideCoordinateLimits(composite) && screening.PassesEnvelope(composite))
            ++nPassed;
    }
}
} // namespace

ProjectRecords ProgramProject()
{
    return {g_projectSettings, g_histogramSettings, g_correlationSettings, g_compositeSet,
            g_blockModel,      g_envelopeSet,       g_krigeSettings};
}

std::string ProjectFixture(const char* pszName)
{
    return std::string(VELTRIX_FIXTURES) + "/project/" + pszName;
}

void BuildFixtureProject()
{
    ProjectSettings& settings = g_projectSettings;
    AddAssays(settings);
    SetUpGrid(g_krigeSettings, g_blockModel);
    ImportFixtureComposites();
    AddDirections(settings);
    settings.m_nScreeningMethod = kScreeningBlockFile;
    settings.m_strScreeningBlockFile = ProjectFixture("blocks.blk").c_str();
    g_compositeSet.ScreenCompositesForVariograms();
    AddModels(settings);
    g_histogramSettings.m_bSettingsDefined = 1;
    g_histogramSettings.m_strTitle = "Cu";
    AddScattergrams(g_correlationSettings);
}

namespace
{
// The document's order for storing and loading alike; a load reads the version first.
void SerializeProject(CArchive& ar, const ProjectRecords& project)
{
    int nVersion = kCurrentDocumentVersion;
    ar.Exchange(nVersion);
    project.settings.m_nDocumentVersion = nVersion;
    project.settings.Serialize(ar);
    project.histogram.Serialize(ar);
    project.correlation.Serialize(ar);
    project.composites.Serialize(ar, nVersion, project.settings.m_nNbAssays);
    project.blockModel.Serialize(ar);
    project.envelopes.Serialize(ar);
    project.krige.Serialize(ar, nVersion);
}
} // namespace

std::vector<BYTE> SaveProject(const ProjectRecords& project)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    SerializeProject(ar, project);
    return bytes;
}

bool LoadProject(const std::vector<BYTE>& bytes, const ProjectRecords& project)
{
    CArchive ar(bytes.data(), bytes.size());
    try
    {
        SerializeProject(ar, project);
    }
    catch (const CArchiveException&)
    {
        return false;
    }
    return true;
}

void TakeProject(NewProject&& loaded)
{
    // Assignment leaves the document version of the program's record as it is.
    g_projectSettings = loaded.settings;
    g_projectSettings.m_nDocumentVersion = loaded.settings.m_nDocumentVersion;
    g_histogramSettings = loaded.histogram;
    g_correlationSettings = loaded.correlation;
    g_compositeSet = std::move(loaded.composites);
    g_blockModel = std::move(loaded.blockModel);
    g_envelopeSet = loaded.envelopes;
    g_krigeSettings = loaded.krige;
}

int ImportFixtureComposites()
{
    CsvFileReader reader(ProjectFixture("composites.csv").c_str());
    reader.readLine();
    const int nResult =
        g_compositeSet.LoadComposites(CompositeSet::kReplaceComposites, false, reader, g_projectSettings);
    if (nResult == 1)
        g_compositeSet.clearStatisticalData(g_projectSettings, g_histogramSettings, g_correlationSettings);
    return nResult;
}

LONG ScreenWithEveryMethod()
{
    LONG nPassed = 0;
    for (int nMethod : {kScreeningNone, kScreeningL3DFile, kScreeningDigFile, kScreeningBlockFile})
    {
        ScreeningCriteria criteria = ScreeningCriteria::ForVariograms(g_projectSettings);
        criteria.m_nMethod = nMethod;
        criteria.m_strL3DFile = ProjectFixture("limits.L3D").c_str();
        criteria.m_strDigFile = ProjectFixture("contour.dig").c_str();
        criteria.m_strBlockFile = ProjectFixture("blocks.blk").c_str();
        const SampleScreening screening(criteria, {g_krigeSettings, g_blockModel, g_envelopeSet});
        if (screening.CheckBeforeRun() && screening.BuildEnvelope())
            ScreenEveryComposite(screening, nPassed);
    }
    return nPassed;
}
