#include "data/CParamsRotation.h"

#include "data/NumericConstants.h"
#include "data/NumericHelpers.h"
#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace
{
void ExpectNear(const DPoint3D& actual, const DPoint3D& expected, double tolerance)
{
    EXPECT_NEAR(actual.m_dX, expected.m_dX, tolerance);
    EXPECT_NEAR(actual.m_dY, expected.m_dY, tolerance);
    EXPECT_NEAR(actual.m_dZ, expected.m_dZ, tolerance);
}

CParamsRotation MakeRotation(double theta, double phi, double psi, const DPoint3D& centre, int inverse)
{
    CParamsRotation rotation;
    rotation.SetAngles(theta, phi, psi);
    rotation.SetCentre(centre);
    rotation.SetInverse(inverse);
    return rotation;
}

DPoint3D Rotated(CParamsRotation& rotation, const DPoint3D& point)
{
    DPoint3D out;
    EXPECT_TRUE(rotation.RotatePoint(point, out));
    return out;
}

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                m[r][c] += a[r][k] * b[k][c];
    return m;
}

// The frame turned by t about Z, then f about the new Y, then s about the newest X
// (radians): the product of the three elementary frame changes.
Matrix FrameMatrix(double t, double f, double s)
{
    const Matrix aboutZ = {{{std::cos(t), std::sin(t), 0}, {-std::sin(t), std::cos(t), 0}, {0, 0, 1}}};
    const Matrix aboutY = {{{std::cos(f), 0, -std::sin(f)}, {0, 1, 0}, {std::sin(f), 0, std::cos(f)}}};
    const Matrix aboutX = {{{1, 0, 0}, {0, std::cos(s), std::sin(s)}, {0, -std::sin(s), std::cos(s)}}};
    return Multiply(aboutX, Multiply(aboutY, aboutZ));
}

// Coordinates in a frame turned by theta about Z, then phi about the new Y, then
// psi about the newest X.
DPoint3D FrameCoordinates(double theta, double phi, double psi, const DPoint3D& d)
{
    const double k = std::numbers::pi / 180.0;
    const Matrix m = FrameMatrix(theta * k, phi * k, psi * k);
    return DPoint3D(m[0][0] * d.m_dX + m[0][1] * d.m_dY + m[0][2] * d.m_dZ,
                    m[1][0] * d.m_dX + m[1][1] * d.m_dY + m[1][2] * d.m_dZ,
                    m[2][0] * d.m_dX + m[2][1] * d.m_dY + m[2][2] * d.m_dZ);
}
} // namespace

struct RotationCase
{
    const char* name;
    double theta, phi, psi;
    DPoint3D centre;
    int inverse;
    DPoint3D in;
    DPoint3D expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RotationCase& c, std::ostream* os)
{
    *os << c.name;
}

class CParamsRotationCases : public testing::TestWithParam<RotationCase>
{
};

