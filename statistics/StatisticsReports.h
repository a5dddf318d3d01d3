#pragma once
// The plain-text reports of the "Statistics" sheet: the loaded composites and
// the results of the variogram, histogram and scattergram runs, each built
// from the records the runs left.

#include "platform/core/CString.h"

class CompositeSet;
class CorrelationSettings;
class ProjectSettings;

// The composite count, the assay columns and the composites' extents.
CString DatabaseStatusText(const CompositeSet& composites, int nNbAssays);
// Per assay with a variogram switched on: its screening statistics, its relative
// variogram cells, every direction's lags and its fitted models in full.
CString VariogramStatisticsText(const ProjectSettings& settings);
// Per assay with its histogram switched on: percentiles and moments.
CString HistogramStatisticsText(const ProjectSettings& settings);
// Per scattergram: the statistics of both assays and of the four variants.
CString ScattergramStatisticsText(const CorrelationSettings& correlations, const ProjectSettings& settings);
