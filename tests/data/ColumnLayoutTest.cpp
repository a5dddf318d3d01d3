#include "data/ColumnLayout.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

TEST(ColumnLayoutArchive, LoadSizesAllFourArraysToTheStoredRowCount)
{
    const std::vector<BYTE> bytes =
        ExpectedBytes().Int32(1).ShortString("Grade").Int32(31).Int32(9).Int32(3).Bytes();
    ColumnLayout layout = ColumnLayout::DefaultDigFile();
    CArchive in(bytes.data(), bytes.size());
    layout.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    ASSERT_EQ(layout.m_astrNames.GetSize(), 1);
    ASSERT_EQ(layout.m_anPositions.GetSize(), 1);
    ASSERT_EQ(layout.m_anLengths.GetSize(), 1);
    ASSERT_EQ(layout.m_anDecimals.GetSize(), 1);
    EXPECT_EQ(layout.m_astrNames[0], "Grade");
    EXPECT_EQ(layout.m_anPositions[0], 31);
    EXPECT_EQ(layout.m_anLengths[0], 9);
    EXPECT_EQ(layout.m_anDecimals[0], 3);

    std::vector<BYTE> stored;
    CArchive out(stored);
    layout.Serialize(out);
    EXPECT_EQ(stored, bytes);
}

TEST(ColumnLayoutArchive, RowCountThatCannotFitOrIsNegativeIsRefused)
{
    for (std::int32_t count : {2, 100000000, -3})
    {
        const std::vector<BYTE> bytes =
            ExpectedBytes().Int32(count).ShortString("X").Int32(1).Int32(2).Int32(0).Bytes();
        ColumnLayout layout = ColumnLayout::DefaultBlockFile();
        const ColumnLayout before = layout;
        CArchive in(bytes.data(), bytes.size());
        EXPECT_THROW(layout.Serialize(in), CArchiveException) << count;
        EXPECT_EQ(layout, before) << count;
    }
}
