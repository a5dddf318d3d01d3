#pragma once
// Which variogram options of an assay make sense together: the power only for
// the power form, the indicator cut-off only with the indicator transform, and
// no relative, logarithmic or normal-score variogram of indicators (nor a
// relative one of a covariance or correlogram): the run forms none of them.

struct AssayControlStates
{
    bool bPowerEnabled;
    bool bIndicatorCutoffEnabled;
    bool bRelativeEnabled;
    bool bLogEnabled;
    bool bNormalizedEnabled;
    // The boxes that the choice clears.
    bool bClearRelative;
    bool bClearLog;
    bool bClearNormalized;
};

// nMethod: 0 power, 1 covariance, 2 correlogram.
constexpr AssayControlStates AssayControlStatesFor(int nMethod, bool bUseIndicator)
{
    const bool bPower = nMethod == 0;
    return {.bPowerEnabled = bPower,
            .bIndicatorCutoffEnabled = bUseIndicator,
            .bRelativeEnabled = !bUseIndicator && bPower,
            .bLogEnabled = !bUseIndicator,
            .bNormalizedEnabled = !bUseIndicator,
            .bClearRelative = bUseIndicator || nMethod > 0,
            .bClearLog = bUseIndicator,
            .bClearNormalized = bUseIndicator};
}
