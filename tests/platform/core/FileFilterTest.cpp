#include "platform/core/FileFilter.h"

#include <gtest/gtest.h>

namespace
{
struct FilterCase
{
    const char* pszFilter;
    std::vector<FileFilter> expected;
};

const FilterCase kFilterCases[] = {
    {"Log Files (*.txt)|*.txt|All Files (*.*)|*.*||",
     {{"Log Files (*.txt)", {"*.txt"}}, {"All Files (*.*)", {"*.*"}}}},
    {"Composite Dataset Files (*.dat; *.cmp)|*.dat; *.cmp|All Files (*.*)|*.*||",
     {{"Composite Dataset Files (*.dat; *.cmp)", {"*.dat", "*.cmp"}}, {"All Files (*.*)", {"*.*"}}}},
    {"Text|*.txt", {{"Text", {"*.txt"}}}},                // no closing bars
    {"Text|*.txt||Ignored|*.x||", {{"Text", {"*.txt"}}}}, // the list ends at "||"
    {"Odd| ; ;|Text|*.txt||", {{"Text", {"*.txt"}}}},     // a description without patterns
    {"Dangling description", {}},
    {"", {}},
};
} // namespace

TEST(ParseFileFilter, SplitsDescriptionsAndPatterns)
{
    for (const FilterCase& c : kFilterCases)
    {
        SCOPED_TRACE(c.pszFilter);
        const std::vector<FileFilter> filters = ParseFileFilter(c.pszFilter);
        ASSERT_EQ(filters.size(), c.expected.size());
        for (size_t i = 0; i < filters.size(); ++i)
        {
            EXPECT_EQ(filters[i].strDescription, c.expected[i].strDescription);
            EXPECT_EQ(filters[i].aPatterns, c.expected[i].aPatterns);
        }
    }
}
