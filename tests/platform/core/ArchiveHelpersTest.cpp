#include "platform/core/ArchiveHelpers.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ArchiveHelpers, ArraysRoundTripWithTheirCountPrefix)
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
        SerializeArray(ar, doubles);
        SerializeArray(ar, longs);
        SerializeArray(ar, texts);
    }
    // 2 + 16, 2 + 4, 2 + 3 + 1
    ASSERT_EQ(bytes.size(), 30u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);

    CArray<double, double> doublesBack;
    doublesBack.Add(99.0); // loading replaces what was there
    CArray<LONG, LONG> longsBack;
    CArray<CString, const CString&> textsBack;
    CArchive in(bytes.data(), bytes.size());
    SerializeArray(in, doublesBack);
    SerializeArray(in, longsBack);
    SerializeArray(in, textsBack);
    EXPECT_TRUE(doublesBack == doubles);
    EXPECT_TRUE(longsBack == longs);
    EXPECT_TRUE(textsBack == texts);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(ArchiveHelpers, LargeArrayUsesTheLongCount)
{
    CArray<BYTE, BYTE> large;
    large.SetSize(0x10000);
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        SerializeArray(ar, large);
    }
    ASSERT_EQ(bytes.size(), 6u + 0x10000);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6),
              (std::vector<BYTE>{0xFF, 0xFF, 0, 0, 1, 0}));
}

TEST(ArchiveHelpers, ArrayCountBeyondTheFileIsRefusedBeforeAllocation)
{
    const std::vector<BYTE> bytes = {0xFE, 0xFF, 1, 2, 3};
    CArray<double, double> values;
    CArchive in(bytes.data(), bytes.size());
    EXPECT_THROW(SerializeArray(in, values), CArchiveException);
    EXPECT_TRUE(values.IsEmpty());
}

TEST(ArchiveHelpers, ListCountIsAFourByteIntCheckedAgainstTheFile)
{
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        WriteListCount(ar, 2);
        ar << 1.0 << 2.0;
    }
    ASSERT_EQ(bytes.size(), 20u);
    {
        CArchive in(bytes.data(), bytes.size());
        EXPECT_EQ(ReadListCount(in, sizeof(double)), 2u);
    }
    {
        CArchive in(bytes.data(), bytes.size());
        EXPECT_THROW(ReadListCount(in, 9), CArchiveException); // 2 x 9 > 16 bytes left
    }
    const std::vector<BYTE> negative = {0xFF, 0xFF, 0xFF, 0xFF};
    CArchive in(negative.data(), negative.size());
    EXPECT_THROW(ReadListCount(in, 0), CArchiveException);
}

TEST(ArchiveHelpers, ExchangeGoesBothWaysInOneOrder)
{
    int count = 3;
    double value = 2.5;
    CString name = "DH";
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        Exchange(ar, count, value, name);
    }
    int countBack = 0;
    double valueBack = 0.0;
    CString nameBack;
    CArchive in(bytes.data(), bytes.size());
    Exchange(in, countBack, valueBack, nameBack);
    EXPECT_EQ(countBack, 3);
    EXPECT_EQ(valueBack, 2.5);
    EXPECT_EQ(nameBack, "DH");
    EXPECT_EQ(bytes.size(), 4u + 8u + 3u);
}
