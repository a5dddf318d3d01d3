#include "data/CompositeExportSetup.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/ProjectSettings.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(envelopes.m_digLayout.m_anPositions[0], 40);
    EXPECT_EQ(envelopes.m_digLayout.m_anPositions[1], digBefore.m_anPositions[1]);

    settings.m_exportBlockLayout = ColumnLayout();
    settings.m_nExportScreeningMethod = 3;
    settings.m_strExportBlockFile = "/nonexistent/file.blk";
    const ColumnLayout blockBefore = blockModel.m_columnLayout;
    LoadExportEnvelope(settings, envelopes, blockModel);
    EXPECT_EQ(blockModel.m_columnLayout, blockBefore);
    EXPECT_EQ(envelopes.m_nNbEnvelopes, 0);
}
