#pragma once
// One cell of the grid of local means that the relative variogram divides by:
// per assay, the number of samples in the cell, their mean and standard deviation
// (while the screening accumulates: their sum and sum of squares).

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class CArchive;

class RelativeVariogramCell
{
public:
    RelativeVariogramCell() = default;
    RelativeVariogramCell(const RelativeVariogramCell&) = default;
    RelativeVariogramCell& operator=(const RelativeVariogramCell&) = default;

    // Gives each of the three arrays nNbAssays entries; existing entries keep their values, new ones are 0.
    void SizeArrays(LONG nNbAssays);

    BOOL Serialize(CArchive& ar);

    CArray<LONG, LONG> m_aNbSamples;
    CArray<double, double> m_aMean;
    CArray<double, double> m_aVariance;
};
