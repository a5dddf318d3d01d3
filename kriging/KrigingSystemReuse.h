#pragma once
// What the kriging system of a block shares with the system solved before it.
// The covariance of two samples depends on their positions alone, so a block
// takes those of the pairs the last system held and computes only the pairs
// it newly selects; a block that selects the same samples in the same order
// has the same left-hand side, whose elimination it reuses. Nothing is
// approximated: a shared value is the very number the block would compute,
// so the results do not depend on whether the reuse is on.
//
// A sample is known by its index in the engine's working set, checked against
// the position it had, so that a working set re-sorted or refilled between
// blocks only loses what it no longer shares. Rooms are sized once per run:
// a block allocates nothing, unless the working set has grown.

#include "data/Composite.h"
#include "kriging/KrigingMatrix.h"
#include "platform/core/Types.h"

#include <algorithm>
#include <utility>
#include <vector>

// Whether the engines made from now on reuse shared systems (on by default).
// Tests and benches compare runs with and without it.
void SetSharedSystemReuse(bool bReuse);
bool SharedSystemReuse();

class KrigingSystemReuse
{
public:
    // The covariances of a pair: the kriged variable's, then with cokriging
    // the cross covariance and the second variable's.
    static constexpr int kMaxPairValues = 3;

    // What a system holds besides its samples.
    struct Shape
    {
        int nEquations = 0;
        int nNumVars = 0;
        bool bOrdinary = false;
        double dSill1 = 0.0;
        double dSill2 = 0.0;
        double dCrossSill = 0.0;

        // The pair covariances of two shapes are the same numbers.
        bool SamePairs(const Shape& other) const;
        bool operator==(const Shape& other) const;
    };

    // How much the blocks shared, for the tests and the benches.
    struct Counts
    {
        long long nSystems = 0;
        long long nPairs = 0; // of every system filled, shared or computed
        long long nComputedPairs = 0;
        long long nSharedEliminations = 0;
    };

    // Room for systems of up to nMaxSamples samples and nOrder equations; no system is known.
    void Start(int nMaxSamples, std::size_t nOrder);
    // The next block computes everything afresh.
    void Forget();

    // Before a block's system: each of its n selected samples (indices into
    // pSamples, a set of nSetSize) with its place in the last system, if any.
    // False, with the last system forgotten, when the block has more samples
    // than the room.
    bool Match(const LONG* pSelected, int n, const Composite* pSamples, LONG nSetSize, const Shape& shape);
    // After Match: the block's left-hand side is the last one, whose elimination the matrix still holds.
    bool SharesElimination() const { return m_bSharesElimination; }

    // Pair i > j of the block: their covariances from the last system, when
    // it held both samples; false when they are to be computed.
    bool TakeShared(int i, int j, double adValues[kMaxPairValues])
    {
        const int p = m_anLastPlace[static_cast<std::size_t>(i)];
        const int q = m_anLastPlace[static_cast<std::size_t>(j)];
        if (p < 0 || q < 0)
            return Computed();
        // The last left-hand side holds both triangles. Where the pair comes
        // the other way round, its lag is negated, which gives the same
        // covariances bit for bit unless they are not numbers.
        const std::size_t nOffset = static_cast<std::size_t>(m_nLastSamples);
        adValues[0] = m_lastFilled(p, q);
        if (adValues[0] != adValues[0])
            return Computed();
        if (m_shape.nNumVars == 2)
        {
            adValues[1] = m_lastFilled(p, q + nOffset);
            adValues[2] = m_lastFilled(p + nOffset, q + nOffset);
            if (adValues[1] != adValues[1] || adValues[2] != adValues[2])
                return Computed();
        }
        return true;
    }
    // The block's left-hand side is filled in matrix: it becomes the last system, not yet eliminated.
    void Commit(const KrigingMatrix& matrix);
    // The matrix went through the elimination: good when no pivot failed.
    void Eliminated(bool bGood);
    void CountSharedElimination() { ++m_counts.nSharedEliminations; }

    // After the caller moved the samples of the working set: newIndex(k) is
    // where the sample that was at index k now is, or -1 when it is gone.
    template <class NewIndex> void Renumber(NewIndex newIndex);

    const Counts& GetCounts() const { return m_counts; }

private:
    struct Position
    {
        double dX;
        double dY;
        double dZ;
    };

    enum class MatrixState
    {
        Unknown,    // not the last system's
        Filled,     // the last system's left-hand side
        Eliminated, // the last system's, eliminated without a bad pivot
    };

    bool Computed()
    {
        ++m_counts.nComputedPairs;
        return false;
    }
    static Position PositionOf(const Composite& composite);
    static bool SamePosition(const Position& a, const Position& b);
    void ClearPlaces();
    void SetPlaces();
    void GrowPlaces(LONG nSetSize);

    std::size_t m_nRoom = 0;
    Counts m_counts;

    // The block being filled: its samples, their positions and their places in the last system (or -1).
    int m_nSamples = 0;
    Shape m_shape;
    std::vector<LONG> m_anSamples;
    std::vector<Position> m_aPositions;
    std::vector<int> m_anLastPlace;
    bool m_bSharesElimination = false;

    // The last system filled.
    int m_nLastSamples = 0;
    Shape m_lastShape;
    std::vector<LONG> m_anLastSamples;
    std::vector<Position> m_aLastPositions;
    // Its left-hand side as filled, before the elimination.
    KrigingMatrix m_lastFilled;
    MatrixState m_matrix = MatrixState::Unknown;

    // By index in the working set: the place of the sample in the last system, or -1.
    std::vector<int> m_anPlaceOfSample;
};

template <class NewIndex> void KrigingSystemReuse::Renumber(NewIndex newIndex)
{
    ClearPlaces();
    LONG nLargest = -1;
    for (int p = 0; p < m_nLastSamples; ++p)
    {
        LONG& nSample = m_anLastSamples[static_cast<std::size_t>(p)];
        nSample = nSample >= 0 ? static_cast<LONG>(newIndex(nSample)) : -1;
        nLargest = std::max(nLargest, nSample);
    }
    GrowPlaces(nLargest + 1);
    SetPlaces();
}
