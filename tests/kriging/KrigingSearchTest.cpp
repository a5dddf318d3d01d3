#include "kriging/Kriging.h"

#include "data/NumericConstants.h"
#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace
{
// The search ellipsoid's axes by hand, for an azimuth and a dip without spin.
struct HandEllipsoid
{
    double dAzimuth = 90.0;
    double dDip = 0.0;
    double adRadii[3] = {10.0, 10.0, 10.0};

    // The offset along the three axes.
    void Axes(const DPoint3D& d, double along[3]) const
    {
        // Azimuth 90 without dip is the unrotated ellipsoid: its axes are X, Y and Z exactly.
        if (dAzimuth == 90.0 && dDip == 0.0)
        {
            along[0] = d.m_dX;
            along[1] = d.m_dY;
            along[2] = d.m_dZ;
            return;
        }
        const double az = dAzimuth * kDegreesToRadians;
        const double dip = dDip * kDegreesToRadians;
        const double u[3][3] = {
            {std::sin(az) * std::cos(dip), std::cos(az) * std::cos(dip), std::sin(dip)},
            {-std::cos(az), std::sin(az), 0.0},
            {-std::sin(dip) * std::sin(az), -std::sin(dip) * std::cos(az), std::cos(dip)}};
        for (int a = 0; a < 3; ++a)
            along[a] = u[a][0] * d.m_dX + u[a][1] * d.m_dY + u[a][2] * d.m_dZ;
    }
    double Distance(const DPoint3D& d) const
    {
        double along[3];
        Axes(d, along);
        const double r1 = adRadii[0] * adRadii[0];
        return along[0] * along[0] + r1 / (adRadii[1] * adRadii[1]) * along[1] * along[1] +
               r1 / (adRadii[2] * adRadii[2]) * along[2] * along[2];
    }
    int Octant(const DPoint3D& d) const
    {
        double along[3];
        Axes(d, along);
        const bool x = along[0] < 0, y = along[1] < 0, z = along[2] < 0;
        if (!x && !y)
            return z ? 1 : 0;
        if (!x && y)
            return z ? 6 : 2;
        if (x && !y)
            return z ? 5 : 3;
        return z ? 7 : 4;
    }
    void ApplyTo(KrigeSettings& settings) const
    {
        Ellipsoid& e = settings.m_searchEllipsoid;
        e.m_dMajorRange = adRadii[0];
        e.m_dIntermediateRange = adRadii[1];
        e.m_dMinorRange = adRadii[2];
        e.m_dAzimuth = dAzimuth;
        e.m_dDip = dDip;
        e.m_dSpin = 0.0;
    }
};

struct Found
{
    LONG nIndex;
    double dDistance;
};

class KrigingSearch : public testing::Test
{
protected:
    void Prepare(const HandEllipsoid& ellipsoid)
    {
        m_ellipsoid = ellipsoid;
        ellipsoid.ApplyTo(m_settings);
        m_krige.SetRunValues(true);
    }

    // Composites in a box, at whole coordinates when bWhole (so that many
    // distances tie), in holes named "H0" .. "H<nHoles - 1>".
    void RandomSamples(std::mt19937& random, int nSamples, double dExtent, bool bWhole, int nHoles)
    {
        std::uniform_real_distribution<double> coordinate(-dExtent, dExtent);
        std::uniform_int_distribution<int> whole(-static_cast<int>(dExtent), static_cast<int>(dExtent));
        std::uniform_int_distribution<int> hole(0, nHoles - 1);
        std::vector<std::pair<DPoint3D, std::vector<double>>> samples;
        for (int i = 0; i < nSamples; ++i)
        {
            const auto draw = [&] { return bWhole ? double(whole(random)) : coordinate(random); };
            const double x = draw(), y = draw(), z = draw();
            samples.push_back({DPoint3D(x, y, z), {1.0}});
        }
        SetKrigingSamples(m_krige, 1, samples);
        for (Composite& c : m_krige.m_samples.m_aComposites)
            c.m_strName.Format("H%d", hole(random));
    }

    DPoint3D Offset(LONG k, const DPoint3D& centre) const
    {
        const DPoint3D& p = m_krige.m_samples.m_aComposites[k].m_pos;
        return DPoint3D(p.m_dX - centre.m_dX, p.m_dY - centre.m_dY, p.m_dZ - centre.m_dZ);
    }

    // Inside the ellipsoid, nearest first, the higher index first at equal
    // distances; with a hole limit, only the nearest of each hole in that order.
    std::vector<Found> BruteDistanceSearch(LONG yMin, LONG yMax, const DPoint3D& centre) const
    {
        std::vector<Found> inside;
        for (LONG k = yMin; k <= yMax; ++k)
        {
            const double s = m_ellipsoid.Distance(Offset(k, centre));
            if (s <= m_ellipsoid.adRadii[0] * m_ellipsoid.adRadii[0])
                inside.push_back({k, s});
        }
        std::sort(inside.begin(), inside.end(),
                  [](const Found& a, const Found& b)
                  { return a.dDistance != b.dDistance ? a.dDistance < b.dDistance : a.nIndex > b.nIndex; });
        if (!m_settings.m_bLimitSamplesPerHole)
            return inside;
        std::map<std::string, int> perHole;
        std::vector<Found> kept;
        for (const Found& f : inside)
            if (perHole[m_krige.m_samples.m_aComposites[f.nIndex].m_strName.str()]++ <
                m_settings.m_nMaxSamplesPerHole)
                kept.push_back(f);
        return kept;
    }

    // Chosen in the order of distance, octant number and falling index, while
    // the octant's quota lasts, up to the sample limit; the result holds them by
    // distance, those chosen later first at equal distances.
    std::vector<Found> BruteOctantSearch(LONG yMin, LONG yMax, const DPoint3D& centre) const
    {
        struct Candidate
        {
            Found found;
            int nOctant;
        };
        std::vector<Candidate> inside;
        bool abFilled[8] = {};
        for (LONG k = yMin; k <= yMax; ++k)
        {
            const DPoint3D d = Offset(k, centre);
            const double s = m_ellipsoid.Distance(d);
            if (s <= m_ellipsoid.adRadii[0] * m_ellipsoid.adRadii[0])
            {
                inside.push_back({{k, s}, m_ellipsoid.Octant(d)});
                abFilled[inside.back().nOctant] = true;
            }
        }
        if (std::count(std::begin(abFilled), std::end(abFilled), true) < m_settings.m_nMinOctants)
            return {};
        std::sort(inside.begin(), inside.end(),
                  [](const Candidate& a, const Candidate& b)
                  {
                      if (a.found.dDistance != b.found.dDistance)
                          return a.found.dDistance < b.found.dDistance;
                      if (a.nOctant != b.nOctant)
                          return a.nOctant < b.nOctant;
                      return a.found.nIndex > b.found.nIndex;
                  });
        const std::size_t nLimit = std::min<std::size_t>(m_settings.m_nMaxSamples, inside.size());
        std::vector<std::pair<Found, std::size_t>> chosen;
        int anTaken[8] = {};
        for (const Candidate& c : inside)
        {
            if (chosen.size() == nLimit)
                break;
            if (anTaken[c.nOctant] < m_settings.m_nMaxSamplesPerOctant)
            {
                ++anTaken[c.nOctant];
                chosen.push_back({c.found, chosen.size()});
            }
        }
        std::sort(chosen.begin(), chosen.end(),
                  [](const auto& a, const auto& b)
                  {
                      return a.first.dDistance != b.first.dDistance ? a.first.dDistance < b.first.dDistance
                                                                    : a.second > b.second;
                  });
        std::vector<Found> result;
        for (const auto& c : chosen)
            result.push_back(c.first);
        return result;
    }

    // The samples found, the nearest first as many as a system takes; those
    // beyond them, which no system takes, in any order.
    void ExpectFound(LONG nFound, const std::vector<Found>& expected, const char* what) const
    {
        ASSERT_EQ(nFound, static_cast<LONG>(expected.size())) << what;
        ASSERT_GE(m_krige.m_anSelected.GetSize(), nFound) << what;
        const LONG nOrdered = std::min<LONG>(nFound, m_settings.m_nMaxSamples);
        for (LONG i = 0; i < nOrdered; ++i)
        {
            EXPECT_EQ(m_krige.m_anSelected[i], expected[i].nIndex) << what << " entry " << i;
            EXPECT_NEAR(m_krige.m_adDistances[i], expected[i].dDistance, 1e-9 * (1.0 + expected[i].dDistance))
                << what;
        }
        std::map<LONG, double> rest;
        for (LONG i = nOrdered; i < nFound; ++i)
            rest[m_krige.m_anSelected[i]] = m_krige.m_adDistances[i];
        for (LONG i = nOrdered; i < nFound; ++i)
        {
            const Found& found = expected[static_cast<std::size_t>(i)];
            const auto entry = rest.find(found.nIndex);
            ASSERT_NE(entry, rest.end()) << what << " sample " << found.nIndex;
            EXPECT_NEAR(entry->second, found.dDistance, 1e-9 * (1.0 + found.dDistance)) << what;
        }
    }

    // Samples of one hole at these places, value 1.
    void PlaceSamples(std::initializer_list<DPoint3D> positions)
    {
        std::vector<std::pair<DPoint3D, std::vector<double>>> samples;
        for (const DPoint3D& position : positions)
            samples.push_back({position, {1.0}});
        SetKrigingSamples(m_krige, 1, samples);
    }

    LONG Distance(LONG yMin, LONG yMax, const DPoint3D& centre)
    {
        return m_krige.DistanceSearch(m_krige.m_anSelected, m_krige.m_adDistances, yMin, yMax, centre);
    }
    LONG Octant(LONG yMin, LONG yMax, const DPoint3D& centre)
    {
        return m_krige.OctantSearch(m_krige.m_anSelected, m_krige.m_adDistances, yMin, yMax, centre);
    }

    KrigeSettings m_settings;
    BlockModel m_grid;
    Kriging m_krige{m_settings, m_grid};
    HandEllipsoid m_ellipsoid;
};

HandEllipsoid Isotropic(double dRadius)
{
    HandEllipsoid e;
    e.adRadii[0] = e.adRadii[1] = e.adRadii[2] = dRadius;
    return e;
}

HandEllipsoid RotatedAnisotropic()
{
    HandEllipsoid e;
    e.dAzimuth = 30.0;
    e.dDip = 20.0;
    e.adRadii[0] = 12.0;
    e.adRadii[1] = 6.0;
    e.adRadii[2] = 3.0;
    return e;
}
} // namespace

