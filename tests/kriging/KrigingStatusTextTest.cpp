// The status-bar line at the end of a kriging run.
#include "kriging/KrigingStatusText.h"

#include <gtest/gtest.h>

TEST(KrigingStatusText, SaysHowTheRunEndedWithTheCountInGroupsOfThreeAndTheTimeToATenth)
{
    using End = BlockModel::RunEnd;
    struct Case
    {
        End runEnd;
        LONG nLines;
        double dSeconds;
        const char* pszText;
    };
    const Case cases[] = {
        {End::Finished, 405741, 8.3, "Kriging finished: 405,741 blocks written to /data/run.blk in 8.3 s"},
        {End::Finished, 0, 0.04, "Kriging finished: 0 blocks written to /data/run.blk in 0.0 s"},
        {End::Finished, 999, 0.06, "Kriging finished: 999 blocks written to /data/run.blk in 0.1 s"},
        {End::Finished, 1000, 61.24, "Kriging finished: 1,000 blocks written to /data/run.blk in 61.2 s"},
        {End::Finished, 12345678, 3600.0,
         "Kriging finished: 12,345,678 blocks written to /data/run.blk in 3600.0 s"},
        {End::Cancelled, 120, 2.0, "Kriging cancelled: /data/run.blk was left as it was."},
        {End::Failed, 120, 2.0, "Kriging failed: /data/run.blk was left as it was."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KrigingStatusText(c.runEnd, c.nLines, "/data/run.blk", c.dSeconds), c.pszText);
}
