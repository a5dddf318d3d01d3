#include "data/Variogram.h"

#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kDegree = 3.14159265358979323846 / 180.0;

VariogramComponent Structure(LONG nType, double sill, double rangeMax, double rangeInt, double rangeMin)
{
    VariogramComponent c;
    c.m_nType = nType;
    c.m_dSill = sill;
    c.m_dRangeMax = rangeMax;
    c.m_dRangeInt = rangeInt;
    c.m_dRangeMin = rangeMin;
    c.UpdateAnisotropyRatios();
    return c;
}

VariogramComponent Isotropic(LONG nType, double sill, double range)
{
    return Structure(nType, sill, range, range, range);
}

Variogram Model(std::initializer_list<VariogramComponent> components)
{
    Variogram model;
    for (VariogramComponent c : components)
        model.m_aComponents.Add(c);
    return model;
}

// The textbook forms, written out here apart from the program's own.
double SphericalForm(double sill, double range, double h)
{
    if (h >= range)
        return sill;
    const double r = h / range;
    return sill * (1.5 * r - 0.5 * std::pow(r, 3));
}

struct Vector
{
    double x, y, z;
};

double Dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector Scaled(const Vector& a, double f)
{
    return {a.x * f, a.y * f, a.z * f};
}

Vector Sum(const Vector& a, const Vector& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vector Cross(const Vector& a, const Vector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
} // namespace

TEST(VariogramGamma, EachStructureTypeMatchesItsClosedForm)
{
    const struct
    {
        const char* name;
        VariogramComponent structure;
        double lag;
        double expected;
    } cases[] = {
        {"nugget just off zero", Isotropic(VariogramStructure::Nugget, 2.0, 0.0), 1e-9, 2.0},
        {"nugget far", Isotropic(VariogramStructure::Nugget, 2.0, 0.0), 1e6, 2.0},
        {"linear slope", Isotropic(VariogramStructure::Linear, 5.0, 0.01), 100.0, 1.0},
        {"linear ignores sill", Isotropic(VariogramStructure::Linear, 0.0, 0.02), 30.0, 0.6},
        {"spherical half range", Isotropic(VariogramStructure::Spherical, 1.0, 100.0), 50.0, 0.6875},
        {"spherical at range", Isotropic(VariogramStructure::Spherical, 1.0, 100.0), 100.0, 1.0},
        {"spherical beyond", Isotropic(VariogramStructure::Spherical, 1.0, 100.0), 250.0, 1.0},
        {"spherical small", Isotropic(VariogramStructure::Spherical, 3.0, 100.0), 10.0,
         3.0 * (0.15 - 0.0005)},
        {"exponential at range", Isotropic(VariogramStructure::Exponential, 1.0, 100.0), 100.0,
         1.0 - std::exp(-1.0)},
        {"exponential three ranges", Isotropic(VariogramStructure::Exponential, 2.0, 10.0), 30.0,
         2.0 * (1.0 - std::exp(-3.0))},
        {"gaussian at range", Isotropic(VariogramStructure::Gaussian, 1.0, 100.0), 100.0,
         1.0 - std::exp(-1.0)},
        {"gaussian half range", Isotropic(VariogramStructure::Gaussian, 4.0, 100.0), 50.0,
         4.0 * (1.0 - std::exp(-0.25))},
        {"unknown type", Isotropic(7, 1.0, 100.0), 50.0, 0.0},
    };
    for (const auto& t : cases)
    {
        const Variogram model = Model({t.structure});
        // An isotropic, unrotated structure gives the same value along every axis.
        EXPECT_NEAR(model.Gamma3(t.lag, 0.0, 0.0), t.expected, 1e-12) << t.name;
        EXPECT_NEAR(model.Gamma3(0.0, 0.0, -t.lag), t.expected, 1e-12) << t.name;
        const double d = t.lag / std::sqrt(3.0);
        EXPECT_NEAR(model.Gamma3(d, -d, d), t.expected, 1e-12) << t.name;
    }
}

TEST(VariogramGamma, ZeroLagAndEmptyModelGiveZero)
{
    const Variogram nested = Model({Isotropic(VariogramStructure::Nugget, 0.2, 0.0),
                                    Isotropic(VariogramStructure::Spherical, 1.0, 100.0)});
    EXPECT_EQ(nested.Gamma3(0.0, 0.0, 0.0), 0.0);
    EXPECT_EQ(Variogram().Gamma3(10.0, 0.0, 0.0), 0.0);
    // Nested structures add up.
    EXPECT_NEAR(nested.Gamma3(0.0, 50.0, 0.0), 0.2 + 0.6875, 1e-12);
    EXPECT_NEAR(nested.Gamma3(0.0, 1e-6, 0.0), 0.2 + SphericalForm(1.0, 100.0, 1e-6), 1e-15);
}

TEST(VariogramGamma, RotatedAnisotropicSphericalAlongAndAcrossItsAxes)
{
    const double azimuth = 30.0, dip = 20.0;
    const double sill = 2.0, rangeMax = 100.0, rangeInt = 50.0, rangeMin = 25.0;

    // The axes of the ellipsoid: the major axis points along the azimuth (clockwise
    // from +Y) and dips towards +Z; with no plunge the second axis is horizontal;
    // the third completes them. A plunge turns the second axis towards the third.
    const Vector major{std::cos(dip * kDegree) * std::sin(azimuth * kDegree),
                       std::cos(dip * kDegree) * std::cos(azimuth * kDegree), std::sin(dip * kDegree)};
    const Vector second0{-std::cos(azimuth * kDegree), std::sin(azimuth * kDegree), 0.0};
    const Vector third0 = Cross(major, second0);

    for (const double plunge : {0.0, 30.0})
    {
        const double p = plunge * kDegree;
        const Vector second = Sum(Scaled(second0, std::cos(p)), Scaled(third0, std::sin(p)));
        const Vector third = Sum(Scaled(third0, std::cos(p)), Scaled(second0, -std::sin(p)));
        const auto expected = [&](const Vector& lag)
        {
            const double h =
                std::sqrt(std::pow(Dot(lag, major), 2) + std::pow(Dot(lag, second) * rangeMax / rangeInt, 2) +
                          std::pow(Dot(lag, third) * rangeMax / rangeMin, 2));
            return SphericalForm(sill, rangeMax, h);
        };

        VariogramComponent c = Structure(VariogramStructure::Spherical, sill, rangeMax, rangeInt, rangeMin);
        c.m_dAzimuth = azimuth;
        c.m_dDip = dip;
        c.m_dPlunge = plunge;
        c.UpdateRotation();
        const Variogram model = Model({c});

        const struct
        {
            const char* name;
            Vector lag;
            double reducedDistance; // where it is known by hand
        } cases[] = {
            {"60 along the major axis", Scaled(major, 60.0), 60.0},
            {"20 along the second axis", Scaled(second, 20.0), 40.0},
            {"10 along the third axis", Scaled(third, 10.0), 40.0},
            {"60 along the second axis, past its range", Scaled(second, 60.0), 120.0},
            {"across the axes", Vector{10.0, -20.0, 5.0}, -1.0},
            {"horizontal north", Vector{0.0, 40.0, 0.0}, -1.0},
        };
        for (const auto& t : cases)
        {
            const double value = model.Gamma3(t.lag.x, t.lag.y, t.lag.z);
            EXPECT_NEAR(value, expected(t.lag), 1e-9) << t.name << ", plunge " << plunge;
            if (t.reducedDistance >= 0.0)
            {
                EXPECT_NEAR(value, SphericalForm(sill, rangeMax, t.reducedDistance), 1e-9) << t.name;
            }
        }
        // A lag along the major axis reaches the sill at the longest range, across it much sooner.
        EXPECT_LT(model.Gamma3(major.x * 90.0, major.y * 90.0, major.z * 90.0), sill);
        EXPECT_EQ(model.Gamma3(second.x * 55.0, second.y * 55.0, second.z * 55.0), sill);
    }
}

TEST(VariogramGamma, LongestRangeOfZero)
{
    // Every lag that is not zero gives the spherical structure its sill, also on a dropped axis.
    VariogramComponent spherical = Structure(VariogramStructure::Spherical, 1.5, 0.0, 0.0, 0.0);
    EXPECT_EQ(Model({spherical}).Gamma3(0.0, 3.0, 0.0), 1.5);

    for (const LONG type : {VariogramStructure::Exponential, VariogramStructure::Gaussian})
    {
        VariogramComponent c = Structure(type, 1.5, 0.0, 0.0, 0.0);
        c.m_dRatioInt = 0.0; // the second axis leaves the reduced distance
        const Variogram model = Model({c});
        EXPECT_EQ(model.Gamma3(2.0, 0.0, 0.0), 1.5) << type;
        // A lag only along the dropped axis has reduced distance 0: no variance, not 0 / 0.
        EXPECT_EQ(model.Gamma3(0.0, 2.0, 0.0), 0.0) << type;
    }
}

TEST(VariogramEquality, ComparesStructuresInOrderNotNamesOrFits)
{
    const VariogramComponent nugget = Isotropic(VariogramStructure::Nugget, 0.1, 0.0);
    const VariogramComponent spherical = Isotropic(VariogramStructure::Spherical, 1.0, 100.0);

    Variogram a = Model({nugget, spherical});
    Variogram b = Model({nugget, spherical});
    b.m_strName = "other";
    b.m_dFit = 3.0;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Model({spherical, nugget}));
    EXPECT_FALSE(a == Model({nugget}));
    EXPECT_FALSE(Variogram() == Variogram());
}

