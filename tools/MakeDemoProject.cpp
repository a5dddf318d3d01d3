// Makes the demo project of examples/ from examples/composites.csv through the
// program's own code: a 3-D project of Cu and Au, the composites imported, three
// directions of the spherical structure the composites were made from (major
// along azimuth 30, minor across it, vertical), the variograms, histograms and a
// Cu-Au scattergram calculated, and the Cu model fitted to the stated one.
// Usage: veltrix_make_demo <composites.csv> <project.vtd>
#include "app/CVeltrixDoc.h"
#include "app/ProjectReset.h"
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "data/VariogramStructure.h"
#include "data/base_classes/FlatFileDialogHandler.h"
#include "platform/core/GdiTypes.h"
#include "platform/core/HeadlessInteraction.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserInteraction.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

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

// The stated model of Cu: a fifth of the variance as nugget, the rest spherical.
void FitCuModel(ProjectSettings& settings)
{
    const double dVariance = settings.m_aAssays[0].m_dVarioVariance;
    Variogram& model = settings.m_aModelVariograms[0][0];
    model.m_aComponents.RemoveAll();
    VariogramComponent nugget;
    nugget.m_nType = VariogramStructure::Nugget;
    nugget.m_dSill = 0.2 * dVariance;
    VariogramComponent spherical;
    spherical.m_nType = VariogramStructure::Spherical;
    spherical.m_dSill = 0.8 * dVariance;
    spherical.m_dRangeMax = 150.0;
    spherical.m_dRangeInt = 75.0;
    spherical.m_dRangeMin = 75.0;
    spherical.m_dAzimuth = 30.0;
    model.m_aComponents.Add(nugget);
    model.m_aComponents.Add(spherical);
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
    settings.m_bSettingsDefined = 1;
    settings.m_bLegend = 1;
    settings.m_strGraphTitle = "Demo deposit";
    doc.OnVariogramsCreatepairs();
    FitCuModel(settings);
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
    // Opened on the variogram of Cu.
    doc.OnVariogramsCreatepairs();
    return doc.OnSaveDocument(argv[2]) ? 0 : 1;
}
