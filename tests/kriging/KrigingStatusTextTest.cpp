// The status-bar line at the end of a kriging run.
#include "kriging/KrigingStatusText.h"

#include <gtest/gtest.h>

// A run refused before its blocks, one that went on without its file and one
// whose fields did not all fit say so: none of them claims what did not happen.
TEST(KrigingStatusText, SaysHowTheRunEndedWithTheCountInGroupsOfThreeAndTheTimeToATenth)
{
    using End = BlockModel::RunEnd;
    struct Case
    {
        End runEnd;
        LONG nBlocks;
        int nFieldErrors;
        double dSeconds;
        const char* pszText;
    };
    const Case cases[] = {
        {End::Finished, 405741, 0, 8.3, "Kriging finished: 405,741 blocks written to /data/run.blk in 8.3 s"},
        {End::Finished, 0, 0, 0.04, "Kriging finished: 0 blocks written to /data/run.blk in 0.0 s"},
        {End::Finished, 999, 0, 0.06, "Kriging finished: 999 blocks written to /data/run.blk in 0.1 s"},
        {End::Finished, 1000, 0, 61.24, "Kriging finished: 1,000 blocks written to /data/run.blk in 61.2 s"},
        {End::Finished, 12345678, 0, 3600.0,
         "Kriging finished: 12,345,678 blocks written to /data/run.blk in 3600.0 s"},
        {End::Cancelled, 120, 0, 2.0, "Kriging cancelled: /data/run.blk was left as it was."},
        {End::Failed, 120, 0, 2.0, "Kriging failed: /data/run.blk was left as it was."},
        {End::NotRun, 0, 0, 0.0, "Kriging not run: /data/run.blk was left as it was."},
        {End::FinishedWithoutFile, 1440, 0, 2.5,
         "Kriging finished: 1,440 blocks computed in 2.5 s; no block file was written."},
        // No file holds the fields that did not fit.
        {End::FinishedWithoutFile, 1000000, 1999, 2.5,
         "Kriging finished: 1,000,000 blocks computed in 2.5 s; no block file was written."},
        {End::Finished, 1000000, 1999, 5.0,
         "Kriging finished: 1,000,000 blocks written to /data/run.blk in 5.0 s; 1,999 fields did not fit "
         "their columns"},
        {End::Finished, 11, 1, 0.1,
         "Kriging finished: 11 blocks written to /data/run.blk in 0.1 s; 1 field did not fit its column"},
        {End::Cancelled, 11, 1, 0.1, "Kriging cancelled: /data/run.blk was left as it was."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KrigingStatusText({c.runEnd, c.nBlocks, c.nFieldErrors, c.dSeconds}, "/data/run.blk"),
                  c.pszText);
}

// Settings may hold no output name: the text says so rather than naming an empty one.
TEST(KrigingStatusText, WithoutAnOutputNameSaysThatNoneWasChosen)
{
    using End = BlockModel::RunEnd;
    EXPECT_EQ(KrigingStatusText({End::NotRun, 0, 0, 0.0}, ""), "Kriging not run: no output file was chosen.");
    EXPECT_EQ(KrigingStatusText({End::Failed, 0, 0, 0.0}, ""), "Kriging failed: no output file was chosen.");
}
