#pragma once
// A normal-score table: control points sorted by value whose weights become the
// normal scores of their cumulative frequencies. It maps values to scores
// (Normalize) and, searched by weight, scores back to values.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"
#include "statistics/CControlPt.h"

class CCtrlPtDist
{
public:
    // The score given to a point whose cumulative frequency has no normal deviate.
    static constexpr double kNoNormalScore = -999999.0;

    CCtrlPtDist() = default;
    explicit CCtrlPtDist(LONG nbpts);
    CCtrlPtDist(const CCtrlPtDist&) = default;
    CCtrlPtDist& operator=(const CCtrlPtDist&) = default;
    virtual ~CCtrlPtDist() = default;

    // Point i, read and written in place; an index outside the table throws
    // CInvalidArgException.
    CControlPt* GetAt(LONG i) { return &m_aCtrlPts[i]; }

    // Existing points keep their members, new ones are all 0.
    bool InitializeCtrlPtsArray(LONG nbpts);

    // Shell sort by value; 0 for an empty table, else 1.
    int sort();
    // Shell sort by the key array when bUseKey is true (the key entries move with
    // their points), else by value; 0 for an empty table, else 1. The key array
    // must hold one entry per point, or CInvalidArgException is thrown and
    // nothing moves.
    int sort(CArray<double, double>* pKeyArray, bool bUseKey);

    // Every weight becomes the normal score of the mid-point of its step of the
    // cumulative weights. Returns 1.
    int ComputeCtrlPtsGaussianWeights();

    // Among the values (byValue) or the weights, sorted ascending: -1 below the
    // first, the count at or above the last, else the last i with v[i] < x.
    LONG locate(double x, bool byValue);

    // The normal score of x, straight-line between the two points around it and
    // along the end intervals beyond the table. Needs at least two points.
    double Normalize(double x);

    // Writes one "value,score" line per point to a file the user chooses. 0 when
    // the user cancels or the file cannot be written, else 1.
    int DebugExportCtrlPts();

    CArray<CControlPt> m_aCtrlPts;

private:
    void ShellSort(double* pKeys, INT_PTR nbKeys);
};
