// Makes the demo project of examples/ from examples/composites.csv through the
// program's own code, as the README's first project makes it: a 3-D project of
// Cu and Au, the composites imported, three directions of the spherical
// structure the composites were made from (major along azimuth 30, minor across
// it, vertical), the variograms with their relative-variogram cells, histograms
// and a Cu-Au scattergram calculated, the Cu model and the model of its normal
// scores fitted to the stated one and stored by name, and the kriging and
// simulation settings that use them, so that Krige and Simulate run at once.
// The output files are bare names, written where the program is started.
// Usage: veltrix_make_demo <composites.csv> <project.vtd>
#include "app/CVeltrixDoc.h"
#include "app/ProjectReset.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "data/VariogramStructure.h"
#include "data/base_classes/FlatFileDialogHandler.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "dialogs/estimation/AssayValueRange.h"
#include "kriging/BlockModelDerivation.h"
#include "platform/core/GdiTypes.h"
#include "platform/core/HeadlessInteraction.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserInteraction.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "statistics/VariogramSettingsChanges.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <string>

namespace
{
// Chooses the composites file in the import dialog.
class ChosenFile : public FlatFileDialogHandler
{
public:
    explicit ChosenFile(std::string strPath) : m_strPath(std::move(strPath)) {}
    bool RunImportDialog(const VelUserFlatFile&, const std::string&, const std::string&,
                         FlatFileChoice& choice) override
    {
        choice = FlatFileChoice{m_strPath, ',', true};
        return true;
    }
    bool RunExportDialog(const VelUserFlatFile&, const std::string&, const std::string&,
                         FlatFileChoice&) override
    {
        return false;
    }

private:
    std::string m_strPath;
};

// Answers No to every question (no rotation of the coordinates) and prints the notices.
class NoToQuestions : public HeadlessInteraction
{
public:
    int ShowMessageBox(const CString& strText, UINT nType) override
    {
        std::printf("%s\n", strText.GetString());
        return (nType & MB_TYPEMASK) == MB_YESNO ? IDNO : HeadlessInteraction::ShowMessageBox(strText, nType);
    }
};

struct DirectionSpec
{
    const char* pszName;
    double dAzimuth, dDip, dTolerance, dLag;
    LONG nLags;
    COLORREF crColour;
};

void AddDirections(ProjectSettings& settings)
{
    const DirectionSpec specs[] = {
        {"Major", 30.0, 0.0, 30.0, 25.0, 12, RGB(200, 0, 0)},
        {"Minor", 120.0, 0.0, 30.0, 25.0, 12, RGB(0, 0, 200)},
        {"Vertical", 0.0, 90.0, 20.0, 5.0, 15, RGB(0, 140, 0)},
    };
    LONG nMarker = 1;
    for (const DirectionSpec& spec : specs)
    {
        Direction direction(settings.m_nNbAssays);
        direction.m_strName = spec.pszName;
        direction.m_dAzimuth = spec.dAzimuth;
        direction.m_dDip = spec.dDip;
        direction.m_dTolerance = spec.dTolerance;
        direction.m_dLag = spec.dLag;
        direction.m_nNbLags = spec.nLags;
        for (int a = 0; a < settings.m_nNbAssays; ++a)
        {
            direction.m_aVisible[a] = TRUE;
            direction.m_aColour[a] = spec.crColour;
            direction.m_aMarkerType[a] = nMarker;
            direction.m_aMarkerSize[a] = 100;
            direction.m_aLineType[a] = PS_SOLID;
        }
        ++nMarker;
        settings.m_aDirections.Add(direction);
    }
    settings.m_nNbDirections = static_cast<int>(settings.m_aDirections.GetSize());
}

// The variogram kinds of the models, as the project's model table indexes them.
constexpr int kAbsoluteKind = 0;
constexpr int kNormalScoresKind = 3;

// The stated model of Cu: nugget and a spherical structure along azimuth 30,
// fitted to the variogram of that kind and stored under the name.
void FitCuModel(ProjectSettings& settings, int nKind, double dNugget, double dSpherical, const char* pszName)
{
    Variogram& model = settings.m_aModelVariograms[nKind][0];
    model.m_aComponents.RemoveAll();
    VariogramComponent nugget;
    nugget.m_nType = VariogramStructure::Nugget;
    nugget.m_dSill = dNugget;
    VariogramComponent spherical;
    spherical.m_nType = VariogramStructure::Spherical;
    spherical.m_dSill = dSpherical;
    spherical.m_dRangeMax = 150.0;
    spherical.m_dRangeInt = 75.0;
    spherical.m_dRangeMin = 75.0;
    spherical.m_dAzimuth = 30.0;
    model.m_aComponents.Add(nugget);
    model.m_aComponents.Add(spherical);
    Variogram& stored = settings.m_aSavedVariograms[settings.m_aSavedVariograms.Add(model)];
    stored.m_strName = pszName;
}

// Ordinary kriging of Cu in 12 x 12 x 10 blocks of 50 x 50 x 10 over the
// drilling, with the stored Cu model; what the sheet's OK derives follows.
void DefineKriging(const Variogram& model)
{
    KrigeSettings& kriging = g_krigeSettings;
    kriging.m_nNumVariables = g_projectSettings.m_nNbAssays;
    kriging.m_nKrigingType = KrigeSettings::Ordinary;
    kriging.m_nVariable1 = 0;
    kriging.m_strVariable1 = "Cu";
    kriging.m_dMinCutoff1 = 0.0;
    kriging.m_dMaxCutoff1 = 100.0;
    kriging.m_dOriginX = kriging.m_dMinX = 1000.0;
    kriging.m_dOriginY = kriging.m_dMinY = 2000.0;
    kriging.m_dOriginZ = kriging.m_dMinZ = 305.0;
    kriging.m_dBlockSizeX = kriging.m_dBlockSizeY = 50.0;
    kriging.m_dBlockSizeZ = 10.0;
    kriging.m_nDiscretizationX = kriging.m_nDiscretizationY = kriging.m_nDiscretizationZ = 2;
    kriging.m_dMaxX = 1550.0;
    kriging.m_dMaxY = 2550.0;
    kriging.m_dMaxZ = 395.0;
    kriging.m_nMinIX = kriging.m_nMinIY = kriging.m_nMinIZ = 0;
    kriging.m_nMaxIX = kriging.m_nMaxIY = 11;
    kriging.m_nMaxIZ = 9;
    kriging.m_aVariograms[0] = model.m_aComponents;
    kriging.m_searchEllipsoid.m_dMajorRange = 200.0;
    kriging.m_searchEllipsoid.m_dIntermediateRange = 200.0;
    kriging.m_searchEllipsoid.m_dMinorRange = 50.0;
    kriging.m_nMaxSamples = 16;
    kriging.m_nMinSamples = 4;
    kriging.m_strOutputBlockFile = "cu.blk";
    kriging.m_bSettingsDefined = 1;
    DeriveBlockModel(kriging, g_blockModel, g_projectSettings.m_nInputDataType);
}

// Two realizations of Cu on 6 x 6 x 2 nodes of 50 x 50 x 10, seeded, with the
// stored model of the normal scores.
void DefineSimulation(const Variogram& model)
{
    CSimulationWrapper& wrapper = g_simulationWrapper;
    CSimulationSettings& simulation = *wrapper.m_pSettings;
    *wrapper.m_pDistributionComposites = *wrapper.m_pLoadedComposites;
    wrapper.m_pDistributionComposites->DeleteComposites();
    simulation.m_bDistributionFromLoadedData = 1;
    simulation.m_bSpecificSeed = 1;
    simulation.m_nSeed = 69069;
    simulation.m_nNumSimulations = 2;
    simulation.m_nKrigingType = CSimulationSettings::OrdinaryKriging;
    simulation.m_strVariable = "Cu";
    if (const auto range = AssayValueRange(g_compositeSet, 0, g_projectSettings.m_aAssays[0].m_dMissingValue))
    {
        simulation.m_dMinValue = range->dMin;
        simulation.m_dMaxValue = range->dMax;
    }
    simulation.m_simulationGrid.setGridA(50.0, 50.0, 10.0, 1000.0, 2000.0, 305.0, 1, 1, 1, 6, 6, 2);
    simulation.m_aVariograms[0] = model.m_aComponents;
    simulation.m_nNumVariogramComponents = static_cast<LONG>(model.m_aComponents.GetSize());
    Ellipsoid& search = simulation.m_searchEllipsoid;
    search.m_dMajorRange = 200.0;
    search.m_dIntermediateRange = 200.0;
    search.m_dMinorRange = 50.0;
    search.computeBox();
    simulation.m_nMaxControlPoints = 16;
    simulation.m_nMinControlPoints = 4;
    simulation.m_nMaxSimulatedNodes = 8;
    wrapper.m_pOutputFile->setMembers("cu-sim.csv", kFlatFileDelimitedText, ',', true);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <composites.csv> <project.vtd>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallUserInteraction(std::make_unique<NoToQuestions>());
    InstallFlatFileDialogHandler(std::make_unique<ChosenFile>(argv[1]));

    // As File > New leaves the records.
    ResetProjectGlobals();
    ProjectSettings& settings = g_projectSettings;
    CArray<CString, const CString&> names;
    CArray<double, double> values;
    names.Add("Cu");
    names.Add("Au");
    values.Add(0.0);
    values.Add(0.0);
    CArray<double, double> missings;
    missings.Add(-999.0);
    missings.Add(-999.0);
    settings.UpdateAssayData(names, values, missings, g_compositeSet);
    settings.m_nInputDataType = kInputData3D;
    settings.m_bProjectOpen = 1;

    CVeltrixDoc doc;
    doc.OnImportComposites();
    if (g_compositeSet.m_nNbComposites == 0)
        return 1;
    AddDirections(settings);
    // As the Variogram Settings sheet's OK leaves them: the cells of the
    // relative variogram and the directions shaped for the assays.
    ApplyVariogramSettings(settings, g_compositeSet.m_nNbAssays);
    settings.m_bLegend = 1;
    settings.m_strGraphTitle = "Demo deposit";
    doc.OnVariogramsCreatepairs();
    // A fifth of the variance of Cu (0.503) as nugget, the rest spherical.
    FitCuModel(settings, kAbsoluteKind, 0.1006, 0.4025, "Cu spherical");
    g_histogramSettings.m_bSettingsDefined = 1;
    g_histogramSettings.m_strTitle = "Demo deposit";
    doc.OnHistogramsCalculate();
    Correlation scattergram;
    scattergram.m_nAssayX = 0;
    scattergram.m_nAssayY = 1;
    g_correlationSettings.m_aCorrelations.Add(scattergram);
    g_correlationSettings.m_nNbCorrelations = 1;
    g_correlationSettings.m_bSettingsDefined = 1;
    g_correlationSettings.m_strTitle = "Demo deposit";
    doc.OnCorrelogramsCalculate();
    // The normal scores of Cu get a variogram, and a model of total sill 1.
    settings.m_aAssays[0].m_bNormalizedVariogram = 1;
    ApplyVariogramSettings(settings, g_compositeSet.m_nNbAssays);
    doc.OnVariogramsCreatepairs();
    FitCuModel(settings, kNormalScoresKind, 0.2, 0.8, "Cu normal scores");
    DefineKriging(settings.m_aSavedVariograms[0]);
    DefineSimulation(settings.m_aSavedVariograms[1]);
    // Opened on the variogram of Cu.
    doc.OnVariogramsCreatepairs();
    return doc.OnSaveDocument(argv[2]) ? 0 : 1;
}
