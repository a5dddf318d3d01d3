#include "kriging/GammaBatch.h"

#include "support/core/KrigingStructure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
// The structures summed one lag at a time, as a model's value is defined.
double OneByOne(const std::vector<VariogramComponent>& model, double dx, double dy, double dz)
{
    double dGamma = 0.0;
    for (const VariogramComponent& component : model)
        dGamma += component.Gamma(dx, dy, dz);
    return dGamma;
}
} // namespace

// Every lag's value is the one-lag value bit for bit, whatever the structures,
// the lags (inside and beyond the ranges, on the axes, tiny, huge) and how many
// of them there are, a vector's width or not.
TEST(ModelGammaBatch, GivesEachLagTheBitsOfTheOneLagValue)
{
    using namespace VariogramStructure;
    const std::vector<std::vector<VariogramComponent>> models = {
        {},
        {KrigingStructure(Nugget, 0.2, 0, 0, 0, 90, 0, 0)},
        {KrigingStructure(Nugget, 0.1, 0, 0, 0, 90, 0, 0),
         KrigingStructure(Spherical, 0.9, 80, 50, 25, 30, 10, 5)},
        {KrigingStructure(Spherical, 1.3, 40, 40, 40, 90, 0, 0),
         KrigingStructure(Linear, 0.01, 0.01, 0.005, 0.0, 120, -20, 0)},
        {KrigingStructure(Exponential, 0.5, 30, 20, 10, 45, 0, 0),
         KrigingStructure(Gaussian, 0.4, 60, 30, 15, 0, 30, 60),
         KrigingStructure(Spherical, 0.3, 200, 100, 50, 10, 0, 0)},
    };
    std::mt19937_64 generator(2026);
    std::uniform_real_distribution<double> lag(-150.0, 150.0);
    std::vector<double> x, y, z;
    for (int i = 0; i < 200; ++i)
    {
        x.push_back(lag(generator));
        y.push_back(lag(generator));
        z.push_back(lag(generator) / 4.0);
    }
    const double special[][3] = {{0, 0, 0},   {1e-9, 0, 0},       {80, 0, 0},  {0, 50, 0},
                                 {0, 0, -25}, {1e12, 1e12, 1e12}, {-0.0, 3, 4}};
    for (const auto& s : special)
    {
        x.push_back(s[0]);
        y.push_back(s[1]);
        z.push_back(s[2]);
    }
    for (std::size_t nModel = 0; nModel < models.size(); ++nModel)
    {
        for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{7},
                              std::size_t{13}, x.size()})
        {
            SCOPED_TRACE(testing::Message() << "model " << nModel << ", " << n << " lags");
            const std::size_t nFirst = x.size() - n;
            std::vector<double> gamma(n, -1.0);
            ModelGammaBatch(models[nModel], x.data() + nFirst, y.data() + nFirst, z.data() + nFirst,
                            gamma.data(), n);
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(gamma[i]),
                          std::bit_cast<std::uint64_t>(
                              OneByOne(models[nModel], x[nFirst + i], y[nFirst + i], z[nFirst + i])))
                    << "lag " << i;
        }
    }
}
