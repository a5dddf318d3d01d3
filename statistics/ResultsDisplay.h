#pragma once
// What the graph shows after a histogram or scattergram run: the first item of
// that kind of graph, with the view's lists refilled and its extents recomputed.

#include "data/ProjectSettings.h"

// Graph kinds of ProjectSettings::m_nGraphKind; any other value shows none.
inline constexpr int kGraphVariogram = 0;
inline constexpr int kGraphHistogram = 1;
inline constexpr int kGraphScattergram = 2;
inline constexpr int kGraphNone = 3;

// What a run returns when it has put its results in place for the graph.
inline constexpr int kRunFinished = 1;
// What a run returns when Escape stopped it and the graph keeps the former
// results: nothing of them, nor of the graph, is to change. A run refused
// before it began returns 0, with the same effect.
inline constexpr int kRunStopped = -1;

inline void ShowNewResults(ProjectSettings& settings, int nGraphKind)
{
    settings.m_nGraphKind = nGraphKind;
    settings.m_nActiveItem = 0;
    settings.m_bRefillGraphTypeCombo = 1;
    settings.m_bRefillAssayCombo = 1;
    settings.m_bRefillVarioCombo = 1;
    settings.m_bZoomExtentsValid = 0;
}
