#pragma once
// The numbers of the variogram kinds and of the calculation methods, as the
// records, the graph state and the settings pages store them.

enum VariogramKind
{
    kVariogramAbsolute = 0,
    kVariogramLogarithmic = 1,
    kVariogramRelative = 2,
    kVariogramNormalScores = 3,
};

// AssayInfo::m_nCalculationMethod.
enum VariogramCalculationMethod
{
    kUsePower = 0,
    kUseCovariance = 1,
    kUseCorrelogram = 2,
};

// The covariance and correlogram forms are made from head/tail sums; every
// other method value is the power form.
inline bool UsesHeadTailSums(int nMethod)
{
    return nMethod == kUseCovariance || nMethod == kUseCorrelogram;
}
