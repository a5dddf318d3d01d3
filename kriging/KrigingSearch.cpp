// The sample searches of the kriging engine: every candidate of the window
// inside the search ellipsoid, nearest first, by distance or balanced over the
// eight octants around the block, with the optional limit per drill hole.
#include "data/KrigeSettings.h"
#include "data/NumericHelpers.h"
#include "kriging/Kriging.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace
{
// Beyond every real distance: the distance search keeps it after its last entry.
constexpr double kDistanceSentinel = 1e38;

// Octant of an offset by the signs of its components, a component counting as
// negative only below 0; indexed by (x < 0) * 4 + (y < 0) * 2 + (z < 0).
constexpr int kOctantOfSigns[8] = {0, 1, 2, 6, 3, 5, 4, 7};

int OctantOf(double dx, double dy, double dz)
{
    return kOctantOfSigns[(dx < 0.0 ? 4 : 0) + (dy < 0.0 ? 2 : 0) + (dz < 0.0 ? 1 : 0)];
}

// The first of the first nCount distances at least dDistance: where a sample
// at that distance goes, before the others at the same distance.
LONG InsertionPoint(const CArray<double, double>& distances, LONG nCount, double dDistance)
{
    const double* const pBegin = distances.GetData();
    return static_cast<LONG>(std::lower_bound(pBegin, pBegin + nCount, dDistance) - pBegin);
}

void InsertAt(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG nPosition, LONG nSample,
              double dDistance)
{
    data.InsertAt(nPosition, nSample);
    distances.InsertAt(nPosition, dDistance);
}
} // namespace

double Kriging::SearchDistance(LONG k, const DPoint3D& centre, Offset& offset) const
{
    const DPoint3D& position = m_samples.m_aComposites.GetData()[k].m_pos;
    offset = {position.m_dX - centre.m_dX, position.m_dY - centre.m_dY,
              CompositeLagZ(position.m_dZ - centre.m_dZ)};
    if (m_settings.m_bSearchRotated)
        RotateXYZ(offset.dX, offset.dY, offset.dZ, m_settings.m_searchEllipsoid.m_adRotation);
    return offset.dX * offset.dX + m_dSearchRatioY * offset.dY * offset.dY +
           m_dSearchRatioZ * offset.dZ * offset.dZ;
}

template <class Visit>
void Kriging::ForEachCandidate(LONG yMin, LONG yMax, const DPoint3D& centre, Visit visit) const
{
    const LONG nLast = std::min(yMax, static_cast<LONG>(m_samples.m_aComposites.GetSize()) - 1);
    for (LONG k = std::max(yMin, LONG(0)); k <= nLast; ++k)
    {
        Offset offset;
        const double s = SearchDistance(k, centre, offset);
        visit(k, s, offset);
    }
}

template <class Visit>
void Kriging::ForEachInside(LONG yMin, LONG yMax, const DPoint3D& centre, Visit visit) const
{
    ForEachCandidate(yMin, yMax, centre,
                     [&](LONG k, double s, const Offset& offset)
                     {
                         // Written so that a distance that is not a number is outside.
                         if (IsInside(s))
                             visit(k, s, offset);
                     });
}

bool Kriging::MakeRoomInHole(LONG nCandidate, LONG nPosition, LONG& count, CArray<LONG, LONG>& data,
                             CArray<double, double>& distances) const
{
    const Composite* const pSamples = m_samples.m_aComposites.GetData();
    const CString& strHole = pSamples[nCandidate].m_strName;
    const auto sameHole = [&](LONG nEntry) { return pSamples[data.GetData()[nEntry]].m_strName == strHole; };

    LONG nNearer = 0;
    for (LONG e = 0; e < nPosition; ++e)
        nNearer += sameHole(e) ? 1 : 0;
    if (nNearer >= m_settings.m_nMaxSamplesPerHole)
        return false;
    LONG nFarther = 0;
    LONG nFarthest = -1;
    for (LONG e = nPosition; e < count; ++e)
        if (sameHole(e))
        {
            ++nFarther;
            nFarthest = e;
        }
    if (nNearer + nFarther >= m_settings.m_nMaxSamplesPerHole && nFarthest >= 0)
    {
        data.RemoveAt(nFarthest);
        distances.RemoveAt(nFarthest);
        --count;
    }
    return true;
}

