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

TEST(CArrayAccess, OutsideTheSizeThrowsAndSizingKeepsWhatIsThere)
{
    CArray<int, int> a;
    a.SetSize(3);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{0, 0, 0}));
    a[1] = 7;
    a.SetSize(5);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{0, 7, 0, 0, 0}));
    for (INT_PTR nIndex : {INT_PTR(-1), INT_PTR(5), INT_PTR(1) << 40})
    {
        EXPECT_THROW(a[nIndex], CInvalidArgException) << nIndex;
        EXPECT_THROW(a.SetAt(nIndex, 1), CInvalidArgException) << nIndex;
    }
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(4, 2), CInvalidArgException);
    EXPECT_THROW(a.InsertAt(-1, 0), CInvalidArgException);
    EXPECT_EQ(a.GetSize(), 5);
}

TEST(CArrayEditing, InsertRemoveAndGrowMoveTheRightElements)
{
    CArray<int, int> a;
    for (int v : {1, 2, 3})
        a.Add(v);
    a.InsertAt(1, 9, 2); // 1 9 9 2 3
    a.RemoveAt(3);       // 1 9 9 3
    a.InsertAt(6, 4);    // 1 9 9 3 0 0 4: inserting past the end grows first
    a.SetAtGrow(8, 5);   // ... 0 5
    a.Add(a[0]);         // an element of its own
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 9, 9, 3, 0, 0, 4, 0, 5, 1}));
}
