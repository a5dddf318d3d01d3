// Writes the seed corpus of every fuzz target into the folder given (the
// source tree's tests/fuzz): the records of the project that the mutation
// test builds, records at their defaults, and the text fixtures, each with the
// leading bytes its target reads first. Run it again when an archive changes.
#include "fuzz/FuzzSupport.h"
#include "support/core/SavedProject.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr BYTE kCurrentVersionByte = kCurrentDocumentVersion - 1000;

std::filesystem::path g_corpora;

void WriteSeed(const char* pszTarget, const std::string& strName, const std::vector<BYTE>& prefix,
               const std::vector<BYTE>& bytes)
{
    const std::filesystem::path folder = g_corpora / pszTarget;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / strName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(prefix.data()), static_cast<std::streamsize>(prefix.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class Store> std::vector<BYTE> Stored(Store&& store)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    store(ar);
    return bytes;
}

std::vector<BYTE> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The seven records of a project, each the seed of its target.
void WriteRecordSeeds(const std::string& strName, const ProjectRecords& p)
{
    p.settings.m_nDocumentVersion = kCurrentDocumentVersion;
    const LONG nAssays = p.settings.m_nNbAssays;
    WriteSeed("project_settings", strName, {kCurrentVersionByte},
              Stored([&](CArchive& ar) { p.settings.Serialize(ar); }));
    WriteSeed("histogram_settings", strName, {}, Stored([&](CArchive& ar) { p.histogram.Serialize(ar); }));
    WriteSeed("correlation_settings", strName, {},
              Stored([&](CArchive& ar) { p.correlation.Serialize(ar); }));
    WriteSeed("composite_set", strName, {kCurrentVersionByte, static_cast<BYTE>(nAssays)},
              Stored([&](CArchive& ar) { p.composites.Serialize(ar, kCurrentDocumentVersion, nAssays); }));
    WriteSeed("block_model", strName, {}, Stored([&](CArchive& ar) { p.blockModel.Serialize(ar); }));
    WriteSeed("envelope_set", strName, {}, Stored([&](CArchive& ar) { p.envelopes.Serialize(ar); }));
    WriteSeed("krige_settings", strName, {kCurrentVersionByte},
              Stored([&](CArchive& ar) { p.krige.Serialize(ar, kCurrentDocumentVersion); }));
}

// One seed of each part of the records, taken from the fixture project.
void WritePartSeeds(const ProjectRecords& p)
{
    const auto part = [](BYTE nPart, const char* pszName, const std::vector<BYTE>& bytes) {
        WriteSeed("record_parts", pszName, {nPart, kCurrentVersionByte}, bytes);
    };
    const LONG nVersion = kCurrentDocumentVersion;
    part(0, "assay", Stored([&](CArchive& ar) { p.settings.m_aAssays[0].Serialize(ar, nVersion); }));
    part(1, "direction", Stored([&](CArchive& ar) { p.settings.m_aDirections[0].Serialize(ar, nVersion); }));
    part(2, "model", Stored([&](CArchive& ar) { p.settings.m_aSavedVariograms[0].Serialize(ar); }));
    part(3, "cell", Stored([&](CArchive& ar) { p.settings.m_aCells[0].Serialize(ar); }));
    part(4, "component", Stored([&](CArchive& ar) { p.krige.m_aVariograms[0][0].Serialize(ar); }));
    part(5, "ellipsoid", Stored([&](CArchive& ar) { p.krige.m_searchEllipsoid.Serialize(ar); }));
    part(6, "rotation", Stored([&](CArchive& ar) { p.composites.m_importRotation.Serialize(ar); }));
    part(7, "layout", Stored([&](CArchive& ar) { p.krige.m_inputLayout.Serialize(ar); }));
    part(8, "output-layout",
         Stored([&](CArchive& ar) { p.krige.m_outputLayout.SerializeSeparateLists(ar); }));
    part(9, "description", Stored([&](CArchive& ar) { p.composites.m_pFlatFile->Serialize(ar); }));
    part(10, "composite", Stored([&](CArchive& ar) { p.composites.m_aComposites[0].Serialize(ar, 2); }));
    part(11, "load-item", Stored([&](CArchive& ar) { p.composites.m_aLoadDataItems[0].Serialize(ar); }));
    part(12, "scattergram", Stored([&](CArchive& ar) { p.correlation.m_aCorrelations[0].Serialize(ar); }));
}

// A text fixture behind the bytes its target reads first.
void WriteTextSeed(const char* pszTarget, const std::filesystem::path& fixture,
                   const std::vector<BYTE>& prefix)
{
    WriteSeed(pszTarget, fixture.parent_path().filename().string() + "-" + fixture.filename().string(),
              prefix, ReadFile(fixture));
}

// The text fixtures of a folder whose names end as given.
void WriteTextSeeds(const char* pszTarget, const char* pszFixtures, const char* pszEnding,
                    const std::vector<BYTE>& prefix)
{
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELTRIX_FIXTURES) + "/" + pszFixtures))
        if (entry.is_regular_file() && entry.path().string().ends_with(pszEnding))
            WriteTextSeed(pszTarget, entry.path(), prefix);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: write_fuzz_seeds <tests/fuzz folder>\n");
        return 2;
    }
    g_corpora = argv[1];
    PrepareFuzzRun();

    NewProject defaults;
    WriteRecordSeeds("default", defaults.Records());
    BuildFixtureProject();
    WriteRecordSeeds("fixture-project", ProgramProject());
    WritePartSeeds(ProgramProject());

    // A 3-D project of two assays, and the 2-D and grade-times-thickness ones of
    // their fixtures; a file delimited otherwise than by commas is read with its
    // own delimiter (the first byte plus 12 chooses semicolons, plus 24 tabs).
    WriteTextSeeds("composite_import", "composites", ".csv", {3});
    WriteTextSeeds("composite_import", "project", ".csv", {3});
    const std::string composites = std::string(VELTRIX_FIXTURES) + "/composites/";
    const std::string flatfile = std::string(VELTRIX_FIXTURES) + "/flatfile/";
    WriteTextSeed("composite_import", composites + "3d-tab.txt", {3 + 24});
    WriteTextSeed("composite_import", flatfile + "composites_comma.csv", {3});
    WriteTextSeed("composite_import", flatfile + "composites_semicolon_crlf_bom.csv", {3 + 12});
    WriteTextSeed("composite_import", flatfile + "composites_tab.txt", {3 + 24});
    WriteSeed("composite_import", "2d-project", {4}, ReadFile(composites + "2d.csv"));
    WriteSeed("composite_import", "grade-thickness-project", {5},
              ReadFile(composites + "grade-thickness.csv"));
    // Ten columns, rows and benches of unit blocks from index 1.
    const std::vector<BYTE> grid = {0x06, 9, 9, 9};
    for (const char* pszFolder : {"blocks", "screening", "project"})
        WriteTextSeeds("block_file", pszFolder, ".blk", grid);
    for (const char* pszFolder : {"envelopes", "screening", "project"})
    {
        WriteTextSeeds("l3d_file", pszFolder, ".L3D", grid);
        WriteTextSeeds("dig_file", pszFolder, ".dig", grid);
    }
    return 0;
}
