// A saved project damaged as a disk, a mail program or a hostile user might:
// cut at every byte, bytes inverted, counts inflated. Every mutant is loaded
// record by record into new records; one that loads becomes the project, which
// must save, load again to the same bytes, take an import and be screened by
// every method. Nothing may crash, throw out of a loader or take a second.
#include "support/core/SavedProject.h"

#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace
{
// The project that every test damages, saved once.
const std::vector<BYTE>& FixtureProjectBytes()
{
    static const std::vector<BYTE> bytes = []
    {
        BuildFixtureProject();
        return SaveProject(ProgramProject());
    }();
    return bytes;
}

// What became of one mutant.
enum class Outcome
{
    Refused,
    Loaded,
};

// Loads the mutant; when it loads, it replaces the program's project, is saved
// and loaded again (which must give the same bytes), takes an import and is
// screened. Every failure is reported against the mutant's description.
Outcome Exercise(const std::vector<BYTE>& mutant, const std::string& strWhat)
{
    NewProject loaded;
    if (!LoadProject(mutant, loaded.Records()))
        return Outcome::Refused;
    TakeProject(std::move(loaded));
    const std::vector<BYTE> saved = SaveProject(ProgramProject());
    NewProject reloaded;
    EXPECT_TRUE(LoadProject(saved, reloaded.Records())) << strWhat << ": its save does not load";
    EXPECT_EQ(SaveProject(reloaded.Records()), saved) << strWhat << ": its save does not load back the same";
    ImportFixtureComposites();
    ScreenWithEveryMethod();
    return Outcome::Loaded;
}

// Exercise, with any exception reported as a failure of the mutant. A count
// that would make the work explode shows as the test's timeout under ctest.
Outcome ExerciseReporting(const std::vector<BYTE>& mutant, const std::string& strWhat)
{
    // Each mutant starts from a new program and answers every question with its default.
    ScriptedInteraction::Install();
    Outcome outcome = Outcome::Refused;
    try
    {
        outcome = Exercise(mutant, strWhat);
    }
    catch (const std::exception& e)
    {
        ADD_FAILURE() << strWhat << ": " << e.what();
    }
    return outcome;
}

// Offsets of the little-endian 4-byte values between 1 and 1000 (counts,
// indices and sizes among them), and of the 2-byte ones (the arrays' counts)
// that are not the low half of such a 4-byte value.
std::vector<std::pair<size_t, size_t>> SmallNumbers(const std::vector<BYTE>& bytes)
{
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t at = 0; at + 4 <= bytes.size(); ++at)
    {
        std::uint32_t value = 0;
        std::memcpy(&value, &bytes[at], 4);
        if (value >= 1 && value <= 1000)
            found.emplace_back(at, 4);
        std::uint16_t word = 0;
        std::memcpy(&word, &bytes[at], 2);
        if (word >= 1 && word <= 1000 && bytes[at + 2] != 0)
            found.emplace_back(at, 2);
    }
    return found;
}

void PutNumber(std::vector<BYTE>& bytes, size_t at, size_t nWidth, std::uint32_t value)
{
    for (size_t i = 0; i < nWidth; ++i)
        bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}
} // namespace

TEST(SavedProjectMutation, TheFixtureProjectRoundTripsAndWorks)
{
    const std::vector<BYTE>& bytes = FixtureProjectBytes();
    // It holds what the mutants damage: composites, variograms, models,
    // scattergrams and a grid with kriging settings.
    NewProject loaded;
    ASSERT_TRUE(LoadProject(bytes, loaded.Records()));
    EXPECT_EQ(loaded.composites.m_nNbComposites, 6);
    EXPECT_EQ(loaded.settings.m_aDirections.GetSize(), 2);
    EXPECT_EQ(loaded.settings.m_bVariogramsCalculated, 1);
    EXPECT_FALSE(loaded.settings.m_aCells.IsEmpty());
    EXPECT_EQ(loaded.settings.m_aModelVariograms.GetSize(), 4);
    EXPECT_EQ(loaded.correlation.m_aCorrelations.GetSize(), 2);
    EXPECT_EQ(loaded.krige.m_aVariograms[0].GetSize(), 1);
    EXPECT_EQ(loaded.blockModel.getNumberOfBlocks(), 50);

    EXPECT_EQ(ExerciseReporting(bytes, "the project itself"), Outcome::Loaded);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 6);
    // No method screens every composite out.
    EXPECT_GT(ScreenWithEveryMethod(), 4 * 3);
}

TEST(SavedProjectMutation, EveryTruncationIsRefused)
{
    const std::vector<BYTE>& bytes = FixtureProjectBytes();
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(ExerciseReporting(cut, "cut after " + std::to_string(length) + " bytes"), Outcome::Refused);
    }
}

TEST(SavedProjectMutation, InvertedBytesLoadAndWorkOrAreRefused)
{
    const std::vector<BYTE>& bytes = FixtureProjectBytes();
    int nLoaded = 0;
    for (size_t at = 0; at < bytes.size(); ++at)
    {
        std::vector<BYTE> mutant = bytes;
        mutant[at] = static_cast<BYTE>(~mutant[at]);
        nLoaded += ExerciseReporting(mutant, "byte " + std::to_string(at) + " inverted") == Outcome::Loaded;
    }
    // Most of them hold together: names, values and flags take any bytes.
    EXPECT_GT(nLoaded, static_cast<int>(bytes.size() / 2));
}

TEST(SavedProjectMutation, InflatedCountsLoadAndWorkOrAreRefused)
{
    const std::vector<BYTE>& bytes = FixtureProjectBytes();
    for (const auto& [at, nWidth] : SmallNumbers(bytes))
    {
        std::uint32_t value = 0;
        std::memcpy(&value, &bytes[at], nWidth);
        for (std::uint32_t inflated : {value + 1, value * 1000, 0x7FFFFFFFu, 0xFFFFFFFFu})
        {
            std::vector<BYTE> mutant = bytes;
            PutNumber(mutant, at, nWidth, inflated);
            ExerciseReporting(mutant, std::to_string(nWidth) + "-byte value " + std::to_string(value) +
                                          " at " + std::to_string(at) + " made " + std::to_string(inflated));
        }
    }
}