TEST_P(CParamsRotationCases, MapsThePoint)
{
    const RotationCase& c = GetParam();
    CParamsRotation rotation = MakeRotation(c.theta, c.phi, c.psi, c.centre, c.inverse);
    ExpectNear(Rotated(rotation, c.in), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CParamsRotationCases,
    testing::Values(RotationCase{"NoRotationForward", 0, 0, 0, {}, 0, {12.5, -3.0, 7.0}, {12.5, -3.0, 7.0}},
                    RotationCase{"NoRotationInverse", 0, 0, 0, {}, 1, {12.5, -3.0, 7.0}, {12.5, -3.0, 7.0}},
                    RotationCase{"ThetaNinetyForward", 90, 0, 0, {}, 0, {1, 0, 0}, {0, -1, 0}},
                    RotationCase{"ThetaNinetyInverse", 90, 0, 0, {}, 1, {0, -1, 0}, {1, 0, 0}},
                    RotationCase{
                        "CentreIsSubtractedForward", 0, 0, 0, {100, 200, 0}, 0, {100, 200, 5}, {0, 0, 5}},
                    RotationCase{"CentreIsAddedInverse", 0, 0, 0, {100, 200, 0}, 1, {0, 0, 5}, {100, 200, 5}},
                    // Phi 90 turns the X axis onto -Z: a point on +Z lies along the rotated -X.
                    RotationCase{"PhiNinetyForward", 0, 90, 0, {}, 0, {0, 0, 1}, {-1, 0, 0}},
                    RotationCase{"PsiNinetyForward", 0, 0, 90, {}, 0, {0, 1, 0}, {0, 0, -1}}),
    [](const testing::TestParamInfo<RotationCase>& caseInfo) { return caseInfo.param.name; });

TEST(CParamsRotation, ForwardGivesTheCoordinatesInTheRotatedFrame)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> angle(-360.0, 360.0);
    std::uniform_real_distribution<double> coordinate(-1e4, 1e4);
    for (int trial = 0; trial < 200; ++trial)
    {
        const double theta = angle(rng), phi = angle(rng), psi = angle(rng);
        const DPoint3D centre(coordinate(rng), coordinate(rng), coordinate(rng));
        const DPoint3D point(coordinate(rng), coordinate(rng), coordinate(rng));
        CParamsRotation rotation = MakeRotation(theta, phi, psi, centre, 0);
        const DPoint3D d(point.m_dX - centre.m_dX, point.m_dY - centre.m_dY, point.m_dZ - centre.m_dZ);
        ExpectNear(Rotated(rotation, point), FrameCoordinates(theta, phi, psi, d), 1e-8);
    }
}

TEST(CParamsRotation, InverseUndoesForwardForRandomRotations)
{
    for (unsigned seed : {5u, 77u, 31337u})
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> angle(-360.0, 360.0);
        std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
        for (int trial = 0; trial < 100; ++trial)
        {
            const double theta = angle(rng), phi = angle(rng), psi = angle(rng);
            const DPoint3D centre(coordinate(rng), coordinate(rng), coordinate(rng));
            CParamsRotation forward = MakeRotation(theta, phi, psi, centre, 0);
            CParamsRotation inverse = MakeRotation(theta, phi, psi, centre, 1);
            for (int i = 0; i < 10; ++i)
            {
                const DPoint3D point(coordinate(rng), coordinate(rng), coordinate(rng));
                ExpectNear(Rotated(inverse, Rotated(forward, point)), point, 1e-9);
                ExpectNear(Rotated(forward, Rotated(inverse, point)), point, 1e-9);
            }
        }
    }
}

// The rotation's own matrix and the azimuth, dip and spin matrix are both the frame
// turned about Z, Y and X, by the angles each convention maps its own to.
TEST(RotationMatrices, BothConventionsTurnTheFrameAboutZThenYThenX)
{
    const auto expectFrame = [](const double(&m)[3][3], double t, double f, double s)
    {
        const Matrix expected =
            FrameMatrix(t * kDegreesToRadians, f * kDegreesToRadians, s * kDegreesToRadians);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(m[r][c], expected[r][c], 1e-15) << "row " << r << " column " << c;
    };
    for (unsigned seed : {2u, 404u, 65537u})
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> angle(-360.0, 360.0);
        for (int trial = 0; trial < 100; ++trial)
        {
            const double first = angle(rng), second = angle(rng), third = angle(rng);
            SCOPED_TRACE(testing::Message() << first << ", " << second << ", " << third);

            CParamsRotation rotation = MakeRotation(first, second, third, DPoint3D(), 0);
            Rotated(rotation, DPoint3D());
            expectFrame(rotation.m_adMatrix, first, second, third);

            double geological[3][3];
            ComputeRotationMatrix(first, second, third, 1, geological);
            expectFrame(geological, 90.0 - first, -second, third);
            ComputeRotationMatrix(first, second, third, 0, geological);
            expectFrame(geological, 90.0 - first, second, third);
        }
    }
}

TEST(CParamsRotation, OutputMayBeTheInputPoint)
{
    CParamsRotation rotation = MakeRotation(30.0, 20.0, 10.0, DPoint3D(1, 2, 3), 0);
    const DPoint3D original(5.0, -4.0, 9.0);
    const DPoint3D expected = Rotated(rotation, original);
    DPoint3D point = original;
    rotation.RotatePoint(point, point);
    EXPECT_EQ(point, expected);
}

