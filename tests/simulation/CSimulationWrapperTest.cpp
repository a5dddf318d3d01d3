// The simulation part of the project document, and the composites a run takes.
#include "simulation/CSimulationWrapper.h"

#include "data/EnvelopeSet.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "platform/core/MessageBox.h"
#include "simulation/CSimulationSettings.h"
#include "statistics/CCtrlPtDist.h"
#include "support/TestGlobals.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The part in a document of the project's version and assays, as the document archives it.
void SerializePart(CSimulationWrapper& wrapper, CArchive& ar)
{
    wrapper.Serialize(ar, g_projectSettings.m_nDocumentVersion, g_projectSettings.m_nNbAssays);
}

std::vector<BYTE> StoredPart(CSimulationWrapper& wrapper)
{
    return StoredBytes([&](CArchive& ar) { SerializePart(wrapper, ar); });
}

// A simulation part away from every default: an output chosen, distribution
// composites, settings changed in every archived group.
void MakeDistinctPart()
{
    const std::string names[] = {"Xi", "VALUE"};
    const LONG types[] = {kFlatFileLong, kFlatFileDouble};
    const double missing[] = {-999999999.0, -1.0};
    g_simulationWrapper.m_pOutputFile =
        UserFlatFileFactoryEx(std::move(g_simulationWrapper.m_pOutputFile), names, types, missing, 2);
    g_simulationWrapper.m_pOutputFile->setMembers("/data/out.csv", kFlatFileDelimitedText, ';', false);
    AddComposite(*g_simulationWrapper.m_pDistributionComposites, 1.0, 2.0, 3.0, 4.5);
    AddComposite(*g_simulationWrapper.m_pDistributionComposites, 5.0, 6.0, 7.0, 8.5);
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_nSeed = 4242;
    s.m_dMaxValue = 12.0;
    s.m_strVariable = "Cu";
    SetModel(s, {KrigingStructure(3, 1.0, 40.0)});
    s.m_nLimitsType = 1;
    s.m_searchEllipsoid.m_dAzimuth = 45.0;
    s.m_nMaxSimulatedNodes = 33;
    s.m_reblockGrid.m_dOriginY = 7.5;
    s.m_nMinReblockValues = 2;
}
} // namespace

TEST(SimulationPartArchive, OutputDescriptionDistributionCompositesSettingsAndBackByteForByte)
{
    UseProject(0, {{"Cu", -999.0}});
    g_projectSettings.m_nDocumentVersion = 1014;
    MakeDistinctPart();
    const std::vector<BYTE> bytes = StoredPart(g_simulationWrapper);

    // The three parts, one after the other, each in its own form.
    std::vector<BYTE> parts =
        StoredBytes([](CArchive& ar) { g_simulationWrapper.m_pOutputFile->Serialize(ar); });
    for (const std::vector<BYTE>& part :
         {StoredBytes([](CArchive& ar)
                      { g_simulationWrapper.m_pDistributionComposites->Serialize(ar, 1014, 1); }),
          StoredBytes([](CArchive& ar) { g_simulationWrapper.m_pSettings->Serialize(ar, 1014); })})
        parts.insert(parts.end(), part.begin(), part.end());
    EXPECT_EQ(bytes, parts);

    CSimulationWrapper loaded(&g_compositeSet);
    LoadAll(bytes, [&](CArchive& ar) { SerializePart(loaded, ar); });
    EXPECT_EQ(StoredPart(loaded), bytes);
    EXPECT_EQ(loaded.m_pOutputFile->getFullPath(), "/data/out.csv");
    EXPECT_EQ(loaded.m_pDistributionComposites->m_nNbComposites, 2);
    EXPECT_EQ(loaded.m_pSettings->m_nMaxSimulatedNodes, 33);
    // The loaded parts are the ones the engine and the settings work with.
    EXPECT_EQ(loaded.m_pSettings->m_pDistributionComposites, loaded.m_pDistributionComposites.get());
    EXPECT_EQ(loaded.m_pSettings->m_pSimulation, loaded.m_pSimulation.get());

    // A new project's part saves as the defaults do.
    CSimulationWrapper fresh(&g_compositeSet);
    const std::vector<BYTE> freshBytes = StoredPart(fresh);
    CSimulationWrapper reloaded(&g_compositeSet);
    LoadAll(freshBytes, [&](CArchive& ar) { SerializePart(reloaded, ar); });
    EXPECT_EQ(StoredPart(reloaded), freshBytes);
}

