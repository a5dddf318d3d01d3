#pragma once
// The tails that the pair loop visits for each head, in list order: head i
// visits tails i + 1, i + 2, ... to the last composite or, in a 3-D project,
// to the first tail that lies too far from it in Z, which is counted but not
// taken (the list being sorted by Z, every later tail lies still farther).
// The pair counter of the progress window and of a cancel counts these
// visits, whatever order the pairs are summed in; this record maps a count
// back to the head and tail it stands for.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// When a tail leaves the tail loop of its head: a Z difference beyond the
// largest total distance or, when used, beyond the Z limit.
struct TailLoopZLimit
{
    double dLargestTotalDistance = 0.0;
    bool bUseMaxDz = false;
    double dMaxDz = 0.0;

    bool Ends(double dz) const
    {
        return std::fabs(dz) > dLargestTotalDistance || (bUseMaxDz && std::fabs(dz) > dMaxDz);
    }
};

class PairVisits
{
public:
    // adZ: the composites' Z in list order; zLimit only in a 3-D project.
    PairVisits(const std::vector<double>& adZ, const std::optional<TailLoopZLimit>& zLimit);

    std::size_t Heads() const { return m_anTailEnd.size(); }
    // Tails below this index may form a pair with the head.
    std::size_t TailEnd(std::size_t nHead) const { return m_anTailEnd[nHead]; }
    std::uint64_t Visits(std::size_t nHead) const
    {
        return m_anCountBefore[nHead + 1] - m_anCountBefore[nHead];
    }
    // Visits made before the head's first one.
    std::uint64_t CountBefore(std::size_t nHead) const { return m_anCountBefore[nHead]; }
    std::uint64_t Total() const { return m_anCountBefore.back(); }

    // The visit that brings the count to nCount (1 to Total): its head, and the
    // end of that head's tails visited before it.
    struct Cut
    {
        std::size_t nHead = 0;
        std::size_t nTailEnd = 0;
    };
    Cut CutAt(std::uint64_t nCount) const;

private:
    std::vector<std::size_t> m_anTailEnd;
    std::vector<std::uint64_t> m_anCountBefore; // one more than heads
};
