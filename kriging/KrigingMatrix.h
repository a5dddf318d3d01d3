#pragma once
// The square matrix of a kriging system, sized once for the largest system of
// a run and reused for every block: no allocation per block. Elements lie
// column by column, so that the elimination's inner loop, which walks down a
// column, reads memory in order.

#include <cstddef>
#include <vector>

class KrigingMatrix
{
public:
    KrigingMatrix() = default;
    explicit KrigingMatrix(std::size_t nOrder) { SetOrder(nOrder); }

    // Room for systems up to nOrder equations; every element 0.
    void SetOrder(std::size_t nOrder)
    {
        m_nOrder = nOrder;
        m_adValues.assign(nOrder * nOrder, 0.0);
    }
    std::size_t Order() const { return m_nOrder; }

    double& operator()(std::size_t nRow, std::size_t nColumn)
    {
        return m_adValues[nColumn * m_nOrder + nRow];
    }
    double operator()(std::size_t nRow, std::size_t nColumn) const
    {
        return m_adValues[nColumn * m_nOrder + nRow];
    }
    // Both symmetric elements.
    void SetSymmetric(std::size_t nRow, std::size_t nColumn, double dValue)
    {
        (*this)(nRow, nColumn) = dValue;
        (*this)(nColumn, nRow) = dValue;
    }
    // The rows of one column, contiguous.
    double* Column(std::size_t nColumn) { return m_adValues.data() + nColumn * m_nOrder; }
    const double* Column(std::size_t nColumn) const { return m_adValues.data() + nColumn * m_nOrder; }

private:
    std::size_t m_nOrder = 0;
    std::vector<double> m_adValues;
};
