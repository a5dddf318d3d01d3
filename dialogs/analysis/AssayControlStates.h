#pragma once
// Which variogram options of an assay make sense together: the power only for
// the power form, the indicator cut-off only with the indicator transform, and
// no relative or logarithmic variogram of indicators (nor a relative one of a
// covariance or correlogram).

struct AssayControlStates
{
    bool bPowerEnabled;
    bool bIndicatorCutoffEnabled;
    bool bRelativeEnabled;
    bool bLogEnabled;
    // The boxes that the choice clears.
    bool bClearRelative;
    bool bClearLog;
};

// nMethod: 0 power, 1 covariance, 2 correlogram.
constexpr AssayControlStates AssayControlStatesFor(int nMethod, bool bUseIndicator)
{
    const bool bPower = nMethod == 0;
    return {
        bPower,       bUseIndicator, !bUseIndicator && bPower, !bUseIndicator, bUseIndicator || nMethod > 0,
        bUseIndicator};
}
