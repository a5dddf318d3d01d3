#include "dialogs/estimation/KrigeOutputColumns.h"

#include "data/KrigeSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Names(const CArray<CString>& astrNames)
{
    std::vector<std::string> names;
    for (const CString& strName : astrNames)
        names.emplace_back(strName.GetString());
    return names;
}

// Settings kriging "Cu" whose blocks come from a block file with two variables.
KrigeSettings BlockFileSettings(int nKrigingType)
{
    KrigeSettings settings;
    settings.m_nKrigingType = nKrigingType;
    settings.m_strVariable1 = "Cu";
    settings.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
    settings.m_nBlockFileVariables = 2;
    settings.m_inputLayout.Add("Local Mean", 10, 8, 0);
    settings.m_inputLayout.Add("Block Variable #2", 18, 8, 0);
    return settings;
}
} // namespace

TEST(KrigeOutputColumns, NamesFollowTheKrigingTypeVariableAndBlockFileVariables)
{
    const std::vector<std::string> head = {"IX (Column)", "IY (Row)", "IZ (Bench)", "Number of Samples",
                                           "Grade Cu"};
    const std::vector<std::string> tail = {"Local Mean", "Block Variable #2"};
    struct Case
    {
        int nType;
        const char* pszError;
        const char* pszSecond;
        bool bSecondWritten;
    };
    const Case cases[] = {
        {KrigeSettings::Ordinary, "Std Error Cu", "Blank Place-holder", false},
        {KrigeSettings::Lognormal, "Rel Std Error Cu", "Log Error Cu", true},
        {KrigeSettings::Cokriging, "Std Error Cu", "Blank Place-holder", false},
        {KrigeSettings::Indicator, "Std Error Cu", "Blank Place-holder", false},
        {KrigeSettings::RegularMedianIndicator, "Std Error Cu", "Local Std Deviation Cu", true},
        {KrigeSettings::NestedMedianIndicator, "Std Error Cu", "Local Std Deviation Cu", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nType);
        std::vector<std::string> expected = head;
        expected.push_back(c.pszError);
        expected.push_back(c.pszSecond);
        expected.insert(expected.end(), tail.begin(), tail.end());
        const std::vector<std::string> names = Names(KrigeOutputColumnNames(BlockFileSettings(c.nType)));
        EXPECT_EQ(names, expected);
        EXPECT_EQ(names[kOutputSecondErrorColumn], c.pszSecond);
        EXPECT_EQ(KrigeOutputHasSecondError(c.nType), c.bSecondWritten);
    }
}

TEST(KrigeOutputColumns, BlockFileVariablesAreCarriedOnlyFromABlockFileThatNamesThem)
{
    KrigeSettings settings = BlockFileSettings(KrigeSettings::Ordinary);
    EXPECT_EQ(KrigeOutputBlockFileVariables(settings), 2);

    settings.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
    EXPECT_EQ(KrigeOutputBlockFileVariables(settings), 0);
    EXPECT_EQ(KrigeOutputColumnNames(settings).GetSize(), 7);

    // A count beyond the variables that the input layout names carries only those named.
    settings.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
    settings.m_nBlockFileVariables = 5;
    EXPECT_EQ(KrigeOutputColumnNames(settings).GetSize(), 9);
}
