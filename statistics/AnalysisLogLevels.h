#pragma once
// The two levels of the analysis log that the Data Logging dialog sets:
// ProjectSettings::m_nDataLoggingLevel (0 "Off", 1 "Low", 2 "High", 3 "All")
// chooses the tables, ProjectSettings::m_nSamplePrintingLevel (0 "None",
// 1 "Selected", 2 "All Samples") the sample lines.

#include "data/ProjectSettings.h"

constexpr int kLogLow = 1;
constexpr int kPrintSelected = 1;
constexpr int kPrintAllSamples = 2;

// True when a run at the project's levels writes lines to the analysis log.
inline bool WritesAnalysisLog(const ProjectSettings& settings)
{
    return settings.m_nDataLoggingLevel >= kLogLow || settings.m_nSamplePrintingLevel >= kPrintSelected;
}
