#include "app/CVeltrixDoc.h"
#include "data/NumericHelpers.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/platform/KilledProcess.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <sys/stat.h>

namespace
{
std::vector<BYTE> FileBytes(const CString& path)
{
    const std::string text = TempDir::Read(path);
    return std::vector<BYTE>(text.begin(), text.end());
}

CString WriteBytes(const TempDir& dir, const char* pszName, const std::vector<BYTE>& bytes)
{
    return dir.Write(pszName, std::string(bytes.begin(), bytes.end()));
}

// The document image of the rich project with one of its numbers damaged.
std::vector<BYTE> RichProjectImageWith(const std::function<void()>& damage)
{
    ResetTestGlobals();
    BuildRichProject();
    damage();
    return ProjectImage();
}
} // namespace

TEST(ProjectDocument, SavedProjectLoadsInAFreshProgramAndSavesToTheSameBytes)
{
    TempDir dir;
    BuildRichProject();
    CVeltrixDoc doc;
    doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("first.vtd")));
    EXPECT_FALSE(doc.IsModified());
    const std::vector<BYTE> saved = FileBytes(dir.File("first.vtd"));
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(std::vector<BYTE>(saved.begin(), saved.begin() + 4),
              (std::vector<BYTE>{0xF6, 0x03, 0x00, 0x00}));

    ResetTestGlobals();
    CVeltrixDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(dir.File("first.vtd")));
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    EXPECT_EQ(g_correlationSettings.m_nNbCorrelations, 2);
    ASSERT_TRUE(reopened.OnSaveDocument(dir.File("second.vtd")));
    EXPECT_EQ(FileBytes(dir.File("second.vtd")), saved);
}

TEST(ProjectDocument, FileWithoutASoundProjectLeavesTheProjectAsItWas)
{
    TempDir dir;
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInfinity = std::numeric_limits<double>::infinity();
    const std::vector<BYTE> nanX =
        RichProjectImageWith([&] { g_compositeSet.m_aComposites[1].m_pos.m_dX = dNaN; });
    const std::vector<BYTE> infiniteValue =
        RichProjectImageWith([&] { g_compositeSet.m_aComposites[2].m_aValues[0] = dInfinity; });
    const std::vector<BYTE> infiniteLimit =
        RichProjectImageWith([&] { g_projectSettings.m_dExportMinY = -dInfinity; });
    const std::vector<BYTE> nanNodeOrigin =
        RichProjectImageWith([&] { g_simulationWrapper.m_pSettings->m_simulationGrid.m_dOriginZ = dNaN; });
    ResetTestGlobals();
    BuildRichProject();
    CVeltrixDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("good.vtd")));
    const std::vector<BYTE> good = FileBytes(dir.File("good.vtd"));
    std::vector<BYTE> later = good;
    later[0] = 0xF7; // 1015
    std::vector<BYTE> random(3000);
    std::mt19937 generator(7);
    for (BYTE& byte : random)
        byte = static_cast<BYTE>(generator());
    std::filesystem::create_directory(dir.Path() / "folder.vtd");
    ASSERT_EQ(::mkfifo(dir.File("pipe.vtd").GetString(), 0600), 0);

    // The project in memory differs from the file's, so that a partial load would show.
    g_compositeSet.m_aComposites[0].m_strName = "in memory";
    g_krigeSettings.m_bKrigingDone = 1;
    g_envelopeSet.CreateDefaultL3D(&g_blockModel);
    g_projectSettings.m_nDocumentVersion = 1008;
    const std::vector<BYTE> image = ProjectImage();

    const std::string unexpected = "Unexpected file format.";
    const auto notAFile = [&](const CString& path) { return path.str() + " is not a file."; };
    struct DamagedFile
    {
        CString path;
        // Empty: the file opens without a word.
        std::string message;
    };
    const DamagedFile files[] = {
        // An empty file holds no project: opening it changes nothing.
        {WriteBytes(dir, "empty.vtd", {}), ""},
        {WriteBytes(dir, "one-byte.vtd", {0xF6}), unexpected},
        {WriteBytes(dir, "version-only.vtd", {0xF6, 0x03, 0x00, 0x00}), unexpected},
        {WriteBytes(dir, "half.vtd", std::vector<BYTE>(good.begin(), good.begin() + good.size() / 2)),
         unexpected},
        {WriteBytes(dir, "short.vtd", std::vector<BYTE>(good.begin(), good.end() - 1)), unexpected},
        {WriteBytes(dir, "later.vtd", later), unexpected},
        {WriteBytes(dir, "random.vtd", random), unexpected},
        // A number that every later run would compute with is not a number.
        {WriteBytes(dir, "nan-x.vtd", nanX), unexpected},
        {WriteBytes(dir, "infinite-value.vtd", infiniteValue), unexpected},
        {WriteBytes(dir, "infinite-limit.vtd", infiniteLimit), unexpected},
        {WriteBytes(dir, "nan-node-origin.vtd", nanNodeOrigin), unexpected},
        {dir.File("missing.vtd"),
         dir.File("missing.vtd").str() +
             "\nCannot find this file.\nPlease verify that the correct path and file "
             "name are given."},
        {dir.File("folder.vtd"), notAFile(dir.File("folder.vtd"))},
        {dir.File("pipe.vtd"), notAFile(dir.File("pipe.vtd"))},
        {"/dev/null", notAFile("/dev/null")},
    };
    for (const DamagedFile& file : files)
    {
        SCOPED_TRACE(file.path.str());
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        // The windows repaint while the message is up: they must find the former project.
        bool bFormerAtMessage = false;
        ui.SetMessageAction(
            [&](const CString&)
            {
                bFormerAtMessage = ProjectImage() == image && g_projectSettings.m_nDocumentVersion == 1008 &&
                                   g_krigeSettings.m_bKrigingDone == 1 &&
                                   g_envelopeSet.m_aEnvelopes.GetSize() == 1;
            });
        doc.SetModifiedFlag(TRUE);
        const bool bOpens = file.message.empty();
        EXPECT_EQ(doc.OnOpenDocument(file.path), bOpens ? TRUE : FALSE);
        if (bOpens)
        {
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_FALSE(doc.IsModified());
        }
        else
        {
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].strText, file.message);
            EXPECT_EQ(ui.Messages()[0].nType, MB_ICONEXCLAMATION);
            EXPECT_TRUE(bFormerAtMessage);
        }
        EXPECT_EQ(ProjectImage(), image);
        EXPECT_EQ(g_projectSettings.m_nDocumentVersion, 1008);
        EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
        EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    }
}

