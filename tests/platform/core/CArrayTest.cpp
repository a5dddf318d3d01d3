#include "platform/core/CArray.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CArrayArchive, NumbersAndStringsRoundTripWithTheirCountPrefix)
{
    CArray<double, double> doubles;
    doubles.Add(1.5);
    doubles.Add(-2.0);
    CArray<LONG, LONG> longs;
    longs.Add(-7);
    CArray<CString, const CString&> texts;
    texts.Add("Au");
    texts.Add("");
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        doubles.Serialize(ar);
        longs.Serialize(ar);
        texts.Serialize(ar);
    }
    // 2 + 16, 2 + 4, 2 + 3 + 1
    ASSERT_EQ(bytes.size(), 30u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 2), (std::vector<BYTE>{2, 0}));

    CArray<double, double> doublesBack;
    doublesBack.Add(99.0); // loading replaces what was there
    CArray<LONG, LONG> longsBack;
    CArray<CString, const CString&> textsBack;
    CArchive in(bytes.data(), bytes.size());
    doublesBack.Serialize(in);
    longsBack.Serialize(in);
    textsBack.Serialize(in);
    EXPECT_TRUE(doublesBack == doubles);
    EXPECT_TRUE(longsBack == longs);
    EXPECT_TRUE(textsBack == texts);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(CArrayArchive, LargeArrayUsesTheLongCount)
{
    CArray<BYTE, BYTE> large;
    large.SetSize(0x10000);
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        large.Serialize(ar);
    }
    ASSERT_EQ(bytes.size(), 6u + 0x10000);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6),
              (std::vector<BYTE>{0xFF, 0xFF, 0, 0, 1, 0}));
}

TEST(CArrayArchive, CountBeyondTheFileIsRefusedBeforeAllocation)
{
    const std::vector<BYTE> bytes = {0xFE, 0xFF, 1, 2, 3};
    CArray<double, double> values;
    values.Add(4.0);
    CArchive in(bytes.data(), bytes.size());
    EXPECT_THROW(values.Serialize(in), CArchiveException);
    EXPECT_EQ(values.GetSize(), 1);
}
