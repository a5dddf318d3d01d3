#include "statistics/CorrelationPair.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

TEST(CorrelationPairArchive, TwoIndicesAndFlagAsFourByteIntegersRoundTrip)
{
    CorrelationPair pair;
    pair.m_nVariable1 = 3;
    pair.m_nVariable2 = -1;
    pair.m_nFlag = 1;
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        EXPECT_EQ(pair.Serialize(ar), TRUE);
    }
    EXPECT_EQ(bytes, ExpectedBytes().Int32(3).Int32(-1).Int32(1).Bytes());

    CorrelationPair loaded;
    CArchive ar(bytes.data(), bytes.size());
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.m_nVariable1, 3);
    EXPECT_EQ(loaded.m_nVariable2, -1);
    EXPECT_EQ(loaded.m_nFlag, 1);
}