TEST(ProjectDocument, OpeningStartsFromAResetProject)
{
    TempDir dir;
    BuildRichProject();
    CVeltrixDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("project.vtd")));
    g_envelopeSet.CreateDefaultL3D(&g_blockModel);
    g_krigeSettings.m_bKrigingDone = 1;

    CVeltrixDoc started;
    ASSERT_TRUE(started.OnOpenDocument(dir.File("project.vtd")));
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 0);
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 0);
    // The first File > New after a project opened at start-up is a real one.
    EXPECT_EQ(started.m_bFirstNewDocument, 0);
}

// A save killed at any moment leaves the former file as it was, and nothing
// beside it: the document is written to an unnamed file that gets its name only
// when it is complete, as it replaces the former one.
TEST(ProjectDocument, SaveKilledAtAnyMomentLeavesTheFormerFileAndNoOtherFile)
{
    TempDir dir;
    BuildRichProject();
    // Enough composites for a save to take a while.
    constexpr LONG kComposites = 200000;
    const Composite first = g_compositeSet.m_aComposites[0];
    g_compositeSet.m_aComposites.SetSize(kComposites);
    for (LONG i = 1; i < kComposites; ++i)
        g_compositeSet.m_aComposites[i] = first;
    g_compositeSet.m_nNbComposites = kComposites;
    CVeltrixDoc doc;
    const CString path = dir.File("project.vtd");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::vector<BYTE> former = FileBytes(path);

    // What a save that is not killed writes instead, and how long it takes: the
    // kills are spread over that time.
    g_compositeSet.m_aComposites[0].m_strName = "renamed";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("whole.vtd")));
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::vector<BYTE> whole = FileBytes(dir.File("whole.vtd"));
    std::filesystem::remove(dir.Path() / "whole.vtd");
    ASSERT_NE(whole, former);

    for (KillMoments moment(30, saveTime, std::chrono::seconds(60)); moment.Next();)
    {
        SCOPED_TRACE(moment.Describe());
        ASSERT_TRUE(RunKilledAfter([&] { return doc.OnSaveDocument(path) != FALSE; }, moment.Delay()));
        ASSERT_EQ(dir.Entries(), std::vector<std::string>{"project.vtd"});
        const std::vector<BYTE> after = FileBytes(path);
        if (after == whole) // the save ended before the kill
            WriteBytes(dir, "project.vtd", former);
        else
            ASSERT_EQ(after, former);
    }

    ResetTestGlobals();
    CVeltrixDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(g_compositeSet.m_nNbComposites, kComposites);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_strName, first.m_strName);
}

