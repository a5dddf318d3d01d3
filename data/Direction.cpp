#include "data/Direction.h"

#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

namespace
{
// Document versions that added fields to each lag and assay entry.
constexpr LONG kVersionHeadTailSums = 1001;
constexpr LONG kVersionRelativePairs = 1002;
constexpr LONG kVersionRelativeMeans = 1003;
constexpr LONG kVersionNormalScores = 1010;

constexpr size_t kIntBytes = 4;
constexpr size_t kDoubleBytes = 8;
} // namespace

Direction::Direction(LONG nNbAssays)
{
    SizeDisplayArrays(nNbAssays);
}

void Direction::SizeDisplayArrays(LONG nNbAssays)
{
    m_aColour.SetSize(nNbAssays);
    m_aMarkerType.SetSize(nNbAssays);
    m_aMarkerSize.SetSize(nNbAssays);
    m_aLineType.SetSize(nNbAssays);
    m_aVisible.SetSize(nNbAssays);
    m_aShowLabels.SetSize(nNbAssays);
}

template <class F> void Direction::ForEachTable(F&& f)
{
    for (LongTable* table : {&m_aNbPairs, &m_aNbRelPairs, &m_aNbLogPairs, &m_aNbNormPairs})
        f(*table);
    for (DoubleTable* table :
         {&m_aDistance, &m_aRelDistance, &m_aLogDistance, &m_aNormDistance, &m_aMean, &m_aRelMean,
          &m_aLogMean, &m_aNormMean, &m_aVariogram, &m_aRelVariogram, &m_aLogVariogram, &m_aNormVariogram})
        f(*table);
    for (DoubleTable& table : m_aHeadTailSums)
        f(table);
    for (DoubleTable& table : m_aNormHeadTailSums)
        f(table);
}

namespace
{
template <class Tables, class Self> Tables KindOf(Self& direction, int nKind)
{
    switch (nKind)
    {
    case 1:
        return {direction.m_aNbLogPairs, direction.m_aLogDistance, direction.m_aLogMean,
                direction.m_aLogVariogram};
    case 2:
        return {direction.m_aNbRelPairs, direction.m_aRelDistance, direction.m_aRelMean,
                direction.m_aRelVariogram};
    case 3:
        return {direction.m_aNbNormPairs, direction.m_aNormDistance, direction.m_aNormMean,
                direction.m_aNormVariogram};
    default:
        return {direction.m_aNbPairs, direction.m_aDistance, direction.m_aMean, direction.m_aVariogram};
    }
}
} // namespace

Direction::KindTables Direction::Kind(int nKind)
{
    return KindOf<KindTables>(*this, nKind);
}

Direction::ConstKindTables Direction::Kind(int nKind) const
{
    return KindOf<ConstKindTables>(*this, nKind);
}

void Direction::ClearSettings()
{
    ForEachTable([](auto& table) { table.RemoveAll(); });
    m_aGraphPoints.RemoveAll();
    m_bGraphPointsReady = 0;
}

void Direction::SizeTables(LONG nNbLags, LONG nNbAssays)
{
    ForEachTable(
        [&](auto& table)
        {
            table.SetSize(nNbLags);
            for (auto& row : table)
                row.SetSize(nNbAssays);
        });
}

void Direction::ShapeForSettings(LONG nNbAssays)
{
    m_aGraphPoints.SetSize(kNbKinds);
    for (CArray<PointList>& kind : m_aGraphPoints)
    {
        kind.SetSize(nNbAssays);
        for (PointList& points : kind)
        {
            if (m_bChanged == 1)
                points.RemoveAll();
            points.SetSize(m_nNbLags);
        }
    }
    SizeTables(m_nNbLags, nNbAssays);
}

void Direction::MoveAssays(const AssayMoves& moves)
{
    ForEachTable(
        [&](auto& table)
        {
            for (auto& row : table)
                MoveAssayEntries(row, moves);
        });
    for (CArray<PointList>& kind : m_aGraphPoints)
        MoveAssayEntries(kind, moves);
    MoveAssayEntries(m_aColour, moves);
    MoveAssayEntries(m_aMarkerType, moves);
    MoveAssayEntries(m_aMarkerSize, moves);
    MoveAssayEntries(m_aLineType, moves);
    MoveAssayEntries(m_aVisible, moves);
    MoveAssayEntries(m_aShowLabels, moves);
}

BOOL Direction::Serialize(CArchive& ar, LONG nDocumentVersion)
{
    TraceScope trace("Direction::Serialize(CArchive &ar)");
    if (ar.IsLoading())
        *this = Direction();

    ar.Exchange(m_strName);
    ar.Exchange(m_nNbLags);
    for (double* value : {&m_dAzimuth, &m_dDip, &m_dTolerance, &m_dLag, &m_dTotalDistance,
                          &m_dCosHalfTolerance, &m_dSinAzimuth, &m_dCosAzimuth, &m_dCosDip, &m_dSinDip})
        ar.Exchange(*value);
    ar.Exchange(m_bGraphPointsReady);
    SerializeTables(ar, nDocumentVersion);
    SerializeGraphPoints(ar);
    SerializeDisplay(ar);
    ar.Exchange(m_nStoredType);
    ar.Exchange(m_strStoredAssay);
    return TRUE;
}