TEST_F(KrigingSearch, BothSearchesAgreeWithABruteForceSearchOnRandomFixtures)
{
    struct Case
    {
        const char* what;
        HandEllipsoid ellipsoid;
        bool bWhole;
        bool bLimitHoles;
        int nMaxPerOctant;
        int nMinOctants;
    };
    const Case cases[] = {
        {"isotropic, whole coordinates with ties", Isotropic(6.0), true, false, 25, 0},
        {"isotropic with ties, two per octant", Isotropic(6.0), true, false, 2, 0},
        {"rotated anisotropic", RotatedAnisotropic(), false, false, 3, 0},
        {"rotated anisotropic, octant minimum", RotatedAnisotropic(), false, false, 4, 7},
        {"isotropic with ties, two per hole", Isotropic(6.0), true, true, 25, 0},
        {"rotated anisotropic, one per hole", RotatedAnisotropic(), false, true, 25, 0},
    };
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> centreCoordinate(-4.0, 4.0);
    int nOctantRefusals = 0;
    for (const Case& c : cases)
    {
        m_settings.m_bLimitSamplesPerHole = c.bLimitHoles ? 1 : 0;
        m_settings.m_nMaxSamplesPerHole = c.ellipsoid.dAzimuth == 90.0 ? 2 : 1;
        m_settings.m_nMaxSamplesPerOctant = c.nMaxPerOctant;
        m_settings.m_nMinOctants = c.nMinOctants;
        m_settings.m_nMaxSamples = 12;
        Prepare(c.ellipsoid);
        for (int trial = 0; trial < 30; ++trial)
        {
            RandomSamples(random, 120, 8.0, c.bWhole, 15);
            const DPoint3D centre = c.bWhole ? DPoint3D(1.0, -2.0, 0.0)
                                             : DPoint3D(centreCoordinate(random), centreCoordinate(random),
                                                        centreCoordinate(random));
            const LONG yMin = trial % 7;
            const LONG yMax = 119 - trial % 5;
            ExpectFound(Distance(yMin, yMax, centre), BruteDistanceSearch(yMin, yMax, centre), c.what);
            if (c.bLimitHoles)
                continue;
            const std::vector<Found> expected = BruteOctantSearch(yMin, yMax, centre);
            nOctantRefusals += expected.empty() ? 1 : 0;
            ExpectFound(Octant(yMin, yMax, centre), expected, c.what);
        }
    }
    // The octant minimum refused some blocks and let others through.
    EXPECT_GT(nOctantRefusals, 0);
    EXPECT_LT(nOctantRefusals, 30);
}

