#include "data/ColumnLayout.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

namespace
{
struct Layout
{
    CArray<CString> names;
    CArray<LONG, LONG> positions, lengths, decimals;

    void Serialize(CArchive& ar) { SerializeColumnLayout(ar, names, positions, lengths, decimals); }
};
} // namespace

TEST(ColumnLayoutArchive, LoadSizesAllFourArraysToTheStoredRowCount)
{
    const std::vector<BYTE> bytes =
        ExpectedBytes().Int32(1).ShortString("Grade").Int32(31).Int32(9).Int32(3).Bytes();
    Layout layout;
    SetDefaultDigFileLayout(layout.names, layout.positions, layout.lengths, layout.decimals);
    CArchive in(bytes.data(), bytes.size());
    layout.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    ASSERT_EQ(layout.names.GetSize(), 1);
    ASSERT_EQ(layout.positions.GetSize(), 1);
    ASSERT_EQ(layout.lengths.GetSize(), 1);
    ASSERT_EQ(layout.decimals.GetSize(), 1);
    EXPECT_EQ(layout.names[0], "Grade");
    EXPECT_EQ(layout.positions[0], 31);
    EXPECT_EQ(layout.lengths[0], 9);
    EXPECT_EQ(layout.decimals[0], 3);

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
        Layout layout;
        CArchive in(bytes.data(), bytes.size());
        EXPECT_THROW(layout.Serialize(in), CArchiveException) << count;
    }
}
