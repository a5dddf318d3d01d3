#include "dialogs/analysis/ScreeningFieldsOf.h"

#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

ScreeningFields VariogramScreeningFields(ProjectSettings& settings, CParamsRotation& digRotation)
{
    return {&settings.m_nScreeningMethod,
            &settings.m_strScreeningL3DFile,
            &settings.m_strScreeningDigFile,
            &settings.m_strScreeningBlockFile,
            &settings.m_screeningBlockLayout,
            &settings.m_screeningDigLayout,
            &digRotation};
}

ScreeningFields HistogramScreeningFields(HistogramSettings& settings, CParamsRotation& digRotation)
{
    return {&settings.m_nScreeningMethod,
            &settings.m_strL3DFile,
            &settings.m_strEnvelopeFile,
            &settings.m_strBlockFile,
            &settings.m_blockColumnLayout,
            &settings.m_digColumnLayout,
            &digRotation};
}

ScreeningFields ScattergramScreeningFields(CorrelationSettings& settings, CParamsRotation& digRotation)
{
    return {&settings.m_nScreeningMethod,
            &settings.m_strL3DFile,
            &settings.m_strEnvelopeFile,
            &settings.m_strBlockFile,
            &settings.m_blockLayout,
            &settings.m_digLayout,
            &digRotation};
}

ScreeningFields ExportScreeningFields(ProjectSettings& settings, CParamsRotation& digRotation)
{
    return {&settings.m_nExportScreeningMethod,
            &settings.m_strExportL3DFile,
            &settings.m_strEnvelopeFile,
            &settings.m_strExportBlockFile,
            &settings.m_exportBlockLayout,
            &settings.m_exportDigLayout,
            &digRotation};
}

ScreeningFields KrigingScreeningFields(KrigeSettings& settings, int& nMethod, CParamsRotation& digRotation)
{
    return {&nMethod,
            &settings.m_strL3DFile,
            &settings.m_strDIGFile,
            &settings.m_strBlockFile,
            &settings.m_inputLayout,
            &settings.m_digLayout,
            &digRotation};
}
