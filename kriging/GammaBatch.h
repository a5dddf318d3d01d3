#pragma once
// The value of a model (its structures summed in their order, from 0) at many
// lags at once, several lags to a vector of the processor's width. Each lag's
// value is made of the operations of VariogramComponent::Gamma in their order,
// never fused (the file is built without contraction), so that it is the same
// bit for bit as summing the structures one lag at a time. A zero lag is the
// caller's to handle, as there.

#include "data/VariogramComponent.h"

#include <cstddef>
#include <span>

void ModelGammaBatch(std::span<const VariogramComponent> model, const double* pdX, const double* pdY,
                     const double* pdZ, double* pdGamma, std::size_t n);