TEST_F(KrigingSearch, EdgeOfTheEllipsoidTiesAndTheSampleLimit)
{
    Prepare(Isotropic(5.0));
    m_settings.m_nMaxSamples = 2;
    PlaceSamples({DPoint3D(5.0, 0.0, 0.0), DPoint3D(0.0, 3.0, 0.0), DPoint3D(0.0, -3.0, 0.0),
                  DPoint3D(0.0, 0.0, 5.0001), DPoint3D(1.0, 0.0, 0.0)});
    // On the ellipsoid counts; at equal distances the higher index comes first;
    // the distance search has no upper bound.
    ExpectFound(Distance(0, 4, DPoint3D()), {{4, 1.0}, {2, 9.0}, {1, 9.0}, {0, 25.0}}, "distance");
    ExpectFound(Octant(0, 4, DPoint3D()), {{4, 1.0}, {1, 9.0}}, "octant limit");
}

TEST_F(KrigingSearch, OctantsBySignsWithZeroCountingAsPositive)
{
    Prepare(Isotropic(10.0));
    m_settings.m_nMaxSamplesPerOctant = 1;
    m_settings.m_nMaxSamples = 25;
    // One sample per octant, except that the zero components fall with the positive ones.
    PlaceSamples({DPoint3D(0.0, 0.0, 0.0), DPoint3D(1.0, 1.0, 1.0), DPoint3D(0.0, 0.0, -2.0),
                  DPoint3D(0.0, -3.0, 0.0), DPoint3D(-4.0, 0.0, 0.0)});
    // Samples 0 and 1 share octant 0: only the nearer is taken.
    ExpectFound(Octant(0, 4, DPoint3D()), {{0, 0.0}, {2, 4.0}, {3, 9.0}, {4, 16.0}}, "octants");
}

