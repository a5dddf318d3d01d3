#pragma once
// The screening fields of each settings record, for the page that a sheet
// adds on its working copy of that record and of the ".dig" rotation.

#include "dialogs/analysis/ScreeningPageVariant.h"

class CorrelationSettings;
class HistogramSettings;
class KrigeSettings;
class ProjectSettings;

ScreeningFields VariogramScreeningFields(ProjectSettings& settings, CParamsRotation& digRotation);
ScreeningFields HistogramScreeningFields(HistogramSettings& settings, CParamsRotation& digRotation);
ScreeningFields ScattergramScreeningFields(CorrelationSettings& settings, CParamsRotation& digRotation);
ScreeningFields ExportScreeningFields(ProjectSettings& settings, CParamsRotation& digRotation);
// The kriging settings screen their samples and limit their blocks with the
// same files and layouts, each by its own method field (nMethod).
ScreeningFields KrigingScreeningFields(KrigeSettings& settings, int& nMethod, CParamsRotation& digRotation);
