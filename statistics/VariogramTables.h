#pragma once
// The end of the variogram run for each assay: its graph extents over every
// direction, and its lag tables in the analysis log.

class AnalysisLog;
class CompositeSet;
class ProjectSettings;

// For every assay of the composite set: the graph extents of the four kinds
// from the directions' values, and, while the log is open, the assay's header
// and one table per direction (the normal-score kind is not logged).
void WriteVariogramTables(const CompositeSet& composites, ProjectSettings& settings, AnalysisLog& log);
