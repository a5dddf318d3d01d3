#include "data/CompositeExportSetup.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/ProjectSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
void SetColumns(CompositeSet& composites, std::initializer_list<const char*> names)
{
    composites.m_aColumnNames.RemoveAll();
    composites.m_aColumnDisplayNames.RemoveAll();
    composites.m_aColumnPositions.RemoveAll();
    composites.m_aColumnLengths.RemoveAll();
    composites.m_aColumnDecimals.RemoveAll();
    LONG n = 0;
    for (const char* pszName : names)
    {
        composites.m_aColumnNames.Add(pszName);
        composites.m_aColumnDisplayNames.Add(CString("shown ") + pszName);
        composites.m_aColumnPositions.Add(10 * n + 1);
        composites.m_aColumnLengths.Add(10);
        composites.m_aColumnDecimals.Add(n);
        ++n;
    }
}
} // namespace

TEST(CompositeExportSetup, TheLayoutGoesToTheExportAndComesBackColumnByColumn)
{
    CompositeSet composites;
    ProjectSettings settings;
    SetColumns(composites, {"Name", "X", "Y"});
    CopyCompositeLayoutToExport(composites, settings);
    const ColumnLayout& layout = settings.m_exportColumnLayout;
    ASSERT_EQ(layout.GetSize(), 3);
    EXPECT_EQ(layout.m_astrNames[2], "Y");
    EXPECT_EQ(layout.m_anPositions[2], 21);
    EXPECT_EQ(layout.m_anDecimals[2], 2);

    // An export layout longer than the columns, and one shorter: only the columns both hold change.
    settings.m_exportColumnLayout.Add("Extra", 99, 9, 9);
    settings.m_exportColumnLayout.m_astrNames[1] = "East";
    settings.m_exportColumnLayout.m_anLengths[1] = 12;
    TakeExportLayout(settings, composites);
    ASSERT_EQ(composites.m_aColumnNames.GetSize(), 3);
    EXPECT_EQ(composites.m_aColumnNames[1], "East");
    EXPECT_EQ(composites.m_aColumnDisplayNames[1], "East");
    EXPECT_EQ(composites.m_aColumnDisplayNames[0], "Name");
    EXPECT_EQ(composites.m_aColumnLengths[1], 12);

    settings.m_exportColumnLayout = ColumnLayout();
    settings.m_exportColumnLayout.Add("Only", 5, 6, 7);
    settings.m_exportColumnLayout.m_anDecimals.RemoveAll(); // a row short of its decimals is not read
    TakeExportLayout(settings, composites);
    EXPECT_EQ(composites.m_aColumnNames[0], "Name");
    EXPECT_EQ(composites.m_aColumnNames[2], "Y");
}

TEST(CompositeExportSetup, ShortScreeningLayoutsAreReadOnlyWhereTheyHoldRows)
{
    ProjectSettings settings;
    EnvelopeSet envelopes;
    BlockModel blockModel;
    blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 1);
    const ColumnLayout digBefore = envelopes.m_digLayout;
    settings.m_exportDigLayout = ColumnLayout();
    settings.m_exportDigLayout.Add("X", 40, 4, 0);
    settings.m_nExportScreeningMethod = 2;
    settings.m_strEnvelopeFile = "/nonexistent/file.dig";
    LoadExportEnvelope(settings, envelopes, blockModel);
    EXPECT_EQ(envelopes.m_nNbEnvelopes, 0);
    EXPECT_EQ(envelopes.m_digLayout, digBefore);

    settings.m_exportBlockLayout = ColumnLayout();
    settings.m_nExportScreeningMethod = 3;
    settings.m_strExportBlockFile = "/nonexistent/file.blk";
    const ColumnLayout blockBefore = blockModel.m_columnLayout;
    LoadExportEnvelope(settings, envelopes, blockModel);
    EXPECT_EQ(blockModel.m_columnLayout, blockBefore);
    EXPECT_EQ(envelopes.m_nNbEnvelopes, 0);
}

// The export reads its ".dig" file by its own layout, the rows it lacks by the
// envelope set's; the envelope set's layout, which the project stores, stays.
TEST(CompositeExportSetup, TheExportDigLayoutReadsTheFileAndLeavesTheEnvelopeSetLayout)
{
    TempDir dir;
    // X at column 41, Y at column 11 (the envelope set's own), Z at column 21.
    const std::string strPad(30, ' ');
    const CString strFile = dir.Write("square.dig", "1 square\n"
                                                    "2         1.500     0.000" +
                                                        strPad.substr(0, 15) +
                                                        "1.500\n"
                                                        "2         1.500     0.000" +
                                                        strPad.substr(0, 15) +
                                                        "3.500\n"
                                                        "2         3.500     0.000" +
                                                        strPad.substr(0, 15) +
                                                        "3.500\n"
                                                        "2         3.500     0.000" +
                                                        strPad.substr(0, 15) + "1.500\n");
    ProjectSettings settings;
    EnvelopeSet envelopes;
    envelopes.m_digLayout = ColumnLayout();
    envelopes.m_digLayout.Add("X", 200, 10, 0);
    envelopes.m_digLayout.Add("Y", 11, 10, 0);
    envelopes.m_digLayout.Add("Z", 200, 10, 0);
    const ColumnLayout digBefore = envelopes.m_digLayout;
    BlockModel blockModel;
    blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 1);
    settings.m_exportDigLayout = ColumnLayout();
    settings.m_exportDigLayout.Add("X", 41, 10, 0);
    settings.m_exportDigLayout.Add("Y", 0, 0, 0);
    settings.m_exportDigLayout.Add("Z", 21, 10, 0);
    settings.m_exportDigLayout.m_anPositions.SetSize(1); // Y is read by the envelope set's row
    settings.m_nExportScreeningMethod = 2;
    settings.m_strEnvelopeFile = strFile;

    ASSERT_TRUE(LoadExportEnvelope(settings, envelopes, blockModel));

    EXPECT_EQ(envelopes.m_digLayout, digBefore);
    ASSERT_EQ(envelopes.m_aEnvelopes.GetSize(), 1);
    // The square from 1.5 to 3.5 holds the blocks centred on 2 and 3 along X and Y.
    EXPECT_EQ(envelopes.m_aEnvelopes[0].GetNumberOfBlocksInEnvelope(), 4);
    for (const auto& [x, y, nExpected] : {std::tuple{2.0, 2.0, 0L}, {3.0, 3.0, 0L}, {1.0, 2.0, -1L}})
        EXPECT_EQ(envelopes.CalculateCompositeEnvelopeNumber(x, y, 0.0, &blockModel), nExpected);
}
