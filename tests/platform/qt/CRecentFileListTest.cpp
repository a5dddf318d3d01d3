#include "platform/qt/CRecentFileList.h"

#include <gtest/gtest.h>

#include <string>

TEST(RecentFileList, MenuTextShowsTheNameFirstThenItsFolder)
{
    const std::string strLongFolder =
        "/home/ann/deposits/north-ridge/2024/drilling-campaign/second-phase/assays/kriging";
    const struct
    {
        std::string strPath;
        std::string strMenuText;
    } cases[] = {
        {"/home/ann/a/demo.vtd", "&1 demo.vtd  (/home/ann/a)"},
        // The same name in another folder: the two differ in full.
        {"/home/ann/b/demo.vtd", "&1 demo.vtd  (/home/ann/b)"},
        {"/demo.vtd", "&1 demo.vtd  (/)"},
        // An "&" is shown, not taken as the item's mnemonic.
        {"/srv/R&D/a&b.vtd", "&1 a&&b.vtd  (/srv/R&&D)"},
        // A folder too long for a menu keeps the folders nearest the file.
        {strLongFolder + "/pit.vtd",
         "&1 pit.vtd  (..." + strLongFolder.substr(strLongFolder.size() - 57) + ")"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strPath);
        CRecentFileList list(4, "Recent File List Test");
        list.Add(c.strPath.c_str());
        EXPECT_EQ(list.GetMenuText(0).str(), c.strMenuText);
    }
}

TEST(RecentFileList, EntriesAreNumberedInOrderMostRecentFirst)
{
    CRecentFileList list(4, "Recent File List Test");
    for (const char* pszPath : {"/p/one.vtd", "/q/two.vtd", "/p/three.vtd"})
        list.Add(pszPath);
    list.Add("/p/one.vtd");
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetMenuText(0).str(), "&1 one.vtd  (/p)");
    EXPECT_EQ(list.GetMenuText(1).str(), "&2 three.vtd  (/p)");
    EXPECT_EQ(list.GetMenuText(2).str(), "&3 two.vtd  (/q)");
}