TEST(ProjectDocument, AFileOfVersion1008LoadsEveryPartOfItsVersionAndNoSimulationPart)
{
    TempDir dir;
    const std::vector<BYTE> image = ProjectImage();
    const CString path = WriteBytes(dir, "old.vtd", DocumentOfVersion1008());
    // The project open before has a simulation part of its own and a constant mean.
    BuildRichProject();

    CVeltrixDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(g_projectSettings.m_nDocumentVersion, 1008);
    EXPECT_EQ(g_krigeSettings.m_bConstantMean, 0);
    const CSimulationSettings fresh;
    EXPECT_EQ(g_simulationWrapper.m_pSettings->m_nSeed, fresh.m_nSeed);
    EXPECT_EQ(g_simulationWrapper.m_pSettings->m_strVariable, fresh.m_strVariable);
    EXPECT_EQ(g_simulationWrapper.m_pDistributionComposites->m_nNbComposites, 0);
    EXPECT_EQ(g_simulationWrapper.m_pOutputFile->getFullPath(), "");
    // Saved again, it is a document of the current version.
    EXPECT_EQ(ProjectImage(), image);
}

const CString kClearQuestion =
    "Clearing the project removes its composites, the external distribution composites, the variogram, "
    "histogram and scattergram results, the saved experimental variograms and the fitted and stored "
    "variogram models; the assays, the directions and every settings record stay. Continue?";

TEST(ProjectDocument, ClearProjectAnsweredNoKeepsTheProjectByteForByte)
{
    TempDir dir;
    BuildRichProject();
    CVeltrixDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("before.vtd")));
    // Unsaved work stays unsaved.
    doc.SetModifiedFlag(TRUE);
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);

    doc.OnFileClearproject();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, kClearQuestion);
    EXPECT_EQ(ui.Messages()[0].nType, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("after.vtd")));
    EXPECT_EQ(FileBytes(dir.File("after.vtd")), FileBytes(dir.File("before.vtd")));
}

TEST(ProjectDocument, ClearProjectEmptiesDataAndResultsKeepsSettingsAndMarksModified)
{
    BuildRichProject();
    g_correlationSettings.m_aCorrelations[1].m_dExtents[4] = 500.0;
    g_projectSettings.m_aAssays[0].m_nHistSamples = 12;
    // The stored and fitted models the question names.
    g_projectSettings.m_aSavedVariograms.SetSize(2);
    g_projectSettings.m_aModelVariograms.SetSize(1);
    g_projectSettings.m_aModelVariograms[0].SetSize(2);
    CVeltrixDoc doc;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);

    doc.OnFileClearproject();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, kClearQuestion);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 0);
    EXPECT_EQ(g_compositeSet.m_aComposites.GetSize(), 0);
    EXPECT_EQ(g_compositeSet.m_dMaxX, -1e38);
    EXPECT_EQ(g_compositeSet.m_dMinZ, 1e38);
    ASSERT_EQ(g_correlationSettings.m_aCorrelations.GetSize(), 2);
    const Correlation& kept = g_correlationSettings.m_aCorrelations[1];
    EXPECT_EQ(kept.m_nAssayX, 1);
    EXPECT_EQ(kept.m_nAssayY, 0);
    EXPECT_EQ(kept.m_dExtents[4], 500.0);
    EXPECT_EQ(kept.m_nNbPairs[0], 0);
    EXPECT_EQ(kept.m_dStats[0], 0.0);
    ASSERT_EQ(g_projectSettings.m_nNbAssays, 2);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_strName, "Au");
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_nHistSamples, 0);
    EXPECT_EQ(g_projectSettings.m_aDirections.GetSize(), 1);
    EXPECT_EQ(g_projectSettings.m_aSavedDirections.GetSize(), 0);
    EXPECT_EQ(g_projectSettings.m_aSavedVariograms.GetSize(), 0);
    EXPECT_EQ(g_projectSettings.m_aModelVariograms.GetSize(), 0);
    EXPECT_EQ(g_projectSettings.m_bCompositesLoaded, 0);
    EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 0);
    EXPECT_EQ(g_krigeSettings.m_bSettingsDefined, 1);
    EXPECT_EQ(g_histogramSettings.m_strTitle, "Gold grades");
}

