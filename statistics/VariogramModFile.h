#pragma once
// The experimental variograms as a ".mod" exchange file: a title line, the
// assay names, then per kind (absolute, relative, logarithmic), assay and
// direction a header line and one fixed-column line per lag. The normal-score
// variogram is not part of the format.

#include "platform/core/CString.h"

class ProjectSettings;

// The whole file. strTitle is the document's title, strDate the date as "%d-%m-%Y".
CString VariogramModFileText(const ProjectSettings& settings, const CString& strTitle,
                             const CString& strDate);
