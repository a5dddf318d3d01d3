#include "dialogs/estimation/KrigingMethod.h"

#include "data/KrigeSettings.h"

void ShowKrigingMethod(int nKrigingType, BOOL bSimpleKriging, KrigingMethodChoice& choice)
{
    choice.nMethod = nKrigingType;
    choice.bLognormal = nKrigingType == KrigeSettings::Lognormal ? 1 : 0;
    if (bSimpleKriging)
        choice.nMethod = KrigingMethodChoice::Simple;
    else if (choice.bLognormal)
        choice.nMethod = KrigingMethodChoice::Ordinary;
    if (nKrigingType == KrigeSettings::RegularMedianIndicator)
    {
        choice.nMethod = KrigingMethodChoice::MedianIndicator;
        choice.nVariant = KrigingMethodChoice::Regular;
    }
    else if (nKrigingType == KrigeSettings::NestedMedianIndicator)
    {
        choice.nMethod = KrigingMethodChoice::MedianIndicator;
        choice.nVariant = KrigingMethodChoice::Nested;
    }
}

void StoreKrigingMethod(const KrigingMethodChoice& choice, int& nKrigingType, BOOL& bSimpleKriging)
{
    const bool bSimple = choice.nMethod == KrigingMethodChoice::Simple;
    const bool bHasLognormal = bSimple || choice.nMethod == KrigingMethodChoice::Ordinary;
    bSimpleKriging = bSimple ? 1 : 0;
    if (choice.bLognormal && bHasLognormal)
        nKrigingType = KrigeSettings::Lognormal;
    else if (bSimple)
        nKrigingType = KrigeSettings::Ordinary;
    else
        nKrigingType = choice.nMethod;
    if (nKrigingType == KrigingMethodChoice::MedianIndicator)
        nKrigingType = choice.nVariant == KrigingMethodChoice::Nested ? KrigeSettings::NestedMedianIndicator
                                                                      : KrigeSettings::RegularMedianIndicator;
}
