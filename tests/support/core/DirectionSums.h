#pragma once
// The pair counts and sums that a pair loop leaves in the directions, entry by
// entry beside another loop's, for the tests and the variogram bench.

#include "data/Direction.h"

#include <algorithm>
#include <cmath>
#include <functional>

struct DirectionSumEntry
{
    INT_PTR nDirection = 0;
    LONG nLag = 0;
    INT_PTR nAssay = 0;
    int nKind = 0;
    const char* pszTable = "";
    bool bCount = false;
    LONG nPairs = 0; // the expected pairs of the kind at this lag
    double dExpected = 0.0;
    double dActual = 0.0;
};

// Calls check for the four pair counts (as numbers) and every sum of every
// lag and assay of the first nDirections directions.
inline void ForEachDirectionSum(CArray<Direction>& expected, CArray<Direction>& actual, INT_PTR nDirections,
                                const std::function<void(const DirectionSumEntry&)>& check)
{
    static const char* const kTables[] = {"pairs", "distance", "mean", "variogram"};
    static const char* const kHeadTail[] = {"heads", "tails", "squared heads", "squared tails",
                                            "head x tail"};
    for (INT_PTR k = 0; k < nDirections; ++k)
    {
        Direction& e = expected[k];
        Direction& a = actual[k];
        for (LONG nLag = 0; nLag < e.m_nNbLags; ++nLag)
        {
            for (INT_PTR j = 0; j < e.m_aNbPairs[nLag].GetSize(); ++j)
            {
                for (int nKind = 0; nKind < Direction::kNbKinds; ++nKind)
                {
                    const Direction::KindTables et = e.Kind(nKind);
                    const Direction::KindTables at = a.Kind(nKind);
                    DirectionSumEntry entry{k, nLag, j, nKind, "", false, et.aNbPairs[nLag][j], 0.0, 0.0};
                    const auto visit = [&](const char* pszTable, double dExpected, double dActual)
                    {
                        entry.pszTable = pszTable;
                        entry.bCount = pszTable == kTables[0];
                        entry.dExpected = dExpected;
                        entry.dActual = dActual;
                        check(entry);
                    };
                    visit(kTables[0], et.aNbPairs[nLag][j], at.aNbPairs[nLag][j]);
                    visit(kTables[1], et.aDistance[nLag][j], at.aDistance[nLag][j]);
                    visit(kTables[2], et.aMean[nLag][j], at.aMean[nLag][j]);
                    visit(kTables[3], et.aVariogram[nLag][j], at.aVariogram[nLag][j]);
                    for (int s = 0; s < 5; ++s)
                    {
                        if (nKind == 0)
                            visit(kHeadTail[s], e.m_aHeadTailSums[s][nLag][j], a.m_aHeadTailSums[s][nLag][j]);
                        else if (nKind == 1)
                            visit(kHeadTail[s], e.m_aHeadTailSums[5 + s][nLag][j],
                                  a.m_aHeadTailSums[5 + s][nLag][j]);
                        else if (nKind == 3)
                            visit(kHeadTail[s], e.m_aNormHeadTailSums[s][nLag][j],
                                  a.m_aNormHeadTailSums[s][nLag][j]);
                    }
                }
            }
        }
    }
}

// The largest difference of two sums relative to what their terms could add
// up to, the expected sum plus its pairs times dLargestTerm (the most one term
// can add), so that a sum whose terms cancel is held to its rounding too.
struct DirectionSumsAgreement
{
    bool bCountsEqual = true;
    double dLargestRelative = 0.0;
};

inline DirectionSumsAgreement CompareDirectionSums(CArray<Direction>& expected, CArray<Direction>& actual,
                                                   INT_PTR nDirections, double dLargestTerm)
{
    DirectionSumsAgreement agreement;
    ForEachDirectionSum(
        expected, actual, nDirections,
        [&](const DirectionSumEntry& entry)
        {
            if (entry.bCount)
                agreement.bCountsEqual = agreement.bCountsEqual && entry.dExpected == entry.dActual;
            const double dScale = std::fabs(entry.dExpected) + entry.nPairs * dLargestTerm;
            if (dScale > 0.0)
                agreement.dLargestRelative =
                    std::max(agreement.dLargestRelative, std::fabs(entry.dExpected - entry.dActual) / dScale);
        });
    return agreement;
}