TEST(CParamsRotation, EveryChangeMakesTheMatrixStale)
{
    CParamsRotation rotation;
    EXPECT_EQ(rotation.m_bMatrixValid, 0);
    ExpectNear(Rotated(rotation, DPoint3D(1, 0, 0)), DPoint3D(1, 0, 0), 1e-15);
    EXPECT_EQ(rotation.m_bMatrixValid, 1);

    rotation.SetAngles(90.0, 0.0, 0.0);
    EXPECT_EQ(rotation.m_bMatrixValid, 0);
    ExpectNear(Rotated(rotation, DPoint3D(1, 0, 0)), DPoint3D(0, -1, 0), 1e-12);

    rotation.SetCentre(DPoint3D(1, 0, 0));
    EXPECT_EQ(rotation.m_bMatrixValid, 0);
    Rotated(rotation, DPoint3D());
    rotation.SetInverse(1);
    EXPECT_EQ(rotation.m_bMatrixValid, 0);
    EXPECT_EQ(rotation.GetTheta(), 90.0);
    EXPECT_EQ(rotation.GetPhi(), 0.0);
    EXPECT_EQ(rotation.GetPsi(), 0.0);
    EXPECT_EQ(rotation.GetCentre(), DPoint3D(1, 0, 0));
    EXPECT_EQ(rotation.GetInverse(), 1);
}

TEST(CParamsRotation, CopyConstructionLeavesTheMatrixStaleAndAssignmentCopiesIt)
{
    CParamsRotation source = MakeRotation(10.0, 20.0, 30.0, DPoint3D(1, 2, 3), 1);
    Rotated(source, DPoint3D(4, 5, 6));
    ASSERT_EQ(source.m_bMatrixValid, 1);

    const CParamsRotation copied(source);
    EXPECT_EQ(copied.GetCentre(), DPoint3D(1, 2, 3));
    EXPECT_EQ(copied.GetTheta(), 10.0);
    EXPECT_EQ(copied.GetPhi(), 20.0);
    EXPECT_EQ(copied.GetPsi(), 30.0);
    EXPECT_EQ(copied.GetInverse(), 1);
    EXPECT_EQ(copied.m_bMatrixValid, 0);

    CParamsRotation assigned;
    assigned = source;
    EXPECT_EQ(assigned.m_bMatrixValid, 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(assigned.m_adMatrix[r][c], source.m_adMatrix[r][c]);
    EXPECT_EQ(assigned.GetCentre(), DPoint3D(1, 2, 3));
}

TEST(CParamsRotationArchive, LayoutIsAnglesInverseFlagAndCentre)
{
    CParamsRotation rotation = MakeRotation(15.0, -30.5, 45.25, DPoint3D(1000.0, 2000.0, -3.5), 1);
    Rotated(rotation, DPoint3D(1, 1, 1));
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        EXPECT_EQ(rotation.Serialize(ar), TRUE);
    }
    const ExpectedBytes expected = ExpectedBytes()
                                       .Double(15.0)
                                       .Double(-30.5)
                                       .Double(45.25)
                                       .Int32(1)
                                       .Double(1000.0)
                                       .Double(2000.0)
                                       .Double(-3.5);
    EXPECT_EQ(buffer, expected.Bytes());
}

TEST(CParamsRotationArchive, LoadingRestoresTheFieldsAndMakesTheMatrixStale)
{
    const std::vector<BYTE> bytes = ExpectedBytes()
                                        .Double(90.0)
                                        .Double(0.0)
                                        .Double(0.0)
                                        .Int32(0)
                                        .Double(0.0)
                                        .Double(0.0)
                                        .Double(0.0)
                                        .Bytes();
    CParamsRotation rotation;
    Rotated(rotation, DPoint3D(1, 0, 0)); // a valid identity matrix that the load must not keep
    CArchive in(bytes.data(), bytes.size());
    EXPECT_EQ(rotation.Serialize(in), TRUE);
    EXPECT_EQ(in.BytesLeft(), 0u);
    EXPECT_EQ(rotation.m_bMatrixValid, 0);
    EXPECT_EQ(rotation.GetTheta(), 90.0);
    ExpectNear(Rotated(rotation, DPoint3D(1, 0, 0)), DPoint3D(0, -1, 0), 1e-12);
}
