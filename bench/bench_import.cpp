// What Composites > Import costs when it replaces a project's composites: a
// set of 1,000,000 composites (two assays) replaced by a file of as many rows,
// or of the number of rows given as the argument.
// Prints the rows read per second and the memory the process takes: before the
// import (the set it replaces) and at its peak, so that a copy of the set
// replaced shows as a peak near twice the set.

#include "BenchProject.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/CsvFileReader.h"
#include "platform/core/HeadlessInteraction.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/resource.h>

namespace
{
constexpr int kComposites = 1'000'000;

// Kilobytes of the process's largest resident set so far.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void MakeProject()
{
    UseBenchProject({"Cu", "Au"});
    for (int i = 0; i < kComposites; ++i)
    {
        Composite composite(2);
        composite.m_strName = "DH";
        composite.m_pos = DPoint3D(i % 1000, i / 1000, 0.0);
        composite.m_aValues[0] = 1.0;
        composite.m_aValues[1] = 2.0;
        g_compositeSet.m_aComposites.Add(composite);
    }
    g_compositeSet.m_nNbAssays = 2;
    g_compositeSet.m_nNbComposites = kComposites;
}

CString WriteCompositeFile(const TempDir& dir, int nRows)
{
    const CString strPath = dir.File("composites.csv");
    std::ofstream file(strPath.GetString());
    file << "Name,X,Y,Z,Cu,Au\n";
    for (int i = 0; i < nRows; ++i)
        file << "DH" << i % 100 << ',' << i % 1000 << ',' << i / 1000 << ",-" << i % 20 << ",0.5,1.5\n";
    return strPath;
}
} // namespace

int main(int argc, char* argv[])
{
    const int nRows = argc > 1 ? std::max(1, std::atoi(argv[1])) : kComposites;
    InstallUserInteraction(std::make_unique<HeadlessInteraction>());
    const TempDir dir;
    const CString strPath = WriteCompositeFile(dir, nRows);
    MakeProject();
    const long nBefore = PeakKilobytes();

    CsvFileReader reader(strPath.GetString());
    reader.readLine();
    const auto start = std::chrono::steady_clock::now();
    const int nResult =
        g_compositeSet.LoadComposites(CompositeSet::kReplaceComposites, false, reader, g_projectSettings);
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("import of %d rows replacing %d composites: %s, %.0f rows/s\n", nRows, kComposites,
                nResult == 1 ? "loaded" : "not loaded", nRows / dSeconds);
    std::printf("memory: %ld MB with the set to replace, %ld MB at the peak of the import\n", nBefore / 1024,
                PeakKilobytes() / 1024);
    InstallUserInteraction(nullptr);
    return nResult == 1 ? 0 : 1;
}