namespace
{
ExpectedBytes ComponentImage(const VariogramComponent& c)
{
    ExpectedBytes image;
    image.Int32(c.m_bIsotropic).Int32(c.m_bRotated).Int32(c.m_nType).Int32(0);
    for (double value : {c.m_dSill, c.m_dRangeMax, c.m_dRangeInt, c.m_dRangeMin, c.m_dRatioInt, c.m_dRatioMin,
                         c.m_dInvRangeMax, c.m_dAzimuth, c.m_dDip, c.m_dPlunge})
        image.Double(value);
    for (const auto& row : c.m_dMatrix)
        for (double value : row)
            image.Double(value);
    return image;
}

Variogram TwoStructureModel()
{
    VariogramComponent nugget = Isotropic(VariogramStructure::Nugget, 0.25, 0.0);
    nugget.UpdateDerivedFields();
    VariogramComponent spherical = Structure(VariogramStructure::Spherical, 1.5, 120.0, 60.0, 30.0);
    spherical.m_bIsotropic = 0;
    spherical.m_dAzimuth = 45.0;
    spherical.m_dDip = 10.0;
    spherical.m_dPlunge = -5.0;
    spherical.UpdateDerivedFields();
    Variogram model = Model({nugget, spherical});
    model.m_strName = "Cu model";
    model.m_dFit = 0.125;
    model.m_dPreviousFit = 0.5;
    return model;
}

void ExpectSameModel(const Variogram& a, const Variogram& b)
{
    EXPECT_EQ(a.m_strName, b.m_strName);
    EXPECT_EQ(a.m_dFit, b.m_dFit);
    EXPECT_EQ(a.m_dPreviousFit, b.m_dPreviousFit);
    ASSERT_EQ(a.m_aComponents.GetSize(), b.m_aComponents.GetSize());
    for (INT_PTR i = 0; i < a.m_aComponents.GetSize(); ++i)
        EXPECT_EQ(ComponentImage(a.m_aComponents[i]).Bytes(), ComponentImage(b.m_aComponents[i]).Bytes())
            << i;
}
} // namespace

