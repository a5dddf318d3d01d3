#pragma once
// The fitted variogram models as a text report: a title line, then per model
// type (absolute, logarithmic, relative) a section with one "Gamma = " line per
// assay whose model has structures. The normal-score models are not reported.

#include "platform/core/CString.h"

class ProjectSettings;
class Variogram;

// Structures of a model that the report writes; the rest are left out.
constexpr int kReportedModelTerms = 6;

// The whole report. strTitle is the document's title, strDate the date as "%d-%m-%Y".
CString ModelledVariogramReportText(const ProjectSettings& settings, const CString& strTitle,
                                    const CString& strDate);

// The fitted model of type nType (0 absolute, 1 logarithmic, 2 relative) and
// assay nAssay; null when the project holds none.
const Variogram* FittedModel(const ProjectSettings& settings, int nType, int nAssay);