void Direction::SerializeTables(CArchive& ar, LONG nDocumentVersion)
{
    // Storing always writes the current version, which holds every field.
    const auto holds = [&](LONG nVersion) { return ar.IsStoring() || nDocumentVersion >= nVersion; };
    size_t nBytesPerEntry = 2 * kIntBytes + 7 * kDoubleBytes;
    if (holds(kVersionHeadTailSums))
        nBytesPerEntry += m_aHeadTailSums.size() * kDoubleBytes;
    if (holds(kVersionRelativePairs))
        nBytesPerEntry += kIntBytes;
    if (holds(kVersionRelativeMeans))
        nBytesPerEntry += 2 * kDoubleBytes;
    if (holds(kVersionNormalScores))
        nBytesPerEntry += kIntBytes + (3 + m_aNormHeadTailSums.size()) * kDoubleBytes;

    // The first table gives the shape of all 31.
    INT_PTR nRows = m_aNbPairs.GetSize();
    if (ar.IsStoring())
    {
        ar.WriteIntCount(nRows);
    }
    else
    {
        nRows = static_cast<INT_PTR>(ar.ReadIntCount(kIntBytes));
        ForEachTable([&](auto& table) { table.SetSize(nRows); });
    }

    for (INT_PTR lag = 0; lag < nRows; ++lag)
    {
        INT_PTR nEntries = m_aNbPairs[lag].GetSize();
        if (ar.IsStoring())
        {
            ar.WriteIntCount(nEntries);
        }
        else
        {
            nEntries = static_cast<INT_PTR>(ar.ReadIntCount(nBytesPerEntry));
            ForEachTable([&](auto& table) { table[lag].SetSize(nEntries); });
        }

        for (INT_PTR assay = 0; assay < nEntries; ++assay)
        {
            ar.Exchange(m_aNbPairs[lag][assay]);
            ar.Exchange(m_aNbLogPairs[lag][assay]);
            for (DoubleTable* table : {&m_aDistance, &m_aMean, &m_aLogDistance, &m_aLogMean, &m_aVariogram,
                                       &m_aRelVariogram, &m_aLogVariogram})
                ar.Exchange((*table)[lag][assay]);
            if (holds(kVersionHeadTailSums))
                for (DoubleTable& table : m_aHeadTailSums)
                    ar.Exchange(table[lag][assay]);
            if (holds(kVersionRelativePairs))
                ar.Exchange(m_aNbRelPairs[lag][assay]);
            if (holds(kVersionRelativeMeans))
            {
                ar.Exchange(m_aRelDistance[lag][assay]);
                ar.Exchange(m_aRelMean[lag][assay]);
            }
            if (holds(kVersionNormalScores))
            {
                ar.Exchange(m_aNbNormPairs[lag][assay]);
                for (DoubleTable* table : {&m_aNormDistance, &m_aNormMean, &m_aNormVariogram})
                    ar.Exchange((*table)[lag][assay]);
                for (DoubleTable& table : m_aNormHeadTailSums)
                    ar.Exchange(table[lag][assay]);
            }
        }
    }
}

void Direction::SerializeGraphPoints(CArchive& ar)
{
    const INT_PTR nKinds = ar.ExchangeIntCount(m_aGraphPoints, kIntBytes);
    for (INT_PTR kind = 0; kind < nKinds; ++kind)
    {
        CArray<PointList>& assays = m_aGraphPoints[kind];
        const INT_PTR nAssays = ar.ExchangeIntCount(assays, kIntBytes);
        for (INT_PTR assay = 0; assay < nAssays; ++assay)
        {
            PointList& points = assays[assay];
            const INT_PTR nPoints = ar.ExchangeIntCount(points, 3 * kDoubleBytes);
            for (INT_PTR i = 0; i < nPoints; ++i)
                points[i].Serialize(ar);
        }
    }
}

void Direction::SerializeDisplay(CArchive& ar)
{
    constexpr size_t kBytesPerAssay = 6 * kIntBytes;
    const INT_PTR nAssays = ar.ExchangeIntCount(m_aColour, kBytesPerAssay);
    if (ar.IsLoading())
        SizeDisplayArrays(static_cast<LONG>(nAssays));
    for (INT_PTR assay = 0; assay < nAssays; ++assay)
    {
        ar.Exchange(m_aColour[assay]);
        ar.Exchange(m_aMarkerType[assay]);
        ar.Exchange(m_aMarkerSize[assay]);
        ar.Exchange(m_aLineType[assay]);
        ar.Exchange(m_aVisible[assay]);
        ar.Exchange(m_aShowLabels[assay]);
    }
}
