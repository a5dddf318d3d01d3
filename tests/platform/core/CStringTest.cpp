#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CStringFormat, LongResultsAndTheCLocaleNumbers)
{
    CString s;
    const std::string strLong(5000, 'x');
    s.Format("%s|%d|%.3lf", strLong.c_str(), -42, 2.5);
    EXPECT_EQ(s.str(), strLong + "|-42|2.500");
    s.AppendFormat("%5.1f", 3.14159);
    EXPECT_EQ(s.Right(6), "0  3.1");
}

TEST(CStringPieces, TakeWhatLiesInsideTheText)
{
    const CString s("Gold assay");
    const struct
    {
        CString strGot;
        const char* pszExpected;
    } cases[] = {
        {s.Left(4), "Gold"},         {s.Left(-1), ""},     {s.Left(99), "Gold assay"}, {s.Right(5), "assay"},
        {s.Right(99), "Gold assay"}, {s.Mid(5), "assay"},  {s.Mid(5, 2), "as"},        {s.Mid(20), ""},
        {s.Mid(-3, 4), "Gold"},      {s.Mid(8, 10), "ay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.strGot, c.pszExpected);
    EXPECT_EQ(s.Find('a'), 5);
    EXPECT_EQ(s.Find("ay"), 8);
    EXPECT_EQ(s.Find('G', 1), -1);
    EXPECT_EQ(s.ReverseFind('a'), 8);
}

TEST(CStringEditing, ReplaceTrimInsertDeleteAndTokenize)
{
    CString s("  a,b,,c  ");
    s.Trim();
    EXPECT_EQ(s, "a,b,,c");
    EXPECT_EQ(s.Replace(",", ";"), 3);
    EXPECT_EQ(s, "a;b;;c");
    s.Insert(99, "!");
    EXPECT_EQ(s, "a;b;;c!");
    s.Delete(5, 99);
    EXPECT_EQ(s, "a;b;;");
    CString t("xx-value-yx");
    t.Trim("xy");
    EXPECT_EQ(t, "-value-");

    const CString list("Au, Ag,,Cu");
    int iStart = 0;
    std::vector<std::string> tokens;
    for (CString token = list.Tokenize(", ", iStart); iStart >= 0; token = list.Tokenize(", ", iStart))
        tokens.push_back(token.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"Au", "Ag", "Cu"}));
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
}
