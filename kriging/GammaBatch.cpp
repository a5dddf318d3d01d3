#include "kriging/GammaBatch.h"

#include <cstring>

namespace
{
// Adds one structure's value at lags [nFirst, n) one at a time.
void AddOneByOne(const VariogramComponent& component, const double* pdX, const double* pdY, const double* pdZ,
                 double* pdGamma, std::size_t nFirst, std::size_t n)
{
    for (std::size_t i = nFirst; i < n; ++i)
        pdGamma[i] += component.Gamma(pdX[i], pdY[i], pdZ[i]);
}

#if defined(__x86_64__)
typedef double TwoLanes __attribute__((vector_size(2 * sizeof(double))));
typedef double FourLanes __attribute__((vector_size(4 * sizeof(double))));

// Adds a linear or spherical structure's value, a vector of lags at a time;
// gives the first lag left for one at a time.
template <class Lanes>
[[gnu::always_inline]] inline std::size_t AddInLanes(const VariogramComponent& component, const double* pdX,
                                                     const double* pdY, const double* pdZ, double* pdGamma,
                                                     std::size_t n)
{
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(double);
    const bool bRotated = component.m_bRotated != 0;
    const bool bSpherical = component.m_nType == VariogramStructure::Spherical;
    const double dRatioInt = component.m_dRatioInt;
    const double dRatioMin = component.m_dRatioMin;
    const double dSill = component.m_dSill;
    const double dRange = component.m_dRangeMax;
    // Scalars meet the vectors lane by lane: x * d is each lane times d.
    const Lanes sill = Lanes{} + dSill;
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
    {
        Lanes x;
        Lanes y;
        Lanes z;
        std::memcpy(&x, pdX + i, sizeof x);
        std::memcpy(&y, pdY + i, sizeof y);
        std::memcpy(&z, pdZ + i, sizeof z);
        if (bRotated)
            RotateXYZ(x, y, z, component.m_dMatrix);
        const Lanes yScaled = dRatioInt * y;
        const Lanes zScaled = dRatioMin * z;
        const Lanes squared = x * x + yScaled * yScaled + zScaled * zScaled;
        // Each lane's root is correctly rounded, as the one-lag square root is.
        Lanes h;
        for (std::size_t k = 0; k < kLanes; ++k)
            h[k] = __builtin_sqrt(squared[k]);
        Lanes value;
        if (bSpherical)
        {
            const Lanes r = h / dRange;
            value = h >= dRange ? sill : dSill * (1.5 * r - 0.5 * r * r * r);
        }
        else
        {
            value = dRange * h;
        }
        Lanes gamma;
        std::memcpy(&gamma, pdGamma + i, sizeof gamma);
        gamma += value;
        std::memcpy(pdGamma + i, &gamma, sizeof gamma);
    }
    return i;
}

[[gnu::target("avx2")]] std::size_t AddInFourLanes(const VariogramComponent& component, const double* pdX,
                                                   const double* pdY, const double* pdZ, double* pdGamma,
                                                   std::size_t n)
{
    return AddInLanes<FourLanes>(component, pdX, pdY, pdZ, pdGamma, n);
}

bool HasFourLanes()
{
    static const bool bFour = __builtin_cpu_supports("avx2");
    return bFour;
}
#endif
} // namespace

void ModelGammaBatch(std::span<const VariogramComponent> model, const double* pdX, const double* pdY,
                     const double* pdZ, double* pdGamma, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        pdGamma[i] = 0.0;
    for (const VariogramComponent& component : model)
    {
        std::size_t nFirst = 0;
#if defined(__x86_64__)
        if (component.m_nType == VariogramStructure::Linear ||
            component.m_nType == VariogramStructure::Spherical)
            nFirst = HasFourLanes() ? AddInFourLanes(component, pdX, pdY, pdZ, pdGamma, n)
                                    : AddInLanes<TwoLanes>(component, pdX, pdY, pdZ, pdGamma, n);
#endif
        AddOneByOne(component, pdX, pdY, pdZ, pdGamma, nFirst, n);
    }
}