TEST(SimulationPartReset, ProjectPartIsANewWrappersAndStaysLinked)
{
    CSimulationWrapper fresh(&g_compositeSet);
    const std::vector<BYTE> freshPart = StoredPart(fresh);
    MakeDistinctPart();
    g_simulationWrapper.m_pSettings->m_bReblock = 1;
    ASSERT_NE(StoredPart(g_simulationWrapper), freshPart);

    g_simulationWrapper.ResetProjectPart();

    // The reblocking grid too, which a new project's settings keep.
    EXPECT_EQ(StoredPart(g_simulationWrapper), freshPart);
    EXPECT_EQ(g_simulationWrapper.m_pSettings->m_pDistributionComposites,
              g_simulationWrapper.m_pDistributionComposites.get());
    EXPECT_EQ(g_simulationWrapper.m_pSettings->m_pLoadedComposites, &g_compositeSet);
    EXPECT_EQ(g_simulationWrapper.m_pSettings->m_pSimulation, g_simulationWrapper.m_pSimulation.get());
}

TEST(SimulationPartArchive, DocumentsBeforeTheOutputDescriptionKeepTheCurrentOne)
{
    // A part of version 1010: the distribution composites, then the settings.
    UseProject(0, {{"Cu", -999.0}});
    MakeDistinctPart();
    std::vector<BYTE> bytes = StoredBytes(
        [](CArchive& ar) { g_simulationWrapper.m_pDistributionComposites->Serialize(ar, 1010, 1); });
    const std::vector<BYTE> settings =
        StoredBytes([](CArchive& ar) { g_simulationWrapper.m_pSettings->Serialize(ar, 1014); });
    bytes.insert(bytes.end(), settings.begin(), settings.end());

    CSimulationWrapper loaded(&g_compositeSet);
    const std::vector<BYTE> description =
        StoredBytes([&](CArchive& ar) { loaded.m_pOutputFile->Serialize(ar); });
    g_projectSettings.m_nDocumentVersion = 1010;
    CArchive ar(bytes.data(), bytes.size());
    SerializePart(loaded, ar);
    EXPECT_EQ(StoredBytes([&](CArchive& a) { loaded.m_pOutputFile->Serialize(a); }), description);
    EXPECT_EQ(loaded.m_pDistributionComposites->m_nNbComposites, 2);
    EXPECT_EQ(loaded.m_pSettings->m_nSeed, 4242);
    // What 1010 lacks, the reblocking grid, its two flags and value and the minimum count, is left unread.
    EXPECT_EQ(ar.BytesLeft(), 6u * 4 + 12u * 8 + 2u * 4 + 8u + 4u);
    EXPECT_EQ(loaded.m_pSettings->m_nMinReblockValues, 3);
}

TEST(SimulationPartArchive, AShortPartThrowsAndLeavesEveryPieceAsItWas)
{
    UseProject(0, {{"Cu", -999.0}});
    g_projectSettings.m_nDocumentVersion = 1014;
    MakeDistinctPart();
    const std::vector<BYTE> bytes = StoredPart(g_simulationWrapper);
    CSimulationWrapper target(&g_compositeSet);
    target.m_pSettings->m_strVariable = "kept";
    const std::vector<BYTE> before = StoredPart(target);
    ExpectEveryTruncationThrows(bytes, [&](CArchive& ar) { SerializePart(target, ar); });
    EXPECT_EQ(StoredPart(target), before);
}

namespace
{
// Three assays, the third named like the first; composites with distinct values per assay.
void ThreeAssayProject()
{
    UseProject(0, {{"Cu", -999.0}, {"Au", -1.0}, {"Zn", -5.0}});
    g_projectSettings.m_aAssays[2].m_strName = "Cu";
    for (int i = 0; i < 4; ++i)
    {
        Composite composite(3);
        composite.m_pos = DPoint3D(1.0 + 2.0 * i, 1.0, 0.0);
        for (int a = 0; a < 3; ++a)
            composite.m_aValues[a] = 10.0 * a + i;
        g_compositeSet.m_aComposites.Add(composite);
    }
    g_compositeSet.m_nNbComposites = 4;
    g_compositeSet.m_nNbAssays = 3;
    SetNodeGrid(g_simulationWrapper.m_pSettings->m_simulationGrid, 10, 10, 1, 1.0);
}

std::vector<double> Values(const CCtrlPtDist& table)
{
    std::vector<double> values;
    for (const CControlPt& point : table.m_aCtrlPts)
        values.push_back(point.m_dValue);
    return values;
}
} // namespace

TEST(SimulationComposites, TheVariableIsTheLastAssayOfItsNameOrTheFirstAssay)
{
    ThreeAssayProject();
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_strVariable = "Cu";
    ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(Values(*g_simulationWrapper.m_pControlPoints), (std::vector<double>{20.0, 21.0, 22.0, 23.0}));
    EXPECT_EQ(g_simulationWrapper.m_strVariableName, "Cu");

    s.m_strVariable.Empty();
    ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(s.m_strVariable, "Cu");

    s.m_strVariable = "Ag";
    EXPECT_FALSE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(g_simulationWrapper.m_strVariableName, "unknow");
    EXPECT_EQ(ScriptedInteraction::Installed().Messages().back().nType, MB_OK | MB_ICONERROR);
}

