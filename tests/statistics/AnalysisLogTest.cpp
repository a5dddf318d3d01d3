#include "statistics/AnalysisLog.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(AnalysisLog, AppendsToWhatTheLogHolds)
{
    TempDir dir;
    const CString path = dir.Write("run.log", "earlier run\n");
    {
        AnalysisLog log;
        ASSERT_TRUE(log.Open(path));
        log.Printf("%s %d %.2lf", "line", 7, 1.5);
    }
    EXPECT_EQ(TempDir::Read(path), "earlier run\nline 7 1.50");
}

TEST(AnalysisLog, WithoutAFileNothingIsWrittenAndNothingFails)
{
    TempDir dir;
    for (const CString& name : {CString(), CString(dir.Path().string()), dir.File("missing/run.log")})
    {
        AnalysisLog log;
        EXPECT_FALSE(log.Open(name)) << name.GetString();
        EXPECT_FALSE(log.IsOpen());
        log.Printf("ignored");
    }
}