LONG Kriging::DistanceSearch(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG yMin,
                             LONG yMax, const DPoint3D& centre)
{
    if (m_settings.m_bLimitSamplesPerHole != 0)
        return DistanceSearchByHole(data, distances, yMin, yMax, centre);
    // Without the hole limit nothing depends on the order of arrival: the
    // samples inside are sorted once, nearest first and at equal distances
    // the higher index first, as inserting each one before its equals does.
    // A distance inside is a number of at least 0, whose bits order as the
    // numbers do: each sample is one key, its distance's bits above its index
    // turned round.
    // Every candidate's key is written, and the count moves past those inside.
    const LONG nCandidates =
        std::max(std::min(yMax, static_cast<LONG>(m_samples.m_aComposites.GetSize()) - 1) -
                     std::max(yMin, LONG(0)) + 1,
                 LONG(0));
    if (m_aInsideKeys.size() < static_cast<std::size_t>(nCandidates))
        m_aInsideKeys.resize(static_cast<std::size_t>(nCandidates));
    SearchKey* const pKeys = m_aInsideKeys.data();
    std::size_t nInside = 0;
    ForEachCandidate(yMin, yMax, centre,
                     [&](LONG k, double s, const Offset&)
                     {
                         pKeys[nInside] = static_cast<SearchKey>(std::bit_cast<std::uint64_t>(s)) << 64 |
                                          static_cast<std::uint32_t>(~k);
                         nInside += IsInside(s) ? 1 : 0;
                     });
    // Only the nearest samples, as many as a system takes, enter it: they are
    // sorted, the others only put behind them (keys are unique, so the nearest
    // come out as a full sort gives them).
    const auto nKept =
        std::min(nInside, static_cast<std::size_t>(std::max(m_settings.m_nMaxSamples, LONG(0))));
    if (nKept < nInside)
        std::nth_element(pKeys, pKeys + nKept, pKeys + nInside);
    std::sort(pKeys, pKeys + nKept);
    // Both arrays end as the insertion leaves them: one entry past the samples,
    // the sentinel distance and the first sample of the former search.
    const LONG nTail = data.GetSize() > 0 ? data[0] : 0;
    const LONG count = static_cast<LONG>(nInside);
    data.SetSize(count + 1);
    distances.SetSize(count + 1);
    LONG* const pData = data.GetData();
    double* const pDistances = distances.GetData();
    for (LONG e = 0; e < count; ++e)
    {
        const SearchKey key = pKeys[e];
        pData[e] = ~static_cast<LONG>(static_cast<std::uint32_t>(key));
        pDistances[e] = std::bit_cast<double>(static_cast<std::uint64_t>(key >> 64));
    }
    pData[count] = nTail;
    pDistances[count] = kDistanceSentinel;
    return count;
}

LONG Kriging::DistanceSearchByHole(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG yMin,
                                   LONG yMax, const DPoint3D& centre)
{
    data.SetSize(1);
    distances.SetSize(1);
    distances[0] = kDistanceSentinel;
    LONG count = 0;
    ForEachInside(yMin, yMax, centre,
                  [&](LONG k, double s, const Offset&)
                  {
                      const LONG p = InsertionPoint(distances, count, s);
                      if (!MakeRoomInHole(k, p, count, data, distances))
                          return;
                      InsertAt(data, distances, p, k, s);
                      ++count;
                  });
    return count;
}

LONG Kriging::OctantSearch(CArray<LONG, LONG>& data, CArray<double, double>& distances, LONG yMin, LONG yMax,
                           const DPoint3D& centre)
{
    data.SetSize(0);
    distances.SetSize(0);
    for (std::vector<OctantEntry>& octant : m_aOctants)
        octant.clear();

    LONG nTotal = 0;
    ForEachInside(yMin, yMax, centre,
                  [&](LONG k, double s, const Offset& offset)
                  {
                      std::vector<OctantEntry>& octant =
                          m_aOctants[OctantOf(offset.dX, offset.dY, offset.dZ)];
                      const auto at =
                          std::lower_bound(octant.begin(), octant.end(), s,
                                           [](const OctantEntry& e, double d) { return e.dDistance < d; });
                      octant.insert(at, OctantEntry{k, s});
                      ++nTotal;
                  });

    const auto nFilled =
        std::count_if(m_aOctants.begin(), m_aOctants.end(),
                      [](const std::vector<OctantEntry>& octant) { return !octant.empty(); });
    if (nFilled < m_settings.m_nMinOctants)
        return 0;

    const LONG nLimit = std::min(static_cast<LONG>(m_settings.m_nMaxSamples), nTotal);
    const bool bLimitHoles = m_settings.m_bLimitSamplesPerHole != 0;
    std::array<std::size_t, 8> anNext = {};
    std::array<int, 8> anTaken = {};
    LONG kept = 0;
    while (kept < nLimit)
    {
        // The nearest remaining sample of an octant that may still give one; the
        // lower octant at equal distances.
        int nChosen = -1;
        for (int o = 0; o < 8; ++o)
        {
            if (anNext[o] >= m_aOctants[o].size() || anTaken[o] >= m_settings.m_nMaxSamplesPerOctant)
                continue;
            if (nChosen < 0 ||
                m_aOctants[o][anNext[o]].dDistance < m_aOctants[nChosen][anNext[nChosen]].dDistance)
                nChosen = o;
        }
        if (nChosen < 0)
            break;
        const OctantEntry candidate = m_aOctants[nChosen][anNext[nChosen]++];
        const LONG p = InsertionPoint(distances, kept, candidate.dDistance);
        if (bLimitHoles && !MakeRoomInHole(candidate.nIndex, p, kept, data, distances))
            continue;
        InsertAt(data, distances, p, candidate.nIndex, candidate.dDistance);
        ++anTaken[nChosen];
        ++kept;
    }
    return kept;
}