TEST(GraphDefaults, HistogramsStartFullyZoomedOut)
{
    CVeltrixDoc doc;
    AddTestAssays(g_projectSettings, 2);
    struct HistogramCase
    {
        double dMin, dMax;
        std::vector<double> frequencies, logFrequencies;
        double dLogMinX, dLogMaxX, dLogCumMinY, dLogCumMaxY, dMaxY, dLogMaxY;
    };
    // Logarithms and decades worked out by hand: ln 0.001, ln 50, 10^floor(log10 ...).
    const HistogramCase cases[] = {
        {0.0,
         50.0,
         {0.1, 0.4, 0.2},
         {0.3, 0.05, 0.0},
         std::log(0.001),
         std::log(50.0),
         0.001,
         100.0,
         0.4,
         0.3},
        // Values at or below zero keep their logarithmic windows finite.
        {-5.0, -1.0, {0.0, 0.0, 0.0}, {}, std::log(0.001), std::log(0.01), 0.001, 0.01, 0.0, 0.0},
    };
    for (int a = 0; a < 2; ++a)
    {
        AssayInfo& assay = g_projectSettings.m_aAssays[a];
        assay.m_dHistMinValue = cases[a].dMin;
        assay.m_dHistMaxValue = cases[a].dMax;
        assay.m_nNbClasses = 3;
        assay.m_aClassFrequencies.RemoveAll();
        assay.m_aLogClassFrequencies.RemoveAll();
        for (double f : cases[a].frequencies)
            assay.m_aClassFrequencies.Add(f);
        for (double f : cases[a].logFrequencies)
            assay.m_aLogClassFrequencies.Add(f);
    }
    // Only the first classes count.
    g_projectSettings.m_aAssays[0].m_aClassFrequencies.Add(9.0);
    g_projectSettings.m_bCompositesLoaded = 1;

    doc.SetGraphDefaults(1);

    for (int a = 0; a < 2; ++a)
    {
        SCOPED_TRACE(a);
        const AssayInfo& assay = g_projectSettings.m_aAssays[a];
        const HistogramCase& c = cases[a];
        EXPECT_EQ(assay.m_dHistGraphMinX[0], c.dMin);
        EXPECT_EQ(assay.m_dHistGraphMaxX[0], c.dMax);
        EXPECT_EQ(assay.m_dHistGraphMinY[0], 0.0);
        EXPECT_EQ(assay.m_dHistGraphMaxY[0], c.dMaxY);
        EXPECT_DOUBLE_EQ(assay.m_dHistGraphMinX[1], c.dLogMinX);
        EXPECT_DOUBLE_EQ(assay.m_dHistGraphMaxX[1], c.dLogMaxX);
        EXPECT_EQ(assay.m_dHistGraphMaxY[1], c.dLogMaxY);
        EXPECT_EQ(assay.m_dCumGraphMinX[0], 0.01);
        EXPECT_EQ(assay.m_dCumGraphMaxX[0], 99.99);
        EXPECT_EQ(assay.m_dCumGraphMinY[0], c.dMin);
        EXPECT_EQ(assay.m_dCumGraphMaxY[0], c.dMax);
        EXPECT_EQ(assay.m_dCumGraphMinX[1], 0.01);
        EXPECT_EQ(assay.m_dCumGraphMaxX[1], 99.99);
        EXPECT_DOUBLE_EQ(assay.m_dCumGraphMinY[1], c.dLogCumMinY);
        EXPECT_DOUBLE_EQ(assay.m_dCumGraphMaxY[1], c.dLogCumMaxY);
    }
    // The probability axis runs over the deviates of 0.01 % and 99.99 %, to
    // the accuracy of the program's approximation of the normal quantile.
    EXPECT_NEAR(g_projectSettings.m_dZoomMinX, -3.719016485, 1e-3);
    EXPECT_NEAR(g_projectSettings.m_dZoomMaxX, 3.719016485, 1e-3);
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST(GraphDefaults, ScattergramsTakeTheirAssaysLimitsAndDecades)
{
    CVeltrixDoc doc;
    doc.SetModifiedFlag(TRUE);
    AddTestAssays(g_projectSettings, 2);
    g_projectSettings.m_aAssays[0].m_dScatMinValue = 0.5;
    g_projectSettings.m_aAssays[0].m_dScatMaxValue = 250.0;
    g_projectSettings.m_aAssays[1].m_dScatMinValue = 0.0;
    g_projectSettings.m_aAssays[1].m_dScatMaxValue = 0.02;
    Correlation correlation;
    correlation.m_nAssayX = 0;
    correlation.m_nAssayY = 1;
    g_correlationSettings.m_aCorrelations.Add(correlation);
    g_correlationSettings.m_nNbCorrelations = 1;
    g_projectSettings.m_bZoomExtentsValid = 1;

    doc.SetGraphDefaults(2);

    const double* extents = g_correlationSettings.m_aCorrelations[0].m_dExtents;
    const double expected[] = {250.0, 0.02, 0.5, 0.0, 1000.0, 0.1, 0.1, 0.001};
    for (int i = 0; i < Correlation::kNbExtents; ++i)
        EXPECT_DOUBLE_EQ(extents[i], expected[i]) << "extent " << i;
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
    // No composites loaded: the document counts as not modified.
    EXPECT_FALSE(doc.IsModified());
}
