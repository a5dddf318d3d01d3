#pragma once
// The kriging method as the "Kriging" page shows it (a method radio, the
// "Lognormal" box and the median-indicator variant) and as the settings store
// it (a kriging type code and the simple-kriging flag), converted both ways.

#include "platform/core/Types.h"

struct KrigingMethodChoice
{
    // The page's method radios.
    enum Method
    {
        Ordinary = 0,
        Simple = 1,
        Cokriging = 2,
        Indicator = 3,
        MedianIndicator = 4,
    };
    // The median-indicator variants.
    enum Variant
    {
        Regular = 0,
        Nested = 1,
    };

    int nMethod = -1; // -1: no radio
    int bLognormal = 0;
    int nVariant = Regular;
};

// The stored type and flag as the page shows them. Types other than the
// median-indicator ones leave the variant as the page had it.
void ShowKrigingMethod(int nKrigingType, BOOL bSimpleKriging, KrigingMethodChoice& choice);

// The page's choice as a type code and a simple flag. "Lognormal" counts only
// with ordinary and simple kriging, the methods that have a lognormal variant.
void StoreKrigingMethod(const KrigingMethodChoice& choice, int& nKrigingType, BOOL& bSimpleKriging);
