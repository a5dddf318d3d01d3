#include "data/Composite.h"

#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<double> Values(const CArray<double, double>& array)
{
    return std::vector<double>(array.begin(), array.end());
}

std::vector<int> Flags(const CArray<int, int>& array)
{
    return std::vector<int>(array.begin(), array.end());
}

// A sample of two assays; each scattergram variant has flags of its own length.
std::vector<BYTE> SampleImage()
{
    ExpectedBytes bytes;
    bytes.ShortString("DH-7").Int32(11).Int32(2);
    bytes.Double(100.5).Double(-200.25).Double(30.0);
    bytes.Word(2).Double(1.5).Double(0.0);
    bytes.Word(2).Double(0.4054651081081644).Double(1e38);
    bytes.Word(1).Int32(1);                            // X-Y
    bytes.Word(2).Int32(0).Int32(1);                   // LogX-Y
    bytes.Word(3).Int32(1).Int32(1).Int32(0);          // X-LogY
    bytes.Word(4).Int32(0).Int32(0).Int32(0).Int32(1); // LogX-LogY
    return bytes.Bytes();
}
} // namespace

TEST(Composite, ConstructorsSetTheDefaults)
{
    const Composite empty;
    EXPECT_EQ(empty.m_nEnvelope, -1);
    EXPECT_EQ(empty.m_nReserved, 0);
    EXPECT_TRUE(empty.m_pos == DPoint3D(0.0, 0.0, 0.0));
    EXPECT_TRUE(empty.m_aValues.IsEmpty());

    const Composite sized(3);
    EXPECT_EQ(Values(sized.m_aValues), std::vector<double>(3, 0.0));
    EXPECT_EQ(Values(sized.m_aLogs), std::vector<double>(3, 0.0));
    EXPECT_EQ(Values(sized.m_aNormalScores), std::vector<double>(3, 0.0));
    EXPECT_EQ(sized.m_nEnvelope, -1);
}

TEST(CompositeArchive, LoadsFlagsInTheirArchiveOrderAndStoresTheSameBytes)
{
    Composite composite;
    composite.m_nCellX = 4;
    composite.m_aNormalScores.Add(9.0);
    const std::vector<BYTE> image = SampleImage();
    CArchive in(image.data(), image.size());
    composite.Serialize(in, 3);
    EXPECT_EQ(in.BytesLeft(), 0u);

    EXPECT_EQ(composite.m_strName, "DH-7");
    EXPECT_EQ(composite.m_nReserved, 11);
    EXPECT_EQ(composite.m_nEnvelope, 2);
    EXPECT_TRUE(composite.m_pos == DPoint3D(100.5, -200.25, 30.0));
    EXPECT_EQ(Values(composite.m_aValues), (std::vector<double>{1.5, 0.0}));
    EXPECT_EQ(Values(composite.m_aLogs), (std::vector<double>{0.4054651081081644, 1e38}));
    EXPECT_EQ(Flags(composite.m_aScatFlags[kScatXY]), (std::vector<int>{1}));
    EXPECT_EQ(Flags(composite.m_aScatFlags[kScatLogXY]), (std::vector<int>{0, 1}));
    EXPECT_EQ(Flags(composite.m_aScatFlags[kScatXLogY]), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Flags(composite.m_aScatFlags[kScatLogXLogY]), (std::vector<int>{0, 0, 0, 1}));
    // Not archived: normal scores sized to the project's assays, cells from scratch.
    EXPECT_EQ(Values(composite.m_aNormalScores), std::vector<double>(3, 0.0));
    EXPECT_EQ(composite.m_nCellX, 0);

    std::vector<BYTE> stored;
    CArchive out(stored);
    composite.Serialize(out, 3);
    EXPECT_EQ(stored, image);
}

TEST(Composite, CopiesTakeEveryField)
{
    Composite source(2);
    source.m_strName = "DH-1";
    source.m_pos = DPoint3D(1.0, 2.0, 3.0);
    source.m_nReserved = 5;
    source.m_nEnvelope = 0;
    source.m_aValues[1] = 7.0;
    source.m_aLogs[1] = 1.9;
    source.m_aNormalScores[0] = -0.5;
    source.m_aScatFlags[kScatLogXLogY].Add(1);
    source.m_nCellX = 1;
    source.m_nCellY = 2;
    source.m_nCellZ = 3;

    const auto expectCopy = [&source](const Composite& c)
    {
        EXPECT_EQ(c.m_strName, "DH-1");
        EXPECT_TRUE(c.m_pos == source.m_pos);
        EXPECT_EQ(c.m_nReserved, 5);
        EXPECT_EQ(c.m_nEnvelope, 0);
        EXPECT_EQ(Values(c.m_aValues), Values(source.m_aValues));
        EXPECT_EQ(Values(c.m_aLogs), Values(source.m_aLogs));
        EXPECT_EQ(Values(c.m_aNormalScores), Values(source.m_aNormalScores));
        EXPECT_EQ(Flags(c.m_aScatFlags[kScatLogXLogY]), std::vector<int>{1});
        EXPECT_EQ(c.m_nCellX + c.m_nCellY + c.m_nCellZ, 6);
    };
    Composite assigned;
    assigned = source;
    expectCopy(assigned);
    expectCopy(Composite(source));
}
