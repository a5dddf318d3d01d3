#include "data/Envelope.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int Envelope::AddContourPoint(LONG nContour, const DPoint3D& point)
{
    if (nContour < 0 || nContour == std::numeric_limits<LONG>::max())
        throw CInvalidArgException();
    if (m_aContours.GetSize() < static_cast<INT_PTR>(nContour) + 1)
    {
        m_nContours = std::max(m_nContours, nContour + 1);
        m_aContours.SetSize(m_nContours);
    }
    return static_cast<int>(m_aContours[nContour].Add(point));
}

LONG Envelope::GetNumberOfBlocksInEnvelope() const
{
    std::int64_t nBlocks = 0;
    for (const BenchRuns& bench : m_aBlockRuns)
        for (const RowRuns& row : bench)
            for (INT_PTR i = 0; i + 1 < row.GetSize(); i += 2)
                nBlocks += static_cast<std::int64_t>(row[i + 1]) - row[i] + 1;
    return static_cast<LONG>(nBlocks);
}
