#include "dialogs/analysis/ScreeningPageVariant.h"

ScreeningPageVariant ScreeningPageVariant::Variogram()
{
    return {};
}

ScreeningPageVariant ScreeningPageVariant::Histogram()
{
    ScreeningPageVariant variant;
    variant.nIDTemplate = 188;
    variant.formatRule = FormatRule::MethodAndName;
    variant.unknownMethod = UnknownMethod::ShownAsNoRadio;
    return variant;
}

ScreeningPageVariant ScreeningPageVariant::Scattergram()
{
    ScreeningPageVariant variant;
    variant.nIDTemplate = 187;
    variant.unknownMethod = UnknownMethod::ShownAsNone;
    return variant;
}

ScreeningPageVariant ScreeningPageVariant::CompositeExport()
{
    ScreeningPageVariant variant;
    variant.nIDTemplate = 189;
    variant.pszCaption = "Composite Export";
    return variant;
}
