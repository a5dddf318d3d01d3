#include "kriging/KrigingSystemReuse.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>

namespace
{
std::atomic<bool> s_bReuse{true};

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
} // namespace

void SetSharedSystemReuse(bool bReuse)
{
    s_bReuse = bReuse;
}

bool SharedSystemReuse()
{
    return s_bReuse;
}

bool KrigingSystemReuse::Shape::SamePairs(const Shape& other) const
{
    // Sills that are not numbers compare unequal: such a system shares nothing.
    return nNumVars == other.nNumVars && dSill1 == other.dSill1 && dSill2 == other.dSill2 &&
           dCrossSill == other.dCrossSill;
}

bool KrigingSystemReuse::Shape::operator==(const Shape& other) const
{
    return SamePairs(other) && nEquations == other.nEquations && bOrdinary == other.bOrdinary;
}

void KrigingSystemReuse::Start(int nMaxSamples, std::size_t nOrder)
{
    m_nRoom = static_cast<std::size_t>(std::max(nMaxSamples, 0));
    m_anSamples.assign(m_nRoom, -1);
    m_aPositions.assign(m_nRoom, Position{});
    m_anLastPlace.assign(m_nRoom, -1);
    m_anLastSamples.assign(m_nRoom, -1);
    m_aLastPositions.assign(m_nRoom, Position{});
    m_lastFilled.SetOrder(nOrder);
    m_anPlaceOfSample.clear();
    m_nSamples = 0;
    m_nLastSamples = 0;
    m_bSharesElimination = false;
    m_matrix = MatrixState::Unknown;
    m_counts = Counts();
}

void KrigingSystemReuse::Forget()
{
    ClearPlaces();
    m_nLastSamples = 0;
    m_bSharesElimination = false;
    m_matrix = MatrixState::Unknown;
}

KrigingSystemReuse::Position KrigingSystemReuse::PositionOf(const Composite& composite)
{
    return {composite.m_pos.m_dX, composite.m_pos.m_dY, composite.m_pos.m_dZ};
}

bool KrigingSystemReuse::SamePosition(const Position& a, const Position& b)
{
    // Bit for bit: the lags are then the same numbers, signed zeros and all.
    return SameBits(a.dX, b.dX) && SameBits(a.dY, b.dY) && SameBits(a.dZ, b.dZ);
}

void KrigingSystemReuse::ClearPlaces()
{
    const LONG nSize = static_cast<LONG>(m_anPlaceOfSample.size());
    for (int p = 0; p < m_nLastSamples; ++p)
    {
        const LONG k = m_anLastSamples[static_cast<std::size_t>(p)];
        if (k >= 0 && k < nSize)
            m_anPlaceOfSample[static_cast<std::size_t>(k)] = -1;
    }
}

void KrigingSystemReuse::SetPlaces()
{
    for (int p = 0; p < m_nLastSamples; ++p)
    {
        const LONG k = m_anLastSamples[static_cast<std::size_t>(p)];
        if (k >= 0)
            m_anPlaceOfSample[static_cast<std::size_t>(k)] = p;
    }
}

void KrigingSystemReuse::GrowPlaces(LONG nSetSize)
{
    if (nSetSize > static_cast<LONG>(m_anPlaceOfSample.size()))
        m_anPlaceOfSample.resize(static_cast<std::size_t>(nSetSize), -1);
}

bool KrigingSystemReuse::Match(const LONG* pSelected, int n, const Composite* pSamples, LONG nSetSize,
                               const Shape& shape)
{
    if (n < 0 || static_cast<std::size_t>(n) > m_nRoom)
    {
        Forget();
        return false;
    }
    ++m_counts.nSystems;
    GrowPlaces(nSetSize);
    const bool bSharesPairs = m_nLastSamples > 0 && shape.SamePairs(m_lastShape);
    const int* const pPlaceOf = m_anPlaceOfSample.data();
    int nInPlace = 0;
    for (int i = 0; i < n; ++i)
    {
        const LONG k = pSelected[i];
        const Position position = PositionOf(pSamples[k]);
        int nPlace = -1;
        if (bSharesPairs)
        {
            const int p = pPlaceOf[k];
            if (p >= 0 && SamePosition(m_aLastPositions[static_cast<std::size_t>(p)], position))
                nPlace = p;
        }
        m_anSamples[static_cast<std::size_t>(i)] = k;
        m_aPositions[static_cast<std::size_t>(i)] = position;
        m_anLastPlace[static_cast<std::size_t>(i)] = nPlace;
        nInPlace += nPlace == i ? 1 : 0;
    }
    m_nSamples = n;
    m_shape = shape;
    m_bSharesElimination =
        m_matrix == MatrixState::Eliminated && n == m_nLastSamples && nInPlace == n && shape == m_lastShape;
    return true;
}

void KrigingSystemReuse::Commit(const KrigingMatrix& matrix)
{
    m_counts.nPairs += static_cast<long long>(m_nSamples) * (m_nSamples - 1) / 2;
    ClearPlaces();
    for (int i = 0; i < m_nSamples; ++i)
    {
        m_anLastSamples[static_cast<std::size_t>(i)] = m_anSamples[static_cast<std::size_t>(i)];
        m_aLastPositions[static_cast<std::size_t>(i)] = m_aPositions[static_cast<std::size_t>(i)];
    }
    m_nLastSamples = m_nSamples;
    SetPlaces();
    const std::size_t nEquations = static_cast<std::size_t>(std::max(m_shape.nEquations, 0));
    for (std::size_t c = 0; c < nEquations; ++c)
        std::copy_n(matrix.Column(c), nEquations, m_lastFilled.Column(c));
    m_lastShape = m_shape;
    m_bSharesElimination = false;
    m_matrix = MatrixState::Filled;
}

void KrigingSystemReuse::Eliminated(bool bGood)
{
    m_matrix = bGood && m_matrix == MatrixState::Filled ? MatrixState::Eliminated : MatrixState::Unknown;
    m_bSharesElimination = false;
}