TEST_F(KrigingSearch, TooFewOctantsGiveNoSample)
{
    Prepare(Isotropic(10.0));
    m_settings.m_nMinOctants = 3;
    PlaceSamples({DPoint3D(1.0, 1.0, 1.0), DPoint3D(-1.0, -1.0, -1.0)});
    EXPECT_EQ(Octant(0, 1, DPoint3D()), 0);
    EXPECT_EQ(m_krige.m_anSelected.GetSize(), 0);
    EXPECT_EQ(m_krige.m_adDistances.GetSize(), 0);
    EXPECT_TRUE(m_krige.TooFewSamples(0));
}

TEST_F(KrigingSearch, OneSamplePerHoleKeepsTheNearest)
{
    Prepare(Isotropic(10.0));
    m_settings.m_bLimitSamplesPerHole = 1;
    m_settings.m_nMaxSamplesPerHole = 1;
    PlaceSamples(
        {DPoint3D(3.0, 0.0, 0.0), DPoint3D(2.0, 0.0, 0.0), DPoint3D(4.0, 0.0, 0.0), DPoint3D(0.0, 5.0, 0.0)});
    m_krige.m_samples.m_aComposites[3].m_strName = "Other";
    // Sample 1 replaces sample 0 of the same hole; sample 2, farther, is refused.
    ExpectFound(Distance(0, 3, DPoint3D()), {{1, 4.0}, {3, 25.0}}, "distance");
    ExpectFound(Octant(0, 3, DPoint3D()), {{1, 4.0}, {3, 25.0}}, "octant");
}
