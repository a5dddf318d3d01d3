#include "statistics/PairVisits.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace
{
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The smallest and largest Z under every node of a binary tree over the
// composites, a Z that is not a number left out (it never ends a tail loop).
// As head Z minus tail Z only grows the farther the tail's Z lies, a node holds
// a tail that ends the loop exactly when its smallest or largest Z does.
class ZRangeTree
{
public:
    explicit ZRangeTree(const std::vector<double>& adZ)
        : m_nLeaves(std::bit_ceil(std::max<std::size_t>(adZ.size(), 1)))
    {
        const double dNaN = std::numeric_limits<double>::quiet_NaN();
        m_adLow.assign(2 * m_nLeaves, dNaN);
        m_adHigh.assign(2 * m_nLeaves, dNaN);
        std::copy(adZ.begin(), adZ.end(), m_adLow.begin() + static_cast<std::ptrdiff_t>(m_nLeaves));
        std::copy(adZ.begin(), adZ.end(), m_adHigh.begin() + static_cast<std::ptrdiff_t>(m_nLeaves));
        for (std::size_t node = m_nLeaves - 1; node >= 1; --node)
        {
            m_adLow[node] = std::fmin(m_adLow[2 * node], m_adLow[2 * node + 1]);
            m_adHigh[node] = std::fmax(m_adHigh[2 * node], m_adHigh[2 * node + 1]);
        }
    }

    // The first composite from nFrom on that ends the tail loop of a head at
    // dHeadZ; kNone when none does.
    std::size_t FirstEnd(double dHeadZ, std::size_t nFrom, const TailLoopZLimit& limit) const
    {
        return Search(1, 0, m_nLeaves, nFrom, dHeadZ, limit);
    }

private:
    std::size_t Search(std::size_t node, std::size_t nLow, std::size_t nHigh, std::size_t nFrom,
                       double dHeadZ, const TailLoopZLimit& limit) const
    {
        if (nHigh <= nFrom || !(limit.Ends(dHeadZ - m_adLow[node]) || limit.Ends(dHeadZ - m_adHigh[node])))
            return kNone;
        if (nHigh - nLow == 1)
            return nLow;
        const std::size_t nMiddle = nLow + (nHigh - nLow) / 2;
        const std::size_t nFound = Search(2 * node, nLow, nMiddle, nFrom, dHeadZ, limit);
        return nFound != kNone ? nFound : Search(2 * node + 1, nMiddle, nHigh, nFrom, dHeadZ, limit);
    }

    std::size_t m_nLeaves;
    std::vector<double> m_adLow, m_adHigh;
};
} // namespace

PairVisits::PairVisits(const std::vector<double>& adZ, const std::optional<TailLoopZLimit>& zLimit)
{
    const std::size_t n = adZ.size();
    m_anTailEnd.assign(n, n);
    m_anCountBefore.assign(n + 1, 0);
    std::optional<ZRangeTree> tree;
    if (zLimit)
        tree.emplace(adZ);
    for (std::size_t i = 0; i < n; ++i)
    {
        std::uint64_t nVisits = n - 1 - i;
        if (tree)
        {
            const std::size_t nEnd = tree->FirstEnd(adZ[i], i + 1, *zLimit);
            if (nEnd != kNone)
            {
                m_anTailEnd[i] = nEnd;
                nVisits = nEnd - i;
            }
        }
        m_anCountBefore[i + 1] = m_anCountBefore[i] + nVisits;
    }
}

PairVisits::Cut PairVisits::CutAt(std::uint64_t nCount) const
{
    // The last head whose visits began before the count.
    const auto it = std::upper_bound(m_anCountBefore.begin(), m_anCountBefore.end(), nCount - 1);
    Cut cut;
    cut.nHead = static_cast<std::size_t>(it - m_anCountBefore.begin()) - 1;
    cut.nTailEnd = cut.nHead + static_cast<std::size_t>(nCount - m_anCountBefore[cut.nHead]);
    return cut;
}
