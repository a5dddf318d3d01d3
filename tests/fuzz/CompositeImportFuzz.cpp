// The composite import from any file: the first byte chooses the kind of
// project (3-D, 2-D, grade times thickness), its assay count and the delimiter
// chosen for the file, the rest is the file, read as the import reads it,
// every question answered with its default. A load stores only finite numbers
// and counts every composite.
#include "data/CompositeSet.h"
#include "data/FiniteValues.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/CsvFileReader.h"
#include "fuzz/FuzzSupport.h"

namespace
{
// The delimiters the import dialog offers.
constexpr char kDelimiters[] = {',', ';', '\t', ' '};

void UseProject(int nKind, int nAssays)
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults;
    CArray<double, double> missings;
    for (int i = 0; i < nAssays; ++i)
    {
        CString name;
        name.Format("A%d", i + 1);
        names.Add(name);
        defaults.Add(0.0);
        missings.Add(-999.0);
    }
    g_projectSettings = ProjectSettings();
    g_projectSettings.UpdateAssayData(names, defaults, missings, g_compositeSet);
    g_projectSettings.m_nInputDataType = nKind;
    g_compositeSet = CompositeSet();
}

void CheckLoadedSet(const CompositeSet& set)
{
    if (set.m_nNbComposites != set.m_aComposites.GetSize() || !set.HoldsTogether())
        FuzzFinding("an imported composite set does not hold together");
    for (const Composite& composite : set.m_aComposites)
        if (!composite.HasFiniteNumbers())
            FuzzFinding("an import stored a number that is not finite");
    if (!AreAllFinite(set.m_aAssayMin) || !AreAllFinite(set.m_aAssayMax))
        FuzzFinding("an import stored extremes that are not finite");
    for (const AssayInfo& assay : g_projectSettings.m_aAssays)
        if (!AreAllFinite({assay.m_dVarioMinValue, assay.m_dVarioMaxValue, assay.m_dHistMinValue,
                           assay.m_dHistMaxValue, assay.m_dScatMinValue, assay.m_dScatMaxValue}))
            FuzzFinding("an import stored data limits that are not finite");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    PrepareFuzzRun();
    UseProject(data[0] % 3, 1 + (data[0] / 3) % 4);
    const CString path = WriteFuzzInput(data + 1, size - 1, "composites.csv");
    CsvFileReader reader(path.GetString(), kDelimiters[(data[0] / 12) % 4]);
    reader.readLine();
    if (g_compositeSet.LoadComposites(CompositeSet::kReplaceComposites, false, reader, g_projectSettings) ==
        1)
        CheckLoadedSet(g_compositeSet);
    return 0;
}
