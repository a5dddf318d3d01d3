#pragma once
// The sill that the experimental variograms of an assay tend to for one kind
// (0 absolute, 1 logarithmic, 2 relative, 3 normal scores): the power sill
// under a power variogram (0 < p < 2), the kind's variance otherwise, and 1 for
// a correlogram. The sill line of the graph and the automatic sill of a model
// structure both take it from here.

class AssayInfo;

double VariogramKindSill(const AssayInfo& assay, int nKind);
