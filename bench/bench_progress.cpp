// What a progress window costs the runs that step it once per composite: the
// scattergram run (Cu <=> Au) and the composite export of 200,000 composites
// (100 x 100 vertical holes 10 m apart, 20 composites of 2 m each, two assays),
// each timed with its real progress window shown (offscreen Qt) and with no
// window at all, in turn in this one process. Prints composites per second of
// both and the ratio of the run without a window to the run with one: near 1
// when the window costs the run next to nothing.

#include "BenchProject.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/HeadlessInteraction.h"
#include "platform/qt/QtUserInteraction.h"
#include "statistics/CorrelationSettings.h"
#include "support/TempDir.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/ScattergramTestProject.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace
{
constexpr int kHolesPerSide = 100;
constexpr int kCompositesPerHole = 20;
constexpr int kRepeats = 7;

// Neither interaction opens the exported file in another program.
template <class Interaction> class WithoutShell : public Interaction
{
public:
    ShellOpenResult OpenWithShell(const CString&) override { return ShellOpenResult::NoAssociation; }
};

void AddComposite(double x, double y, double z, double dCu, double dAu)
{
    Composite composite(2);
    composite.m_strName = "DH";
    composite.m_pos = DPoint3D(x, y, z);
    composite.m_aValues[0] = dCu;
    composite.m_aValues[1] = dAu;
    composite.m_aLogs[0] = LogarithmOfValue(dCu);
    composite.m_aLogs[1] = LogarithmOfValue(dAu);
    g_compositeSet.m_aComposites.Add(composite);
}

void MakeProject()
{
    UseBenchProject({"Cu", "Au"});
    std::mt19937 generator(51);
    std::lognormal_distribution<double> cu(-0.5, 0.6);
    std::lognormal_distribution<double> au(0.0, 0.9);
    for (int i = 0; i < kHolesPerSide; ++i)
        for (int j = 0; j < kHolesPerSide; ++j)
            for (int k = 0; k < kCompositesPerHole; ++k)
                AddComposite(10.0 * i, 10.0 * j, -1.0 - 2.0 * k, cu(generator), au(generator));
    g_compositeSet.m_nNbAssays = 2;
    g_compositeSet.m_nNbComposites = static_cast<LONG>(g_compositeSet.m_aComposites.GetSize());
    for (AssayInfo& assay : g_projectSettings.m_aAssays)
    {
        assay.m_dScatMinValue = -1e30;
        assay.m_dScatMaxValue = 1e30;
    }
    for (INT_PTR a = 0; a < g_projectSettings.m_aAssays.GetSize(); ++a)
    {
        g_projectSettings.m_aAssayMinLimits[a] = -1e30;
        g_projectSettings.m_aAssayMaxLimits[a] = 1e30;
    }
    ProjectSettings& ps = g_projectSettings;
    ps.m_dExportMinX = ps.m_dExportMinY = ps.m_dExportMinZ = -1e30;
    ps.m_dExportMaxX = ps.m_dExportMaxY = ps.m_dExportMaxZ = 1e30;
    AddScattergram(0, 1);
}

double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The runs without and with the window take turns, so that a change of the
// machine's load falls on both; each keeps its best time.
void Compare(const char* pszRun, const std::function<void()>& run)
{
    double dWithout = 1e30;
    double dWith = 1e30;
    for (int r = 0; r < kRepeats; ++r)
    {
        InstallUserInteraction(std::make_unique<WithoutShell<HeadlessInteraction>>());
        dWithout = std::min(dWithout, Seconds(run));
        InstallUserInteraction(std::make_unique<WithoutShell<QtUserInteraction>>());
        dWith = std::min(dWith, Seconds(run));
    }
    const double dComposites = static_cast<double>(g_compositeSet.m_nNbComposites);
    std::printf("%-12s no window %10.0f composites/s   window %10.0f composites/s   ratio %.3f\n", pszRun,
                dComposites / dWithout, dComposites / dWith, dWith / dWithout);
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MakeProject();
    std::printf("%d composites, best of %d runs; ratio: time with the window / time without\n",
                static_cast<int>(g_compositeSet.m_nNbComposites), kRepeats);
    Compare("scattergram", [] { g_compositeSet.ScreenCompositesForCorrelograms(); });
    const TempDir dir;
    const CString strPath = dir.File("export.csv");
    Compare("export",
            [&]
            {
                ScriptedFlatFileDialogs::Install().ChooseFile(strPath.str());
                g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel);
            });
    InstallUserInteraction(nullptr);
    return 0;
}
