#pragma once
// The one-line text of a variogram model, one term per structure, as the model
// library lists it and the model report writes it: for example
// "N(0.1000) + S(0.9000, 100.0/50.0/20.0, 90.0/0.0/0.0) ".

#include "data/VariogramComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"

// Empty for a model without structures.
CString VariogramFormulaText(const CArray<VariogramComponent>& aComponents);
