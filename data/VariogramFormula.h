#pragma once
// The text of a variogram model, one term per structure, as the model library
// lists it, the model report writes it and the statistics page shows it: for
// example "N(0.1000) + S(0.9000, 100.0/50.0/20.0, 90.0/0.0/0.0) " in letters, or
// "Nugget(0.1000) + Spherical(0.9000, 100.0/50.0/20.0, 90.0/0.0/0.0) " in words.

#include "data/VariogramComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"

// How a term names its structure type: "N", "L", "S", "E", "G" or the whole word.
enum class VariogramTermNames
{
    Letters,
    Words,
};

// One structure's term without a trailing blank: the sill alone for a nugget,
// otherwise the sill, the three ranges (longest first) and the three angles.
CString VariogramTermText(const VariogramComponent& component, VariogramTermNames names);

// The terms of the first nMaxTerms structures (all of them when negative), each
// followed by a blank and joined by "+ ". Empty for a model without structures.
CString VariogramFormulaText(const CArray<VariogramComponent>& aComponents,
                             VariogramTermNames names = VariogramTermNames::Letters, INT_PTR nMaxTerms = -1);
