#pragma once
// The search ellipsoid of a kriging run made ready for the searches and the
// sample windows: its matrix from its angles, whether the searches rotate
// offsets at all, and the half-extents of its rotated box.

class KrigeSettings;

// The angles 90, 0, 0 leave offsets unrotated; any other angles rotate them.
void PrepareSearchEllipsoid(KrigeSettings& settings);
