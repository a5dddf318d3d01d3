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

ScreeningPageVariant ScreeningPageVariant::KrigingLimits()
{
    ScreeningPageVariant variant;
    variant.nIDTemplate = 177;
    variant.pszCaption = "Kriging Limits";
    variant.pszGroupTitle = "Kriging Limits Defined By";
    variant.bShowNote = false;
    variant.formatRule = FormatRule::Name;
    return variant;
}

ScreeningPageVariant ScreeningPageVariant::SimulationLimits()
{
    ScreeningPageVariant variant;
    variant.nIDTemplate = 259;
    variant.pszCaption = "Simulation Limits";
    variant.pszGroupTitle = "Simulation Limits Defined By";
    variant.pszBlockRadio = "Node File";
    variant.bShowNote = false;
    variant.formatRule = FormatRule::MethodAndName;
    variant.unknownMethod = UnknownMethod::ShownAsNoRadio;
    variant.bFormatShownName = true;
    return variant;
}

ScreeningPageVariant ScreeningPageVariant::SimulationVariable()
{
    ScreeningPageVariant variant = SimulationLimits();
    variant.nIDTemplate = 260;
    variant.pszCaption = "Variable";
    variant.pszGroupTitle = "Control Point Screening";
    variant.pszMethodCheck = "Screen distribution points";
    return variant;
}
