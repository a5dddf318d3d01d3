#pragma once
// The settings sheets that the document's settings commands open. Each runs
// its sheet on working copies of the global records, applies them on OK and
// returns true when the document is to count as changed (the variogram sheet
// always). Until a sheet is built, its command leaves the records as they stand.

bool RunVariogramSettingsSheet();
bool RunHistogramSettingsSheet();
bool RunScattergramSettingsSheet();
bool RunKrigingSettingsSheet();
bool RunSimulationSettingsSheet();
