#include "data/Ellipsoid.h"

#include "data/NumericHelpers.h"
#include "platform/core/CArchive.h"
#include "platform/core/ExceptionHandler.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Every field set to a value of its own, none of them a default.
Ellipsoid MakeDistinctEllipsoid()
{
    Ellipsoid e;
    e.m_strName = "Search";
    e.m_dMajorRange = 120.0;
    e.m_dIntermediateRange = 60.5;
    e.m_dMinorRange = 12.25;
    e.m_dAzimuth = 35.0;
    e.m_dDip = -20.0;
    e.m_dSpin = 5.5;
    e.m_dHalfExtentX = 101.0;
    e.m_dHalfExtentY = 102.0;
    e.m_dHalfExtentZ = 103.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            e.m_adRotation[r][c] = 0.1 * (3 * r + c + 1);
    e.m_nReserved = -7;
    return e;
}

void ExpectSameFields(const Ellipsoid& a, const Ellipsoid& b)
{
    EXPECT_EQ(a.m_strName, b.m_strName);
    EXPECT_EQ(a.m_dMajorRange, b.m_dMajorRange);
    EXPECT_EQ(a.m_dIntermediateRange, b.m_dIntermediateRange);
    EXPECT_EQ(a.m_dMinorRange, b.m_dMinorRange);
    EXPECT_EQ(a.m_dAzimuth, b.m_dAzimuth);
    EXPECT_EQ(a.m_dDip, b.m_dDip);
    EXPECT_EQ(a.m_dSpin, b.m_dSpin);
    EXPECT_EQ(a.m_dHalfExtentX, b.m_dHalfExtentX);
    EXPECT_EQ(a.m_dHalfExtentY, b.m_dHalfExtentY);
    EXPECT_EQ(a.m_dHalfExtentZ, b.m_dHalfExtentZ);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(a.m_adRotation[r][c], b.m_adRotation[r][c]) << r << "," << c;
    EXPECT_EQ(a.m_nReserved, b.m_nReserved);
}

void ExpectDefaults(const Ellipsoid& e)
{
    Ellipsoid expected;
    expected.m_strName = "";
    expected.m_dMajorRange = expected.m_dIntermediateRange = expected.m_dMinorRange = 10.0;
    expected.m_dAzimuth = expected.m_dDip = expected.m_dSpin = 0.0;
    expected.m_dHalfExtentX = expected.m_dHalfExtentY = expected.m_dHalfExtentZ = -1e38;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            expected.m_adRotation[r][c] = (r == c) ? 1.0 : 0.0;
    expected.m_nReserved = 0;
    ExpectSameFields(e, expected);
}
} // namespace

TEST(Ellipsoid, ConstructionAndResetGiveTheDefaults)
{
    ExpectDefaults(Ellipsoid());
    Ellipsoid e = MakeDistinctEllipsoid();
    e.Reset();
    ExpectDefaults(e);
}

TEST(Ellipsoid, CopyAndAssignmentTakeEveryField)
{
    const Ellipsoid source = MakeDistinctEllipsoid();
    const Ellipsoid copied(source);
    ExpectSameFields(copied, source);
    Ellipsoid assigned;
    assigned = source;
    ExpectSameFields(assigned, source);
}

TEST(Ellipsoid, ComputeBoxAfterResetGivesTheRanges)
{
    Ellipsoid e = MakeDistinctEllipsoid();
    e.Reset();
    e.computeBox();
    EXPECT_DOUBLE_EQ(e.m_dHalfExtentX, 10.0);
    EXPECT_DOUBLE_EQ(e.m_dHalfExtentY, 10.0);
    EXPECT_DOUBLE_EQ(e.m_dHalfExtentZ, 10.0);
}

TEST(Ellipsoid, ComputeBoxUsesTheMatrixNotTheAngles)
{
    Ellipsoid e;
    e.m_dMajorRange = 100.0;
    e.m_dIntermediateRange = 40.0;
    e.m_dMinorRange = 5.0;
    e.m_dAzimuth = 90.0; // left out of the matrix on purpose
    e.computeBox();
    EXPECT_DOUBLE_EQ(e.m_dHalfExtentX, 100.0);

    ComputeRotationMatrix(e.m_dAzimuth, e.m_dDip, e.m_dSpin, 1, e.m_adRotation);
    e.computeBox();
    // Azimuth 90 turns the major axis onto X and the intermediate onto -Y.
    EXPECT_NEAR(e.m_dHalfExtentX, 100.0, 1e-9);
    EXPECT_NEAR(e.m_dHalfExtentY, 40.0, 1e-9);
    EXPECT_NEAR(e.m_dHalfExtentZ, 5.0, 1e-9);
    ComputeRotationMatrix(0.0, 0.0, 0.0, 1, e.m_adRotation);
    e.computeBox();
    EXPECT_NEAR(e.m_dHalfExtentX, 40.0, 1e-9);
    EXPECT_NEAR(e.m_dHalfExtentY, 100.0, 1e-9);
}

TEST(EllipsoidArchive, LayoutIsNameRangesAnglesExtentsMatrixAndReserved)
{
    Ellipsoid e = MakeDistinctEllipsoid();
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        EXPECT_EQ(e.Serialize(ar), TRUE);
    }
    ExpectedBytes expected;
    expected.ShortString("Search").Double(120.0).Double(60.5).Double(12.25);
    expected.Double(35.0).Double(-20.0).Double(5.5);
    expected.Double(101.0).Double(102.0).Double(103.0);
    for (int i = 1; i <= 9; ++i)
        expected.Double(0.1 * i);
    expected.Int32(-7);
    EXPECT_EQ(buffer, expected.Bytes());
}

TEST(EllipsoidArchive, RoundTripKeepsEveryField)
{
    const Ellipsoid source = MakeDistinctEllipsoid();
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        Ellipsoid(source).Serialize(ar);
    }
    Ellipsoid loaded;
    CArchive in(buffer.data(), buffer.size());
    EXPECT_EQ(loaded.Serialize(in), TRUE);
    ExpectSameFields(loaded, source);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(EllipsoidArchive, TruncatedArchiveThrowsThroughTheErrorTrace)
{
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        MakeDistinctEllipsoid().Serialize(ar);
    }
    buffer.resize(buffer.size() - 2);
    CArchive in(buffer.data(), buffer.size());
    Ellipsoid loaded;
    EXPECT_THROW(loaded.Serialize(in), CArchiveException);
    EXPECT_EQ(g_exceptionHandler.m_strReport, "\nEllipsoid::Serialize(CArchive &ar)\n");
}
