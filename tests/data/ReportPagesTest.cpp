#include "data/ReportPages.h"

#include <gtest/gtest.h>

using Pages = std::vector<std::vector<CString>>;

TEST(ReportPages, AnEmptyTextIsOneEmptyPage)
{
    EXPECT_EQ(PaginateReport("", 10, 100), Pages(1));
}

TEST(ReportPages, EveryLineEndSplitsAndNoCharacterIsLost)
{
    const struct
    {
        const char* pszText;
        std::vector<CString> lines;
    } cases[] = {
        {"a\nbc\n", {"a", "bc"}},
        {"a\r\nbc\r\n", {"a", "bc"}},
        {"a\rbc", {"a", "bc"}},
        {"a\n\r\n\rb", {"a", "", "", "b"}},
        {"\n", {""}},
        {"last line without end", {"last line without end"}},
        {"x\r\n\r\ny", {"x", "", "y"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(SplitReportLines(c.pszText), c.lines);
    }
}

TEST(ReportPages, LinesBeyondThePageHeightContinueOnFurtherPages)
{
    // Lines of 10 on pages of 35: three lines end within the page (10, 20, 30), a fourth would end at 40.
    const Pages expected = {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}};
    EXPECT_EQ(PaginateReport("1\n2\n3\n4\n5\n6\n7\n", 10, 35), expected);
    EXPECT_EQ(PaginateReport("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", 10, 35), expected);
    // A page exactly three lines high holds three.
    EXPECT_EQ(PaginateReport("1\n2\n3\n4", 10, 30), (Pages{{"1", "2", "3"}, {"4"}}));
}

TEST(ReportPages, ALineHigherThanThePageStillPrintsOnePerPage)
{
    EXPECT_EQ(PaginateReport("a\nb", 50, 20), (Pages{{"a"}, {"b"}}));
}
