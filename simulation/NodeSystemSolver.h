#pragma once
// The one place where the simulation reaches the solver of its kriging systems:
// the kriging engine's, so that a node and a block are solved, and refused as
// singular, by the same rule. The matrix is sized once per run; the elimination
// reads and updates only its lower triangle (row >= column).
//
// TEMPORARY until the kriging engine is merged: this file then becomes
//     #include "kriging/GspLse.h"
//     using NodeSystemMatrix = KrigingMatrix;
//     inline LONG SolveNodeSystem(LONG n, NodeSystemMatrix& m, std::span<double> b) { return GspLse(n, m, b);
//     }
// and the stand-in below goes.

#include "platform/core/Types.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

class NodeSystemMatrix
{
public:
    void SetOrder(std::size_t nOrder)
    {
        m_nOrder = nOrder;
        m_adValues.assign(nOrder * nOrder, 0.0);
    }
    double& operator()(std::size_t nRow, std::size_t nColumn)
    {
        return m_adValues[nColumn * m_nOrder + nRow];
    }
    void SetSymmetric(std::size_t nRow, std::size_t nColumn, double dValue)
    {
        (*this)(nRow, nColumn) = dValue;
        (*this)(nColumn, nRow) = dValue;
    }

private:
    std::size_t m_nOrder = 0;
    std::vector<double> m_adValues;
};

// Gaussian elimination without pivoting; 0, or the 1-based line of the first
// pivot whose magnitude is at most 1e-8, at least 1e38 or not a number.
inline LONG SolveNodeSystem(LONG nOrder, NodeSystemMatrix& m, std::span<double> b)
{
    const std::size_t n = nOrder > 0 ? static_cast<std::size_t>(nOrder) : 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const double dPivot = m(i, i);
        const double dMagnitude = std::fabs(dPivot);
        if (!(dMagnitude > 1e-8 && dMagnitude < 1e38))
            return static_cast<LONG>(i + 1);
        for (std::size_t j = i + 1; j < n; ++j)
        {
            const double dFactor = m(j, i) / dPivot;
            for (std::size_t r = j; r < n; ++r)
                m(r, j) -= dFactor * m(r, i);
            b[j] -= dFactor * b[i];
        }
    }
    for (std::size_t k = n; k-- > 0;)
    {
        b[k] /= m(k, k);
        for (std::size_t j = 0; j < k; ++j)
            b[j] -= b[k] * m(k, j);
    }
    return 0;
}