TEST(VariogramArchive, ModelStoresItsComponentListOncePerComponent)
{
    Variogram model = TwoStructureModel();
    const auto bytes = StoredBytes([&](CArchive& ar) { model.Serialize(ar); });

    ExpectedBytes expected;
    expected.ShortString("Cu model").Double(0.125).Double(0.5).Int32(2);
    for (int copy = 0; copy < 2; ++copy)
        expected.Word(2)
            .Append(ComponentImage(model.m_aComponents[0]))
            .Append(ComponentImage(model.m_aComponents[1]));
    EXPECT_EQ(bytes, expected.Bytes());

    // Loading replaces a longer list and every field.
    Variogram loaded = Model(
        {Isotropic(VariogramStructure::Gaussian, 9.0, 9.0), Isotropic(1, 1.0, 1.0), Isotropic(2, 2.0, 2.0)});
    loaded.m_strName = "old";
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameModel(loaded, model);
}

TEST(VariogramArchive, SizeGrowsWithTheSquareOfTheComponentCount)
{
    for (const int n : {0, 1, 3})
    {
        Variogram model;
        for (int i = 0; i < n; ++i)
        {
            VariogramComponent component =
                Isotropic(VariogramStructure::Exponential, 1.0 + i, 10.0 * (i + 1));
            component.UpdateDerivedFields();
            model.m_aComponents.Add(component);
        }
        const auto bytes = StoredBytes([&](CArchive& ar) { model.Serialize(ar); });
        const size_t header = 1 + 8 + 8 + 4; // empty name, two fits, count
        EXPECT_EQ(bytes.size(), header + static_cast<size_t>(n) * (2 + 168 * static_cast<size_t>(n))) << n;

        Variogram loaded = TwoStructureModel();
        LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        ExpectSameModel(loaded, model);
    }
}

TEST(VariogramArchive, TruncatedOrInflatedArchiveThrows)
{
    Variogram model = TwoStructureModel();
    const auto bytes = StoredBytes([&](CArchive& ar) { model.Serialize(ar); });
    ExpectEveryTruncationThrows(bytes,
                                [](CArchive& ar)
                                {
                                    Variogram loaded;
                                    loaded.Serialize(ar);
                                });

    // A component count far beyond the file is refused before the list is sized.
    auto inflated = ExpectedBytes().ShortString("").Double(0).Double(0).Int32(50000000).Word(1).Bytes();
    CArchive ar(inflated.data(), inflated.size());
    Variogram loaded;
    EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
    EXPECT_EQ(loaded.m_aComponents.GetSize(), 0);
}
