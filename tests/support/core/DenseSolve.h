#pragma once
// A second, plain solver for the tests of the kriging systems: Gaussian
// elimination with partial pivoting on the full matrix, nothing shared with
// the program's solver.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

using DenseMatrix = std::vector<std::vector<double>>;

inline std::vector<double> DenseSolve(DenseMatrix a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col)
    {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t r = col + 1; r < n; ++r)
        {
            const double f = a[r][col] / a[col][col];
            for (std::size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    for (std::size_t r = n; r-- > 0;)
    {
        double sum = b[r];
        for (std::size_t c = r + 1; c < n; ++c)
            sum -= a[r][c] * x[c];
        x[r] = sum / a[r][r];
    }
    return x;
}
