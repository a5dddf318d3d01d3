#include "data/VariogramFormula.h"
#include "support/core/ModelStructure.h"

#include <gtest/gtest.h>

TEST(VariogramFormula, NuggetAndSphericalReadAsTheLibraryListsThem)
{
    CArray<VariogramComponent> model;
    model.Add(Structure(VariogramStructure::Nugget, 0.1, 7, 7, 7, 1, 2, 3));
    model.Add(Structure(VariogramStructure::Spherical, 0.9, 100, 50, 20, 90, 0, 0));
    EXPECT_EQ(VariogramFormulaText(model), "N(0.1000) + S(0.9000, 100.0/50.0/20.0, 90.0/0.0/0.0) ");
}

TEST(VariogramFormula, EachTypeHasItsLetterAndAnEmptyModelAnEmptyText)
{
    EXPECT_EQ(VariogramFormulaText({}), "");
    CArray<VariogramComponent> model;
    model.Add(Structure(VariogramStructure::Linear, 0, 2.5, 1.25, 0.05, -45, 10.25, 360));
    model.Add(Structure(VariogramStructure::Exponential, 1.23456, 1, 2, 3, 4, 5, 6));
    model.Add(Structure(VariogramStructure::Gaussian, 0.00005, 10, 10, 10, 0, 0, 0));
    EXPECT_EQ(VariogramFormulaText(model), "L(0.0000, 2.5/1.2/0.1, -45.0/10.2/360.0) + "
                                           "E(1.2346, 1.0/2.0/3.0, 4.0/5.0/6.0) + "
                                           "G(0.0001, 10.0/10.0/10.0, 0.0/0.0/0.0) ");
}