TEST(SimulationComposites, DistributionFromTheExternalSetOnlyWhenChosenAndNotEmpty)
{
    ThreeAssayProject();
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_strVariable = "Au";
    s.m_bDistributionFromLoadedData = 0;
    ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(Values(*g_simulationWrapper.m_pDistribution), (std::vector<double>{10.0, 11.0, 12.0, 13.0}));

    Composite external(3);
    external.m_aValues[1] = 99.0;
    g_simulationWrapper.m_pDistributionComposites->m_aComposites.Add(external);
    g_simulationWrapper.m_pDistributionComposites->m_nNbComposites = 1;
    ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(Values(*g_simulationWrapper.m_pDistribution), std::vector<double>{99.0});
    EXPECT_EQ(Values(*g_simulationWrapper.m_pControlPoints), (std::vector<double>{10.0, 11.0, 12.0, 13.0}));
    s.m_bDistributionFromLoadedData = 1;
    ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(Values(*g_simulationWrapper.m_pDistribution), (std::vector<double>{10.0, 11.0, 12.0, 13.0}));
}

TEST(SimulationComposites, ScreeningKeepsThePointsOfTheFirstEnvelope)
{
    // The screening file covers columns 1 to 4 of row 2 (1-based): the first two composites.
    struct Case
    {
        LONG nType;
        int bScreenDistribution;
        size_t nControlPoints, nDistribution;
    };
    for (const Case& c : {Case{0, 1, 4, 4}, Case{1, 0, 2, 4}, Case{1, 1, 2, 2}})
    {
        ResetTestGlobals();
        ThreeAssayProject();
        TempDir dir;
        CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
        s.m_strVariable = "Au";
        s.m_nScreeningType = c.nType;
        s.m_bScreenControlPoints = c.bScreenDistribution;
        s.m_strScreeningL3DFile = dir.Write("screen.L3D", "    1  2  1  4\n");
        ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
        EXPECT_EQ(g_simulationWrapper.m_pControlPoints->m_aCtrlPts.GetSize(), c.nControlPoints) << c.nType;
        EXPECT_EQ(g_simulationWrapper.m_pDistribution->m_aCtrlPts.GetSize(), c.nDistribution) << c.nType;
    }
}

TEST(SimulationComposites, TheScreeningEnvelopeIsBuiltInTheSetGiven)
{
    // Each source covers columns 1 to 4 of row 2 (1-based): the first two composites.
    for (const LONG nType : {1, 3})
    {
        ResetTestGlobals();
        ThreeAssayProject();
        TempDir dir;
        CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
        s.m_strVariable = "Au";
        s.m_nScreeningType = nType;
        s.m_strScreeningL3DFile = dir.Write("screen.L3D", "    1  2  1  4\n");
        s.m_strScreeningNodeFile = dir.Write("nodes.blk", "  1  2  1\n  2  2  1\n  3  2  1\n  4  2  1\n");
        EnvelopeSet envelopes;
        ASSERT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, envelopes)) << nType;
        EXPECT_EQ(g_simulationWrapper.m_pControlPoints->m_aCtrlPts.GetSize(), 2) << nType;
        EXPECT_EQ(envelopes.m_aEnvelopes.GetSize(), 1) << nType;
        EXPECT_TRUE(g_envelopeSet.m_aEnvelopes.IsEmpty()) << nType;
    }
}

TEST(SimulationComposites, AnEnvelopeThatDoesNotLoadAsksWhetherToGoOn)
{
    ThreeAssayProject();
    TempDir dir;
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_strVariable = "Au";
    // A node file with one line outside the grid.
    s.m_nScreeningType = 3;
    s.m_strScreeningNodeFile = dir.Write("nodes.blk", "  1  2  1\n 99  2  1\n");
    ScriptedInteraction& script = ScriptedInteraction::Installed();
    script.QueueAnswer(IDNO);
    EXPECT_FALSE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(script.Messages().back().strText, "Unable to load the screening envelope\ncontinue anyway?");
    EXPECT_EQ(script.Messages().back().nType, MB_YESNO | MB_ICONQUESTION);

    // Yes goes on with one envelope over the whole node grid.
    script.QueueAnswer(IDYES);
    EXPECT_TRUE(g_simulationWrapper.importComposites(g_projectSettings, g_envelopeSet));
    EXPECT_EQ(g_simulationWrapper.m_pControlPoints->m_aCtrlPts.GetSize(), 4);
}
