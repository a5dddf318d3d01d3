#include "data/base_classes/CFileVersionInfo.h"

#include <gtest/gtest.h>

#include <string>

TEST(CFileVersionInfo, GivesTheProgramsVersionByPart)
{
    CFileVersionInfo info;
    EXPECT_EQ(info.GetFileVersion(3), 0);
    ASSERT_TRUE(info.Create(nullptr));
    const std::string version = std::to_string(info.GetFileVersion(3)) + "." +
                                std::to_string(info.GetFileVersion(2)) + "." +
                                std::to_string(info.GetFileVersion(1));
    EXPECT_EQ(version, VELTRIX_PROJECT_VERSION);
    EXPECT_EQ(info.GetFileVersion(4), 0);
    EXPECT_EQ(info.GetFileVersion(-1), 0);
}
